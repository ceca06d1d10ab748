#pragma once

#include <QAccessibleWidget>
#include <QList>

class QLabel;

namespace qeva {

// Tells a screen reader that `label` goes with `widgets`, each of them `related` to it
// (QAccessible::Labelled: labelled by it). A reader reads a label that goes with nothing as part
// of its window, each time the window becomes active; Orca 48 does so from what it last heard
// of the label's text, which may be from before a change it has not yet read. A label that
// goes with a widget is read with that widget.
void setLabelFor(QLabel* label, const QList<QWidget*>& widgets, QAccessible::Relation related);

// A label as a reader hears it: its words as its name (but for a name of its own) and as a
// read-only text, as Qt's own
// label offers them (Qt 6.8's bridge refuses the text events of a label's text control from an
// interface without a text), and the widgets it goes with.
class LabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit LabelAccessible(QLabel* label);

    QString text(QAccessible::Text t) const override;
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // Whether setLabelFor gave `label` widgets to go with.
    static bool goesWithWidgets(const QObject* label);

private:
    QString words() const; // what the label shows, as plain text
};

} // namespace qeva
