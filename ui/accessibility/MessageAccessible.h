#pragma once

#include <QAccessibleWidget>

class QAbstractButton;
class QLabel;

namespace qeva {

// A message box's words, as a reader hears them: as the description of the button the box
// focuses first (its default one), read with it each time it has the focus and by "where am
// I". A reader reads an alert's words from the labels it finds showing in it as it appears,
// and leaves out one it has not yet seen showing: the person would choose among buttons
// without knowing what is on offer. Told that the words go with that button, it no longer
// reads them with the alert as well.
// Its words are also its text, read-only, as Qt's own label offers them: Qt 6.8's bridge
// refuses the text events of a label's text control (sent as the box is first laid out) from
// an interface without a text.
class MessageWordsAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit MessageWordsAccessible(QLabel* words);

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
};

// Whether `label` is a message box's words.
bool isMessageWords(const QObject* label);
// The words of the message box that go with `button`; nullptr for any other button.
QLabel* messageWordsOf(const QAbstractButton* button);

} // namespace qeva
