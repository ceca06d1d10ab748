#include "ui/desktop/KeysInOrder.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace qeva {

namespace {

bool commandWindow(const QWidget* window) {
    // A pop-up menu's own keys stay the menu's.
    return window && window->windowType() != Qt::Popup && window->windowType() != Qt::ToolTip;
}

} // namespace

QAction* commandOfKey(const QWidget* window, const QKeyEvent* event) {
    if (!commandWindow(window) || event->key() == Qt::Key_unknown)
        return nullptr;
    const QKeySequence key(event->keyCombination());
    const QList<QAction*> actions = window->findChildren<QAction*>();
    for (QAction* action : actions) {
        if (!action->isEnabled() || action->shortcutContext() == Qt::WidgetShortcut ||
            !action->shortcuts().contains(key))
            continue;
        // Not a command of a window that only has this one for its owner.
        const QObject* owner = action->parent();
        while (owner && !(owner->isWidgetType() && static_cast<const QWidget*>(owner)->isWindow() &&
                          commandWindow(static_cast<const QWidget*>(owner))))
            owner = owner->parent();
        if (owner == window)
            return action;
    }
    return nullptr;
}

void KeysInOrder::install() {
    if (qApp->findChild<KeysInOrder*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    qApp->installEventFilter(new KeysInOrder(qApp));
}

bool KeysInOrder::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type != QEvent::ShortcutOverride && type != QEvent::KeyPress &&
         type != QEvent::KeyRelease) ||
        !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    auto* key = static_cast<QKeyEvent*>(event);
    if (type == QEvent::ShortcutOverride) {
        // Not a shortcut: the key comes as a key, in its turn.
        if (commandOfKey(widget->window(), key)) {
            event->accept();
            return true;
        }
        return false;
    }
    if (!event->spontaneous() && !widget->window()->isVisible()) {
        // Posted late, to a window that has closed since: where the keyboard is now.
        QWidget* now = QApplication::focusWidget();
        if (now && now->window() != widget->window() && now->window()->isVisible()) {
            QKeyEvent moved(type, key->key(), key->modifiers(), key->nativeScanCode(),
                            key->nativeVirtualKey(), key->nativeModifiers(), key->text(),
                            key->isAutoRepeat(), key->count());
            QCoreApplication::sendEvent(now, &moved);
        }
        return true;
    }
    // A command's key that the window's widgets left alone, on its way up to the window.
    if (type == QEvent::KeyPress && widget->isWindow()) {
        if (QAction* command = commandOfKey(widget, key)) {
            event->accept();
            command->trigger();
            return true;
        }
    }
    return false;
}

} // namespace qeva
