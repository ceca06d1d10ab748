/*
 * Drives the questionnaire window through its mouse, keyboard, menu and accessibility routes, and
 * checks both what it shows and what it leaves in the shared record. Each test builds its own
 * Fixture, which holds the window and the record; a test that changes the record directly calls
 * DrawQuestion() to bring the window up to date, while a click or command does its own redraw. The
 * data functions supply the rows that the tests of the same name fetch. A command that opens a
 * modal window does not return until that window closes, so the handler that answers it is armed
 * with test::whenModal beforehand.
 */
#include <QtTest>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFontDatabase>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <memory>

#include "app/Startup.h"
#include "questionnaire/AnswerFileIO.h"
#include "questionnaire/Question.h"
#include "tests/support/ModalHelper.h"
#include "tests/support/QuestionnaireFixture.h"
#include "ui/WindowStyle.h"

using namespace qeva;

namespace {

// Inherits the base constructors, so that Fixture f(33) starts at item 33. The base has
// showActive, action, selected, choiceA and choiceB too, as the jump and navigation tests use
// them; in this file the declarations below hide those.
struct Fixture : test::QuestionnaireFixture {
    using QuestionnaireFixture::QuestionnaireFixture;
    QRadioButton* choiceA() const { return child<QRadioButton>("optChoiceA"); }
    QRadioButton* choiceB() const { return child<QRadioButton>("optChoiceB"); }
    QPushButton* tabulate() const { return child<QPushButton>("cmdTabulate"); }
    QString counter() const { return child<QLabel>("lblCurrent")->text(); }
    QAction* action(const char* name) const { return child<QAction>(name); }
    // Writes to the record alone, from index 1 up. The window shows the change, and the tabulate
    // button follows it, at the next DrawQuestion().
    void answerAll(Int16 code) {
        for (int i = 1; i <= QuestionCount; ++i)
            record.Answers[i] = code;
    }
    // Shows the window and makes it the active one, so that its shortcuts work.
    void showActive() {
        // The function returns void because a failed QVERIFY leaves it with a plain return.
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    // `selected` is "none", "A" or "B".
    QString selected() const {
        // No test expects "both", so a window with two choices marked at once fails whichever
        // comparison it meets.
        if (choiceA()->isChecked() && choiceB()->isChecked())
            return "both";
        return choiceA()->isChecked() ? "A" : choiceB()->isChecked() ? "B" : "none";
    }
};

// navigation() turns the enumerator into an array index, so this order must match its picture and
// menu arrays.
enum class Command { First, Back, Forward, Last };
enum class Via { Picture, Menu, Shortcut };

} // namespace

// QVariant, which carries the test data, needs each of these types declared before addColumn and
// QFETCH can use it.
Q_DECLARE_METATYPE(Command)
Q_DECLARE_METATYPE(Via)
Q_DECLARE_METATYPE(Qt::MouseButton)

class QuestionTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before the first test and after QTEST_MAIN has created the QApplication.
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
    void geometry_data();
    void geometry();
    void windowFrame();
    void menuBar();
    void counterDrawnOverItsSquare();
    void keepsItsColoursUnderDarkTheme();

    void navigation_data();
    void navigation();
    void answerByAnyMouseButton_data();
    void answerByAnyMouseButton();
    void releaseWhileNotReadyRecordsNothing();
    void everyReleaseRecordsOnce();
    void answeringLastItemStaysThere();
    void replacingAnAnswerLeavesOthers();
    void lastAnswerShowsTabulate();
    void spaceRecordsAndAdvances();
    void arrowsMoveFocusOnly();
    void jump_data();
    void jump();
    void newClearsEverything();
    void unsavedAnswersAreNotLostSilently_data();
    void unsavedAnswersAreNotLostSilently();
    void nothingToLoseAsksNothing();
    void exitEndsTheWindow_data();
    void exitEndsTheWindow();
    void shortcutsReachTheirCommands_data();
    void shortcutsReachTheirCommands();
    void otherCtrlLettersDoNothing();
    void escapeDoesNotClose();
    void screenReaderPressesLikeAClick();
    void enterPressesFocusedTabulate();
    void tabOrder_data();
    void tabOrder();
};

void QuestionTest::classicFontsMapToInstalledFaces_data() {
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QString>("classic");
    // The sizes and styles are mere examples; the test compares the family, which has to come out
    // the same with a bold or an italic font.
    QTest::newRow("MS Sans Serif") << style::msSansSerif(8.25) << "MS Sans Serif";
    QTest::newRow("Arial") << style::arial(15.75, true) << "Arial";
    QTest::newRow("Times New Roman") << style::timesNewRoman(9, false, true) << "Times New Roman";
}

void QuestionTest::classicFontsMapToInstalledFaces() {
    QFETCH(QFont, font);
    QFETCH(QString, classic);
    // The face is the first installed one that the substitution table names for the family.
    const QStringList installed = QFontDatabase::families();
    // The outer loop follows the order of the substitution table and the isEmpty() test keeps the
    // first hit, so a later face cannot replace an earlier one. The installed spelling is kept
    // rather than the table's, since the comparisons below heed upper and lower case.
    QString expected;
    for (const QString& face : QFont::substitutes(classic))
        for (const QString& name : installed)
            if (expected.isEmpty() && name.compare(face, Qt::CaseInsensitive) == 0)
                expected = name;
    // With no substitute installed there is nothing to compare with, and the message then points
    // to the machine's fonts instead of a puzzling mismatch.
    QVERIFY2(!expected.isEmpty(), "no substitute of the family is installed");
    QCOMPARE(font.family(), expected);
    QCOMPARE(QFontInfo(font).family(), expected); // matched exactly, not by a fallback
    // Widgets without a font of their own take the application's, so it has to be the same face.
    QCOMPARE(QApplication::font().family(), style::msSansSerif(8.25).family());
}

void QuestionTest::firstDisplay() {
    Fixture f;
    // The window must be shown and active before the checks: isVisible() is false for any control
    // of a hidden window, and focusWidget() is null while no window of the application is active.
    f.showActive();
    QCOMPARE(f.window->windowTitle(), QString("QEVA : Question #1 of 70"));
    QCOMPARE(f.counter(), QString("1"));
    QCOMPARE(f.child<QLabel>("lblQuestion")->text(), QString("At a party do you :"));
    QCOMPARE(f.choiceA()->text(), QString("interact with many, including strangers"));
    QCOMPARE(f.choiceB()->text(), QString("interact with a few, known to you"));
    QCOMPARE(f.selected(), QString("none"));
    QVERIFY(!f.tabulate()->isVisible());
    QCOMPARE(QApplication::focusWidget(), f.choiceA());
    QCOMPARE(f.record.InputReady, FlagTrue);
    QCOMPARE(f.record.AllAnswered, FlagFalse);
}

void QuestionTest::drawShowsRecordedAnswer_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("selected");
    QTest::newRow("unanswered") << 0 << "none";
    QTest::newRow("first") << 1 << "A";
    QTest::newRow("second") << 2 << "B";
    // Only a loaded file could hold these; any non-zero code other than 1 shows as the second.
    QTest::newRow("three") << 3 << "B";
    // The answer is a signed number, so a test for "greater than one" would miss this row.
    QTest::newRow("minus one") << -1 << "B";
}

void QuestionTest::drawShowsRecordedAnswer() {
    QFETCH(int, code);
    QFETCH(QString, selected);
    Fixture f(33);
    // Written straight into the record, past the window, so the choice shown comes from
    // DrawQuestion() alone.
    f.record.Answers[33] = Int16(code);
    f.record.Answers[34] = AnswerA; // a neighbour's answer must not leak into the display
    f.window->DrawQuestion();
    QCOMPARE(f.selected(), selected);
    // Item 32 has no answer, so this redraw has to take away the mark that item 33 left on a
    // choice.
    f.record.CurrentQuestion = 32;
    f.window->DrawQuestion();
    QCOMPARE(f.selected(), QString("none"));
}

// The missing item is never the current one, so the rows fail if DrawQuestion() looks at the
// current answer alone or skips either end of the sheet.
void QuestionTest::tabulateOnlyWhenAllAnswered_data() {
    QTest::addColumn<int>("unanswered");
    QTest::addColumn<int>("current");
    QTest::newRow("first missing") << 1 << 50;
    QTest::newRow("middle missing") << 35 << 70;
    QTest::newRow("last missing") << 70 << 1;
}

void QuestionTest::tabulateOnlyWhenAllAnswered() {
    QFETCH(int, unanswered);
    QFETCH(int, current);
    Fixture f(current);
    // Without this the button would count as invisible whatever DrawQuestion() decided.
    f.window->show();
    f.answerAll(AnswerB);
    f.record.Answers[unanswered] = Unanswered;
    f.window->DrawQuestion();
    QVERIFY(!f.tabulate()->isVisible());
    // The test does not set AllAnswered itself; DrawQuestion() works it out from the answers, and
    // must turn it over once the gap is filled.
    QCOMPARE(f.record.AllAnswered, FlagFalse);
    f.record.Answers[unanswered] = AnswerA;
    f.window->DrawQuestion();
    QVERIFY(f.tabulate()->isVisible());
    QCOMPARE(f.record.AllAnswered, FlagTrue);
    // Drawing a complete sheet must not move the window to another item.
    QCOMPARE(f.record.CurrentQuestion, current);
}

// Covers the values just outside 1 to 70 and the two ends of the 16-bit range, where careless
// arithmetic would overflow.
void QuestionTest::outOfRangeItemShowsNearest_data() {
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("shown");
    QTest::newRow("0") << 0 << 1;
    QTest::newRow("-32768") << -32768 << 1;
    QTest::newRow("71") << 71 << 70;
    QTest::newRow("32767") << 32767 << 70;
}

void QuestionTest::outOfRangeItemShowsNearest() {
    QFETCH(int, current);
    QFETCH(int, shown);
    Fixture f;
    f.record.CurrentQuestion = Int16(current);
    f.window->DrawQuestion();
    // The corrected number is written back to the record, not merely shown: 71 has become 70 here,
    // so later code can use it as an index.
    QCOMPARE(f.record.CurrentQuestion, shown);
    QCOMPARE(f.window->windowTitle(), QString("QEVA : Question #%1 of 70").arg(shown));
}

void QuestionTest::numbersInTitleAndCounter_data() {
    QTest::addColumn<int>("item");
    // Both ends, the step from one digit to two, and one item in the middle.
    for (int i : {1, 9, 10, 42, 70})
        QTest::addRow("%d", i) << i;
}

void QuestionTest::numbersInTitleAndCounter() {
    QFETCH(int, item);
    // DrawQuestion() is not called here, so the window must already show the item that the fixture
    // was built with.
    Fixture f(item);
    QCOMPARE(f.window->windowTitle(), QString("QEVA : Question #%1 of 70").arg(item));
    QCOMPARE(f.counter(), QString::number(item));
    // The texts are indexed from 1 like the answers; an offset of one would show the neighbour's
    // question.
    QCOMPARE(f.child<QLabel>("lblQuestion")->text(),
             QString::fromStdString(f.record.QuestionText[item]));
    QCOMPARE(f.choiceB()->text(), QString::fromStdString(f.record.ChoiceBText[item]));
}

void QuestionTest::geometry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    // Arguments are left, top, width and height in twips; the control's object name also serves as
    // the name of the row.
    const auto row = [](const char* name, int l, int t, int w, int h) {
        QTest::newRow(name) << QString(name) << QRect(l, t, w, h);
    };
    // At 15 twips to the pixel, 1395 x 1410 gives 93 x 94 pixels. Every value in the table is a
    // multiple of 15, so the rounding in geometry() changes none of them.
    row("imgQEVALogo", 120, 120, 1395, 1410);
    row("cmdTabulate", 1680, 120, 2295, 495);
    row("imgStart", 4080, 120, 480, 480);
    // This starts at pixel 303, which is also the last column of imgStart (272 + 32 - 1), so the
    // two share one pixel column.
    row("imgPrev", 4545, 120, 480, 480);
    row("shpCounterBack", 5040, 120, 495, 495);
    row("lblCurrent", 5040, 240, 495, 375);
    row("imgNext", 5520, 120, 480, 480);
    row("imgEnd", 6000, 120, 480, 480);
    row("lblQuestion", 1680, 720, 4935, 255);
    row("optChoiceA", 1920, 960, 4695, 255);
    row("optChoiceB", 1920, 1245, 4695, 255);
}

void QuestionTest::geometry() {
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    Fixture f;
    // The temporary byte array lives until the end of this statement, long enough for the lookup
    // by name.
    QWidget* w = f.child<QWidget>(name.toLatin1().constData());
    const QRect px(qRound(twips.x() / 15.0), qRound(twips.y() / 15.0), qRound(twips.width() / 15.0),
                   qRound(twips.height() / 15.0));
    QCOMPARE(w->size(), px.size());
    // The client area of 6690 x 1665 twips lies directly under the menu bar, and the window is
    // no larger than both. The controls are the window's own, in no container of their own.
    const int menuHeight = f.child<QMenuBar>("menuBar")->height();
    QCOMPARE(w->parentWidget(), f.window.get());
    QCOMPARE(w->pos(), px.topLeft() + QPoint(0, menuHeight));
    // 6690 / 15 is 446 and 1665 / 15 is 111. The menu bar's height depends on font and style, so
    // it is measured and not written as a number.
    QCOMPARE(f.window->size(), QSize(446, 111 + menuHeight));
}

void QuestionTest::windowFrame() {
    Fixture f;
    const Qt::WindowFlags flags = f.window->windowFlags();
    QCOMPARE(f.window->windowType(), Qt::Window); // a task-bar entry of its own
    QVERIFY(flags & Qt::WindowTitleHint);
    // The frame offers no button or system menu, so the window is ended through its own commands
    // or by a close request from the window manager.
    QVERIFY(!(flags & Qt::WindowSystemMenuHint));
    QVERIFY(!(flags & Qt::WindowCloseButtonHint));
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    // Equal limits keep the user from resizing the window, whose controls have fixed places.
    QCOMPARE(f.window->minimumSize(), f.window->maximumSize());
    // Fails only if the application has an icon and the window shows none; a build without any
    // icon passes.
    QVERIFY(!f.window->windowIcon().isNull() || QApplication::windowIcon().isNull());
}

void QuestionTest::menuBar() {
    Fixture f;
    struct Expected {
        const char* menu;
        const char* caption;
        // Object name, caption and shortcut of each item; an empty key sequence means that the
        // item must have no shortcut.
        std::vector<std::tuple<const char*, const char*, QKeySequence>> items;
    };
    // The order is that of the screen, from left to right and from top to bottom, because the
    // actions are compared by position. The ampersand in a caption marks its access key and is
    // part of the comparison.
    const Expected expected[] = {
        {"mnuFile",
         "&File",
         {{"mnuFileNew", "&New", {}},
          {"mniFileOpen", "&Open", QKeySequence("Ctrl+O")},
          {"mniFileSave", "&Save", QKeySequence("Ctrl+S")},
          {"mniFileExit", "E&xit", QKeySequence("Ctrl+X")}}},
        {"mnuNavigate",
         "&Navigate",
         {{"lblFirst", "Firs&t Question", {}},
          {"lblBack", "&Back One", QKeySequence("Ctrl+B")},
          {"lblJump", "&Jump To", QKeySequence("Ctrl+J")},
          {"lblForward", "&Forward One", QKeySequence("Ctrl+F")},
          {"lblLast", "&Last Question", {}}}},
        {"mnuStuff",
         "&Stuff",
         {{"mnuStuffBells", "&Bells", {}}, {"mnuStuffWhistles", "&Whistles", {}}}},
        {"mnuHelp",
         "&Help",
         {{"mnuHelpInstructions", "&Instructions", QKeySequence("Ctrl+I")},
          {"mnuHelpAbout", "&About", {}}}},
    };
    const QList<QAction*> menus = f.child<QMenuBar>("menuBar")->actions();
    // Checked before the loop, which would otherwise read past a shorter list.
    QCOMPARE(menus.size(), 4);
    for (int m = 0; m < 4; ++m) {
        QCOMPARE(menus[m]->objectName(), QString(expected[m].menu));
        QCOMPARE(menus[m]->text(), QString(expected[m].caption));
        const QList<QAction*> items = menus[m]->menu()->actions();
        // A separator is an action too, so one added to a menu already shows up as a wrong count.
        QCOMPARE(items.size(), qsizetype(expected[m].items.size()));
        for (qsizetype i = 0; i < items.size(); ++i) {
            const auto& [name, caption, shortcut] = expected[m].items[std::size_t(i)];
            QCOMPARE(items[i]->objectName(), QString(name));
            QCOMPARE(items[i]->text(), QString(caption));
            QCOMPARE(items[i]->shortcut(), shortcut);
            QVERIFY(!items[i]->isSeparator() && !items[i]->isCheckable() && items[i]->isEnabled());
        }
    }
}

void QuestionTest::counterDrawnOverItsSquare() {
    Fixture f(70);
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    const QWidget* square = f.child<QWidget>("shpCounterBack");
    // The picture is taken from the window, not from the square: the number is drawn by
    // lblCurrent, a sibling of the square, and would be absent from a picture of the square alone.
    const QImage image =
        f.window->grab(QRect(square->mapTo(f.window.get(), QPoint(0, 0)), square->size()))
            .toImage();
    int black = 0, light = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Each comparison adds 0 or 1. Pixels between the two limits, such as the smoothed
            // edges of the digits, count for neither side.
            black += c.lightness() < 30;
            light += c.lightness() > 200;
        }
    // On a square of 33 x 33 pixels the half is 544, so at least 545 have to be black.
    QVERIFY2(black > image.width() * image.height() / 2, "the square is not black");
    QVERIFY2(light > 10, "the number is not drawn in white over the square");
}

void QuestionTest::keepsItsColoursUnderDarkTheme() {
    // Kept to be put back at the end, since the palette belongs to the whole application.
    const QPalette saved = QApplication::palette();
    // The two colours are those for buttons and for window backgrounds; Qt derives the other roles
    // from them, and the lines below set the text and base colours by hand.
    QPalette dark(QColor(40, 40, 40), QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Base, QColor(20, 20, 20));
    QApplication::setPalette(dark);
    {
        // Built while the dark palette is in force, so the window has to choose its own colours
        // against it. The inner block destroys the window before the old palette returns.
        Fixture f;
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        const QImage image = f.window->grab().toImage();
        // The control positions are counted from below the menu bar, while the picture includes
        // it, so its height is added to each fixed y.
        const int clientTop = f.child<QMenuBar>("menuBar")->height();
        // Background white, right of the logo and below the buttons.
        QCOMPARE(image.pixelColor(430, clientTop + 45), QColor(Qt::white));
        // The stem's navy text is there.
        const QLabel* stem = f.child<QLabel>("lblQuestion");
        // The label's rectangle in window coordinates, which are also those of the picture.
        const QRect r(stem->mapTo(f.window.get(), QPoint(0, 0)), stem->size());
        // One pixel is enough, so both loops stop as soon as it is found.
        bool navy = false;
        for (int y = r.top(); y <= r.bottom() && !navy; ++y)
            for (int x = r.left(); x <= r.right() && !navy; ++x) {
                const QColor c = image.pixelColor(x, y);
                // Limits instead of an exact colour, because font smoothing blends the strokes
                // with the white behind them.
                navy = c.blue() > 90 && c.red() < 60 && c.green() < 60;
            }
        QVERIFY2(navy, "the stem is not drawn in navy");
        // Three pixels in from the right end, clear of the captions, so this is the bar's
        // background.
        const QColor menuBack = image.pixelColor(f.child<QMenuBar>("menuBar")->width() - 3, 3);
        QVERIFY2(menuBack.lightness() > 180, "the menu bar turned dark");
        // The dark palette sets this role to white, so a low lightness shows that the button has a
        // colour of its own.
        QVERIFY(f.choiceA()->palette().color(QPalette::WindowText).lightness() < 60);
    }
    // Without this the tests that follow would run with the dark palette.
    QApplication::setPalette(saved);
}

void QuestionTest::navigation_data() {
    QTest::addColumn<Command>("command");
    QTest::addColumn<Via>("via");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    struct Move {
        Command command;
        const char* name;
        int to[3]; // from 1, 35, 70
    };
    // The three numbers belong to the starts 1, 35 and 70 in that order. Back from 1 and Forward
    // from 70 stay where they are instead of wrapping round.
    const Move moves[] = {{Command::First, "first", {1, 1, 1}},
                          {Command::Back, "back", {1, 34, 69}},
                          {Command::Forward, "forward", {2, 36, 70}},
                          {Command::Last, "last", {70, 70, 70}}};
    const int froms[] = {1, 35, 70};
    for (const Move& m : moves)
        for (Via via : {Via::Picture, Via::Menu, Via::Shortcut}) {
            const bool hasShortcut = m.command == Command::Back || m.command == Command::Forward;
            // Only Back and Forward have a key, so the table gets 24 rows by picture and menu and
            // 6 by shortcut.
            if (via == Via::Shortcut && !hasShortcut)
                continue;
            const char* how = via == Via::Picture ? "picture" : via == Via::Menu ? "menu" : "key";
            for (int i = 0; i < 3; ++i)
                QTest::addRow("%s by %s from %d", m.name, how, froms[i])
                    << m.command << via << froms[i] << m.to[i];
        }
}

void QuestionTest::navigation() {
    QFETCH(Command, command);
    QFETCH(Via, via);
    QFETCH(int, from);
    QFETCH(int, to);
    Fixture f(from);
    f.showActive();
    // The starting item alone gets an answer, so a marked choice after the command means that the
    // window did not move.
    f.record.Answers[from] = AnswerA;
    const char* picture[] = {"imgStart", "imgPrev", "imgNext", "imgEnd"};
    const char* menu[] = {"lblFirst", "lblBack", "lblForward", "lblLast"};
    // Depends on Command listing its values in the same order as the two arrays above.
    const int index = int(command);
    switch (via) {
    case Via::Picture:
        QTest::mouseClick(f.child<QWidget>(picture[index]), Qt::LeftButton);
        break;
    case Via::Menu:
        f.action(menu[index])->trigger();
        break;
    case Via::Shortcut:
        QTest::keyClick(f.window.get(), command == Command::Back ? Qt::Key_B : Qt::Key_F,
                        Qt::ControlModifier);
        break;
    }
    QCOMPARE(f.record.CurrentQuestion, to);
    QCOMPARE(f.window->windowTitle(), QString("QEVA : Question #%1 of 70").arg(to));
    // For a move from 35 to 36 this expects "none"; for Forward from 70, which stays, it expects
    // the answer A again.
    QCOMPARE(f.selected(), QString(to == from ? "A" : "none"));
    QCOMPARE(f.record.InputReady, FlagTrue);
    QCOMPARE(f.record.Answers[from], AnswerA);
}

void QuestionTest::answerByAnyMouseButton_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("second");
    // The first pair gives its type; the braced ones after it are converted to the same.
    for (auto [button, name] : {std::pair{Qt::LeftButton, "left"},
                                {Qt::RightButton, "right"},
                                {Qt::MiddleButton, "middle"}}) {
        QTest::addRow("%s on first", name) << button << false;
        QTest::addRow("%s on second", name) << button << true;
    }
}

void QuestionTest::answerByAnyMouseButton() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, second);
    Fixture f(12);
    f.showActive();
    QRadioButton* choice = second ? f.choiceB() : f.choiceA();
    // A click is a press and a release, and it is the release that records, as the tests below
    // show. Qt's own buttons react to the left button alone, so the other rows rest on the
    // window's own handling.
    QTest::mouseClick(choice, button);
    QCOMPARE(f.record.Answers[12], second ? AnswerB : AnswerA);
    QCOMPARE(f.record.CurrentQuestion, 13);
    QCOMPARE(f.window->windowTitle(), QString("QEVA : Question #13 of 70"));
    // Item 13 has no answer yet, so the mark set by the click on item 12 must be gone after the
    // move.
    QCOMPARE(f.selected(), QString("none"));
    QCOMPARE(f.record.InputReady, FlagTrue);
    // The answer has to go to the item that was shown, not to the one the window moved on to.
    for (int i = 1; i <= QuestionCount; ++i)
        if (i != 12)
            QCOMPARE(f.record.Answers[i], Unanswered);
}

void QuestionTest::releaseWhileNotReadyRecordsNothing() {
    Fixture f(5);
    f.window->show();
    f.record.InputReady = FlagFalse;
    // A release without a press is enough to reach the handler. While InputReady is false it
    // records and moves nothing, yet it still redraws, which clears any mark on the button and
    // makes the window ready again.
    QTest::mouseRelease(f.choiceA(), Qt::LeftButton);
    QCOMPARE(f.record.Answers[5], Unanswered);
    QCOMPARE(f.record.CurrentQuestion, 5);
    QCOMPARE(f.selected(), QString("none"));
    QCOMPARE(f.record.InputReady, FlagTrue); // redrawn
}

void QuestionTest::everyReleaseRecordsOnce() {
    Fixture f(20);
    f.window->show();
    // A double click delivers two releases: the current item and the next are answered.
    QTest::mousePress(f.choiceB(), Qt::LeftButton);
    // The first release records item 20 and moves to 21; the second, on the same button, then
    // records 21 and moves to 22. Item 22 stays unanswered, so each release counts once.
    QTest::mouseRelease(f.choiceB(), Qt::LeftButton);
    QTest::mouseRelease(f.choiceB(), Qt::LeftButton);
    QCOMPARE(f.record.Answers[20], AnswerB);
    QCOMPARE(f.record.Answers[21], AnswerB);
    QCOMPARE(f.record.Answers[22], Unanswered);
    QCOMPARE(f.record.CurrentQuestion, 22);
}

void QuestionTest::answeringLastItemStaysThere() {
    Fixture f(70);
    f.window->show();
    QTest::mouseClick(f.choiceA(), Qt::LeftButton);
    QCOMPARE(f.record.Answers[70], AnswerA);
    QCOMPARE(f.record.CurrentQuestion, 70);
    // There is no item 71 to move to, so the window draws item 70 again with the answer just
    // given. After any other item the display would show the next one's answer.
    QCOMPARE(f.selected(), QString("A"));
}

void QuestionTest::replacingAnAnswerLeavesOthers() {
    Fixture f(30);
    f.window->show();
    // Both neighbours are filled in too, so that a write to the wrong index would change a value
    // checked below.
    f.record.Answers[29] = AnswerA;
    f.record.Answers[30] = AnswerA;
    f.record.Answers[31] = AnswerB;
    f.window->DrawQuestion();
    QCOMPARE(f.selected(), QString("A"));
    QTest::mouseClick(f.choiceB(), Qt::LeftButton);
    QCOMPARE(f.record.Answers[29], AnswerA);
    QCOMPARE(f.record.Answers[30], AnswerB);
    QCOMPARE(f.record.Answers[31], AnswerB);
    QCOMPARE(f.record.CurrentQuestion, 31);
    QCOMPARE(f.selected(), QString("B")); // item 31's own answer
}

void QuestionTest::lastAnswerShowsTabulate() {
    Fixture f(40);
    f.window->show();
    f.answerAll(AnswerA);
    f.record.Answers[40] = Unanswered;
    // Item 40 is now the only gap, which keeps the button hidden.
    f.window->DrawQuestion();
    QVERIFY(!f.tabulate()->isVisible());
    QTest::mouseClick(f.choiceB(), Qt::LeftButton);
    QCOMPARE(f.record.CurrentQuestion, 41);
    // The button has to appear with the redraw that follows the answer, although the window has
    // moved on to item 41 by then.
    QVERIFY(f.tabulate()->isVisible());
}

void QuestionTest::spaceRecordsAndAdvances() {
    Fixture f(7);
    f.showActive();
    f.choiceB()->setFocus();
    // A single key click answers and moves on, just as a mouse release does.
    QTest::keyClick(f.choiceB(), Qt::Key_Space);
    QCOMPARE(f.record.Answers[7], AnswerB);
    QCOMPARE(f.record.CurrentQuestion, 8);
    // A held key repeats; only the first press records.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ", true);
    // QTest::keyClick has no way to mark a key as held, so the event is made by hand with its last
    // argument, auto-repeat, set to true. sendEvent delivers it at once, so the next check already
    // sees any effect. If repeats counted, holding the space bar would run through the sheet.
    QApplication::sendEvent(f.choiceB(), &repeat);
    QCOMPARE(f.record.Answers[8], Unanswered);
    // A fresh press does record, so the repeat was ignored without blocking the key.
    QTest::keyClick(f.choiceB(), Qt::Key_Space);
    QCOMPARE(f.record.Answers[8], AnswerB);
    QCOMPARE(f.record.CurrentQuestion, 9);
}

void QuestionTest::arrowsMoveFocusOnly() {
    Fixture f(3);
    f.showActive();
    // The answer gives the display a mark that an arrow key could wrongly move.
    f.record.Answers[3] = AnswerA;
    f.window->DrawQuestion();
    f.choiceA()->setFocus();
    // Qt's radio buttons in an exclusive group normally check the button an arrow leads to. Here
    // that would change an answer by mere movement, so the arrows may shift the focus and nothing
    // else. With two choices each key goes to the other one: Down to B, Up to A, Right to B, Left
    // to A.
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Right, Qt::Key_Left}) {
        QWidget* before = QApplication::focusWidget();
        QTest::keyClick(before, key);
        QVERIFY(QApplication::focusWidget() != before);
        QVERIFY(QApplication::focusWidget() == f.choiceA() ||
                QApplication::focusWidget() == f.choiceB());
        QCOMPARE(f.selected(), QString("A"));
        QCOMPARE(f.record.Answers[3], AnswerA);
        QCOMPARE(f.record.CurrentQuestion, 3);
    }
}

// Every row starts at item 33, so 33 in the last column stands for "stay", be it by cancelling, by
// an unusable entry or by a number out of range.
void QuestionTest::jump_data() {
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("to");
    QTest::newRow("cancel") << true << "" << 33;
    QTest::newRow("empty") << false << "" << 33;
    QTest::newRow("unchanged initial text") << false << "33" << 33;
    QTest::newRow("0") << false << "0" << 33;
    QTest::newRow("-3") << false << "-3" << 33;
    QTest::newRow("71") << false << "71" << 33;
    QTest::newRow("letters") << false << "abc" << 33;
    QTest::newRow("blanks around") << false << " 12 " << 12;
    QTest::newRow("70.5 to even") << false << "70.5" << 70;
    QTest::newRow("2.5 to even") << false << "2.5" << 2;
    // Together with the row above this tells rounding to even from the usual rounding up: 2.5
    // gives 2, but 3.5 gives 4.
    QTest::newRow("3.5 to even") << false << "3.5" << 4;
    // The range is checked after rounding, so 0.3 becomes 0 and is refused.
    QTest::newRow("0.3 rounds to 0") << false << "0.3" << 33;
    QTest::newRow("70.7 rounds to 71") << false << "70.7" << 33;
    QTest::newRow("leading number") << false << "12abc" << 12;
    // A blank inside the number is skipped and does not end it, so "1 2" reads as 12 and not as 1.
    QTest::newRow("blank inside") << false << "1 2" << 12;
    QTest::newRow("first") << false << "1" << 1;
    QTest::newRow("last") << false << "70" << 70;
}

void QuestionTest::jump() {
    QFETCH(bool, cancel);
    QFETCH(QString, entry);
    QFETCH(int, to);
    Fixture f(33);
    f.showActive();
    QString title, prompt, initial;
    // The key click below does not return while the input box is open, so the answer to it is set
    // up first.
    test::whenModal([&](QWidget* w) {
        auto* box = qobject_cast<QInputDialog*>(w);
        // An unexpected window is closed so that the test can go on; title then stays empty and
        // the comparison below fails.
        if (!box) {
            w->close();
            return;
        }
        // Read while the box is open: the window must refuse answers for that time. The last check
        // of the test sees it ready again.
        QCOMPARE(f.record.InputReady, FlagFalse);
        title = box->windowTitle();
        prompt = box->labelText();
        initial = box->textValue();
        box->setTextValue(entry);
        cancel ? box->reject() : box->accept();
    });
    QTest::keyClick(f.window.get(), Qt::Key_J, Qt::ControlModifier);
    QCOMPARE(title, QString("Jump To"));
    QCOMPARE(prompt, QString("Please enter desired question number :"));
    // The box starts with the current item's number, which is why accepting it unchanged leads
    // back to 33.
    QCOMPARE(initial, QString("33"));
    QCOMPARE(f.record.CurrentQuestion, to);
    QCOMPARE(f.window->windowTitle(), QString("QEVA : Question #%1 of 70").arg(to));
    QCOMPARE(f.record.InputReady, FlagTrue);
}

void QuestionTest::newClearsEverything() {
    Fixture f(55);
    f.window->show();
    f.answerAll(AnswerB);
    f.window->DrawQuestion();
    QVERIFY(f.tabulate()->isVisible());
    // Set by hand to stand for an earlier tabulation, so that the check at the end can tell
    // whether New touched it.
    f.record.TypeCode = "INFP";
    QString asked;
    test::whenModal(
        [&](QWidget* w) {
            // Noted before the window is answered, so the name is known even if it turns out not
            // to be a message box.
            asked = w->objectName();
            if (auto* box = qobject_cast<QMessageBox*>(w))
                box->button(QMessageBox::Discard)->click();
            else
                w->close();
        },
        f.window.get());
    // Returns after the question has been answered and the sheet cleared, so the checks can follow
    // directly.
    f.action("mnuFileNew")->trigger();
    QCOMPARE(asked, QString("msgUnsavedAnswers")); // the answers were never saved
    QCOMPARE(f.record.CurrentQuestion, 1);
    for (int i = 1; i <= QuestionCount; ++i)
        QCOMPARE(f.record.Answers[i], Unanswered);
    QCOMPARE(f.selected(), QString("none"));
    QVERIFY(!f.tabulate()->isVisible());
    QCOMPARE(f.record.TypeCode, std::string("INFP")); // the last tabulation stays
    QCOMPARE(f.record.InputReady, FlagTrue);
}

void QuestionTest::unsavedAnswersAreNotLostSilently_data() {
    // "new", "open" (a good file), "exit" or "close" (the window manager's)
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("reply");
    QTest::addColumn<bool>("goesOn");
    // Four commands with four replies each make 16 rows. A command goes on after Discard or a
    // completed save; Cancel, or backing out of the save dialog, must stop it.
    for (const char* command : {"new", "open", "exit", "close"}) {
        QTest::addRow("%s, cancel", command) << command << int(QMessageBox::Cancel) << false;
        QTest::addRow("%s, discard", command) << command << int(QMessageBox::Discard) << true;
        QTest::addRow("%s, save", command) << command << int(QMessageBox::Save) << true;
        QTest::addRow("%s, save but cancel the dialog", command)
            << command << int(QMessageBox::Save) << false;
    }
}

void QuestionTest::unsavedAnswersAreNotLostSilently() {
    QFETCH(QString, command);
    QFETCH(int, reply);
    QFETCH(bool, goesOn);
    // The last two rows of each command have the same reply, Save, so the row's name tells which
    // of them also cancels the dialog.
    const bool cancelDialog = QString(QTest::currentDataTag()).endsWith("cancel the dialog");
    QTemporaryDir dir;
    const QString kept = dir.filePath("kept.qev");
    const QString load = dir.filePath("load.qev");
    {
        // A valid file that stands at item 33. The sheet under test stands at 9 once item 8 is
        // answered, so a current item of 33 proves that the file was loaded.
        SharedRecord other;
        other.CurrentQuestion = 33;
        LoadQuestions(other);
        QVERIFY(saveAnswerFile(other, load, nullptr));
    }
    Fixture f(8);
    // The handler finds the name field among the dialog's child widgets, which exist in Qt's own
    // dialog but not in the system's.
    f.window->fileDialog()->setOption(QFileDialog::DontUseNativeDialog);
    f.window->show();
    QTest::mouseClick(f.choiceB(), Qt::LeftButton); // item 8 answered, never saved

    // Answers every window the command opens; what is left armed when it is over does nothing.
    auto over = std::make_shared<bool>(false);
    // Object names in the order in which the windows came up.
    QStringList seen;
    std::function<void(QWidget*)> answer = [&, over](QWidget* w) {
        // This comes before anything caught by reference is touched. The flag is shared by value,
        // so it can still be read when a handler left armed runs after the test's local variables
        // are gone.
        if (*over)
            return;
        seen << w->objectName();
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            box->button(QMessageBox::StandardButton(reply))->click();
        } else if (auto* dialog = qobject_cast<QFileDialog*>(w)) {
            // The open command may meet two file dialogs, its own and the one for saving the old
            // sheet; this tells them apart, so that cancelling applies to the second.
            const bool saving = dialog->acceptMode() == QFileDialog::AcceptSave;
            if (saving && cancelDialog) {
                dialog->reject();
            } else {
                dialog->setDirectory(dir.path());
                dialog->findChild<QLineEdit*>("fileNameEdit")
                    ->setText(saving ? "kept.qev" : "load.qev");
                // accept() is protected in QFileDialog but public in QDialog, so the call goes
                // through the base class and still reaches the file dialog's own version.
                static_cast<QDialog*>(dialog)->accept();
            }
        } else {
            w->close();
        }
        // Arms itself again, because one command can open several windows: open with Save brings
        // up a file dialog, the question and a second file dialog.
        test::whenModal(answer, f.window.get(), 1000);
    };
    test::whenModal(answer, f.window.get());
    bool wentOn = false;
    if (command == "new") {
        f.action("mnuFileNew")->trigger();
        // The command has no result to ask for, so its effect is read: New has gone on if the
        // answer to item 8 is gone.
        wentOn = f.record.Answers[8] == Unanswered;
    } else if (command == "open") {
        f.action("mniFileOpen")->trigger();
        wentOn = f.record.CurrentQuestion == 33;
    } else {
        // exec() blocks until the window ends, so the command is queued first and runs inside
        // exec()'s event loop. The outcome is read there as well, since the window is hidden after
        // exec() in either case.
        QTimer::singleShot(0, f.window.get(), [&] {
            // Both branches of the conditional need the same type, so the bool that close()
            // returns is cast to void.
            command == "exit" ? f.action("mniFileExit")->trigger() : void(f.window->close());
            wentOn = !f.window->isVisible();
            if (!wentOn)
                f.window->done(-7); // still open: end this test's exec() by hand
        });
        f.window->exec();
    }
    *over = true;
    const QString question = "msgUnsavedAnswers";
    // Open asks for the file first, so the question is the second window there and the first one
    // for the other commands.
    QCOMPARE(seen.value(command == "open" ? 1 : 0), question);
    QCOMPARE(wentOn, goesOn);
    // The file may exist only if saving was chosen and carried through; Discard must not write it.
    QCOMPARE(QFile::exists(kept), reply == QMessageBox::Save && !cancelDialog);
    if (!goesOn) {
        QCOMPARE(f.record.Answers[8], AnswerB); // nothing was lost
        // Answering item 8 had moved the window to 9, and a command that was stopped leaves it
        // there.
        QCOMPARE(f.record.CurrentQuestion, 9);
    }
}

void QuestionTest::nothingToLoseAsksNothing() {
    // A fresh sheet, and one just saved, go without a question.
    QTemporaryDir dir;
    Fixture f(3);
    f.window->fileDialog()->setOption(QFileDialog::DontUseNativeDialog);
    f.window->show();
    QStringList seen;
    // Arms one handler for 300 ms. It completes a file dialog with s.qev and closes any other
    // window, noting each by name. It serves one window, so it is armed anew before each command.
    const auto watch = [&] {
        test::whenModal(
            [&](QWidget* w) {
                seen << w->objectName();
                if (auto* dialog = qobject_cast<QFileDialog*>(w)) {
                    dialog->setDirectory(dir.path());
                    dialog->findChild<QLineEdit*>("fileNameEdit")->setText("s.qev");
                    static_cast<QDialog*>(dialog)->accept();
                } else {
                    w->close();
                }
            },
            f.window.get(), 300);
    };
    // Any question would be answered by the watcher (closed, so New would do nothing) and seen.
    watch();
    // On a fresh sheet New must open nothing. The wait below outlasts the 300 ms, so this watcher
    // is gone before the next one is armed.
    f.action("mnuFileNew")->trigger();
    QTest::qWait(350); // the watcher gives up
    QCOMPARE(seen, QStringList());
    // Makes the sheet unsaved, so that the save that follows is what spares New its question.
    QTest::mouseClick(f.choiceA(), Qt::LeftButton);
    watch();
    f.action("mniFileSave")->trigger();
    QCOMPARE(seen, QStringList{"GetFile"});
    QTest::qWait(350);
    watch();
    f.action("mnuFileNew")->trigger();
    // The answer is gone, so New really ran. Had it asked, the watcher would have closed the
    // question and the answer would still be here.
    QCOMPARE(f.record.Answers[1], Unanswered);
    QTest::qWait(350);
    // Still the one save dialog from before, so the second New added no window.
    QCOMPARE(seen, QStringList{"GetFile"});
}

void QuestionTest::exitEndsTheWindow_data() {
    QTest::addColumn<bool>("byKey");
    QTest::newRow("menu") << false;
    QTest::newRow("Ctrl+X") << true;
}

void QuestionTest::exitEndsTheWindow() {
    QFETCH(bool, byKey);
    Fixture f(9);
    f.record.InputReady = FlagFalse; // Exit neither reads nor sets it
    bool sawWindow = false;
    // Queued so that it runs once exec() has started its loop and shown the window.
    QTimer::singleShot(0, f.window.get(), [&] {
        sawWindow = f.window->isVisible();
        // Set again here, after the window has been shown, to a value of the test's own; if Exit
        // wrote to the flag, the last checks would not find it.
        f.record.InputReady = Flag(5);
        if (byKey) {
            f.window->activateWindow();
            // Shortcuts reach a window only while it is active, so the key has to wait for that.
            QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
            QTest::keyClick(f.window.get(), Qt::Key_X, Qt::ControlModifier);
        } else {
            f.action("mniFileExit")->trigger();
        }
    });
    // If Exit fails, this ends exec() after three seconds with -7, which the check below tells
    // from a normal end. The window is the timer's context object, so the timer cannot fire after
    // the window is destroyed.
    QTimer::singleShot(3000, f.window.get(), [&] { f.window->done(-7); }); // safety net
    const int result = f.window->exec();
    QVERIFY(sawWindow);
    QVERIFY(result != -7);
    QVERIFY(!f.window->isVisible());
    QCOMPARE(f.record.InputReady, Flag(5));
    QCOMPARE(f.record.CurrentQuestion, 9);
}

void QuestionTest::shortcutsReachTheirCommands_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("opens"); // class of the modal window it opens, or ""
    QTest::addColumn<int>("to");        // item afterwards
    QTest::newRow("Ctrl+O") << int(Qt::Key_O) << "QFileDialog" << 35;
    QTest::newRow("Ctrl+S") << int(Qt::Key_S) << "QFileDialog" << 35;
    QTest::newRow("Ctrl+J") << int(Qt::Key_J) << "QInputDialog" << 35;
    // The class name that Qt reports includes the namespace.
    QTest::newRow("Ctrl+I") << int(Qt::Key_I) << "qeva::Instructions" << 35;
    // This row and the next open no window; the change of item by one shows that the command ran.
    QTest::newRow("Ctrl+B") << int(Qt::Key_B) << "" << 34;
    QTest::newRow("Ctrl+F") << int(Qt::Key_F) << "" << 36;
}

void QuestionTest::shortcutsReachTheirCommands() {
    QFETCH(int, key);
    QFETCH(QString, opens);
    QFETCH(int, to);
    Fixture f(35);
    // Qt's own dialog is a widget that the handler can see and close, which a system dialog is
    // not.
    f.window->fileDialog()->setOption(QFileDialog::DontUseNativeDialog);
    f.showActive();
    QString opened;
    // Without a window to wait for nothing is armed, and opened stays empty as the row expects.
    if (!opens.isEmpty())
        test::whenModal(
            [&](QWidget* w) {
                opened = QString::fromLatin1(w->metaObject()->className());
                w->close();
            },
            f.window.get());
    QTest::keyClick(f.window.get(), Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(opened, opens);
    QCOMPARE(f.record.CurrentQuestion, to);
    // Closing the window that a command opened must not end the questionnaire as well.
    QVERIFY(f.window->isVisible());
}

void QuestionTest::otherCtrlLettersDoNothing() {
    Fixture f(35);
    f.showActive();
    f.record.Answers[35] = AnswerB;
    f.window->DrawQuestion();
    // The letters of the seven shortcuts in the menuBar() table; a shortcut added there has to be
    // added here too, or this test presses it.
    const QString used = "OSXBJFI";
    for (char c = 'A'; c <= 'Z'; ++c) {
        if (used.contains(QLatin1Char(c)))
            continue;
        // Qt numbers its letter keys in alphabetical order, so the distance from 'A' gives the
        // key: 'C' is Key_A + 2.
        QTest::keyClick(f.window.get(), Qt::Key(Qt::Key_A + (c - 'A')), Qt::ControlModifier);
        // The questionnaire itself may count as the active modal window, so it is allowed; any
        // other means that a letter opened something.
        QVERIFY2(!QApplication::activeModalWidget() ||
                     QApplication::activeModalWidget() == f.window.get(),
                 qPrintable(QString("Ctrl+%1 opened a window").arg(c)));
        QCOMPARE(f.record.CurrentQuestion, 35);
        QCOMPARE(f.record.Answers[35], AnswerB);
        QVERIFY(f.window->isVisible());
    }
}

void QuestionTest::escapeDoesNotClose() {
    Fixture f(2);
    f.showActive();
    // A plain QDialog is rejected by Escape, which would end the questionnaire; this window has to
    // ignore the key.
    QTest::keyClick(f.window.get(), Qt::Key_Escape);
    QVERIFY(f.window->isVisible());
    QCOMPARE(f.record.CurrentQuestion, 2);
}

void QuestionTest::screenReaderPressesLikeAClick() {
    // A screen reader's "press" on a choice records it like a release; on a picture button it
    // runs the button's command.
    Fixture f(15);
    f.window->show();
    const auto press = [](QWidget* w) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        // Both pointers are checked, because a widget without an action interface offers a screen
        // reader nothing to press.
        QVERIFY(a && a->actionInterface());
        a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    };
    // The press is answered at once and carried out from the event loop.
    press(f.choiceB());
    // The answer is stored some time after press() returns, so the comparison is repeated while
    // events are processed.
    QTRY_COMPARE(f.record.Answers[15], AnswerB);
    QCOMPARE(f.record.CurrentQuestion, 16);
    // The step back from 16 lands on 15 again, where the answer just recorded must show.
    press(f.child<QWidget>("imgPrev"));
    QTRY_COMPARE(f.record.CurrentQuestion, 15);
    QCOMPARE(f.selected(), QString("B"));
    // The state reported to a screen reader has to agree with the mark on the screen, for both
    // choices.
    QVERIFY(QAccessible::queryAccessibleInterface(f.choiceB())->state().checked);
    QVERIFY(!QAccessible::queryAccessibleInterface(f.choiceA())->state().checked);
}

void QuestionTest::enterPressesFocusedTabulate() {
    Fixture f(4);
    f.answerAll(AnswerA);
    // The button appears only when a redraw finds every item answered, and a hidden button could
    // not take the focus.
    f.window->DrawQuestion();
    f.showActive();
    f.tabulate()->setFocus();
    QString opened;
    // The end screen is modal, so the key click below returns only after this handler has closed
    // it.
    test::whenModal(
        [&](QWidget* w) {
            opened = QString::fromLatin1(w->metaObject()->className());
            w->close();
        },
        f.window.get());
    QTest::keyClick(f.tabulate(), Qt::Key_Return);
    QCOMPARE(opened, QString("qeva::EndScreen"));
    // Seventy first choices tabulate to ESTJ, which shows that the key ran the tabulation and did
    // not merely open a window.
    QCOMPARE(f.record.TypeCode, std::string("ESTJ"));
    // Return must not be taken for an answer, which would have moved the window on.
    QCOMPARE(f.record.CurrentQuestion, 4);
}

void QuestionTest::tabOrder_data() {
    QTest::addColumn<bool>("allAnswered");
    QTest::addColumn<int>("answer");
    QTest::newRow("unanswered") << false << int(Unanswered);
    QTest::newRow("first chosen") << false << int(AnswerA);
    // The other 69 items hold A and item 10 holds B, so the sheet is complete and the button is
    // shown.
    QTest::newRow("second chosen, tabulate shown") << true << int(AnswerB);
}

void QuestionTest::tabOrder() {
    // Focus goes optChoiceA, optChoiceB, then cmdTabulate while it is shown, whichever choice
    // holds the recorded answer.
    QFETCH(bool, allAnswered);
    QFETCH(int, answer);
    Fixture f(10);
    if (allAnswered)
        f.answerAll(AnswerA);
    // Comes after answerAll(), which would overwrite it.
    f.record.Answers[10] = Int16(answer);
    f.window->DrawQuestion();
    f.showActive();
    f.choiceA()->setFocus();
    // Two presses of Tab from the first choice: to the second, then to the button or, while that
    // is hidden, round to the first choice again. The casts give both branches of the conditional
    // the same pointer type.
    QWidget* expected[] = {f.choiceB(), allAnswered ? static_cast<QWidget*>(f.tabulate())
                                                    : static_cast<QWidget*>(f.choiceA())};
    for (QWidget* next : expected) {
        // The key goes to whatever holds the focus now, so each step starts where the last one
        // ended.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    // Moving the focus onto a choice must neither record it nor leave the item.
    QCOMPARE(f.record.Answers[10], Int16(answer));
    QCOMPARE(f.record.CurrentQuestion, 10);
}

QTEST_MAIN(QuestionTest)
#include "test_question.moc"
