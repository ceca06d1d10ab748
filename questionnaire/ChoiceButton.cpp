#include "ChoiceButton.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace qeva {

ChoiceButton::ChoiceButton(QWidget* parent) : QRadioButton(parent) {}

void ChoiceButton::showSelected(bool selected) {
    // An exclusive button refuses to be cleared while it is the checked one. It stays
    // exclusive otherwise, so that screen readers announce the pair as radio buttons.
    setAutoExclusive(false);
    setChecked(selected);
    setAutoExclusive(true);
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
