#pragma once

#include <QAccessibleWidget>

class QAbstractButton;

namespace qeva {

// A push button (or a picture button) as Qt presents one, but whose press through the accessibility
// bus acts only where a click would: not on a hidden or disabled button, nor on one in a window
// that a modal window blocks. The press is answered at once and carried out from the event loop.
class ButtonAccessible : public QAccessibleWidget {
public:
    explicit ButtonAccessible(QAbstractButton* button);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString& name) const override;

private:
    QAbstractButton* button() const;
};

} // namespace qeva
