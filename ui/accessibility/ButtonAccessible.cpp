/*
 * Presents a button's name, state, keys and actions on top of Qt's general widget interface,
 * filling in only the texts that one leaves empty. A press or toggle goes through pressLater,
 * which checks canPress when asked and again when the event loop runs it; the remaining actions
 * are checked once and run at once. In a message box, the description comes from the box's words,
 * found through messageWordsOf.
 */
#include "ui/accessibility/ButtonAccessible.h"

#include <QLabel>
#include <QMetaMethod>
#include <QPushButton>

#include "ui/accessibility/AssistivePress.h"
#include "ui/accessibility/MessageAccessible.h"
#include "ui/kit/AccessKeys.h"

namespace qeva {

ButtonAccessible::ButtonAccessible(QAbstractButton* button)
    : QAccessibleWidget(button, QAccessible::Button) {
    // The windows a button acts on are told to a reader as the ones it controls.
    addControllingSignal(
        QString::fromLatin1(QMetaMethod::fromSignal(&QAbstractButton::clicked).methodSignature()));
}

QAbstractButton* ButtonAccessible::button() const {
    return static_cast<QAbstractButton*>(widget());
}

QString ButtonAccessible::text(QAccessible::Text t) const {
    QString s = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && s.isEmpty())
        s = withoutAccessKeys(button()->text());
    // messageWordsOf gives a label for just one button of a message box, so the box's other
    // buttons, and buttons elsewhere, keep an empty description.
    if (t == QAccessible::Description && s.isEmpty())
        if (QLabel* words = messageWordsOf(button()))
            if (QAccessibleInterface* label = QAccessible::queryAccessibleInterface(words))
                s = label->text(QAccessible::Name);
    if (t == QAccessible::Accelerator && s.isEmpty()) {
        // A caption "&Save" gives Alt+S; one without an access key gives an empty sequence and
        // leaves the text empty.
        const QKeySequence key = QKeySequence::mnemonic(button()->text());
        if (!key.isEmpty())
            s = key.toString(QKeySequence::NativeText);
    }
    return s;
}

QAccessible::State ButtonAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    const QAbstractButton* b = button();
    s.checkable = b->isCheckable();
    s.checked = b->isChecked();
    s.pressed = b->isDown();
    if (const auto* push = qobject_cast<const QPushButton*>(b)) {
        s.defaultButton = push->isDefault();
        s.hasPopup = push->menu() != nullptr;
    }
    return s;
}

QStringList ButtonAccessible::actionNames() const {
    QStringList names;
    if (widget()->isEnabled())
        names << (button()->isCheckable() ? toggleAction() : pressAction());
    return names + QAccessibleWidget::actionNames();
}

void ButtonAccessible::doAction(const QString& name) {
    if (name == pressAction() || name == toggleAction()) {
        QAbstractButton* b = button();
        // The plain pointer is enough here: the button is also the timer's context, so the queued
        // call is dropped if the button is destroyed first.
        pressLater(b, [b] {
            if (auto* push = qobject_cast<QPushButton*>(b); push && push->menu())
                push->showMenu();
            else
                b->click();
        });
        return;
    }
    // These actions do not pass through pressLater, so the check for a hidden, disabled or blocked
    // button is made here.
    if (canPress(widget()))
        QAccessibleWidget::doAction(name);
}

QStringList ButtonAccessible::keyBindingsForAction(const QString& name) const {
    if (name == pressAction() || name == toggleAction()) {
        const QKeySequence key = QKeySequence::mnemonic(button()->text());
        if (!key.isEmpty())
            return {key.toString(QKeySequence::NativeText)};
    }
    return QAccessibleWidget::keyBindingsForAction(name);
}

} // namespace qeva
