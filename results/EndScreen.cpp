#include "results/EndScreen.h"

#include <QLabel>
#include <QPushButton>

#include <optional>

#include "assets/Pictures.h"
#include "core/Tally.h"
#include "results/Gauge.h"
#include "results/ResultExport.h"
#include "ui/Decoration.h"
#include "ui/ProgramTexts.h"
#include "ui/WindowStyle.h"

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

void setTextColour(QWidget* widget, unsigned colour) {
    QPalette p;
    p.setColor(QPalette::WindowText, bgr(colour));
    widget->setPalette(p);
}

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
    struct Text {
        const char* name;
        QRect place;
        const char* text;
        std::optional<unsigned> colour; // none: the standard text colour
        bool smallFont;                 // 8.25 regular instead of the window's font
        Qt::Alignment alignment;
        bool wrap;
        QLabel** keep = nullptr; // where the window keeps the label it will write to
        const char* context = "qeva::EndScreen"; // whose translation it is; none: not translated
    };
    const Text texts[] = {
        {"lblTitle", twips(120, 120, 5055, 855),
         QT_TR_NOOP("The following graph displays your tendency toward each end of the spectrum "
                    "in each of the four QEVA categories :"),
         Blue, false, Qt::AlignHCenter, true},
        {"lblTemp1", twips(1320, 2640, 2055, 255), QT_TR_NOOP("Your QEVA type is :"), Blue, false,
         Qt::AlignRight, false},
        // Its design text is always replaced before the window shows.
        {"lblQEVAType", twips(3480, 2640, 855, 255), "0", Green, false, Qt::AlignLeft, false,
         &m_lblQEVAType, nullptr},
        {"lblWebDirections", twips(120, 3000, 5055, 975), texts::ResultsNote, std::nullopt, true,
         Qt::AlignHCenter, true, nullptr, texts::Context},
    };
    for (const Text& t : texts) {
        auto* label = new QLabel(t.context ? QCoreApplication::translate(t.context, t.text)
                                           : QString::fromLatin1(t.text),
                                 this);
        label->setObjectName(QString::fromLatin1(t.name));
        label->setGeometry(t.place);
        label->setAlignment(t.alignment | Qt::AlignTop);
        label->setWordWrap(t.wrap);
        if (t.colour)
            setTextColour(label, *t.colour);
        if (t.smallFont)
            label->setFont(smallFont());
        if (t.keep)
            *t.keep = label;
    }

    // The centre line, one pixel wide; both its end points belong to it, like every line of the
    // program, so it reaches the bottom row of the last pair of bars.
    auto* line = new QWidget(this);
    line->setObjectName(QStringLiteral("Line1"));
    line->setGeometry(style::px(2640), style::px(1080), 1, style::px(2400) - style::px(1080) + 1);
    line->setAutoFillBackground(true);
    QPalette black;
    black.setColor(QPalette::Window, Qt::black);
    line->setPalette(black);
    setDecorative(line);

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
    for (std::size_t i = 0; i < ScaleKeys.size(); ++i) {
        const Row& row = rows[i];
        const ScaleKey& key = ScaleKeys[i];
        const struct {
            const char* name;
            int left;
            const char* pole;
            Qt::Alignment alignment;
            QLabel** keep;
        } poles[] = {{row.leftLabel, 0, key.firstPole, Qt::AlignRight, &m_leftPoles[i]},
                     {row.rightLabel, 4200, key.secondPole, Qt::AlignLeft, &m_rightPoles[i]}};
        for (const auto& p : poles) {
            auto* label = new QLabel(poleName(p.pole), this);
            label->setObjectName(QString::fromLatin1(p.name));
            label->setGeometry(twips(p.left, row.top, 1095, RowHeight));
            label->setAlignment(p.alignment | Qt::AlignTop);
            label->setFont(smallFont());
            *p.keep = label;
        }

        // The green part of either bar is the one next to the centre line: on the left the
        // back colour, on the right the fill.
        auto* left = new Gauge(this);
        left->setObjectName(QString::fromLatin1(row.leftBar));
        left->setGeometry(twips(1200, row.top, BarWidth, RowHeight));
        left->setFillColour(bgr(style::White));
        left->setBackColour(bgr(Green));
        left->setValue(100);
        left->setPole(poleName(key.firstPole), Gauge::Marked::Back);
        m_leftBars[i] = left;

        auto* right = new Gauge(this);
        right->setObjectName(QString::fromLatin1(row.rightBar));
        right->setGeometry(twips(2760, row.top, BarWidth, RowHeight));
        right->setFillColour(bgr(Green));
        right->setBackColour(bgr(style::White));
        right->setValue(0);
        right->setPole(poleName(key.secondPole), Gauge::Marked::Fill);
        m_rightBars[i] = right;
    }

    // A bar left inside the sensing bar: only its top row lies within it and shows.
    auto* gauge2 = new Gauge(m_leftBars[1]);
    gauge2->setObjectName(QStringLiteral("Gauge2"));
    gauge2->setGeometry(twips(0, 240, BarWidth, RowHeight));
    gauge2->setFillColour(bgr(style::White));
    gauge2->setBackColour(bgr(Green));
    gauge2->setValue(50);
    setDecorative(gauge2);

    m_cmdEXIT = new QPushButton(tr("OK"), this);
    m_cmdEXIT->setObjectName(QStringLiteral("cmdEXIT"));
    m_cmdEXIT->setGeometry(twips(2160, 4080, 975, 375));
    m_cmdEXIT->setFont(smallFont());
    connect(m_cmdEXIT, &QPushButton::clicked, this, &QDialog::accept);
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
    const QString code = QString::fromStdString(m_record.TypeCode);
    m_lblQEVAType->setText(code);
    m_lblQEVAType->setAccessibleName(tr("Your QEVA type is %1").arg(code));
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
                    .arg(poleName(ScaleKeys[i].firstPole))
                    .arg(m_leftBars[i]->markedShare())
                    .arg(poleName(ScaleKeys[i].secondPole))
                    .arg(m_rightBars[i]->markedShare()) +
                QLatin1Char('\n');
    return text;
}

} // namespace qeva
