#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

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

// While it lives, nothing that happens to `widget` is told to a screen reader: for a change the
// program makes to a field just before its window goes. A reader that hears of the field's
// caret only once the next window has come takes the focus back into the field (Orca 48 does),
// and reads, flat review and "where am I" alike, the window that has gone.
class UntoldChanges {
public:
    explicit UntoldChanges(QWidget* widget);
    ~UntoldChanges();
    Q_DISABLE_COPY_MOVE(UntoldChanges)

private:
    QPointer<QWidget> m_widget;
};

} // namespace qeva
