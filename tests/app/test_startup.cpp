/*
 * Runs Main with a scripted user and checks which modal windows come up, in which order, and what
 * Main leaves in the shared record. A watcher hands each modal window to the next step of the
 * script, whose act clicks, closes or types on the real widgets and so lets Main go on. What goes
 * wrong inside these callbacks is collected as text or copied into locals and compared after Main
 * has returned, because a failing QCOMPARE would leave just the callback and not the test.
 */
#include <QtTest>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

#include "app/Startup.h"
#include "tests/support/Child.h"
#include "tests/support/ModalHelper.h"

using namespace qeva;

namespace {

// Plays the user through Main: each modal window that comes up is handed to the next step of
// the script, in the order they come. A window that the script has no step for is noted and
// closed, so that a wrong sequence fails the test instead of hanging it.
class User {
public:
    using Act = test::ModalWatcher::Act;
    // The window is matched by objectName, and the act runs once, when that window comes up.
    struct Step {
        QString window;
        Act act;
    };

    // Build the User before calling Main and keep it until Main returns: the modal windows hold
    // Main up, and the callbacks of this object are what moves it on.
    explicit User(QList<Step> script) : m_script(std::move(script)) {}

    // An unexpected window does not use up a step, so done() stays false if it came in place of a
    // scripted one. One that comes after the script's end leaves done() true and shows up in
    // problems, so a test has to look at both.
    QStringList seen() const { return m_watcher.names(); } // the modal windows as they came up
    QStringList problems;                                  // what went against the script
    bool done() const { return m_script.isEmpty(); }

private:
    void play(QWidget* window) {
        if (m_script.isEmpty() || m_script.first().window != window->objectName()) {
            problems << "unexpected window " + window->objectName();
            window->close();
            return;
        }
        // The step leaves the script before its act runs. Should the act bring up the next window
        // before it returns, the nested play already finds the following step in front. The step
        // taken out lives until the act is over.
        m_script.takeFirst().act(window);
    }

    // The script is declared ahead of the watcher, so it is ready before the first callback can
    // come and is destroyed after the watcher. The watcher's lambda holds this, so a User has to
    // stay where it was built.
    QList<Step> m_script;
    const test::ModalWatcher m_watcher{[this](QWidget* w) { play(w); }};
};

// One of the user's acts, by name: the objectName of a button to click, "close" for a close
// from the window manager, "escape" for the Escape key, "exit" for the questionnaire's Exit.
// Several acts on one window are joined with "+"; each needs the window still open.
User::Act actsOf(const QString& acts, QStringList* problems) {
    // The closure keeps the bare pointer, so the caller's list has to outlive the run of Main.
    return [acts, problems](QWidget* window) {
        for (const QString& act : acts.split('+')) {
            // This is also how a row proves that a window stayed open: in "escape+cmdCancel" a
            // disclaimer closed by Escape would be reported here and cmdCancel would not be
            // clicked.
            if (!window->isVisible()) {
                *problems << window->objectName() + " closed before " + act;
                return;
            }
            if (act == "close") {
                window->close();
            } else if (act == "escape") {
                // The key goes to the widget with the focus, as a real key press would, and to the
                // window itself when nothing in it has the focus.
                QWidget* focus = window->focusWidget() ? window->focusWidget() : window;
                QTest::keyClick(focus, Qt::Key_Escape);
            } else if (act == "exit") {
                test::child<QAction>(window, "mniFileExit")->trigger();
            } else if (auto* button = window->findChild<QPushButton*>(act)) {
                button->click();
            } else {
                *problems << "no " + act + " on " + window->objectName();
                // Closing the window keeps a misspelt button name from leaving Main waiting in it.
                window->close();
            }
        }
    };
}

// A visible window without an objectName adds an empty string, so it still makes the list differ
// from an empty one.
QStringList openWindows() {
    QStringList names;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible())
            names << w->objectName();
    }
    return names;
}

} // namespace

class StartUpTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }
    // Qt Test calls cleanup after each row, failed ones included, so that one row's leftovers do
    // not disturb the next.
    void cleanup() { test::closeModal(); }

    void sequence_data();
    void sequence();
    void disclaimerOpensWithFocusOnOK();
    void questionnaireOpensAtTheFirstItem();
    void recordInitialisedBeforeTheDisclaimer();
};

void StartUpTest::sequence_data() {
    QTest::addColumn<QStringList>("script"); // "Window:acts", one for each window as it comes
    QTest::addColumn<bool>("cancelled");

    // The two shared endings: a run that gets past the disclaimer has to walk through the
    // instructions and leave the questionnaire, or Main would not return.
    const QString on = "Instructions:cmdOK";
    const QString exit = "Question:exit";
    QTest::newRow("Cancel ends at once") << QStringList{"Disclaimer:cmdCancel"} << true;
    QTest::newRow("OK leads on") << QStringList{"Disclaimer:cmdOK", on, exit} << false;
    QTest::newRow("close button leads on") << QStringList{"Disclaimer:close", on, exit} << false;
    QTest::newRow("About, then Cancel")
        << QStringList{"Disclaimer:cmdAbout", "About:cmdOK", "Disclaimer:cmdCancel"} << true;
    // Takes a different way out of About each time, button, window manager and Escape, and expects
    // the disclaimer again after each.
    QTest::newRow("About three times, then Cancel")
        << QStringList{"Disclaimer:cmdAbout", "About:cmdOK",  "Disclaimer:cmdAbout", "About:close",
                       "Disclaimer:cmdAbout", "About:escape", "Disclaimer:cmdCancel"}
        << true;
    QTest::newRow("About, then OK")
        << QStringList{"Disclaimer:cmdAbout", "About:cmdOK", "Disclaimer:cmdOK", on, exit} << false;
    QTest::newRow("Escape leaves the disclaimer open")
        << QStringList{"Disclaimer:escape+cmdCancel"} << true;
    QTest::newRow("Escape, then OK") << QStringList{"Disclaimer:escape+cmdOK", on, exit} << false;
    QTest::newRow("instructions closed by the window manager")
        << QStringList{"Disclaimer:cmdOK", "Instructions:close", exit} << false;
    QTest::newRow("instructions closed by Escape")
        << QStringList{"Disclaimer:cmdOK", "Instructions:escape", exit} << false;
}

void StartUpTest::sequence() {
    QFETCH(QStringList, script);
    QFETCH(bool, cancelled);

    QStringList problems;
    QList<User::Step> steps;
    QStringList expected;
    for (const QString& line : script) {
        // "Disclaimer:escape+cmdCancel" splits into the window "Disclaimer" and the acts
        // "escape+cmdCancel". The window names alone, in script order, form the expected sequence.
        const QString window = line.section(':', 0, 0);
        steps << User::Step{window, actsOf(line.section(':', 1), &problems)};
        expected << window;
    }

    SharedRecord record;
    {
        // The inner block ends the User, and with it the watcher, before the checks for leftover
        // windows.
        User user(steps);
        Main(record);
        // The acts write to the local list and the User to its own; joined, one comparison reports
        // both.
        problems << user.problems;
        if (!user.done())
            problems << "Main returned before the script's end";
        QCOMPARE(user.seen(), expected);
    }
    QCOMPARE(problems, QStringList());
    QCOMPARE(isTrue(record.Cancelled), cancelled);
    // The program ends with no window left, open or hidden.
    QCOMPARE(openWindows(), QStringList());
    for (const char* name : {"Disclaimer", "About", "Instructions", "Question"}) {
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY2(w->objectName() != name, name);
    }
}

void StartUpTest::disclaimerOpensWithFocusOnOK() {
    QString focus, title;
    QStringList problems;
    SharedRecord record;
    User user({{"Disclaimer", [&](QWidget* w) {
                    // Read while the window is open, before the click on Cancel ends it.
                    focus = w->focusWidget() ? w->focusWidget()->objectName() : "nothing";
                    title = w->windowTitle();
                    actsOf("cmdCancel", &problems)(w);
                }}});
    Main(record);
    QVERIFY(user.done());
    QCOMPARE(user.problems, QStringList());
    QCOMPARE(focus, QString("cmdOK"));
    QCOMPARE(title, QString("QEVA Calculator Disclaimer"));
}

void StartUpTest::questionnaireOpensAtTheFirstItem() {
    QString title, counter, focus, stem;
    // These start out true, so that the checks for false below fail if the callback did not fill
    // them in.
    bool choiceA = true, choiceB = true, tabulate = true;
    QStringList problems;
    SharedRecord record;
    User user({{"Disclaimer", actsOf("cmdOK", &problems)},
               {"Instructions", actsOf("cmdOK", &problems)},
               {"Question", [&](QWidget* w) {
                    // The state is copied before the exit act, since the widgets may not outlast
                    // the window.
                    title = w->windowTitle();
                    counter = test::child<QLabel>(w, "lblCurrent")->text();
                    stem = test::child<QLabel>(w, "lblQuestion")->text();
                    choiceA = test::child<QRadioButton>(w, "optChoiceA")->isChecked();
                    choiceB = test::child<QRadioButton>(w, "optChoiceB")->isChecked();
                    tabulate = test::child<QPushButton>(w, "cmdTabulate")->isVisible();
                    focus = w->focusWidget() ? w->focusWidget()->objectName() : "nothing";
                    actsOf("exit", &problems)(w);
                }}});
    Main(record);
    QVERIFY(user.done());
    QCOMPARE(user.problems + problems, QStringList());
    QCOMPARE(title, QString("QEVA : Question #1 of 70"));
    QCOMPARE(counter, QString("1"));
    // Item texts are indexed from 1, so the first item shown has to match entry 1.
    QCOMPARE(stem, QString::fromLatin1(record.QuestionText[1]));
    QVERIFY(!choiceA);
    QVERIFY(!choiceB);
    QVERIFY(!tabulate);
    QCOMPARE(focus, QString("optChoiceA"));
    QCOMPARE(openWindows(), QStringList());
}

void StartUpTest::recordInitialisedBeforeTheDisclaimer() {
    // Whatever the record held, Main starts from item 1, an empty sheet and cleared flags.
    SharedRecord record;
    // Values that Main has to overwrite; each differs from what the checks below expect at the
    // disclaimer.
    record.CurrentQuestion = 42;
    record.Cancelled = FlagTrue;
    record.InputReady = FlagTrue;
    record.Answers[7] = AnswerB;
    // The locals also start from values the checks reject, so a callback that did not run cannot
    // pass for a correct record.
    Int16 current = 0, answer = -1;
    Flag cancelled = FlagTrue, ready = FlagTrue;
    QString question;
    QStringList problems;
    User user({{"Disclaimer", [&](QWidget* w) {
                    // Copied while the disclaimer is up, so this is what Main had set before it
                    // showed the first window.
                    current = record.CurrentQuestion;
                    answer = record.Answers[7];
                    cancelled = record.Cancelled;
                    ready = record.InputReady;
                    // The last item's text stands for the question texts being loaded by this
                    // time.
                    question = QString::fromLatin1(record.QuestionText[70]);
                    actsOf("cmdCancel", &problems)(w);
                }}});
    Main(record);
    QVERIFY(user.done());
    QCOMPARE(current, Int16(1));
    QCOMPARE(answer, Unanswered);
    QCOMPARE(cancelled, FlagFalse);
    QCOMPARE(ready, FlagFalse);
    QVERIFY(!question.isEmpty());
    QCOMPARE(record.Cancelled, FlagTrue); // set by Cancel, the only change
}

QTEST_MAIN(StartUpTest)
#include "test_startup.moc"
