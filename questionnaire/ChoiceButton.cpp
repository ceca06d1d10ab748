#include "questionnaire/ChoiceButton.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>

namespace qeva {

namespace {

// Qt would announce a radio button that is not auto-exclusive as a check box; to a screen
// reader the two choices are the radio buttons they look like, and pressing one records it.
class ChoiceButtonAccessible : public QAccessibleWidget {
public:
    explicit ChoiceButtonAccessible(ChoiceButton* button)
        : QAccessibleWidget(button, QAccessible::RadioButton) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = choice()->isChecked();
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction())
            emit choice()->chosen();
    }

private:
    ChoiceButton* choice() const { return static_cast<ChoiceButton*>(widget()); }
};

} // namespace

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
