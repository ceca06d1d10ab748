#pragma once

#include <QRadioButton>

class QAccessibleInterface;
class QLabel;

namespace qeva {

// One of the questionnaire's two choices. It never selects itself: what it shows as selected
// is set by the window from the recorded answer. It reports every mouse-button release and
// every press of the space bar as a request to record this choice.
class ChoiceButton : public QRadioButton {
    Q_OBJECT
public:
    explicit ChoiceButton(QWidget* parent = nullptr);

    // The other choice of the pair, where the arrow keys move the focus.
    void setPartner(ChoiceButton* partner) { m_partner = partner; }

    // The question this choice answers; a screen reader hears it with the choice.
    void setStem(QLabel* stem) { m_stem = stem; }
    QLabel* stem() const { return m_stem; }

    // Shows the choice's completion of the current stem, and tells a screen reader when the
    // item has changed under the focus.
    void showChoice(const QString& completion);

    // Announces the choices as the radio buttons they look like; installed at start-up.
    static QAccessibleInterface* accessibleFactory(const QString& className, QObject* object);

signals:
    void chosen();

protected:
    void nextCheckState() override {}
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    ChoiceButton* m_partner = nullptr;
    QLabel* m_stem = nullptr; // a sibling in the same window, gone with it
};

} // namespace qeva
