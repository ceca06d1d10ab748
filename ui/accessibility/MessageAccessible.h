#pragma once

#include "ui/accessibility/LabelAccessible.h"

class QAbstractButton;
class QLabel;

namespace qeva {

// A message box's words, as a reader hears them: as the description of the button the box
// focuses first (its default one), read with it each time it has the focus and by "where am
// I". A reader reads an alert's words from the labels it finds showing in it as it appears,
// and leaves out one it has not yet seen showing: the person would choose among buttons
// without knowing what is on offer. Told that the words go with that button, it no longer
// reads them with the alert as well.
class MessageWordsAccessible : public LabelAccessible {
public:
    explicit MessageWordsAccessible(QLabel* words);

    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override;
};

// Whether `label` is a message box's words.
bool isMessageWords(const QObject* label);
// The words of the message box that go with `button`; nullptr for any other button.
QLabel* messageWordsOf(const QAbstractButton* button);

} // namespace qeva
