/*
 * Ties the words of a message box to one of its buttons, in both directions: the words say that
 * they label the button, and the button can find the words for its description. Both sides choose
 * the button through labelledButton, so they agree on which one it is.
 */
#include "ui/accessibility/MessageAccessible.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace qeva {

namespace {
// The name Qt gives a message box's label of its words.
constexpr char WordsName[] = "qt_msgbox_label";

QMessageBox* boxOf(const QWidget* widget) {
    return widget ? qobject_cast<QMessageBox*>(widget->window()) : nullptr;
}

QAbstractButton* labelledButton(const QMessageBox* box) {
    // Without a default button set on the box, the first in its list stands for it; a box with no
    // buttons has none, and its words then label nothing.
    if (QAbstractButton* button = box->defaultButton())
        return button;
    const QList<QAbstractButton*> buttons = box->buttons();
    return buttons.isEmpty() ? nullptr : buttons.first();
}

QLabel* wordsOf(const QMessageBox* box) {
    return box->findChild<QLabel*>(QLatin1String(WordsName));
}
} // namespace

bool isMessageWords(const QObject* label) {
    // Another label could bear the same name, so the window must also be a message box. The widget
    // test has to precede the cast.
    return label && label->objectName() == QLatin1String(WordsName) && label->isWidgetType() &&
           boxOf(static_cast<const QWidget*>(label));
}

QLabel* messageWordsOf(const QAbstractButton* button) {
    const QMessageBox* box = boxOf(button);
    return box && labelledButton(box) == button ? wordsOf(box) : nullptr;
}

MessageWordsAccessible::MessageWordsAccessible(QLabel* words) : LabelAccessible(words) {}

QList<std::pair<QAccessibleInterface*, QAccessible::Relation>>
MessageWordsAccessible::relations(QAccessible::Relation match) const {
    auto found = LabelAccessible::relations(match);
    // The button is looked up on each request, so a default button set later is told from then on.
    if (match & QAccessible::Labelled)
        if (const QMessageBox* box = boxOf(widget()))
            if (QAbstractButton* button = labelledButton(box))
                if (QAccessibleInterface* labelled = QAccessible::queryAccessibleInterface(button))
                    found.append({labelled, QAccessible::Labelled});
    return found;
}

} // namespace qeva
