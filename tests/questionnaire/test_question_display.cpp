// What DrawQuestion shows: title, counter, stem, choices and the tabulate button, in the
// program's fonts and colours.
#include <QtTest>

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include "app/Startup.h"
#include "tests/support/DarkTheme.h"
#include "tests/support/QuestionnaireFixture.h"
#include "ui/kit/WindowStyle.h"

using namespace qeva;
using Fixture = test::QuestionnaireFixture;

// Sets up a record, has the window draw it, and compares what the widgets show with what the
// record holds. The record is shared by test and window: tests write CurrentQuestion and Answers,
// and DrawQuestion reads them, updates AllAnswered and brings an item number outside 1..70 back
// into range. Tests that change the record after the fixture is built must call DrawQuestion again
// before they look. Colours and stacking are judged from pixels of a grabbed image, since widget
// properties alone do not show what is painted.
class QuestionDisplayTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }

    void classicFontsMapToInstalledFaces_data();
    void classicFontsMapToInstalledFaces();
    void firstDisplay();
    void drawShowsRecordedAnswer_data();
    void drawShowsRecordedAnswer();
    void tabulateOnlyWhenAllAnswered_data();
    void tabulateOnlyWhenAllAnswered();
    void outOfRangeItemShowsNearest_data();
    void outOfRangeItemShowsNearest();
    void numbersInTitleAndCounter_data();
    void numbersInTitleAndCounter();
    void counterDrawnOverItsSquare();
    void keepsItsColoursUnderDarkTheme();
};

void QuestionDisplayTest::classicFontsMapToInstalledFaces_data() {
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QString>("classic");
    // The sizes and styles differ from row to row, but only the family is compared.
    QTest::newRow("MS Sans Serif") << style::msSansSerif(8.25) << "MS Sans Serif";
    QTest::newRow("Arial") << style::arial(15.75, true) << "Arial";
    QTest::newRow("Times New Roman") << style::timesNewRoman(9, false, true) << "Times New Roman";
}

void QuestionDisplayTest::classicFontsMapToInstalledFaces() {
    QFETCH(QFont, font);
    QFETCH(QString, classic);
    // The face is the first installed one that the substitution table names for the family.
    const QStringList installed = QFontDatabase::families();
    QString expected;
    // The table's order decides, so its faces form the outer loop: if it names X before Y and both
    // are installed, X is expected wherever it stands in the installed list. The installed
    // spelling is kept because the comparisons below heed case.
    for (const QString& face : QFont::substitutes(classic))
        for (const QString& name : installed)
            if (expected.isEmpty() && name.compare(face, Qt::CaseInsensitive) == 0)
                expected = name;
    QVERIFY2(!expected.isEmpty(), "no substitute of the family is installed");
    QCOMPARE(font.family(), expected);
    QCOMPARE(QFontInfo(font).family(), expected); // matched exactly, not by a fallback
    QCOMPARE(QApplication::font().family(), style::msSansSerif(8.25).family());
}

void QuestionDisplayTest::firstDisplay() {
    Fixture f;
    QVERIFY(f.showActive());
    QCOMPARE(f.window->windowTitle(), QString("QEVA : Question #1 of 70"));
    QCOMPARE(f.counter(), QString("1"));
    QCOMPARE(f.child<QLabel>("lblQuestion")->text(), QString("At a party do you :"));
    QCOMPARE(f.choiceA()->text(), QString("interact with many, including strangers"));
    QCOMPARE(f.choiceB()->text(), QString("interact with a few, known to you"));
    QCOMPARE(f.selected(), QString("none"));
    QVERIFY(!f.tabulate()->isVisible());
    // Keyboard focus exists only in an active window, which is why this test uses showActive
    // rather than a plain show.
    QCOMPARE(QApplication::focusWidget(), f.choiceA());
    QCOMPARE(f.record.InputReady, FlagTrue);
    QCOMPARE(f.record.AllAnswered, FlagFalse);
}

void QuestionDisplayTest::drawShowsRecordedAnswer_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("selected");
    QTest::newRow("unanswered") << 0 << "none";
    QTest::newRow("first") << 1 << "A";
    QTest::newRow("second") << 2 << "B";
    // Only a loaded file could hold these; any non-zero code other than 1 shows as the second.
    QTest::newRow("three") << 3 << "B";
    QTest::newRow("minus one") << -1 << "B";
}

void QuestionDisplayTest::drawShowsRecordedAnswer() {
    QFETCH(int, code);
    QFETCH(QString, selected);
    Fixture f(33);
    f.record.Answers[33] = Int16(code);
    f.record.Answers[34] = AnswerA; // a neighbour's answer must not leak into the display
    f.window->DrawQuestion();
    QCOMPARE(f.selected(), selected);
    // Item 32 has no answer, so the choice shown for item 33 must be cleared. Exclusive radio
    // buttons do not readily return to none checked, which makes this a case of its own.
    f.record.CurrentQuestion = 32;
    f.window->DrawQuestion();
    QCOMPARE(f.selected(), QString("none"));
}

void QuestionDisplayTest::tabulateOnlyWhenAllAnswered_data() {
    QTest::addColumn<int>("unanswered");
    QTest::addColumn<int>("current");
    // The gap is never the item on display, and two rows put it at the ends, 1 and 70, where a
    // loop with wrong bounds would miss it.
    QTest::newRow("first missing") << 1 << 50;
    QTest::newRow("middle missing") << 35 << 70;
    QTest::newRow("last missing") << 70 << 1;
}

void QuestionDisplayTest::tabulateOnlyWhenAllAnswered() {
    QFETCH(int, unanswered);
    QFETCH(int, current);
    Fixture f(current);
    // A child counts as visible only when its window is shown; without this the button could never
    // pass the later check.
    f.window->show();
    f.answerAll(AnswerB);
    // The gap is made after the filling, which would otherwise overwrite it.
    f.record.Answers[unanswered] = Unanswered;
    f.window->DrawQuestion();
    QVERIFY(!f.tabulate()->isVisible());
    QCOMPARE(f.record.AllAnswered, FlagFalse);
    // The other items hold the second answer, so a mix of both must count as complete.
    f.record.Answers[unanswered] = AnswerA;
    f.window->DrawQuestion();
    QVERIFY(f.tabulate()->isVisible());
    QCOMPARE(f.record.AllAnswered, FlagTrue);
    QCOMPARE(f.record.CurrentQuestion, current);
}

void QuestionDisplayTest::outOfRangeItemShowsNearest_data() {
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("shown");
    QTest::newRow("0") << 0 << 1;
    // This and 32767 are the limits of the 16-bit item number, so the conversion in the test keeps
    // them unchanged.
    QTest::newRow("-32768") << -32768 << 1;
    QTest::newRow("71") << 71 << 70;
    QTest::newRow("32767") << 32767 << 70;
}

void QuestionDisplayTest::outOfRangeItemShowsNearest() {
    QFETCH(int, current);
    QFETCH(int, shown);
    Fixture f;
    f.record.CurrentQuestion = Int16(current);
    // ... and says so: the nearest item must not hide the fault that got there.
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(QString("item %1 is outside 1..70").arg(current)));
    // The expected warning is registered before this call, and Qt Test fails the test if it does
    // not arrive.
    f.window->DrawQuestion();
    // The record itself is corrected, not just the display: 71 is stored back as 70.
    QCOMPARE(f.record.CurrentQuestion, shown);
    QCOMPARE(f.window->windowTitle(), QString("QEVA : Question #%1 of 70").arg(shown));
}

void QuestionDisplayTest::numbersInTitleAndCounter_data() {
    QTest::addColumn<int>("item");
    for (int i : {1, 9, 10, 42, 70})
        QTest::addRow("%d", i) << i;
}

void QuestionDisplayTest::numbersInTitleAndCounter() {
    QFETCH(int, item);
    // Neither show nor DrawQuestion is called here, so building the window must already fill in
    // the texts.
    Fixture f(item);
    QCOMPARE(f.window->windowTitle(), QString("QEVA : Question #%1 of 70").arg(item));
    QCOMPARE(f.counter(), QString::number(item));
    QCOMPARE(f.child<QLabel>("lblQuestion")->text(),
             QString::fromStdString(f.record.QuestionText[item]));
    QCOMPARE(f.choiceB()->text(), QString::fromStdString(f.record.ChoiceBText[item]));
}

void QuestionDisplayTest::counterDrawnOverItsSquare() {
    Fixture f(70);
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    // The window is grabbed, cut to the square's place, because grabbing the square alone would
    // leave out anything that is not its child. mapTo gives that place in window coordinates.
    const QWidget* square = f.child<QWidget>("shpCounterBack");
    const QImage image =
        f.window->grab(QRect(square->mapTo(f.window.get(), QPoint(0, 0)), square->size()))
            .toImage();
    int black = 0, light = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Lightness runs from 0 to 255. Pixels from 30 to 200, such as the smoothed edges of
            // the digits, count as neither black nor light.
            black += c.lightness() < 30;
            light += c.lightness() > 200;
        }
    // More than half must be black: a square of 20 by 20 pixels would need at least 201 of its
    // 400.
    QVERIFY2(black > image.width() * image.height() / 2, "the square is not black");
    QVERIFY2(light > 10, "the number is not drawn in white over the square");
}

void QuestionDisplayTest::keepsItsColoursUnderDarkTheme() {
    // The theme is made before the fixture, so the window is built under it, and as locals go in
    // reverse order it outlasts the window.
    const test::DarkTheme theme;
    Fixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    const QImage image = f.window->grab().toImage();
    // The image includes the menu bar, so points in the client area are moved down by its height.
    const int clientTop = f.child<QMenuBar>("menuBar")->height();
    // Background white, right of the logo and below the buttons.
    QCOMPARE(image.pixelColor(430, clientTop + 45), QColor(Qt::white));
    // The stem's navy text is there.
    const QLabel* stem = f.child<QLabel>("lblQuestion");
    // The bottom and right of a QRect are its last pixels, not one past them, hence the <= in both
    // loops.
    const QRect r(stem->mapTo(f.window.get(), QPoint(0, 0)), stem->size());
    bool navy = false;
    for (int y = r.top(); y <= r.bottom() && !navy; ++y)
        for (int x = r.left(); x <= r.right() && !navy; ++x) {
            const QColor c = image.pixelColor(x, y);
            // Navy is (0, 0, 128) and passes. Black fails on blue and white on red, so neither
            // plain black text nor the background is taken for navy.
            navy = c.blue() > 90 && c.red() < 60 && c.green() < 60;
        }
    QVERIFY2(navy, "the stem is not drawn in navy");
    // Three pixels in from the right and top edges, to sample the bar's background away from its
    // titles.
    const QColor menuBack = image.pixelColor(f.child<QMenuBar>("menuBar")->width() - 3, 3);
    QVERIFY2(menuBack.lightness() > 180, "the menu bar turned dark");
    // The background stays white, so a light text colour taken from the theme would make the
    // choices unreadable.
    QVERIFY(f.choiceA()->palette().color(QPalette::WindowText).lightness() < 60);
}

QTEST_MAIN(QuestionDisplayTest)
#include "test_question_display.moc"
