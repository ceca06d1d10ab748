#pragma once

#include <memory>

class QApplication;

namespace qeva {

// Makes the application object, which connects to the display. When no display can be
// opened, Qt would abort with advice to reinstall; this says in one sentence on stderr which
// display could not be opened and ends the process with status 1 instead. Whatever Qt reports
// while connecting is passed on once the connection stands.
std::unique_ptr<QApplication> connectToDisplay(int& argc, char** argv);

} // namespace qeva
