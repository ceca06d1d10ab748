#include "questionnaire/ChoiceAnnouncement.h"

#include <QLabel>
#include <QWidget>

#include "questionnaire/ChoiceButton.h"

namespace qeva {

namespace {
// The question and the choice, as one name: the question is never a label of its own, which a
// reader may keep for whatever object comes to be where the announcement was.
QString spokenName(const ChoiceButton* button) {
    const QString choice = button->accessibleName();
    const QLabel* stem = button->stem();
    if (!stem || stem->text().isEmpty())
        return choice;
    return stem->text() + QLatin1Char(' ') + choice;
}
} // namespace

ChoiceAnnouncement::ChoiceAnnouncement(ChoiceButton* button, const QString& where,
                                       const QString& news)
    : m_button(button), m_where(where), m_news(news), m_name(spokenName(button)) {}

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

QString ChoiceAnnouncement::text(QAccessible::Text t) const {
    if (t == QAccessible::Name)
        return m_name;
    QAccessibleInterface* button = current();
    if (!button)
        return QString();
    // Where the item stands comes after the choice; the question is in the name already.
    if (t == QAccessible::Description) {
        if (m_where.isEmpty())
            return QString();
        return m_news.isEmpty() ? m_where : m_where + QStringLiteral(". ") + m_news;
    }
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
