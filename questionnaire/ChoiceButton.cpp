#include "questionnaire/ChoiceButton.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include "questionnaire/ChoiceButtonAccessible.h"

namespace qeva {

QAccessibleInterface* ChoiceButton::accessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("qeva::ChoiceButton") && object->isWidgetType())
        return new ChoiceButtonAccessible(static_cast<ChoiceButton*>(object));
    return nullptr;
}

ChoiceButton::ChoiceButton(QWidget* parent) : QRadioButton(parent) {
    // Exclusivity comes from the window, which sets both buttons from the recorded answer;
    // an auto-exclusive pair could not show both cleared, and would be a single tab stop.
    setAutoExclusive(false);
}

void ChoiceButton::showChoice(const QString& completion) {
    const QString question = m_stem ? m_stem->text() : QString();
    const bool changed = completion != text() || question != accessibleDescription();
    setText(completion);
    if (!changed)
        return;
    // The stem first, then the completion: a reader that speaks each change in turn says the
    // new question before the choice.
    setAccessibleDescription(question);
    setAccessibleName(completion);
    // A reader that re-reads the focused control in full on focus hears both together.
    if (hasFocus()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

void ChoiceButton::mouseReleaseEvent(QMouseEvent* event) {
    // Only the left button presses a Qt button down; any button's release records the choice.
    if (event->button() == Qt::LeftButton)
        QRadioButton::mouseReleaseEvent(event);
    setDown(false);
    event->accept();
    emit chosen();
}

void ChoiceButton::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Space:
        if (!event->isAutoRepeat())
            emit chosen();
        event->accept();
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (m_partner)
            m_partner->setFocus(Qt::TabFocusReason);
        event->accept();
        return;
    default:
        QRadioButton::keyPressEvent(event);
    }
}

void ChoiceButton::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space) {
        event->accept();
        return;
    }
    QRadioButton::keyReleaseEvent(event);
}

} // namespace qeva
