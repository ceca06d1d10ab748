/*
 * Answers a screen reader from the Gauge itself at each query, so no copied level can go stale.
 */
#include "results/GaugeAccessible.h"

#include "results/Gauge.h"

namespace qeva {

GaugeAccessible::GaugeAccessible(Gauge* gauge)
    : QAccessibleWidget(gauge, QAccessible::ProgressBar) {}

const Gauge* GaugeAccessible::gauge() const {
    return static_cast<const Gauge*>(widget());
}

void* GaugeAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The value interface is a second base class: the cast must adjust the pointer before it
    // becomes void*.
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State GaugeAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    return s;
}

QVariant GaugeAccessible::currentValue() const {
    // A bar marked Back with value 30 reports 70.
    return gauge()->markedShare();
}

} // namespace qeva
