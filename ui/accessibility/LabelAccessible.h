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

// In a dialog of Qt's own, a label whose access key moves to a field (its buddy) makes Qt tell a
// screen reader that the field is labelled by it. Orca 48 keeps such a label by the address the
// field had in its memory for as long as it runs, and reads it with any object that comes to
// that address later (a message box read as "File name: QEVA" after a file dialog has gone).
// Here each such field is named by its label instead, the label only says it goes with the
// field, and its access key reaches the field through a hidden widget that hands the focus on.
// Called once the window's texts are set.
void nameFieldsByTheirLabels(QWidget* window);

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
