#pragma once

#include <QObject>

namespace qeva {

// Gives the keyboard back to the window beneath a modal window when that one closes. A window
// manager does so itself; without one the X input focus falls to the root window and no key
// reaches the program until a click: X11's rule with any Qt, not a fault (docs/workarounds.md).
// A pop-up the modal window leaves open (its completion list, a menu) is closed with it, on
// every platform: while one is open, Qt takes the window system's move of the keyboard to the
// window beneath for a stale one and ignores it, so that window would have the keyboard without
// being active: no focus, and every key lost.
class KeyboardReturn : public QObject {
    Q_OBJECT
public:
    // Watches every window of the application from now on; once is enough.
    static void install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyboardReturn(bool askForKeyboard, QObject* parent)
        : QObject(parent), m_askForKeyboard(askForKeyboard) {}

    bool m_askForKeyboard; // false where the window system hands the keyboard back itself
};

} // namespace qeva
