// New, Open, Exit and a close from the window manager: unsaved answers are asked about
// before they go, and nothing is asked when there is nothing to lose.
#include <QtTest>

#include <QAction>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "app/Startup.h"
#include "questionnaire/AnswerFileIO.h"
#include "tests/support/Languages.h"
#include "tests/support/ModalHelper.h"
#include "tests/support/QuestionnaireFixture.h"

using namespace qeva;
using Fixture = test::QuestionnaireFixture;

// Each slot with a _data partner runs once per row of that table. A handler that deals with the
// expected windows is set up before the command is triggered, because the checks straight after
// the command rely on those windows being gone.
class UnsavedAnswersTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }
    // Qt Test calls this after each test function and each data row, so a window left open by a
    // failed check does not reach the next one.
    void cleanup() { test::closeModal(); }

    void newClearsEverything();
    void unsavedAnswersAreNotLostSilently_data();
    void unsavedAnswersAreNotLostSilently();
    void nothingToLoseAsksNothing();
    void exitEndsTheWindow_data();
    void exitEndsTheWindow();
    void questionAnswersItsAccessKeys_data();
    void questionAnswersItsAccessKeys();
};

void UnsavedAnswersTest::newClearsEverything() {
    Fixture f(55);
    f.window->show();
    f.answerAll(AnswerB);
    f.window->DrawQuestion();
    QVERIFY(f.tabulate()->isVisible());
    // Planted here so that the check at the end can tell a New that keeps the last type code from
    // one that wipes it.
    f.record.TypeCode = "INFP";
    QString asked;
    test::whenModal(
        [&](QWidget* w) {
            asked = w->objectName();
            if (auto* box = qobject_cast<QMessageBox*>(w))
                box->button(QMessageBox::Discard)->click();
            else
                w->close();
        },
        f.window.get());
    f.action("mnuFileNew")->trigger();
    // If no window had come up, the name would still be empty and this would fail.
    QCOMPARE(asked, QString("msgUnsavedAnswers")); // the answers were never saved
    QCOMPARE(f.record.CurrentQuestion, 1);
    // Answers is indexed by question number, from 1 to QuestionCount.
    for (int i = 1; i <= QuestionCount; ++i)
        QCOMPARE(f.record.Answers[i], Unanswered);
    QCOMPARE(f.selected(), QString("none"));
    QVERIFY(!f.tabulate()->isVisible());
    QCOMPARE(f.record.TypeCode, std::string("INFP")); // the last tabulation stays
    QCOMPARE(f.record.InputReady, FlagTrue);
}

// Four commands with four replies each give sixteen rows. The last two replies both press Save and
// differ only in what happens to the file dialog afterwards.
void UnsavedAnswersTest::unsavedAnswersAreNotLostSilently_data() {
    // "new", "open" (a good file), "exit" or "close" (the window manager's)
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("reply");
    QTest::addColumn<bool>("goesOn");
    for (const char* command : {"new", "open", "exit", "close"}) {
        QTest::addRow("%s, cancel", command) << command << int(QMessageBox::Cancel) << false;
        QTest::addRow("%s, discard", command) << command << int(QMessageBox::Discard) << true;
        QTest::addRow("%s, save", command) << command << int(QMessageBox::Save) << true;
        QTest::addRow("%s, save but cancel the dialog", command)
            << command << int(QMessageBox::Save) << false;
    }
}

void UnsavedAnswersTest::unsavedAnswersAreNotLostSilently() {
    QFETCH(QString, command);
    QFETCH(int, reply);
    QFETCH(bool, goesOn);
    // The row's name carries this choice, so the text at the end of the fourth row's name must
    // stay in step with this test.
    const bool cancelDialog = QString(QTest::currentDataTag()).endsWith("cancel the dialog");
    // A new directory for each row, deleted with the object, so kept.qev exists at the end only if
    // this row wrote it.
    QTemporaryDir dir;
    const QString kept = dir.filePath("kept.qev");
    const QString load = dir.filePath("load.qev");
    {
        SharedRecord other;
        // The sheet under test stands at 8 and moves to 9 once answered, so 33 can only come from
        // this file.
        other.CurrentQuestion = 33;
        LoadQuestions(other);
        QVERIFY(saveAnswerFile(other, load, nullptr));
    }
    Fixture f(8);
    f.window->show();
    QTest::mouseClick(f.choiceB(), Qt::LeftButton); // item 8 answered, never saved

    // Answers every window the command opens.
    const test::ModalWatcher watcher(
        [&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                box->button(QMessageBox::StandardButton(reply))->click();
            } else if (auto* dialog = qobject_cast<QFileDialog*>(w)) {
                const bool saving = dialog->acceptMode() == QFileDialog::AcceptSave;
                // The open dialog gets the good file. The save dialog gets kept.qev, or an empty
                // name in the rows that cancel it.
                test::chooseFile(dialog, !saving ? load : cancelDialog ? QString() : kept);
            } else {
                w->close();
            }
        },
        [&](const QWidget* w) { return w != f.window.get(); });
    // Each command leaves its own trace of having gone through: New empties item 8, Open brings in
    // question 33, Exit and close hide the window.
    bool wentOn = false;
    if (command == "new") {
        f.action("mnuFileNew")->trigger();
        wentOn = f.record.Answers[8] == Unanswered;
    } else if (command == "open") {
        f.action("mniFileOpen")->trigger();
        wentOn = f.record.CurrentQuestion == 33;
    } else {
        // exec() blocks, so the command is queued first and runs as soon as the window's event
        // loop starts.
        QTimer::singleShot(0, f.window.get(), [&] {
            // Both arms of the conditional must have the same type; close() returns a bool, hence
            // the cast to void.
            command == "exit" ? f.action("mniFileExit")->trigger() : void(f.window->close());
            wentOn = !f.window->isVisible();
            if (!wentOn)
                f.window->done(-7); // still open: end this test's exec() by hand
        });
        f.window->exec();
    }
    const QString question = "msgUnsavedAnswers";
    // Open shows its file dialog first, so there the question is the second window. value() gives
    // an empty string when the list is too short, which fails the comparison instead of reading
    // past the end.
    QCOMPARE(watcher.names().value(command == "open" ? 1 : 0), question);
    QCOMPARE(wentOn, goesOn);
    // Discard and Cancel must not write a file, and neither must Save once its dialog is
    // cancelled.
    QCOMPARE(QFile::exists(kept), reply == QMessageBox::Save && !cancelDialog);
    if (!goesOn) {
        QCOMPARE(f.record.Answers[8], AnswerB); // nothing was lost
        // Answering item 8 had moved the sheet on to 9, and a command that was called off leaves
        // it there.
        QCOMPARE(f.record.CurrentQuestion, 9);
    }
}

void UnsavedAnswersTest::nothingToLoseAsksNothing() {
    // A fresh sheet, and one just saved, go without a question.
    QTemporaryDir dir;
    Fixture f(3);
    f.window->show();
    // Any question would be answered by the watcher (closed, so New would do nothing) and seen.
    const test::ModalWatcher watcher(
        [&](QWidget* w) {
            if (test::isFileDialog(w))
                test::chooseFile(w, dir.filePath("s.qev"));
            else
                w->close();
        },
        [&](const QWidget* w) { return w != f.window.get(); });
    // Nothing has been answered yet, so the list of windows seen must stay empty.
    f.action("mnuFileNew")->trigger();
    QCOMPARE(watcher.names(), QStringList());
    // New has put the sheet back to question 1, so this click answers item 1.
    QTest::mouseClick(f.choiceA(), Qt::LeftButton);
    f.action("mniFileSave")->trigger();
    QCOMPARE(watcher.names(), QStringList{"GetFile"});
    QVERIFY(QFile::exists(dir.filePath("s.qev")));
    f.action("mnuFileNew")->trigger();
    // Shows that the second New really ran, since a New that did nothing would also ask nothing.
    QCOMPARE(f.record.Answers[1], Unanswered);
    // The watcher's list keeps growing, so the same single entry as before means that no question
    // followed the save.
    QCOMPARE(watcher.names(), QStringList{"GetFile"});
}

void UnsavedAnswersTest::exitEndsTheWindow_data() {
    QTest::addColumn<bool>("byKey");
    QTest::newRow("menu") << false;
    QTest::newRow("Ctrl+X") << true;
}

void UnsavedAnswersTest::exitEndsTheWindow() {
    QFETCH(bool, byKey);
    Fixture f(9);
    f.record.InputReady = FlagFalse; // Exit neither reads nor sets it
    bool sawWindow = false;
    QTimer::singleShot(0, f.window.get(), [&] {
        sawWindow = f.window->isVisible();
        // Set once the window is running and just before Exit, to a value that differs from the
        // one above, so any write by Exit would show.
        f.record.InputReady = Flag(5);
        if (byKey) {
            f.window->activateWindow();
            // Inside a lambda a failed QVERIFY leaves only the lambda. The window would then stay
            // open until the timer below ends it with -7.
            QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
            QTest::keyClick(f.window.get(), Qt::Key_X, Qt::ControlModifier);
        } else {
            f.action("mniFileExit")->trigger();
        }
    });
    // The window is the timer's context object, so if the test ends sooner the timer goes with the
    // window and its reference to f is not used afterwards.
    QTimer::singleShot(3000, f.window.get(), [&] { f.window->done(-7); }); // safety net
    const int result = f.window->exec();
    QVERIFY(sawWindow);
    QVERIFY(result != -7);
    QVERIFY(!f.window->isVisible());
    QCOMPARE(f.record.InputReady, Flag(5));
    QCOMPARE(f.record.CurrentQuestion, 9);
}

// The two functions defined further down still belong to this test, as the class above declares
// them. The .moc include is needed because a Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(UnsavedAnswersTest)
#include "test_unsaved_answers.moc"

void UnsavedAnswersTest::questionAnswersItsAccessKeys_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("alt");
    // A fourth outcome, "saving", means that the save dialog came up.
    QTest::addColumn<QString>("outcome"); // "kept", "discarded", "asked on" (the box stayed)
    for (const QString& language : test::everyLanguage()) {
        // Kept in a variable because data() points into it for all the rows below.
        const QByteArray row = test::rowName(language).toUtf8();
        QTest::addRow("%s, Alt+Discard", row.data())
            << language << int(QMessageBox::Discard) << true << "discarded";
        // One stray key never throws the answers away.
        QTest::addRow("%s, Discard's letter alone", row.data())
            << language << int(QMessageBox::Discard) << false << "asked on";
        QTest::addRow("%s, Alt+Cancel", row.data())
            << language << int(QMessageBox::Cancel) << true << "kept";
        QTest::addRow("%s, Cancel's letter alone", row.data())
            << language << int(QMessageBox::Cancel) << false << "kept";
        QTest::addRow("%s, Alt+Save", row.data())
            << language << int(QMessageBox::Save) << true << "saving";
    }
}

void UnsavedAnswersTest::questionAnswersItsAccessKeys() {
    QFETCH(QString, language);
    QFETCH(int, button);
    QFETCH(bool, alt);
    QFETCH(QString, outcome);
    // Declared before the fixture, so it is in place when the window is built and goes only after
    // the window has gone.
    const test::InLanguage inLanguage(language);
    Fixture f(8);
    QVERIFY(f.showActive());
    QTest::mouseClick(f.choiceB(), Qt::LeftButton); // item 8 answered, never saved

    // Starts as "kept" and is changed only on evidence: a save dialog, a box still open after the
    // key, or an emptied item 8.
    QString found = "kept";
    QStringList keys;
    const test::ModalWatcher watcher(
        [&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box) {
                found = "saving"; // the save dialog came
                w->close();
                return;
            }
            for (QAbstractButton* b : box->buttons())
                keys << b->shortcut().toString();
            const QKeySequence access =
                box->button(QMessageBox::StandardButton(button))->shortcut();
            QVERIFY(!access.isEmpty());
            // Only the letter is taken from the shortcut; the row decides whether Alt goes with
            // it. The key goes to the widget in focus, as typing would.
            QTest::keyClick(box->focusWidget(), access[0].key(),
                            alt ? Qt::AltModifier : Qt::NoModifier);
            // A key presses its button as a click does, which shows the press for a moment.
            if (outcome == "asked on")
                QTest::qWait(400);
            else
                QTRY_VERIFY(!box->isVisible());
            if (box->isVisible()) {
                found = "asked on";
                // Ends the question without losing anything, so that the New command waiting on it
                // can return.
                box->button(QMessageBox::Cancel)->click();
            }
        },
        [&](const QWidget* w) { return w != f.window.get(); });
    f.action("mnuFileNew")->trigger();
    // Cancel and Discard both just close the box, so the sheet has to tell them apart.
    if (found == "kept" && f.record.Answers[8] == Unanswered)
        found = "discarded";
    QCOMPARE(found, outcome);
    // Every button has a key of its own.
    QCOMPARE(keys.size(), 3);
    QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), 3);
    // One button without a key would still leave three different strings, so the empty one is
    // looked for separately.
    QVERIFY2(!keys.contains(QString()), qPrintable(keys.join(',')));
}
