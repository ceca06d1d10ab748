#pragma once

class QString;
class QWidget;

namespace qeva {

// A modal warning over `parent` with an OK button, named so that tests and screen readers can
// tell the warnings apart.
void showWarning(QWidget* parent, const char* objectName, const QString& title,
                 const QString& text);

} // namespace qeva
