#pragma once

#include <QObject>

namespace qeva {

// Tells a screen reader when one of the program's windows leaves the screen, as a window taken
// from the application's children, and gives it back if the window shows again. Qt announces
// no window's coming or going there, and its own notice of a deletion comes when the window can
// no longer be named; a screen reader that lists the application's windows (Orca 48 does, on
// every key) then keeps asking about each one that is gone. What happens inside a window that
// is not on screen is not told at all, and the focus on a widget that has a stand-in
// (setAccessibleStandIn) is told as the stand-in's, the first focus of a window as a fresh
// object's.
class WindowLeave : public QObject {
    Q_OBJECT
public:
    // Watches every window of the application from now on; once is enough.
    static void install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};

} // namespace qeva
