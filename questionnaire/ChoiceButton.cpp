#include "questionnaire/ChoiceButton.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include <utility>

#include "questionnaire/ChoiceAnnouncement.h"
#include "questionnaire/ChoiceButtonAccessible.h"
#include "ui/accessibility/WindowAccessible.h"

namespace qeva {

namespace {
void forget(QAccessibleInterface* announcement) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(announcement));
}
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

ChoiceButton::~ChoiceButton() {
    for (ChoiceAnnouncement* earlier : std::as_const(m_earlier))
        forget(earlier);
    if (m_announcement)
        forget(m_announcement);
}

QAccessibleInterface* ChoiceButton::announcement() const {
    return m_announcement;
}

void ChoiceButton::retireAnnouncement() {
    if (!m_announcement)
        return;
    setAccessibleStandIn(this, nullptr);
    m_announcement->retire();
    m_earlier.append(m_announcement);
    m_announcement = nullptr;
}

void ChoiceButton::makeAnnouncement(const QString& where, const QString& news) {
    retireAnnouncement();
    m_announcement = new ChoiceAnnouncement(this, where, news);
    QAccessible::registerAccessibleInterface(m_announcement);
    setAccessibleStandIn(this, m_announcement);
}

void ChoiceButton::announce(const QString& where, const QString& news) {
    // Also with no reader listening (a few small objects at most): the bus may switch
    // accessibility on at any time, and then hears of the latest.
    makeAnnouncement(where, news);
    QAccessibleEvent focus(m_announcement, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

void ChoiceButton::focusInEvent(QFocusEvent* event) {
    // Qt tells a reader of the focus once this returns, and tells it of the announced object
    // as the button's stand-in: a reader told of the button itself would read it with what it
    // kept of the item before. Where Qt tells nothing, the reader is told afterwards.
    if (!m_announcement)
        makeAnnouncement({}, {});
    QRadioButton::focusInEvent(event);
    QMetaObject::invokeMethod(this, &ChoiceButton::reportFocus, Qt::QueuedConnection);
}

void ChoiceButton::focusOutEvent(QFocusEvent* event) {
    QRadioButton::focusOutEvent(event);
    if (m_announcement)
        m_announcement->forgetNews();
}

void ChoiceButton::reportFocus() {
    if (!hasFocus())
        return;
    if (!m_announcement)
        makeAnnouncement({}, {});
    QAccessibleEvent focus(m_announcement, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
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
}

bool ChoiceButton::continuesRun() const {
    return m_sinceRelease.isValid() &&
           m_sinceRelease.elapsed() <= QApplication::doubleClickInterval();
}

void ChoiceButton::mousePressEvent(QMouseEvent* event) {
    // A triple click's third press comes as a plain press; like the double click's second, it
    // follows a release on this very choice within the double-click time.
    m_inRun = continuesRun();
    QRadioButton::mousePressEvent(event);
}

void ChoiceButton::mouseDoubleClickEvent(QMouseEvent* event) {
    // The window system's double click: its second press follows a release on this very choice
    // within the double-click time.
    m_inRun = continuesRun();
    QRadioButton::mouseDoubleClickEvent(event); // down, as for any press
}

void ChoiceButton::mouseReleaseEvent(QMouseEvent* event) {
    // Only the left button presses a Qt button down; any button's release records the choice.
    if (event->button() == Qt::LeftButton)
        QRadioButton::mouseReleaseEvent(event);
    setDown(false);
    event->accept();
    const bool echo = std::exchange(m_inRun, false);
    m_sinceRelease.start();
    // A click on the other choice ends a run on that one.
    if (m_partner)
        m_partner->m_sinceRelease.invalidate();
    if (!echo)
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
