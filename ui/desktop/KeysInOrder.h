#pragma once

#include <QObject>

class QAction;
class QKeyEvent;
class QWidget;

namespace qeva {

// Keys take effect in the order they were typed, with a screen reader listening too. Qt's
// AT-SPI bridge holds each key until the screen reader has answered whether it wants it, and
// then posts it to the widget it first went to; a window's command keys (Ctrl+B) are taken by
// Qt's shortcuts before that, at once. So a command typed after a key that is still held ran
// first (before the Escape that closes a message box: in the box, where it does nothing), and
// a key posted to a window that has closed meanwhile went nowhere (docs/workarounds.md). Here
// a window's command keys come to it as ordinary keys, behind the held ones, and a posted key
// whose window has closed goes to the widget that has the keyboard now.
class KeysInOrder : public QObject {
    Q_OBJECT
public:
    // Watches every window of the application from now on; once is enough.
    static void install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};

// The enabled command of `window` (not of a window over it) whose shortcut `event` is.
QAction* commandOfKey(const QWidget* window, const QKeyEvent* event);

} // namespace qeva
