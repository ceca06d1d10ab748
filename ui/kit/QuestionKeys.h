#pragma once

#include <initializer_list>

#include <QMessageBox>

class QAbstractButton;

namespace qeva {

// A standard button's text with its access key in the language in use; empty for the buttons
// the program does not use.
QString standardButtonText(QMessageBox::StandardButton button);

// A question's standard buttons (Save, Discard, Cancel, Yes, No, OK) with access keys in the
// language in use, where Qt's own texts have none. A message box also presses a button by its
// bare letter; the buttons in `altOnly`, which give something up, answer to Alt and the letter
// only, so that one stray key never throws anything away. Call it once the buttons are in.
void giveAccessKeys(QMessageBox& box, std::initializer_list<QAbstractButton*> altOnly = {});

} // namespace qeva
