#pragma once

#include <QAccessibleInterface>
#include <QPointer>
#include <QString>

namespace qeva {

class ChoiceButton;

// The focused choice as it stands on one item, shown to a screen reader as an object of its
// own, in the button's place in the window. Readers (Orca among them) take a focus event from
// the object they already sit on as nothing new, and an object of the same role, name and
// place as that same object: each item's choice is therefore a fresh object, and the one of
// the item before answers from then on as what it was, out of the window and off the screen.
// While current it is the button: state, actions and relations are the button's own. Its name
// is the item's question and the choice, and it has no label: Orca 48 keeps an object's label
// for as long as it runs, by the address the object had in its memory, and reads it with any
// later object at that address, in this run or the next.
// Retired objects stay registered while the button lives: a reader asks after what it once
// heard of, and must hear that it is gone, not find nothing there.
// Orca 43 and 48; not found reported; goes when Orca speaks a focus event whose object's text
// has changed (docs/workarounds.md).
class ChoiceAnnouncement : public QAccessibleInterface {
public:
    // `where`, if any, is its description instead of the question's: where the item stands;
    // `news` follows it, what else changed with the item, until it has been heard.
    ChoiceAnnouncement(ChoiceButton* button, const QString& where, const QString& news);
    Q_DISABLE_COPY_MOVE(ChoiceAnnouncement)

    // The focus has left it: the news has been heard.
    void forgetNews() { m_news.clear(); }

    // From now on it answers as the choice it was, no longer in the window.
    void retire();

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override;
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::RadioButton; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

private:
    QAccessibleInterface* current() const; // the button's own interface, while current

    QPointer<ChoiceButton> m_button;
    QString m_where;
    QString m_news;
    bool m_retired = false;
    QString m_name; // the question and the choice's text on its item
};

} // namespace qeva
