#include "results/EndScreen.h"

#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include <optional>

#include "assets/Pictures.h"
#include "core/Tally.h"
#include "results/Gauge.h"
#include "results/ResultExport.h"
#include "ui/accessibility/WindowAccessible.h"
#include "ui/desktop/Decoration.h"
#include "ui/kit/ConnectorLine.h"
#include "ui/kit/Placement.h"
#include "ui/kit/WindowStyle.h"
#include "ui/language/ProgramTexts.h"

namespace qeva {

using style::bgr;
using style::twips;

namespace {
constexpr int ClientWidth = 5535; // twips
constexpr int ClientHeight = 4560;
constexpr int ClientLeft = 2190;
constexpr int ClientTop = 1965;

constexpr unsigned Blue = 0x00C00000;
constexpr unsigned Green = 0x00008000;

constexpr int RowHeight = 255;
constexpr int BarWidth = 1335;

QFont smallFont() {
    return style::msSansSerif(8.25);
}

// The poles' names as the core keeps them, for lupdate.
[[maybe_unused]] constexpr const char* PoleNames[] = {
    QT_TRANSLATE_NOOP("qeva::EndScreen", "extroversion"),
    QT_TRANSLATE_NOOP("qeva::EndScreen", "introversion"),
    QT_TRANSLATE_NOOP("qeva::EndScreen", "sensing"),
    QT_TRANSLATE_NOOP("qeva::EndScreen", "intuition"),
    QT_TRANSLATE_NOOP("qeva::EndScreen", "thinking"),
    QT_TRANSLATE_NOOP("qeva::EndScreen", "feeling"),
    QT_TRANSLATE_NOOP("qeva::EndScreen", "judgement"),
    QT_TRANSLATE_NOOP("qeva::EndScreen", "perception"),
};

QString poleName(const char* pole) {
    return EndScreen::tr(pole);
}

// The pole after its letter in the type code: where a language's names do not start with
// the letters, this is what ties the code to them.
QString letteredPole(char letter, const char* pole) {
    return EndScreen::tr("%1 %2", "a letter of the type code and the name of its pole")
        .arg(QString(QLatin1Char(letter)), poleName(pole));
}
} // namespace

EndScreen::EndScreen(SharedRecord& record, QWidget* parent) : QDialog(parent), m_record(record) {
    setObjectName(QStringLiteral("EndScreen"));
    setWindowTitle(tr("QEVA Results"));
    // Fixed border with window menu and close button; no minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowIcon(appIcon());
    setFont(style::msSansSerif(9.75, true));
    buildControls();
    style::setupWindow(this, ClientWidth, ClientHeight, ClientLeft, ClientTop, bgr(style::White));
    m_cmdEXIT->setFocus();
    new ResultExport(this); // Copy, Save As and Print, by context menu and shortcut
}

void EndScreen::buildControls() {
    // Front to back, from OK at the foot of the window up to its title; none of them overlaps
    // another.
    Placement place(this);
    m_cmdEXIT = place.control<QPushButton>("cmdEXIT", twips(2160, 4080, 975, 375));
    m_cmdEXIT->setText(tr("OK"));
    m_cmdEXIT->setFont(smallFont());
    connect(m_cmdEXIT, &QPushButton::clicked, this, &QDialog::accept);

    struct Row {
        int top;
        const char* leftLabel;
        const char* leftBar;
        const char* rightBar;
        const char* rightLabel;
    };
    // In the order of ScaleKeys.
    const Row rows[] = {
        {1080, "lblExtrovert", "guaEguage", "guaIguage", "lblIntrovert"},
        {1440, "lblSensing", "guaSguage", "guaNguage", "lblIntuition"},
        {1800, "lblThinking", "guaTguage", "guaFguage", "lblFeeling"},
        {2160, "lblJudgement", "guaJguage", "guaPguage", "lblPerception"},
    };
    for (std::size_t i = ScaleKeys.size(); i-- > 0;) {
        const Row& row = rows[i];
        const ScaleKey& key = ScaleKeys[i];
        // The green part of either bar is the one next to the centre line: on the left the
        // back colour, on the right the fill.
        auto* right = place.control<Gauge>(row.rightBar, twips(2760, row.top, BarWidth, RowHeight));
        right->setFillColour(bgr(Green));
        right->setBackColour(bgr(style::White));
        right->setValue(0);
        right->setPole(poleName(key.secondPole), Gauge::Marked::Fill);
        m_rightBars[i] = right;

        auto* left = place.control<Gauge>(row.leftBar, twips(1200, row.top, BarWidth, RowHeight));
        left->setFillColour(bgr(style::White));
        left->setBackColour(bgr(Green));
        left->setValue(100);
        left->setPole(poleName(key.firstPole), Gauge::Marked::Back);
        m_leftBars[i] = left;

        m_rightPoles[i] = place.label(row.rightLabel, twips(4200, row.top, 1095, RowHeight),
                                      poleName(key.secondPole),
                                      {smallFont(), Qt::black, Qt::AlignLeft | Qt::AlignTop});
        m_leftPoles[i] =
            place.label(row.leftLabel, twips(0, row.top, 1095, RowHeight), poleName(key.firstPole),
                        {smallFont(), Qt::black, Qt::AlignRight | Qt::AlignTop});
    }

    // A bar left inside the sensing bar: only its top row lies within it and shows.
    auto* gauge2 =
        Placement(m_leftBars[1]).control<Gauge>("Gauge2", twips(0, 240, BarWidth, RowHeight));
    gauge2->setFillColour(bgr(style::White));
    gauge2->setBackColour(bgr(Green));
    gauge2->setValue(50);
    setDecorative(gauge2);

    // The centre line; both its end points belong to it, like every line of the program, so it
    // reaches the bottom row of the last pair of bars.
    place.line("Line1", QPoint(style::px(2640), style::px(1080)),
               QPoint(style::px(2640), style::px(2400)), Qt::black);

    place.label("lblWebDirections", twips(120, 3000, 5055, 975),
                texts::translated(texts::ResultsNote),
                {smallFont(), Qt::black, Qt::AlignHCenter | Qt::AlignTop, true});
    // Its design text is always replaced before the window shows.
    m_lblQEVAType = place.label("lblQEVAType", twips(3480, 2640, 855, 255), QStringLiteral("0"),
                                {std::nullopt, bgr(Green)});
    place.label("lblTemp1", twips(1320, 2640, 2055, 255), tr("Your QEVA type is :"),
                {std::nullopt, bgr(Blue), Qt::AlignRight | Qt::AlignTop});
    place.label("lblTitle", twips(120, 120, 5055, 855),
                tr("The following graph displays your tendency toward each end of the spectrum in "
                   "each of the four QEVA categories :"),
                {std::nullopt, bgr(Blue), Qt::AlignHCenter | Qt::AlignTop, true});
}

void EndScreen::DispResults() {
    std::size_t row = 0;
    DeriveTypeCode(m_record, [&](const ScaleKey& key, const ScaleReading& reading) {
        Gauge* left = m_leftBars[row];
        Gauge* right = m_rightBars[row];
        ++row;
        // Empty the other side first, so that only one side of a scale is ever green.
        const BarShares shares = ScaleShares(key, reading);
        if (shares.onRight) {
            left->setMarkedShare(shares.left);
            right->setMarkedShare(shares.right);
        } else {
            right->setMarkedShare(shares.right);
            left->setMarkedShare(shares.left);
        }
    });
    // A screen reader reads the words beside the bars with the shares the bars show, as the
    // window opens.
    for (std::size_t i = 0; i < ScaleKeys.size(); ++i) {
        for (auto [label, bar] :
             {std::pair{m_leftPoles[i], m_leftBars[i]}, std::pair{m_rightPoles[i], m_rightBars[i]}})
            label->setAccessibleName(
                tr("%1 %2 percent").arg(label->text()).arg(bar->markedShare()));
    }
    // What the figures and letters stand for, which the window shows only by where they are:
    // read with the window as it opens, and the descriptions of each bar and the type code.
    QStringList letters;
    for (std::size_t i = 0; i < ScaleKeys.size(); ++i) {
        const ScaleKey& key = ScaleKeys[i];
        const QString scale = tr("%1 or %2", "the two poles of a scale")
                                  .arg(letteredPole(key.firstLetter, key.firstPole),
                                       letteredPole(key.secondLetter, key.secondPole));
        letters << scale;
        for (Gauge* bar : {m_leftBars[i], m_rightBars[i]})
            bar->setAccessibleDescription(
                tr("%1 percent toward %2 on the scale %3 – %4, from 0 at the centre line to 100 "
                   "at the end of the bar")
                    .arg(bar->markedShare())
                    .arg(bar->pole(), poleName(key.firstPole), poleName(key.secondPole)));
    }
    const QString code = QString::fromStdString(m_record.TypeCode);
    m_lblQEVAType->setText(code);
    m_lblQEVAType->setAccessibleName(tr("Your QEVA type is %1").arg(code));
    const QString lettersMeaning =
        tr("The type code has one letter of each scale, in this order: %1. An X stands for a "
           "scale that leans to neither pole.")
            .arg(letters.join(QStringLiteral("; ")));
    m_lblQEVAType->setAccessibleDescription(lettersMeaning);
    // Read with the window's words, after the type code. (As the window's description Orca 48
    // reads it in their place.)
    setSpokenCaption(m_lblQEVAType, tr("Each figure is the strength of a preference, from 0 at "
                                       "the centre line to 100 at the end of its bar.") +
                                        QLatin1Char(' ') + lettersMeaning);
}

QString EndScreen::typeCode() const {
    return m_lblQEVAType->text();
}

QString EndScreen::summary() const {
    QString text = tr("Your QEVA type is : %1").arg(typeCode()) + QLatin1Char('\n');
    // Not a share of the answers: how far the bar reaches from the centre line.
    text += tr("Strength of each preference, from 0 at the centre line to 100 at the end of a "
               "bar:") +
            QLatin1Char('\n');
    for (std::size_t i = 0; i < ScaleKeys.size(); ++i)
        text += tr("%1 %2 - %3 %4")
                    .arg(letteredPole(ScaleKeys[i].firstLetter, ScaleKeys[i].firstPole))
                    .arg(m_leftBars[i]->markedShare())
                    .arg(letteredPole(ScaleKeys[i].secondLetter, ScaleKeys[i].secondPole))
                    .arg(m_rightBars[i]->markedShare()) +
                QLatin1Char('\n');
    return text;
}

} // namespace qeva
