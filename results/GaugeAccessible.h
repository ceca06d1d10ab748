#pragma once

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

namespace qeva {

class Gauge;

// A bar as a screen reader presents it: a progress bar whose level, 0 to 100, is the share of
// it that shows the result in green, the number its name also says. It has no parts of its own.
class GaugeAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit GaugeAccessible(Gauge* gauge);

    void* interface_cast(QAccessible::InterfaceType type) override;
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::State state() const override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant&) override {} // read only: a result, not a setting
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    const Gauge* gauge() const;
};

} // namespace qeva
