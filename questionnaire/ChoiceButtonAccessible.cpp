/*
 * Presents a choice to assistive technology as a checkable radio button and turns a press
 * requested there into the button's own signal.
 */
#include "questionnaire/ChoiceButtonAccessible.h"

#include "questionnaire/ChoiceButton.h"
#include "ui/accessibility/AssistivePress.h"

namespace qeva {

ChoiceButtonAccessible::ChoiceButtonAccessible(ChoiceButton* button)
    : QAccessibleWidget(button, QAccessible::RadioButton) {}

ChoiceButton* ChoiceButtonAccessible::choice() const {
    return static_cast<ChoiceButton*>(widget());
}

QAccessible::State ChoiceButtonAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    // QAccessibleWidget reports no check state, so both flags are added here.
    s.checkable = true;
    s.checked = choice()->isChecked();
    return s;
}

QStringList ChoiceButtonAccessible::actionNames() const {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void ChoiceButtonAccessible::doAction(const QString& name) {
    ChoiceButton* button = choice();
    // Emits chosen directly: click() would record nothing, as only the mouse and key handlers emit
    // it.
    if (name == pressAction())
        pressLater(button, [button] { emit button->chosen(); });
    else if (canPress(button))
        QAccessibleWidget::doAction(name);
}

} // namespace qeva
