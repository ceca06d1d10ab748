#include "ui/accessibility/WindowLeave.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "ui/accessibility/WindowAccessible.h"

namespace qeva {

namespace {
// Set on a window while the screen reader has been told it is gone.
constexpr char Left[] = "qevaLeftReader";

bool listedWindow(const QObject* watched) {
    if (!watched->isWidgetType())
        return false;
    const auto* w = static_cast<const QWidget*>(watched);
    // Pop-ups and tool tips are no children of the application for a screen reader.
    return w->isWindow() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip &&
           w->windowType() != Qt::Desktop;
}
QAccessible::UpdateHandler qtsOwnWay = nullptr;

// What goes on inside a window that is not on screen, being made or closed: Qt's file dialog
// makes parts and deletes them again as it is set up, and a screen reader still reading the
// notices would ask after each one gone. It reads the window as it shows.
bool insideHiddenWindow(const QAccessibleEvent* event) {
    const QObject* object = event->object();
    if (!object || !object->isWidgetType() || event->type() == QAccessible::ObjectDestroyed)
        return false;
    const auto* widget = static_cast<const QWidget*>(object);
    return !widget->isWindow() && !widget->window()->isVisible();
}

void passShownWindowsNotices(QAccessibleEvent* event) {
    if (insideHiddenWindow(event))
        return;
    // On its way, through Qt's bridge. The focus on a widget with a stand-in is the stand-in's:
    // a reader told of the widget itself reads it with what it kept of the widget's label and
    // description (Orca 48 keeps them by the object, whatever changed since), and the stand-in
    // is the widget as it stands now.
    QAccessible::installUpdateHandler(qtsOwnWay);
    QAccessibleInterface* standIn = nullptr;
    if (event->type() == QAccessible::Focus && event->object() && event->object()->isWidgetType())
        standIn = accessibleStandIn(static_cast<QWidget*>(event->object()));
    if (standIn) {
        QAccessibleEvent focus(standIn, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    } else {
        QAccessible::updateAccessibility(event);
    }
    QAccessible::installUpdateHandler(&passShownWindowsNotices);
}
} // namespace

void WindowLeave::install() {
    if (qApp->findChild<WindowLeave*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    qApp->installEventFilter(new WindowLeave(qApp));
    qtsOwnWay = QAccessible::installUpdateHandler(&passShownWindowsNotices);
}

bool WindowLeave::eventFilter(QObject* watched, QEvent* event) {
    // The program's own hides and shows, not a minimised window's: that one stays listed.
    const QEvent::Type type = event->type();
    if ((type != QEvent::Hide && type != QEvent::Show) || event->spontaneous() ||
        !QAccessible::isActive() || !listedWindow(watched))
        return false;
    auto* window = static_cast<QWidget*>(watched);
    const bool left = window->property(Left).toBool();
    if (type == QEvent::Hide && !left) {
        // Now, while the window can still be named: the bridge's own notice of its deletion
        // names nothing.
        QAccessibleEvent gone(window, QAccessible::ObjectDestroyed);
        QAccessible::updateAccessibility(&gone);
        window->setProperty(Left, true);
    } else if (type == QEvent::Show && left) {
        QAccessibleEvent back(window, QAccessible::ObjectCreated);
        QAccessible::updateAccessibility(&back);
        window->setProperty(Left, false);
    }
    return false;
}

} // namespace qeva
