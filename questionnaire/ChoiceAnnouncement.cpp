/*
 * Stands in for a choice button towards a screen reader. While it is current, text, state,
 * geometry and relations are fetched from the button's own accessible interface through current().
 * Once it is retired, or the button is gone, current() gives null and the methods fall back to
 * fixed answers: the remembered name, an empty rectangle, an invisible state. Retiring is final,
 * as nothing sets the flag back.
 */
#include "questionnaire/ChoiceAnnouncement.h"

#include <QWidget>

#include "questionnaire/ChoiceButton.h"

namespace qeva {

// The name is copied here because the button may already carry the next item's text when a retired
// object is asked for its own.
ChoiceAnnouncement::ChoiceAnnouncement(ChoiceButton* button, const QString& where,
                                       const QString& news)
    : m_button(button), m_where(where), m_news(news), m_name(button->accessibleName()) {}

QAccessibleInterface* ChoiceAnnouncement::current() const {
    if (m_retired || !m_button)
        return nullptr;
    return QAccessible::queryAccessibleInterface(m_button.data());
}

void ChoiceAnnouncement::retire() {
    m_retired = true;
}

QWindow* ChoiceAnnouncement::window() const {
    QAccessibleInterface* button = current();
    return button ? button->window() : nullptr;
}

QList<std::pair<QAccessibleInterface*, QAccessible::Relation>>
ChoiceAnnouncement::relations(QAccessible::Relation match) const {
    QAccessibleInterface* button = current();
    return button ? button->relations(match)
                  : QList<std::pair<QAccessibleInterface*, QAccessible::Relation>>();
}

QAccessibleInterface* ChoiceAnnouncement::parent() const {
    if (!m_retired && m_button)
        if (QWidget* window = m_button->window())
            return QAccessible::queryAccessibleInterface(window);
    return nullptr;
}

// With `where` "Question 5 of 70" and news "X has appeared." the description reads "Question 5 of
// 70. X has appeared."; with no `where` the news is left out too and the button's own description
// is given.
QString ChoiceAnnouncement::text(QAccessible::Text t) const {
    QAccessibleInterface* button = current();
    if (!button)
        return t == QAccessible::Name ? m_name : QString();
    // The question is heard first, as the group's label: where it stands comes after.
    if (t == QAccessible::Description && !m_where.isEmpty())
        return m_news.isEmpty() ? m_where : m_where + QStringLiteral(". ") + m_news;
    return button->text(t);
}

QRect ChoiceAnnouncement::rect() const {
    QAccessibleInterface* button = current();
    return button ? button->rect() : QRect();
}

QAccessible::State ChoiceAnnouncement::state() const {
    if (QAccessibleInterface* button = current())
        return button->state();
    QAccessible::State gone;
    gone.invisible = true;
    gone.offscreen = true;
    return gone;
}

void* ChoiceAnnouncement::interface_cast(QAccessible::InterfaceType type) {
    // Pressing it presses the choice, as long as it is the choice of the item shown.
    if (type == QAccessible::ActionInterface)
        if (QAccessibleInterface* button = current())
            return button->interface_cast(type);
    // Other interfaces, such as text or value, are not offered even while it is current.
    return nullptr;
}

} // namespace qeva
