#pragma once

#include <functional>

class QObject;
class QWidget;

namespace qeva {

// Whether a modal window keeps `widget` from taking input, as it keeps the mouse and the
// keyboard from it: some modal window is open, and `widget` lies neither in it nor in a window
// opened from it.
bool isBlockedByModal(const QWidget* widget);

// Whether a person could press `control` with the mouse right now: it is shown, enabled, and
// in a window that no modal window blocks.
bool canPress(const QWidget* control);

// Qt 6.4 and 6.8 carry out a press through the accessibility bus in a window that a modal one
// blocks, and a menu entry's press holds the bus call until the modal window it opens closes;
// not found reported; goes when Qt's press does as a click does (docs/workarounds.md).
// Carries out a press that came from an assistive technology. The request is answered at
// once; the press itself follows from the event loop, so a command that opens a modal window
// does not hold the answer back until that window closes. `allowed` is asked both now and
// then: a press that a modal window blocks, also one opened in between, does nothing.
void pressLater(QObject* context, const std::function<bool()>& allowed,
                const std::function<void()>& press);

// The same for a control that is pressed as a whole.
void pressLater(QWidget* control, const std::function<void()>& press);

} // namespace qeva
