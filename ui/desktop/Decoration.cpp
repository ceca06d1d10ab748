/*
 * Marks a widget as decorative by a dynamic property on it, which
 * WindowAccessible::shownChildren() checks to skip it.
 */
#include "ui/desktop/Decoration.h"

#include <QVariant>
#include <QWidget>

namespace qeva {

namespace {
constexpr char DecorativeProperty[] = "qevaDecorative";
}

void setDecorative(QWidget* widget) {
    widget->setProperty(DecorativeProperty, true);
}

// False for nullptr and for a widget never marked.
bool isDecorative(const QWidget* widget) {
    return widget && widget->property(DecorativeProperty).toBool();
}

} // namespace qeva
