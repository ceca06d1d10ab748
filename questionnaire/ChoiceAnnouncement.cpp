#include "questionnaire/ChoiceAnnouncement.h"

#include <QLabel>
#include <QWidget>

#include "questionnaire/ChoiceButton.h"

namespace qeva {

namespace {
// The question a choice's announcement answers, as it stood on that item.
class QuestionLabel : public QAccessibleInterface {
public:
    QuestionLabel(const ChoiceAnnouncement* choice, const QString& text)
        : m_choice(choice), m_text(text) {}
    Q_DISABLE_COPY_MOVE(QuestionLabel)

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_choice->window(); }
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        if (!(match & QAccessible::Labelled) || m_choice->isRetired())
            return {};
        return {{const_cast<ChoiceAnnouncement*>(m_choice), QAccessible::Labelled}};
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return m_choice->parent(); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? m_text : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        s.invisible = m_choice->isRetired();
        s.offscreen = true;
        return s;
    }

private:
    const ChoiceAnnouncement* m_choice;
    QString m_text;
};
} // namespace

ChoiceAnnouncement::ChoiceAnnouncement(ChoiceButton* button, const QString& where,
                                       const QString& news)
    : m_button(button), m_where(where), m_news(news), m_name(button->accessibleName()) {
    if (const QLabel* stem = button->stem()) {
        m_question = new QuestionLabel(this, stem->text());
        QAccessible::registerAccessibleInterface(m_question);
    }
}

ChoiceAnnouncement::~ChoiceAnnouncement() {
    if (m_question)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(m_question));
}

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
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> found;
    QAccessibleInterface* button = current();
    if (!button)
        return found;
    QLabel* stem = m_button->stem();
    QAccessibleInterface* stemLabel = stem ? QAccessible::queryAccessibleInterface(stem) : nullptr;
    for (const auto& relation : button->relations(match))
        if (!(relation.first == stemLabel && relation.second == QAccessible::Label))
            found.append(relation);
    if (m_question && (match & QAccessible::Label))
        found.append({m_question, QAccessible::Label});
    return found;
}

QAccessibleInterface* ChoiceAnnouncement::parent() const {
    if (!m_retired && m_button)
        if (QWidget* window = m_button->window())
            return QAccessible::queryAccessibleInterface(window);
    return nullptr;
}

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
    return nullptr;
}

} // namespace qeva
