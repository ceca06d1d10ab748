#include "ui/WindowAccessible.h"

#include <QDialog>
#include <QFocusFrame>
#include <QMenu>

#include "ui/Decoration.h"

namespace qeva {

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
    return QAccessible::queryAccessibleInterface(shown.at(index));
}

int WindowAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (!child)
        return -1;
    return int(shownChildren().indexOf(qobject_cast<QWidget*>(child->object())));
}

} // namespace qeva
