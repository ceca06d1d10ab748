// The questionnaire window as laid out: its controls' places, its frame and its menus.
#include <QtTest>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "app/Startup.h"
#include "tests/support/Languages.h"
#include "tests/support/QuestionnaireFixture.h"
#include "tests/support/TextFit.h"

#include <tuple>
#include <vector>

using namespace qeva;
using Fixture = test::QuestionnaireFixture;

// Holds the questionnaire window to a fixed specification: pixel places, frame flags and the menu
// tree, then text fit and access keys in each language. Qt Test runs a slot's _data partner first
// and then the slot once per row, with values passed by column name. Each test builds its own
// Fixture, so no window state carries over from one test or row to the next.
class QuestionLayoutTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first test, so the application is prepared before a Fixture builds a
    // window.
    void initTestCase() { prepareApplication(); }

    void geometry_data();
    void geometry();
    void windowFrame();
    void menuBar();
    void textsFitInEveryLanguage_data() { languageRows(); }
    void textsFitInEveryLanguage();
    void accessKeysAreUniqueInEveryLanguage_data() { languageRows(); }
    void accessKeysAreUniqueInEveryLanguage();

private:
    // Shared by both language tests. It stands outside the slots section because Qt Test would
    // otherwise run it as a test of its own.
    static void languageRows() {
        QTest::addColumn<QString>("language");
        for (const QString& language : test::everyLanguage())
            QTest::newRow(qPrintable(test::rowName(language))) << language;
    }
};

void QuestionLayoutTest::geometry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels"); // the stated twips, at 15 to a pixel
    // The name goes in twice: as the row's tag in the test output, and as the data by which
    // geometry() finds the control.
    const auto row = [](const char* name, QRect pixels) {
        QTest::newRow(name) << QString(name) << pixels;
    };
    row("imgQEVALogo", {8, 8, 93, 94});      // 120, 120, 1395 x 1410 twips
    row("cmdTabulate", {112, 8, 153, 33});   // 1680, 120, 2295 x 495
    row("imgStart", {272, 8, 32, 32});       // 4080, 120, 480 x 480
    // 4545 / 15 is exactly 303, while imgStart covers columns 272 to 303, so the two pictures
    // share one column.
    row("imgPrev", {303, 8, 32, 32});        // 4545, 120, 480 x 480
    row("shpCounterBack", {336, 8, 33, 33}); // 5040, 120, 495 x 495
    // Lies within shpCounterBack: same left edge and width, and the same bottom, as 16 + 25 and 8
    // + 33 both give 41.
    row("lblCurrent", {336, 16, 33, 25});    // 5040, 240, 495 x 375
    row("imgNext", {368, 8, 32, 32});        // 5520, 120, 480 x 480
    row("imgEnd", {400, 8, 32, 32});         // 6000, 120, 480 x 480
    row("lblQuestion", {112, 48, 329, 17});  // 1680, 720, 4935 x 255
    row("optChoiceA", {128, 64, 313, 17});   // 1920, 960, 4695 x 255
    row("optChoiceB", {128, 83, 313, 17});   // 1920, 1245, 4695 x 255
}

void QuestionLayoutTest::geometry() {
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    Fixture f;
    QWidget* w = f.child<QWidget>(name);
    QCOMPARE(w->size(), pixels.size());
    // The client area of 6690 x 1665 twips (446 x 111) lies directly under the menu bar, and
    // the window is no larger than both. The controls are the window's own, in no container.
    const int menuHeight = f.child<QMenuBar>("menuBar")->height();
    QCOMPARE(w->parentWidget(), f.window.get());
    // pos() counts from the parent's corner, so the menu's height is added to a row's y:
    // cmdTabulate is due at (112, 8 + menuHeight).
    QCOMPARE(w->pos(), pixels.topLeft() + QPoint(0, menuHeight));
    QCOMPARE(f.window->size(), QSize(446, 111 + menuHeight));
}

void QuestionLayoutTest::windowFrame() {
    Fixture f;
    const Qt::WindowFlags flags = f.window->windowFlags();
    QCOMPARE(f.window->windowType(), Qt::Window); // a task-bar entry of its own
    QVERIFY(flags & Qt::WindowTitleHint);
    QVERIFY(!(flags & Qt::WindowSystemMenuHint));
    QVERIFY(!(flags & Qt::WindowCloseButtonHint));
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    // Equal limits mean that the user cannot resize the window.
    QCOMPARE(f.window->minimumSize(), f.window->maximumSize());
    // windowIcon() falls back to the application's icon, so a null one is accepted only where the
    // application has none either.
    QVERIFY(!f.window->windowIcon().isNull() || QApplication::windowIcon().isNull());
}

void QuestionLayoutTest::menuBar() {
    Fixture f;
    struct Expected {
        const char* menu;
        const char* caption;
        // Object name, caption and shortcut. An empty {} is also compared, and demands that the
        // item has no shortcut.
        std::vector<std::tuple<const char*, const char*, QKeySequence>> items;
    };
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
    // A failed QCOMPARE leaves the function, so the indexes into expected stay in range below.
    QCOMPARE(menus.size(), 4);
    for (int m = 0; m < 4; ++m) {
        QCOMPARE(menus[m]->objectName(), QString(expected[m].menu));
        QCOMPARE(menus[m]->text(), QString(expected[m].caption));
        const QList<QAction*> items = menus[m]->menu()->actions();
        // Separators are actions too, so an added one already changes this count.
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

void QuestionLayoutTest::textsFitInEveryLanguage() {
    QFETCH(QString, language);
    // Declared before the fixture, so the window is built while this object lives and is destroyed
    // before it.
    const test::InLanguage inLanguage(language);
    Fixture f;
    f.answerAll(AnswerA); // the tabulate button too
    f.window->DrawQuestion();
    // isHidden() tells whether the button itself was hidden; isVisible() would also be false while
    // the window is not shown.
    QVERIFY(!f.tabulate()->isHidden());
    const QStringList cut = test::cutTexts(f.window.get());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
}

void QuestionLayoutTest::accessKeysAreUniqueInEveryLanguage() {
    QFETCH(QString, language);
    const test::InLanguage inLanguage(language);
    Fixture f;
    // Each list of items that one press of a letter chooses from: the bar, then each menu.
    QList<QList<QAction*>> lists{f.child<QMenuBar>("menuBar")->actions()};
    for (QAction* menu : lists.constFirst())
        lists << menu->menu()->actions();
    for (const QList<QAction*>& list : lists) {
        // A new map for each list, since a letter need only be unique within its own: B serves
        // both "&Back One" and "&Bells". Within one menu it must differ, so "Firs&t Question"
        // takes T beside "&Forward One".
        QMap<QKeySequence, QString> taken;
        for (const QAction* action : list) {
            // "E&xit" gives Alt+X; a text with no marked letter gives an empty sequence.
            const QKeySequence key = QKeySequence::mnemonic(action->text());
            QVERIFY2(!key.isEmpty(), qPrintable(action->text() + " has no access key"));
            QVERIFY2(!taken.contains(key),
                     qPrintable(action->text() + " takes the key of " + taken.value(key)));
            taken.insert(key, action->text());
        }
    }
}

// Widgets need the QApplication that this macro creates.
QTEST_MAIN(QuestionLayoutTest)
#include "test_question_layout.moc"
