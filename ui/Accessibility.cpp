/*
 * Picks accessible interfaces by class name and tells readers when a window is destroyed. The
 * factory answers one query at a time and keeps no state. The watcher filters the application's
 * events, notes a window when it is first shown, and reports its destruction through a queued
 * event.
 */
#include "ui/Accessibility.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTimer>

#include "ui/ButtonAccessible.h"
#include "ui/MenuItemAccessible.h"
#include "ui/MessageAccessible.h"
#include "ui/WindowAccessible.h"

namespace qeva {

QAccessibleInterface* accessibleFactory(const QString& className, QObject* object) {
    if (!object)
        return nullptr;
    if (className == QLatin1String("QLabel") && isMessageWords(object))
        return new MessageWordsAccessible(static_cast<QLabel*>(object));
    if (className == QLatin1String("QDialog") && object->isWidgetType())
        return new WindowAccessible(static_cast<QDialog*>(object));
    // Check boxes, radio and tool buttons are met under their own class names first, and keep
    // Qt's interfaces; push buttons and the picture buttons get this one.
    if ((className == QLatin1String("QPushButton") ||
         className == QLatin1String("QAbstractButton")) &&
        object->isWidgetType())
        return new ButtonAccessible(static_cast<QAbstractButton*>(object));
    if (className == QLatin1String("QAction")) {
        auto* action = static_cast<QAction*>(object);
        if (QWidget* owner = MenuItemAccessible::ownerOf(action))
            return new MenuItemAccessible(owner, action);
    }
    // Null declines the object under this name; Qt then tries its other factories and the base
    // class names, so a QDialog subclass still arrives here as "QDialog".
    return nullptr;
}

namespace {
class WindowWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        // A dialog hidden and shown again is already in the set; a second connection would
        // announce its destruction twice.
        if (!window->isWindow() || window->windowType() == Qt::Popup ||
            window->windowType() == Qt::ToolTip || m_watched.contains(window))
            return false;
        m_watched.insert(window);
        // At destroyed() the widget part is already gone, so the pointer serves only as a key.
        // Removing it lets a new window at the same address be watched.
        connect(window, &QObject::destroyed, this, [this, window] {
            m_watched.remove(window);
            // Once it is gone from the application's windows: the reader reads them anew.
            QTimer::singleShot(0, this, [] {
                QAccessibleEvent changed(qApp, QAccessible::ObjectReorder);
                QAccessible::updateAccessibility(&changed);
            });
        });
        return false;
    }

private:
    QSet<const QObject*> m_watched;
};
} // namespace

void tellOfDestroyedWindows() {
    if (qApp->findChild<WindowWatcher*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    // A filter on the application object sees events bound for its windows too; as parent, the
    // application deletes the watcher.
    qApp->installEventFilter(new WindowWatcher(qApp));
}

} // namespace qeva
