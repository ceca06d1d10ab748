#pragma once

#include <QAccessibleWidget>

class QDialog;

namespace qeva {

// A dialog window as a screen reader sees it, without the widgets that only decorate it.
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
