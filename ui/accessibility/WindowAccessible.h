#pragma once

#include <QAccessibleWidget>

class QDialog;

namespace qeva {

// A widget may be announced to a screen reader by another interface, its stand-in, which then
// stands at the widget's place among its window's children (nullptr: none). The window lists
// the widget itself there: the stand-in only speaks for it.
void setAccessibleStandIn(QWidget* widget, QAccessibleInterface* standIn);
QAccessibleInterface* accessibleStandIn(const QWidget* widget);

// A screen reader hears `caption` with the widget when it reads the window: for a picture whose
// parts the picture's own texts name. It follows the widget among the window's children.
void setSpokenCaption(QWidget* widget, const QString& caption);

// A dialog window as a screen reader sees it, without the widgets that only decorate it, with
// the captions of those that have one, and the stand-ins at their widgets' places.
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QDialog* window);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    struct Child {
        QWidget* widget;
        bool caption; // the widget's caption rather than the widget
    };
    QList<Child> shownChildren() const;
};

} // namespace qeva
