/*
 * Checks the results window and the bars in it, mostly by drawing the window into an image and
 * reading its pixels. The fixture turns four scores into a full answer sheet, tallies it and
 * builds the window over that same record; a test then calls fill() to put the results in and
 * show() to bring the window up. The two are separate so that the unfilled window can be tested
 * too. The helpers in the unnamed namespace find widgets in the image and measure the green in a
 * bar, while the gauge tests need no window and work on a Gauge alone. Language and theme objects
 * are created before the fixture, so that the window is built under them.
 */
#include <QtTest>

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <memory>

#include "app/Startup.h"
#include "assets/Pictures.h"
#include "core/Tally.h"
#include "results/EndScreen.h"
#include "results/Gauge.h"
#include "tests/support/Child.h"
#include "tests/support/DarkTheme.h"
#include "tests/support/Languages.h"
#include "tests/support/ModalHelper.h"
#include "tests/support/TextFit.h"
#include "ui/kit/WindowStyle.h"
#include "ui/language/ProgramTexts.h"

using namespace qeva;

namespace {

// Pixels are compared with these two exactly, so a shade that is off by one counts as another
// colour.
const QColor Green(0, 128, 0);
const QColor White(255, 255, 255);

using Scores = std::array<int, 4>;

// The four tables share one order, E, S, T, J, which is also that of the scores and of ScaleKeys.
// One index must mean the same scale in all of them.
const char* const LeftBars[] = {"guaEguage", "guaSguage", "guaTguage", "guaJguage"};
const char* const RightBars[] = {"guaIguage", "guaNguage", "guaFguage", "guaPguage"};
const char* const LeftPoles[] = {"lblExtrovert", "lblSensing", "lblThinking", "lblJudgement"};
const char* const RightPoles[] = {"lblIntrovert", "lblIntuition", "lblFeeling", "lblPerception"};

// A results window over an answer sheet with the given scores, tallied and filled as the
// tabulate command does it.
struct Fixture {
    // The window writes its type code into this record, so the record is declared first and
    // outlives the window.
    SharedRecord record;
    std::unique_ptr<EndScreen> window;

    // Each score is the number of B answers on its scale. With {4, 3, 15, 9} the first 4 items of
    // the first scale get B and its other items A, and so on. The first scale has 10 items and the
    // others 20; a larger score just makes all of its items B.
    explicit Fixture(std::array<int, 4> scores = {0, 0, 0, 0}) {
        record.CurrentQuestion = 1;
        LoadQuestions(record);
        for (int i = 1; i <= QuestionCount; ++i) {
            // A reference into the by-value parameter, which is counted down as the B answers are
            // handed out. The caller's array is not touched.
            int& left = scores[static_cast<std::size_t>(ScaleOf(i))];
            record.Answers[i] = left > 0 ? AnswerB : AnswerA;
            if (left > 0)
                --left;
        }
        // The tally must follow the loop, since it works from the answers set there.
        Sweep(record);
        window = std::make_unique<EndScreen>(record);
    }
    void fill() { window->DispResults(); }
    void show() {
        window->show();
        // On failure this returns from show() only. The test is marked as failed, but the caller
        // goes on.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    // The default arguments are evaluated where child() is called, so test::child receives the
    // test's own file and line, not those of this wrapper.
    template <typename T>
    T* child(const QString& name, const char* file = __builtin_FILE(),
             int line = __builtin_LINE()) const {
        return test::child<T>(window.get(), name, file, line);
    }
    // The tests index this image with widget coordinates, which holds at a device pixel ratio of
    // 1.
    QImage image() const { return window->grab().toImage(); }
};

// How many pixels of a bar are green, when the green is one run next to the centre line and
// every other pixel white; -1 when the bar shows anything else. Rows from `firstRow` on
// through `rows` rows.
int greenNextToCentre(const QImage& image, const QWidget* window, const QWidget* bar, bool left,
                      int rows) {
    const QPoint origin = bar->mapTo(window, QPoint(0, 0));
    // Stands for "no row seen yet", so the first row sets the count that the later rows must
    // match.
    int green = -1;
    for (int y = 0; y < rows; ++y) {
        int count = 0;
        for (int x = 0; x < bar->width(); ++x) {
            const QColor c = image.pixelColor(origin + QPoint(x, y));
            if (c == Green)
                ++count;
            else if (c != White)
                return -1;
        }
        // The run lies against the centre-line end of the bar.
        for (int i = 0; i < count; ++i) {
            // Counts outwards from the centre line. In a left bar 89 wide that is x = 88, 87 and
            // so on, in a right bar 0, 1 and so on. As `count` is all the green in the row,
            // finding that many here proves that it is a single run.
            const int x = left ? bar->width() - 1 - i : i;
            if (image.pixelColor(origin + QPoint(x, y)) != Green)
                return -1;
        }
        if (green >= 0 && count != green)
            return -1;
        green = count;
    }
    return green;
}

// The sensing bar's bottom row belongs to the bar inside it.
int barRows(const QString& name, const QWidget* bar) {
    // Of the 17 rows in a bar, this leaves 16 for the sensing bar; stripAlongTheSensingBar checks
    // the last one.
    return name == "guaSguage" ? bar->height() - 1 : bar->height();
}

// QRect's bottom() and right() are the last row and column inside the area, hence <=. An empty
// area gives false.
bool anyPixel(const QImage& image, const QRect& area, const std::function<bool(QColor)>& test) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (test(image.pixelColor(x, y)))
                return true;
    return false;
}

// Goes through mapTo, so it also holds for a widget nested deeper than a direct child.
QRect areaOf(const QWidget* w, const QWidget* window) {
    return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
}

} // namespace

class EndScreenTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }

    void gaugeClampsItsValue_data();
    void gaugeClampsItsValue();
    void gaugeFillsByTheRoundingRule_data();
    void gaugeFillsByTheRoundingRule();

    void barsShowTheScores_data();
    void barsShowTheScores();
    void barsAreEmptyBeforeTheyAreFilled();
    void stripAlongTheSensingBar_data();
    void stripAlongTheSensingBar();
    void geometry_data();
    void geometry();
    void centreLine();
    void windowFrameAndFonts();
    void textsAndAlignment();
    void okHoldsTheFocus();
    void closes_data();
    void closes();
    void keepsItsColoursUnderDarkTheme();
    void textsFitInEveryLanguage_data();
    void textsFitInEveryLanguage();
    void lettersTiedToTheirPoles_data();
    void lettersTiedToTheirPoles();
};

void EndScreenTest::gaugeClampsItsValue_data() {
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("value");
    QTest::newRow("below") << -20 << 0;
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("37") << 37 << 37;
    QTest::newRow("100") << 100 << 100;
    QTest::newRow("above") << 101 << 100;
    QTest::newRow("far above") << 32767 << 100;
}

void EndScreenTest::gaugeClampsItsValue() {
    QFETCH(int, set);
    QFETCH(int, value);
    Gauge gauge;
    // 55 is not an expected result in any row, so a setValue that did nothing would be noticed.
    gauge.setValue(55);
    gauge.setValue(set);
    QCOMPARE(gauge.value(), value);
}

void EndScreenTest::gaugeFillsByTheRoundingRule_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("filled");
    QTest::newRow("empty") << 89 << 0 << 0;
    QTest::newRow("full") << 89 << 100 << 89;
    // The rule is width times value over 100, with halves rounded up. Here 89 * 50 / 100 = 44.5
    // gives 45; below, 26.7 gives 27 and 62.3 gives 62.
    QTest::newRow("half rounds up") << 89 << 50 << 45;
    QTest::newRow("30 %") << 89 << 30 << 27;
    QTest::newRow("70 %") << 89 << 70 << 62;
    QTest::newRow("1 %") << 89 << 1 << 1;
    QTest::newRow("99 %") << 89 << 99 << 88;
    QTest::newRow("just below half") << 10 << 4 << 0;
    QTest::newRow("exactly half a pixel") << 10 << 5 << 1;
    // fillWidth is called directly with 250, so it has to limit the value itself and not rely on
    // setValue.
    QTest::newRow("clamped") << 40 << 250 << 40;
}

void EndScreenTest::gaugeFillsByTheRoundingRule() {
    QFETCH(int, width);
    QFETCH(int, value);
    QFETCH(int, filled);
    // The arithmetic is checked first, then the painting against the same number, so a failure
    // shows which of the two is wrong.
    QCOMPARE(Gauge::fillWidth(width, value), filled);

    // What it paints: `filled` columns of fill colour from the left, the rest back colour.
    Gauge gauge;
    gauge.setFillColour(Qt::red);
    gauge.setBackColour(Qt::blue);
    gauge.resize(width, 5);
    gauge.setValue(value);
    const QImage image = gauge.grab().toImage();
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < width; ++x)
            QCOMPARE(image.pixelColor(x, y), QColor(x < filled ? Qt::red : Qt::blue));
}

void EndScreenTest::barsShowTheScores_data() {
    QTest::addColumn<QList<int>>("scores");
    QTest::addColumn<QString>("code");
    // Share of each bar in green, in percent: left bars E, S, T, J, then right bars I, N, F, P.
    QTest::addColumn<QList<int>>("green");

    // A bar shows how far its pole leads, as twice the pole's share of the answers less 100. All
    // answers on one side give 100, an even split gives 0, and the losing side stays at 0.
    QTest::newRow("all first") << QList<int>{0, 0, 0, 0} << "ESTJ"
                               << QList<int>{100, 100, 100, 100, 0, 0, 0, 0};
    QTest::newRow("all second") << QList<int>{10, 20, 20, 20} << "INFP"
                                << QList<int>{0, 0, 0, 0, 100, 100, 100, 100};
    // Half of the 10 or 20 items on each scale: no pole leads, so both bars are empty and the
    // letter is X.
    QTest::newRow("balanced") << QList<int>{5, 10, 10, 10} << "XXXX"
                              << QList<int>{0, 0, 0, 0, 0, 0, 0, 0};
    // Worked through: 6 of 10 for E is 60 %, so 20. 17 of 20 for S is 85 %, so 70. 15 of 20 for F
    // is 75 %, so 50. 11 of 20 for J is 55 %, so 10.
    QTest::newRow("sensing 3") << QList<int>{4, 3, 15, 9} << "ESFJ"
                               << QList<int>{20, 70, 0, 10, 0, 0, 50, 0};
    QTest::newRow("mixed") << QList<int>{9, 17, 10, 1} << "INXJ"
                           << QList<int>{0, 0, 0, 90, 80, 70, 0, 0};
}

void EndScreenTest::barsShowTheScores() {
    QFETCH(QList<int>, scores);
    QFETCH(QString, code);
    QFETCH(QList<int>, green);
    Fixture f({scores[0], scores[1], scores[2], scores[3]});
    // Planted after the tally, so the code found at the end must have been written by fill().
    f.record.TypeCode = "ZZZZ";
    f.fill();
    f.show();
    const QImage image = f.image();

    for (int i = 0; i < 8; ++i) {
        const bool left = i < 4;
        const QString name = QString::fromLatin1(left ? LeftBars[i] : RightBars[i - 4]);
        const Gauge* bar = f.child<Gauge>(name);
        // A result of -1 means a broken pattern, not a length, so it is ruled out before the
        // comparison with the wanted width.
        const int pixels = greenNextToCentre(image, f.window.get(), bar, left, barRows(name, bar));
        QVERIFY2(pixels >= 0, qPrintable(name + " shows more than one green run or other colours"));
        const double wanted = bar->width() * green[i] / 100.0;
        // A gauge fills whole pixels only: 20 % of 89 is 17.8. One pixel of tolerance covers the
        // rounding on either side.
        QVERIFY2(qAbs(pixels - wanted) <= 1.0,
                 qPrintable(
                     QString("%1: %2 green pixels, wanted %3").arg(name).arg(pixels).arg(wanted)));
        // What a reader is told is the green share.
        const ScaleKey& key = ScaleKeys[static_cast<std::size_t>(i % 4)];
        const QString pole = QString::fromLatin1(left ? key.firstPole : key.secondPole);
        // The name has to give the share that is seen. A left bar's own value runs the other way:
        // it is 100 when no green shows.
        QCOMPARE(bar->accessibleName(), pole + ' ' + QString::number(green[i]));
    }

    const QLabel* type = f.child<QLabel>("lblQEVAType");
    QCOMPARE(type->text(), code);
    QCOMPARE(QString::fromStdString(f.record.TypeCode), code);
    QCOMPARE(type->accessibleName(), "Your QEVA type is " + code);
    // Text edges are blended with the background, so one pixel of pure green is enough.
    QVERIFY2(anyPixel(image, areaOf(type, f.window.get()), [](QColor c) { return c == Green; }),
             "the type code is not drawn in green");
}

void EndScreenTest::barsAreEmptyBeforeTheyAreFilled() {
    // Every scale is fully decided here, so any bar filled too early would be completely green.
    Fixture f({0, 20, 0, 20});
    f.show();
    const QImage image = f.image();
    for (const char* const* names : {LeftBars, RightBars})
        for (int i = 0; i < 4; ++i) {
            const QString name = QString::fromLatin1(names[i]);
            const Gauge* bar = f.child<Gauge>(name);
            // Left bars paint their value in white from the left and leave the rest green, so 100
            // is empty for them. Right bars paint it in green, so 0 is empty.
            QCOMPARE(bar->value(), names == LeftBars ? 100 : 0);
            QCOMPARE(greenNextToCentre(image, f.window.get(), bar, names == LeftBars,
                                       barRows(name, bar)),
                     0);
        }
    // The label holds this text until fill() replaces it with the type code.
    QCOMPARE(f.child<QLabel>("lblQEVAType")->text(), QString("0"));
}

// Three states of the sensing bar: completely green, empty on an even split, and empty because
// intuition leads.
void EndScreenTest::stripAlongTheSensingBar_data() {
    QTest::addColumn<QList<int>>("scores");
    QTest::newRow("sensing full") << QList<int>{0, 0, 0, 0};
    QTest::newRow("balanced") << QList<int>{5, 10, 10, 10};
    QTest::newRow("intuition") << QList<int>{10, 20, 20, 20};
}

void EndScreenTest::stripAlongTheSensingBar() {
    QFETCH(QList<int>, scores);
    Fixture f({scores[0], scores[1], scores[2], scores[3]});
    f.fill();
    f.show();
    const Gauge* sensing = f.child<Gauge>("guaSguage");
    const Gauge* inner = f.child<Gauge>("Gauge2");
    QCOMPARE(inner->parentWidget(), sensing);
    // The inner bar starts at row 16 of a parent 17 rows high. Qt clips a child to its parent, so
    // just its top row can be seen.
    QCOMPARE(inner->geometry(), QRect(0, 16, 89, 17));
    QCOMPARE(inner->value(), 50);

    // The bottom row of the sensing bar is the top of a half-filled bar in the left colours,
    // whatever the sensing bar shows; nothing of it shows below the sensing bar.
    const QImage image = f.image();
    const QPoint origin = sensing->mapTo(f.window.get(), QPoint(0, 0));
    const int bottom = sensing->height() - 1;
    for (int x = 0; x < sensing->width(); ++x) {
        // Half of 89 rounds up to 45 white columns, which leaves 44 green ones on the right.
        QCOMPARE(image.pixelColor(origin + QPoint(x, bottom)), x < 45 ? White : Green);
        QCOMPARE(image.pixelColor(origin + QPoint(x, bottom + 1)), White);
    }
}

// Positions and sizes are in twips, 15 to the pixel. All the entries divide evenly, so 1335 by 255
// is a bar of 89 by 17 pixels.
void EndScreenTest::geometry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    const struct {
        const char* name;
        QRect twips;
    } controls[] = {
        {"lblTitle", {120, 120, 5055, 855}},        {"lblTemp1", {1320, 2640, 2055, 255}},
        {"lblQEVAType", {3480, 2640, 855, 255}},    {"lblWebDirections", {120, 3000, 5055, 975}},
        {"cmdEXIT", {2160, 4080, 975, 375}},        {"lblExtrovert", {0, 1080, 1095, 255}},
        {"guaEguage", {1200, 1080, 1335, 255}},     {"guaIguage", {2760, 1080, 1335, 255}},
        {"lblIntrovert", {4200, 1080, 1095, 255}},  {"lblSensing", {0, 1440, 1095, 255}},
        {"guaSguage", {1200, 1440, 1335, 255}},     {"guaNguage", {2760, 1440, 1335, 255}},
        {"lblIntuition", {4200, 1440, 1095, 255}},  {"lblThinking", {0, 1800, 1095, 255}},
        {"guaTguage", {1200, 1800, 1335, 255}},     {"guaFguage", {2760, 1800, 1335, 255}},
        {"lblFeeling", {4200, 1800, 1095, 255}},    {"lblJudgement", {0, 2160, 1095, 255}},
        {"guaJguage", {1200, 2160, 1335, 255}},     {"guaPguage", {2760, 2160, 1335, 255}},
        {"lblPerception", {4200, 2160, 1095, 255}},
    };
    for (const auto& c : controls)
        QTest::newRow(c.name) << QString::fromLatin1(c.name) << c.twips;
}

void EndScreenTest::geometry() {
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    Fixture f;
    const QWidget* w = f.child<QWidget>(name);
    // geometry() is relative to the parent, so the comparison below means window coordinates only
    // for direct children.
    QCOMPARE(w->parentWidget(), f.window.get());
    const QRect px(qRound(twips.x() / 15.0), qRound(twips.y() / 15.0), qRound(twips.width() / 15.0),
                   qRound(twips.height() / 15.0));
    QCOMPARE(w->geometry(), px);
    QCOMPARE(f.window->size(), QSize(369, 304));
}

void EndScreenTest::centreLine() {
    // Sensing and perception are both at 100 here, so bars filled up to their inner ends are shown
    // to stay clear of the line.
    Fixture f({9, 0, 10, 20});
    f.fill();
    f.show();
    const QWidget* line = f.child<QWidget>("Line1");
    // From the top of the first bar at 72 to the last row of the fourth, 144 + 17 - 1 = 160, which
    // makes 89 rows. The left bars end at 168 and the right ones start at 184, leaving 7 white
    // columns on each side.
    QCOMPARE(line->geometry(), QRect(176, 72, 1, 89));
    const QImage image = f.image();
    for (int y = 72; y <= 160; ++y) {
        QCOMPARE(image.pixelColor(176, y), QColor(Qt::black));
        // Between the bars' inner ends and the line the window stays white.
        QCOMPARE(image.pixelColor(175, y), White);
        QCOMPARE(image.pixelColor(177, y), White);
    }
    QCOMPARE(image.pixelColor(176, 71), White);
    QCOMPARE(image.pixelColor(176, 161), White);
}

void EndScreenTest::windowFrameAndFonts() {
    Fixture f;
    QCOMPARE(f.window->windowTitle(), QString("QEVA Results"));
    const Qt::WindowFlags flags = f.window->windowFlags();
    QVERIFY(flags & Qt::WindowTitleHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    // Equal minimum and maximum sizes keep the window from being resized.
    QCOMPARE(f.window->minimumSize(), QSize(369, 304));
    QCOMPARE(f.window->maximumSize(), QSize(369, 304));
    QVERIFY(!f.window->windowIcon().isNull());
    // QIcon has no equality operator, so the icons are compared as pictures of one size.
    QCOMPARE(f.window->windowIcon().pixmap(32).toImage(), appIcon().pixmap(32).toImage());
    // The position is checked only where the whole window fits on the screen at that spot, that
    // is, where the free area reaches at least 515 by 435.
    if (const QScreen* screen = QGuiApplication::primaryScreen();
        screen && screen->availableGeometry().contains(QRect(146, 131, 369, 304)))
        QCOMPARE(f.window->geometry().topLeft(), QPoint(146, 131));

    const QFont font = f.window->font();
    QCOMPARE(font.family(), style::msSansSerif(9.75).family());
    QCOMPARE(font.pointSizeF(), 9.75);
    QVERIFY(font.bold());
    // These three take the window's bold font; the ones in the next list have a smaller, plain
    // font of their own.
    for (const char* name : {"lblTitle", "lblTemp1", "lblQEVAType"})
        QCOMPARE(f.child<QWidget>(name)->font(), font);
    for (const char* name :
         {"lblWebDirections", "cmdEXIT", "lblExtrovert", "lblIntrovert", "lblSensing",
          "lblIntuition", "lblThinking", "lblFeeling", "lblJudgement", "lblPerception"}) {
        const QFont own = f.child<QWidget>(name)->font();
        QCOMPARE(own.family(), style::msSansSerif(8.25).family());
        QCOMPARE(own.pointSizeF(), 8.25);
        QVERIFY2(!own.bold(), name);
    }
}

void EndScreenTest::textsAndAlignment() {
    Fixture f;
    const struct {
        const char* name;
        const char* text;
        Qt::Alignment horizontal;
        bool wrap;
    } labels[] = {
        {"lblTitle",
         "The following graph displays your tendency toward each end of the spectrum in each "
         "of the four QEVA categories :",
         Qt::AlignHCenter, true},
        {"lblTemp1", "Your QEVA type is :", Qt::AlignRight, false},
        {"lblQEVAType", "0", Qt::AlignLeft, false},
        {"lblWebDirections", texts::ResultsNote, Qt::AlignHCenter, true},
        {"lblExtrovert", "extroversion", Qt::AlignRight, false},
        {"lblSensing", "sensing", Qt::AlignRight, false},
        {"lblThinking", "thinking", Qt::AlignRight, false},
        {"lblJudgement", "judgement", Qt::AlignRight, false},
        {"lblIntrovert", "introversion", Qt::AlignLeft, false},
        {"lblIntuition", "intuition", Qt::AlignLeft, false},
        {"lblFeeling", "feeling", Qt::AlignLeft, false},
        {"lblPerception", "perception", Qt::AlignLeft, false},
    };
    for (const auto& l : labels) {
        const QLabel* label = f.child<QLabel>(l.name);
        QCOMPARE(label->text(), QString::fromLatin1(l.text));
        // alignment() also holds the vertical flags, which are masked out so that only the
        // horizontal part is compared.
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, l.horizontal);
        QCOMPARE(label->wordWrap(), l.wrap);
        // Without a background fill of their own the labels let the window's white show through.
        QVERIFY2(!label->autoFillBackground(), l.name);
    }
    const QString note = QString::fromLatin1(texts::ResultsNote);
    QVERIFY(note.startsWith("NOTE:"));
    QVERIFY(note.endsWith("  If your type includes one or more X values, read the types for each "
                          "combination of the remaining letters and blend the concepts therein."));
    QCOMPARE(f.child<QPushButton>("cmdEXIT")->text(), QString("OK"));

    // The colours of the texts.
    const QColor blue(0, 0, 192);
    QCOMPARE(f.child<QLabel>("lblTitle")->palette().color(QPalette::WindowText), blue);
    QCOMPARE(f.child<QLabel>("lblTemp1")->palette().color(QPalette::WindowText), blue);
    QCOMPARE(f.child<QLabel>("lblQEVAType")->palette().color(QPalette::WindowText), Green);
    QCOMPARE(f.child<QLabel>("lblExtrovert")->palette().color(QPalette::WindowText),
             QColor(Qt::black));
    QCOMPARE(f.child<QLabel>("lblWebDirections")->palette().color(QPalette::WindowText),
             QColor(Qt::black));

    // The two wrapped texts fit their labels.
    for (const char* name : {"lblTitle", "lblWebDirections"}) {
        const QLabel* label = f.child<QLabel>(name);
        // For wrapped text the height depends on the width, so it is asked for at the width the
        // label really has.
        QVERIFY2(label->heightForWidth(label->width()) <= label->height(), name);
    }
}

void EndScreenTest::okHoldsTheFocus() {
    Fixture f;
    f.fill();
    f.window->show();
    f.window->activateWindow();
    // QApplication::focusWidget() is null while no window of the program is active, so the check
    // has to wait for this.
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QCOMPARE(QApplication::focusWidget(), f.child<QWidget>("cmdEXIT"));
    // Nothing else takes the focus.
    for (QWidget* w : f.window->findChildren<QWidget*>())
        if (w->objectName() != "cmdEXIT")
            QVERIFY2(w->focusPolicy() == Qt::NoFocus, qPrintable(w->objectName()));
}

void EndScreenTest::closes_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("OK") << "OK";
    QTest::newRow("Enter") << "Enter";
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("title bar") << "close";
}

void EndScreenTest::closes() {
    QFETCH(QString, how);
    Fixture f({3, 3, 3, 3});
    f.fill();
    bool seen = false;
    // Registered before exec(), which returns only once the window has been closed.
    test::whenModal([&](QWidget* modal) {
        // Makes sure that the window that came up is the results window and not some other one.
        seen = modal == f.window.get();
        if (how == "OK")
            QTest::mouseClick(f.child<QPushButton>("cmdEXIT"), Qt::LeftButton);
        else if (how == "Enter")
            QTest::keyClick(modal, Qt::Key_Return);
        else if (how == "Escape")
            QTest::keyClick(modal, Qt::Key_Escape);
        else
            modal->close();
        if (modal->isVisible())
            test::closeModal();
    });
    f.window->exec();
    QVERIFY(seen);
    QVERIFY(!f.window->isVisible());
}

void EndScreenTest::keepsItsColoursUnderDarkTheme() {
    const test::DarkTheme theme;
    Fixture f({2, 3, 17, 10});
    f.fill();
    f.show();
    const QImage image = f.image();
    const QWidget* w = f.window.get();
    QCOMPARE(image.pixelColor(5, 5), White);
    QCOMPARE(image.pixelColor(w->width() - 3, w->height() - 3), White);
    // 8 of 10 for E is 80 %, so the bar shows 60 %. Its value is then 40, which paints 36 white
    // columns (35.6 rounded) and leaves 89 - 36 = 53 green.
    QCOMPARE(greenNextToCentre(image, w, f.child<Gauge>("guaEguage"), true, 17), 53);
    // 17 of 20 for F is 85 %, so 70 % of 89, and 62.3 rounds to 62.
    QCOMPARE(greenNextToCentre(image, w, f.child<Gauge>("guaFguage"), false, 17), 62);
    // Ranges instead of exact colours, because smoothed text blends into the white around it.
    auto blue = [](QColor c) { return c.blue() > 120 && c.red() < 80 && c.green() < 80; };
    auto dark = [](QColor c) { return c.lightness() < 80; };
    QVERIFY(anyPixel(image, areaOf(f.child<QWidget>("lblTitle"), w), blue));
    QVERIFY(anyPixel(image, areaOf(f.child<QWidget>("lblExtrovert"), w), dark));
    QVERIFY(anyPixel(image, areaOf(f.child<QWidget>("lblWebDirections"), w), dark));
    QCOMPARE(image.pixelColor(areaOf(f.child<QWidget>("lblWebDirections"), w).topLeft()), White);
    const QWidget* ok = f.child<QWidget>("cmdEXIT");
    // The button is 65 pixels wide, so 24 to the right of the centre is still on its face but
    // clear of the short text in the middle.
    QVERIFY(image.pixelColor(ok->geometry().center() + QPoint(24, 0)).lightness() > 180);
    QVERIFY(ok->palette().color(QPalette::ButtonText).lightness() < 60);
}

void EndScreenTest::textsFitInEveryLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<Scores>("scores");
    for (const QString& language : test::everyLanguage()) {
        const QString row = test::rowName(language);
        // Two rows for each language, one with four decided letters and one with an X for each
        // scale.
        QTest::newRow(qPrintable(row + " ESTJ")) << language << Scores{0, 0, 0, 0};
        QTest::newRow(qPrintable(row + " XXXX")) << language << Scores{5, 10, 10, 10};
    }
}

void EndScreenTest::textsFitInEveryLanguage() {
    QFETCH(QString, language);
    QFETCH(Scores, scores);
    const test::InLanguage inLanguage(language);
    Fixture f(scores);
    // Filled first, so that the type code is among the texts measured.
    f.fill();
    const QStringList cut = test::cutTexts(f.window.get());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));

    // The access keys of the context menu, each its own.
    QMap<QKeySequence, QString> taken;
    for (const QAction* action : f.window->actions()) {
        const QKeySequence key = QKeySequence::mnemonic(action->text());
        // mnemonic() gives an empty sequence for a text without an access key, so this catches a
        // missing key as well as one used twice.
        QVERIFY2(!key.isEmpty() && !taken.contains(key), qPrintable(action->text()));
        taken.insert(key, action->text());
    }
    QCOMPARE(taken.size(), 3);
}

void EndScreenTest::lettersTiedToTheirPoles_data() {
    QTest::addColumn<QString>("language");
    for (const QString& language : test::everyLanguage())
        QTest::newRow(qPrintable(test::rowName(language))) << language;
}

void EndScreenTest::lettersTiedToTheirPoles() {
    // A reader whose pole names do not start with the code's letters learns them from the
    // window's note, which names each pair of letters with its two poles (the English note
    // is the stated one and names none), and from the copied summary, which puts each pole
    // after its letter. Both reach the PDF and the picture (the window drawn) and the
    // screen reader (the note is read whole as the window opens).
    QFETCH(QString, language);
    const test::InLanguage inLanguage(language);
    // A mixed sheet: E and S lead, the third scale is even and P leads, so the summary is tried
    // with a lead on either side and with none.
    Fixture f({4, 3, 10, 15});
    f.fill();
    const QString note = f.child<QLabel>("lblWebDirections")->text();
    const QStringList summary = f.window->summary().split('\n');
    for (std::size_t i = 0; i < ScaleKeys.size(); ++i) {
        const ScaleKey& key = ScaleKeys[i];
        const QString first = f.child<QLabel>(LeftPoles[i])->text();
        const QString second = f.child<QLabel>(RightPoles[i])->text();
        if (!language.isEmpty()) {
            const QString pair = QString("%1/%2 %3/%4")
                                     .arg(QString(QLatin1Char(key.firstLetter)),
                                          QString(QLatin1Char(key.secondLetter)), first, second);
            // For the first scale the text looked for has the form "E/I" followed by the two pole
            // names with a slash between them, taken from the window's own labels.
            QVERIFY2(note.contains(pair), qPrintable(pair + " is not in: " + note));
        }
        // The first two lines of the summary come before the scales. value() gives an empty line
        // when one is absent, which fails the check below instead of reading past the end.
        const QString line = summary.value(int(i) + 2);
        // The blank after each name is part of the pattern, so a longer word that merely begins
        // with the pole's name does not pass.
        QVERIFY2(
            line.startsWith(QString("%1 %2 ").arg(QString(QLatin1Char(key.firstLetter)), first)) &&
                line.contains(
                    QString(" %1 %2 ").arg(QString(QLatin1Char(key.secondLetter)), second)),
            qPrintable(line));
    }
}

// Supplies main(), which creates the application object before any test runs; widgets and fonts
// cannot be used without one.
QTEST_MAIN(EndScreenTest)
#include "test_endscreen.moc"
