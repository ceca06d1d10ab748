#include "ui/WindowAccessible.h"

#include <QDialog>
#include <QFocusFrame>
#include <QMenu>

#include "ui/Decoration.h"

namespace qeva {

namespace {
constexpr char StandInProperty[] = "qevaAccessibleStandIn";

QAccessibleInterface* standInOf(const QWidget* widget) {
    const auto id = widget->property(StandInProperty).value<QAccessible::Id>();
    return id ? QAccessible::accessibleInterface(id) : nullptr;
}
} // namespace

void setAccessibleStandIn(QWidget* widget, QAccessibleInterface* standIn) {
    widget->setProperty(StandInProperty,
                        QVariant::fromValue(standIn ? QAccessible::uniqueId(standIn) : 0u));
}

WindowAccessible::WindowAccessible(QDialog* window)
    : QAccessibleWidget(window, QAccessible::Dialog) {}

// The child widgets a reader is told about: those Qt lists for any widget (not the windows,
// focus frames and menus that hang off it), less the decorations.
QList<QWidget*> WindowAccessible::shownChildren() const {
    QList<QWidget*> shown;
    for (QObject* o : widget()->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow() || qobject_cast<QFocusFrame*>(w) || qobject_cast<QMenu*>(w) ||
            isDecorative(w) || w->objectName() == QLatin1String("qt_rubberband"))
            continue;
        shown.append(w);
    }
    return shown;
}

int WindowAccessible::childCount() const {
    return int(shownChildren().size());
}

QAccessibleInterface* WindowAccessible::child(int index) const {
    const QList<QWidget*> shown = shownChildren();
    if (index < 0 || index >= shown.size())
        return nullptr;
    if (QAccessibleInterface* standIn = standInOf(shown.at(index)))
        return standIn;
    return QAccessible::queryAccessibleInterface(shown.at(index));
}

int WindowAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (!child)
        return -1;
    const QList<QWidget*> shown = shownChildren();
    if (!child->object()) {
        for (qsizetype i = 0; i < shown.size(); ++i)
            if (standInOf(shown.at(i)) == child)
                return int(i);
        return -1;
    }
    // A widget that was filtered out, or an object that is no widget, gives -1.
    return int(shown.indexOf(qobject_cast<QWidget*>(child->object())));
}

} // namespace qeva
