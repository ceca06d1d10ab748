#pragma once

#include <QAccessibleWidget>

class QDialog;

namespace qeva {

// A widget may be shown to a screen reader by another interface, its stand-in, in its place
// among its window's children (nullptr: by its own again).
void setAccessibleStandIn(QWidget* widget, QAccessibleInterface* standIn);

// A dialog window as a screen reader sees it, without the widgets that only decorate it, and
// with the stand-ins of those that have one.
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QDialog* window);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    QList<QWidget*> shownChildren() const;
};

} // namespace qeva
