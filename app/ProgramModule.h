#pragma once

class QApplication;

namespace qeva {

// Called once the application object of the windows stands, before the first window (the
// start-up probe's hook); none for qeva itself.
using ApplicationReady = void (*)(QApplication*);

// All of the program that needs Qt is a module of its own (libqeva_program.so, beside the
// printing module), so that scoring in its plainest shape loads no Qt library at all. Opens it
// and runs the program there on this command line: the help, the version, scoring in the
// person's language, or the windows. Returns the exit status: 1, with a line on stderr, when
// the module cannot be opened.
int runProgramModule(int argc, char** argv, ApplicationReady ready = nullptr);

} // namespace qeva

// The module's one entry, found by runProgramModule().
extern "C" int qevaProgramMain(int argc, char** argv, qeva::ApplicationReady ready);
