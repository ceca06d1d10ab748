#pragma once

#include <QStringList>

class QWidget;

namespace qeva::test {

// Every text of a window's labels, push buttons, option buttons and menu bar that its control
// cuts off, one line each naming the control, the text and the room. A wrapping label must
// hold all its lines; any other label, and every caption, one line whose letters lie within.
QStringList cutTexts(const QWidget* window);

} // namespace qeva::test
