#include "ui/accessibility/WindowLeave.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include "ui/accessibility/WindowAccessible.h"

namespace qeva {

namespace {
// Set on a window while the screen reader has been told it is gone.
constexpr char Left[] = "qevaLeftReader";
// Set on a window from its showing until its first focus has been told.
constexpr char Fresh[] = "qevaFreshFocus";
// The window's FirstFocus, by its id.
constexpr char FirstFocusId[] = "qevaFirstFocus";

// The first focused widget of a window just shown, as an object of its own, answering as the
// widget does. A reader that takes a key while the window is new may make the focused widget
// its place before the focus is told (Orca 48 does, for a key after the window's activation),
// and then takes the focus on that very object as nothing new and says nothing: the focus told
// on a fresh object is always news.
class FirstFocus : public QAccessibleInterface {
public:
    explicit FirstFocus(QWidget* widget) : m_widget(widget) {}
    Q_DISABLE_COPY_MOVE(FirstFocus)

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; } // the widget's own interface stays its
    QWindow* window() const override { return own() ? own()->window() : nullptr; }
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        return own() ? own()->relations(match)
                     : QList<std::pair<QAccessibleInterface*, QAccessible::Relation>>();
    }
    QAccessibleInterface* focusChild() const override {
        return own() ? own()->focusChild() : nullptr;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        return own() ? own()->childAt(x, y) : nullptr;
    }
    QAccessibleInterface* parent() const override { return own() ? own()->parent() : nullptr; }
    QAccessibleInterface* child(int index) const override {
        return own() ? own()->child(index) : nullptr;
    }
    int childCount() const override { return own() ? own()->childCount() : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return own() ? own()->indexOfChild(child) : -1;
    }
    QString text(QAccessible::Text t) const override { return own() ? own()->text(t) : QString(); }
    void setText(QAccessible::Text t, const QString& text) override {
        if (QAccessibleInterface* widget = own())
            widget->setText(t, text);
    }
    QRect rect() const override { return own() ? own()->rect() : QRect(); }
    QAccessible::Role role() const override { return own() ? own()->role() : QAccessible::NoRole; }
    QAccessible::State state() const override {
        if (QAccessibleInterface* widget = own())
            return widget->state();
        QAccessible::State gone;
        gone.invisible = true;
        gone.offscreen = true;
        return gone;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return own() ? own()->interface_cast(type) : nullptr;
    }

    QWidget* widget() const { return m_widget; }

private:
    QAccessibleInterface* own() const {
        return m_widget ? QAccessible::queryAccessibleInterface(m_widget.data()) : nullptr;
    }

    QPointer<QWidget> m_widget;
};

// The interface that tells the focus on `widget`: its stand-in, if it has one. The first focus
// of a window just shown makes a fresh FirstFocus its stand-in, where the widget's parent can
// place it among its children (the window's own widgets): a reader takes an object it cannot
// place for one gone. It stands in until the window shows again, and goes with the window.
QAccessibleInterface* focusTeller(QWidget* widget) {
    QWidget* window = widget->window();
    const bool first = window->property(Fresh).toBool();
    window->setProperty(Fresh, false);
    if (QAccessibleInterface* standIn = accessibleStandIn(widget))
        return standIn;
    if (!first || widget == window)
        return nullptr;
    auto* fresh = new FirstFocus(widget);
    const QAccessible::Id id = QAccessible::registerAccessibleInterface(fresh);
    setAccessibleStandIn(widget, fresh);
    QAccessibleInterface* parent = fresh->parent();
    if (!parent || parent->indexOfChild(fresh) < 0) {
        setAccessibleStandIn(widget, nullptr);
        QAccessible::deleteAccessibleInterface(id);
        return nullptr;
    }
    window->setProperty(FirstFocusId, QVariant::fromValue(id));
    QObject::connect(window, &QObject::destroyed,
                     [id] { QAccessible::deleteAccessibleInterface(id); });
    return fresh;
}

// A window showing again has its first focus told afresh.
void freshenFirstFocus(QWidget* window) {
    window->setProperty(Fresh, true);
    const auto id = window->property(FirstFocusId).value<QAccessible::Id>();
    auto* earlier = static_cast<FirstFocus*>(id ? QAccessible::accessibleInterface(id) : nullptr);
    if (earlier && earlier->widget() && accessibleStandIn(earlier->widget()) == earlier)
        setAccessibleStandIn(earlier->widget(), nullptr);
}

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
    // is the widget as it stands now. The first focus of a window is told as a fresh object's.
    QAccessible::installUpdateHandler(qtsOwnWay);
    QAccessibleInterface* standIn = nullptr;
    if (event->type() == QAccessible::Focus && event->object() && event->object()->isWidgetType())
        standIn = focusTeller(static_cast<QWidget*>(event->object()));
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
    if (type == QEvent::Show)
        freshenFirstFocus(window);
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
