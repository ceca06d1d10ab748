#include "ui/desktop/KeyboardReturn.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace qeva {

namespace {
void closePopups() {
    // Closing one may open none, but may be refused: each is asked once.
    QWidget* asked = nullptr;
    while (QWidget* popup = QApplication::activePopupWidget()) {
        if (popup == asked)
            return;
        asked = popup;
        popup->close();
    }
}
} // namespace

void KeyboardReturn::install() {
    if (qApp->findChild<KeyboardReturn*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    // A Wayland compositor hands the keyboard back itself; a request of ours would be ignored
    // at best, and earn a warning from a compositor without the activation protocol.
    const bool ask = !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    qApp->installEventFilter(new KeyboardReturn(ask, qApp));
}

bool KeyboardReturn::eventFilter(QObject* watched, QEvent* event) {
    // A window the program closes, not one the user minimises (that hide comes from outside).
    if (event->type() != QEvent::Hide || event->spontaneous() || !watched->isWidgetType())
        return false;
    auto* closed = static_cast<QWidget*>(watched);
    if (!closed->isWindow() || !closed->isModal())
        return false;
    // At once, before the window system's move of the keyboard reaches the program.
    closePopups();
    if (!m_askForKeyboard)
        return false;
    QPointer<QWidget> owner = closed->parentWidget() ? closed->parentWidget()->window() : nullptr;
    // Once the hide is over: by then another modal window the program opens at once (a file
    // dialog after a question) stands first in line and keeps the keyboard.
    QTimer::singleShot(0, this, [owner] {
        QWidget* beneath = QApplication::activeModalWidget();
        if (!beneath)
            beneath = owner;
        if (beneath && beneath->isVisible())
            beneath->activateWindow();
    });
    return false;
}

} // namespace qeva
