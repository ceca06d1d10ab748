#pragma once

#include <QDialog>

#include <array>

#include "core/SharedRecord.h"

class QLabel;
class QPushButton;

namespace qeva {

class Gauge;

// The results window: each scale as two bars on either side of a centre line, the pole names
// at the outer ends and the type code below. It shows what DispResults puts into it and
// closes by OK, Escape or the title bar alike.
class EndScreen : public QDialog {
    Q_OBJECT
public:
    explicit EndScreen(SharedRecord& record, QWidget* parent = nullptr);

    // Reads the four scores into the bars, spells TypeCode and shows it.
    void DispResults();

    // What the window shows, as plain text: the type code and the green share of every bar.
    QString summary() const;
    QString typeCode() const;

private:
    void buildControls();

    SharedRecord& m_record;
    std::array<Gauge*, 4> m_leftBars{};
    std::array<Gauge*, 4> m_rightBars{};
    std::array<QLabel*, 4> m_leftPoles{}; // the pole's word beside each bar
    std::array<QLabel*, 4> m_rightPoles{};
    QLabel* m_lblQEVAType = nullptr;
    QPushButton* m_cmdEXIT = nullptr;
};

} // namespace qeva
