#pragma once

#include <QString>

class QWidget;

namespace qeva {

// A caption as it is spoken: without the "&" that marks its access key ("&&" is one "&").
QString withoutAccessKeys(const QString& caption);

// In a dialog of Qt's own, a label whose access key moves to a field (its buddy) also tells a
// screen reader that the field is labelled by it. Orca 48 keeps such a label by the address
// the field had in its memory for as long as it runs, and reads it with any object that comes
// to that address later (a message box read as "File name: QEVA" after a file dialog has
// gone). Here each field is named by its label instead, and each label's access key reaches
// its field through a hidden widget that hands the focus on, which is all the label goes with.
// Called once the window's texts are set.
void nameFieldsByTheirLabels(QWidget* window);

} // namespace qeva
