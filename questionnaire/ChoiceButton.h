#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QRadioButton>

class QAccessibleInterface;
class QLabel;

namespace qeva {

class ChoiceAnnouncement;

// One of the questionnaire's two choices. It never selects itself: what it shows as selected
// is set by the window from the recorded answer. It reports every mouse-button release and
// every press of the space bar as a request to record this choice, but the release that ends a
// double click on it: that second click is the first one's echo, not an answer to the next item.
class ChoiceButton : public QRadioButton {
    Q_OBJECT
public:
    explicit ChoiceButton(QWidget* parent = nullptr);
    ~ChoiceButton() override;

    // The other choice of the pair, where the arrow keys move the focus.
    void setPartner(ChoiceButton* partner) { m_partner = partner; }

    // The question this choice answers; a screen reader hears it with the choice.
    void setStem(QLabel* stem) { m_stem = stem; }
    QLabel* stem() const { return m_stem; }

    // Shows the choice's completion of the current stem, and tells a screen reader when the
    // item has changed under the focus.
    void showChoice(const QString& completion);

    // Tells a screen reader, as a move of the focus to a fresh object, that the choice that
    // has (or is about to get) the focus now stands on a new item, or that the item has changed
    // around it: it hears the question, the choice with its state, `where` the item stands
    // and `news`, what else has changed (said only until the focus leaves).
    void announce(const QString& where, const QString& news = {});
    // The item has changed: what a reader was told of this choice is of the item before.
    void retireAnnouncement();
    // The object a reader was last told has the focus here, while it is of the item shown.
    QAccessibleInterface* announcement() const;

    // Announces the choices as the radio buttons they look like; installed at start-up.
    static QAccessibleInterface* accessibleFactory(const QString& className, QObject* object);

signals:
    void chosen();

protected:
    void nextCheckState() override {}
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void makeAnnouncement(const QString& where, const QString& news);
    void reportFocus();

    ChoiceButton* m_partner = nullptr;
    QLabel* m_stem = nullptr; // a sibling in the same window, gone with it
    // The object a reader is told has the focus while this choice has it, and the earlier
    // ones, the latest last: a reader asks the objects it has heard of about themselves.
    ChoiceAnnouncement* m_announcement = nullptr;
    QElapsedTimer m_sinceRelease; // the last release on this choice
    bool m_doubleClicked = false; // the press now down is a double click's second
    QList<ChoiceAnnouncement*> m_earlier;
};

} // namespace qeva
