#pragma once

#include <QObject>

namespace qeva {

// Gives the keyboard back to the window beneath a modal window when that one closes. A window
// manager does so itself; without one the X input focus falls to the root window and no key
// reaches the program until a click. X11's rule with any Qt, not a fault (docs/workarounds.md).
class KeyboardReturn : public QObject {
    Q_OBJECT
public:
    // Watches every window of the application from now on; once is enough.
    static void install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit KeyboardReturn(QObject* parent) : QObject(parent) {}
};

} // namespace qeva
