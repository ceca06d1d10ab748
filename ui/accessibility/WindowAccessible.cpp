#include "ui/accessibility/WindowAccessible.h"

#include <QDialog>
#include <QFocusFrame>
#include <QMenu>
#include <QPointer>

#include "ui/desktop/Decoration.h"

namespace qeva {

namespace {
constexpr char StandInProperty[] = "qevaAccessibleStandIn";
constexpr char CaptionProperty[] = "qevaSpokenCaption";
constexpr char CaptionIdProperty[] = "qevaSpokenCaptionId";

// A line of text in the window that only a screen reader reads, where its widget is.
class CaptionAccessible : public QAccessibleInterface {
public:
    explicit CaptionAccessible(QWidget* widget) : m_widget(widget) {}
    Q_DISABLE_COPY_MOVE(CaptionAccessible)

    bool isValid() const override { return true; }
    // No object to give: indexOfChild() knows a widget by its object, so naming the widget here
    // would place the caption at the widget's own index.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        const QWidget* top = m_widget ? m_widget->window() : nullptr;
        return top ? top->windowHandle() : nullptr;
    }
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation) const override {
        return {};
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return m_widget ? QAccessible::queryAccessibleInterface(m_widget->window()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !m_widget)
            return {};
        // Read at each call, so a later setSpokenCaption() is heard through the same interface.
        return m_widget->property(CaptionProperty).toString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!m_widget)
            return {};
        return QRect(m_widget->mapToGlobal(QPoint(0, 0)), m_widget->size());
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        s.invisible = !m_widget || !m_widget->isVisible();
        return s;
    }

private:
    QPointer<QWidget> m_widget;
};

// Makes the interface once, on first request, and keeps its id on the widget: indexOfChild()
// compares pointers, so a second object for the same caption would not be found. An unset property
// gives id 0, none made yet.
QAccessibleInterface* captionOf(QWidget* widget) {
    auto id = widget->property(CaptionIdProperty).value<QAccessible::Id>();
    if (!id) {
        id = QAccessible::registerAccessibleInterface(new CaptionAccessible(widget));
        widget->setProperty(CaptionIdProperty, QVariant::fromValue(id));
        // Gone with its widget, as the widget's own interface is.
        QObject::connect(widget, &QObject::destroyed,
                         [id] { QAccessible::deleteAccessibleInterface(id); });
    }
    return QAccessible::accessibleInterface(id);
}

} // namespace

QAccessibleInterface* accessibleStandIn(const QWidget* widget) {
    const auto id = widget->property(StandInProperty).value<QAccessible::Id>();
    return id ? QAccessible::accessibleInterface(id) : nullptr;
}

void setAccessibleStandIn(QWidget* widget, QAccessibleInterface* standIn) {
    widget->setProperty(StandInProperty,
                        QVariant::fromValue(standIn ? QAccessible::uniqueId(standIn) : 0u));
}

// An empty caption takes the entry out again, and later children move down one index. The widget
// must be a direct child of the dialog to have its caption listed, as shownChildren() looks no
// deeper.
void setSpokenCaption(QWidget* widget, const QString& caption) {
    widget->setProperty(CaptionProperty, caption);
}

WindowAccessible::WindowAccessible(QDialog* window)
    : QAccessibleWidget(window, QAccessible::Dialog) {}

// The child widgets a reader is told about: those Qt lists for any widget (not the windows,
// focus frames and menus that hang off it), less the decorations, each caption after its widget.
QList<WindowAccessible::Child> WindowAccessible::shownChildren() const {
    QList<Child> shown;
    for (QObject* o : widget()->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow() || qobject_cast<QFocusFrame*>(w) || qobject_cast<QMenu*>(w) ||
            isDecorative(w) || w->objectName() == QLatin1String("qt_rubberband"))
            continue;
        shown.append({w, false});
        if (!w->property(CaptionProperty).toString().isEmpty())
            shown.append({w, true});
    }
    return shown;
}

int WindowAccessible::childCount() const {
    return int(shownChildren().size());
}

QAccessibleInterface* WindowAccessible::child(int index) const {
    const QList<Child> shown = shownChildren();
    if (index < 0 || index >= shown.size())
        return nullptr;
    const Child& c = shown.at(index);
    if (c.caption)
        return captionOf(c.widget);
    return QAccessible::queryAccessibleInterface(c.widget);
}

int WindowAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (!child)
        return -1;
    const QList<Child> shown = shownChildren();
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const Child& c = shown.at(i);
        if (c.caption ? captionOf(c.widget) == child
                      : c.widget == child->object() || accessibleStandIn(c.widget) == child)
            return int(i);
    }
    return -1;
}

} // namespace qeva
