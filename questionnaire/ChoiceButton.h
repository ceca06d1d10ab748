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
// every press of the space bar as a request to record this choice, but the releases that end
// the later clicks of a run of quick clicks on it (a double or triple click): those are the
// first click's echo, not answers to the next items.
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
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void makeAnnouncement(const QString& where, const QString& news);
    void reportFocus();
    // Whether a press now follows a release on this choice within the double-click time.
    bool continuesRun() const;

    ChoiceButton* m_partner = nullptr;
    QLabel* m_stem = nullptr; // a sibling in the same window, gone with it
    // The object a reader is told has the focus while this choice has it, and the earlier
    // ones, the latest last: a reader asks the objects it has heard of about themselves.
    ChoiceAnnouncement* m_announcement = nullptr;
    QElapsedTimer m_sinceRelease; // the last release on this choice
    bool m_inRun = false;         // the press now down is a later one of a run of quick clicks
    QList<ChoiceAnnouncement*> m_earlier;
};

} // namespace qeva
