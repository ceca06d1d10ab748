/*
 * Drives the questionnaire's Save and Open commands and checks the bytes on disk, the shared
 * record, the window and the message boxes that come up. Modal dialogs block the call that opens
 * them, so each test sets up watchers first, then triggers the command, then reads what the
 * watchers noted. Most cases go through the window's menu by way of Fixture; those about odd paths
 * and system errors call openAnswerFile() and saveAnswerFile() directly with a bare record. A
 * refused or failed command must leave the record and the target as they were, with one message
 * naming the path.
 */
#include <QtTest>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "app/Startup.h"
#include "core/AnswerFile.h"
#include "core/BoundedRead.h"
#include "questionnaire/AnswerFileIO.h"
#include "questionnaire/Question.h"
#include "tests/support/Files.h"
#include "tests/support/Languages.h"
#include "tests/support/ModalHelper.h"
#include "tests/support/QuestionnaireFixture.h"
#include "tests/support/TmpfsMount.h"
#include "ui/language/RefusalText.h"

using namespace qeva;
using qeva::test::bytesOf;
using qeva::test::readAll;
using qeva::test::TmpfsMount;
using qeva::test::writeFile;

namespace {

// The questionnaire window, shown, with a way through its file commands.
struct Fixture : test::QuestionnaireFixture {
    // The window is shown at once because the file commands, and the shortcuts above all, need a
    // visible window to work on.
    explicit Fixture(int current = 1) : QuestionnaireFixture(current) { window->show(); }

    // What the file dialog looked like while it was open. The starting values are the opposite of
    // what the save checks expect, so a dialog that never came cannot pass for a good one:
    // inputReady starts as FlagTrue, while the tests expect FlagFalse.
    struct Seen {
        bool appeared = false;
        QString title;
        QString objectName;
        QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
        Flag inputReady = FlagTrue;
    };
    // Runs Save or Open through the menu (or its shortcut), choosing `path` in the file
    // dialog, or cancelling it when `path` is empty.
    Seen fileCommand(const QString& actionName, const QString& path, bool byShortcut = false) {
        // The dialog runs inside the trigger or key press below, so seen is filled by the watcher
        // before that call comes back. The watcher has to exist first, or nothing would answer the
        // dialog and the test would hang.
        Seen seen;
        const test::ModalWatcher dialogs(
            [&](QWidget* w) {
                // The cast needs no check, because the test::isFileDialog filter has already
                // picked the widget.
                auto* dialog = static_cast<QFileDialog*>(w);
                seen.appeared = true;
                seen.title = dialog->windowTitle();
                seen.objectName = dialog->objectName();
                seen.mode = dialog->acceptMode();
                // Read here and not after the command, since the flag is down while the dialog is
                // open and is up again once the command ends.
                seen.inputReady = record.InputReady;
                test::chooseFile(dialog, path);
            },
            test::isFileDialog);
        if (byShortcut) {
            // Shortcuts reach only the active window, which a closed dialog hands back late.
            window->activateWindow();
            // Waits until the window is active and no modal widget is left. A key sent earlier
            // would miss the shortcut, and the caller would see appeared still false.
            if (!QTest::qWaitFor([this] {
                    return QApplication::activeWindow() == window.get() &&
                           !QApplication::activeModalWidget();
                }))
                qWarning("the window did not become active");
            // Only the Save and Open actions are told apart: any name other than mniFileSave sends
            // Ctrl+O.
            const bool save = actionName == "mniFileSave";
            QTest::keyClick(window.get(), save ? Qt::Key_S : Qt::Key_O, Qt::ControlModifier);
        } else {
            action(actionName)->trigger();
        }
        return seen;
    }
};

// Answers the message boxes that open while it lives, letting unsaved answers go.
struct Messages : test::ModalWatcher {
    // Tests read names() and texts() afterwards, so this both keeps the boxes from blocking and
    // records which came. An empty names() proves that nothing was asked or reported.
    Messages() : ModalWatcher(test::discardOrOk, test::isMessageBox) {}
};

// Says Yes when a save asks before it replaces a file, as long as it lives.
struct ReplaceFiles : test::ModalWatcher {
    // Matches by object name, so a failure message is not clicked here and stays for a Messages
    // watcher beside it.
    ReplaceFiles()
        : ModalWatcher(
              [](QWidget* w) { static_cast<QMessageBox*>(w)->button(QMessageBox::Yes)->click(); },
              [](const QWidget* w) { return w->objectName() == "msgReplaceFile"; }) {}
};

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// fills the table for the slot of the same name without that ending, which then runs once for each
// row, so the two names must be changed together.
class AnswerFileIOTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first test, so the application is prepared before any window is made.
    void initTestCase() { prepareApplication(); }

    void dialogSettings_data();
    void dialogSettings();
    void saveThenOpen_data();
    void saveThenOpen();
    void saveAsksBeforeReplacing_data();
    void saveAsksBeforeReplacing();
    void saveAddsDefaultSuffix();
    void cancelTouchesNothing_data();
    void cancelTouchesNothing();
    void openAllAnsweredShowsTabulate();
    void openHandEditedFile_data();
    void openHandEditedFile();
    void refusedFileLeavesEverything_data();
    void refusedFileLeavesEverything();
    void refusalsInEveryLanguage_data();
    void refusalsInEveryLanguage();
    void notRegularFilesRefused_data();
    void notRegularFilesRefused();
    void saveFaultsOnFileSystem_data();
    void saveFaultsOnFileSystem();
    void saveFaultsOnPath_data();
    void saveFaultsOnPath();
    void systemReasonsInTheProgramsWords_data();
    void systemReasonsInTheProgramsWords();
};

void AnswerFileIOTest::dialogSettings_data() {
    QTest::addColumn<QByteArray>("action");
    QTest::newRow("save") << QByteArray("mniFileSave");
    QTest::newRow("open") << QByteArray("mniFileOpen");
}

// Two uses in a row show that settings made for the first dialog are there for the second as well.
void AnswerFileIOTest::dialogSettings() {
    // Every use shows a dialog of its own with the same settings.
    QFETCH(QByteArray, action);
    Fixture f;
    QCOMPARE(f.window->fileDialog()->objectName(), QString("GetFile"));
    for (int use = 0; use < 2; ++use) {
        // A QPointer turns null when its dialog is deleted, so the check after the command can be
        // made whether the dialog was destroyed or merely hidden.
        QPointer<QFileDialog> shown;
        // Set before the trigger, which does not return until the dialog is closed by the reject()
        // at the end of this function.
        test::whenModal([&](QWidget* w) {
            shown = qobject_cast<QFileDialog*>(w);
            QVERIFY(shown);
            QCOMPARE(shown->objectName(), QString("GetFile"));
            QCOMPARE(shown->parentWidget(), f.window.get());
            QCOMPARE(shown->nameFilters(), QStringList{"QEVA Log Files (*.qev)"});
            QCOMPARE(shown->defaultSuffix(), QString("qev"));
            // Qt's own overwrite question is off because the program asks with its msgReplaceFile
            // box; with both on, the user would be asked twice.
            QVERIFY(shown->testOption(QFileDialog::DontConfirmOverwrite));
            // A native dialog is not made of Qt widgets, so the tests could not fill it in.
            QVERIFY(shown->testOption(QFileDialog::DontUseNativeDialog));
            // Open does not insist on an existing file.
            QCOMPARE(shown->fileMode(), QFileDialog::AnyFile);
            shown->reject();
        });
        f.child<QAction>(action.constData())->trigger();
        QVERIFY(!shown || !shown->isVisible()); // closed once used
    }
}

void AnswerFileIOTest::saveThenOpen_data() {
    QTest::addColumn<bool>("byShortcut");
    QTest::newRow("menu") << false;
    QTest::newRow("shortcut") << true;
}

void AnswerFileIOTest::saveThenOpen() {
    QFETCH(bool, byShortcut);
    QTemporaryDir dir;
    const QString path = dir.filePath("sheet.qev");
    Fixture f(37);
    f.answerSome();
    // A copy by value, so it still holds the saved answers after the New command has started the
    // record over.
    const ItemTable<Int16> answers = f.record.Answers;

    // Lives through the save, the New and the open. The check at the end that no box came shows
    // that saving to a new path asks nothing and that saved answers are not reported as unsaved.
    const Messages messages;
    const Fixture::Seen save = f.fileCommand("mniFileSave", path, byShortcut);
    QVERIFY(save.appeared);
    QCOMPARE(save.title, QString("Choose a save file"));
    QCOMPARE(save.objectName, QString("GetFile"));
    QCOMPARE(save.mode, QFileDialog::AcceptSave);
    QCOMPARE(save.inputReady, FlagFalse);
    QCOMPARE(f.record.InputReady, FlagTrue);
    QCOMPARE(readAll(path), bytesOf(WriteAnswerFile(37, answers)));

    // Start over, then load the file back.
    f.child<QAction>("mnuFileNew")->trigger();
    // Without this check the open below could pass on values left from before, as the file also
    // holds question 37.
    QCOMPARE(f.record.CurrentQuestion, 1);
    const Fixture::Seen open = f.fileCommand("mniFileOpen", path, byShortcut);
    QVERIFY(open.appeared);
    QCOMPARE(open.title, QString("Choose an file to open"));
    QCOMPARE(open.mode, QFileDialog::AcceptOpen);
    QCOMPARE(open.inputReady, FlagFalse);
    QCOMPARE(f.record.CurrentQuestion, 37);
    QVERIFY(f.record.Answers == answers);
    QCOMPARE(f.window->windowTitle(), QString("QEVA : Question #37 of 70"));
    QCOMPARE(f.child<QLabel>("lblCurrent")->text(), QString("37"));
    QCOMPARE(f.selected(), QString("A"));
    QVERIFY(!f.tabulateShown());
    QCOMPARE(f.record.InputReady, FlagTrue);
    QVERIFY2(messages.names().isEmpty(), qPrintable(messages.texts().join('\n')));
}

void AnswerFileIOTest::saveAsksBeforeReplacing_data() {
    QTest::addColumn<bool>("replace"); // the reply to the question
    QTest::newRow("replaced") << true;
    QTest::newRow("kept, the dialog then cancelled") << false;
}

void AnswerFileIOTest::saveAsksBeforeReplacing() {
    // A file that is not the sheet's own is replaced only after a question whose default is
    // No; once replaced, it is the sheet's file, and saving there again asks nothing.
    QFETCH(bool, replace);
    QTemporaryDir dir;
    const QString path = dir.filePath("old.qev");
    QVERIFY(writeFile(path, QByteArray(500, 'x')));
    Fixture f(4);
    // Counts the file dialogs: the first gets the path, and a later one is cancelled.
    int dialogs = 0;
    QStringList asked;
    {
        // Both watchers end with this block, so they cannot take the dialogs of the second save
        // further down.
        const test::ModalWatcher files(
            [&](QWidget* w) {
                // Back after No: cancelled.
                test::chooseFile(w, dialogs++ == 0 ? path : QString());
            },
            test::isFileDialog);
        const test::ModalWatcher questions(
            [&](QWidget* w) {
                auto* box = qobject_cast<QMessageBox*>(w);
                QVERIFY(box);
                asked << box->objectName();
                QVERIFY2(box->text().contains(path), qPrintable(box->text()));
                // The default button is what Enter presses, so a hasty Enter must not replace the
                // file.
                QCOMPARE(box->defaultButton(), box->button(QMessageBox::No));
                box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
            },
            test::isMessageBox);
        f.action("mniFileSave")->trigger();
    }
    QCOMPARE(asked, QStringList{"msgReplaceFile"});
    // No leads back to the file dialog, which is then cancelled, making two dialogs; Yes saves at
    // once after one.
    QCOMPARE(dialogs, replace ? 1 : 2);
    const QByteArray saved = bytesOf(WriteAnswerFile(4, f.record.Answers));
    QCOMPARE(readAll(path), replace ? saved : QByteArray(500, 'x'));
    // The folder holds nothing but the target, so no temporary file from the save is left beside
    // it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"old.qev"});
    QCOMPARE(f.record.InputReady, FlagTrue);
    if (!replace)
        return;
    const Messages messages;
    QVERIFY(f.fileCommand("mniFileSave", path).appeared);
    QVERIFY(messages.names().isEmpty());
    QCOMPARE(readAll(path), saved);
}

void AnswerFileIOTest::saveAddsDefaultSuffix() {
    QTemporaryDir dir;
    Fixture f(9);
    // The name is given without a suffix, and the dialog's default suffix turns "typed" into
    // "typed.qev".
    QVERIFY(f.fileCommand("mniFileSave", dir.filePath("typed")).appeared);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"typed.qev"});
    // The file has 71 lines, the current question and then 70 answers. Here each is one digit
    // followed by CR LF, so 71 * 3 = 213 bytes. A start question above 9 would add a byte.
    QCOMPARE(readAll(dir.filePath("typed.qev")).size(), 213);
}

void AnswerFileIOTest::cancelTouchesNothing_data() {
    QTest::addColumn<QByteArray>("action");
    QTest::newRow("save") << QByteArray("mniFileSave");
    QTest::newRow("open") << QByteArray("mniFileOpen");
}

void AnswerFileIOTest::cancelTouchesNothing() {
    QFETCH(QByteArray, action);
    QTemporaryDir dir;
    QVERIFY(QDir::setCurrent(dir.path())); // where a careless save would land
    Fixture f(52);
    f.answerSome();
    const ItemTable<Int16> answers = f.record.Answers;
    const QStringList shown = f.shown();
    const Messages messages;
    // An empty path makes fileCommand() cancel the dialog.
    const Fixture::Seen seen = f.fileCommand(QString::fromLatin1(action), QString());
    QVERIFY(seen.appeared);
    QCOMPARE(seen.inputReady, FlagFalse);
    QCOMPARE(f.record.CurrentQuestion, 52);
    QVERIFY(f.record.Answers == answers);
    QCOMPARE(f.shown(), shown);
    QCOMPARE(f.record.InputReady, FlagTrue);
    QVERIFY(messages.names().isEmpty());
    QVERIFY(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    // Leaves the folder before QTemporaryDir deletes it, so later tests do not run in a folder
    // that is gone.
    QVERIFY(QDir::setCurrent(QDir::tempPath()));
}

void AnswerFileIOTest::openAllAnsweredShowsTabulate() {
    QTemporaryDir dir;
    const QString path = dir.filePath("done.qev");
    ItemTable<Int16> answers;
    // Multiples of 3 get A and the rest B. The file is saved at question 5, and 5 % 3 is 2, so B
    // must be the choice shown after opening.
    for (int i = 1; i <= QuestionCount; ++i)
        answers[i] = Int16(i % 3 == 0 ? AnswerA : AnswerB);
    QVERIFY(writeFile(path, bytesOf(WriteAnswerFile(5, answers))));
    Fixture f(60);
    QVERIFY(!f.tabulateShown());
    QVERIFY(f.fileCommand("mniFileOpen", path).appeared);
    QVERIFY(f.tabulateShown());
    QCOMPARE(f.child<QPushButton>("cmdTabulate")->text(), QString("TABULATE RESULTS"));
    QCOMPARE(f.record.AllAnswered, FlagTrue);
    QCOMPARE(f.record.CurrentQuestion, 5);
    QCOMPARE(f.selected(), QString("B"));
}

void AnswerFileIOTest::openHandEditedFile_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("item1");
    QTest::addColumn<int>("item2");
    QTest::addColumn<int>("item3");
    // Builds a whole file from its first line and its line end. Items 1 to 3 test the number
    // reading: " 2 " gives 2 with the blanks dropped, "1.5" is rounded to 2, and "abc" gives 0.
    // The other items are plain zeros.
    const auto file = [](const QByteArray& first, const QByteArray& end) {
        QByteArray bytes = first + end;
        for (int i = 1; i <= QuestionCount; ++i)
            bytes += (i == 1 ? " 2 " : i == 2 ? "1.5" : i == 3 ? "abc" : "0") + end;
        return bytes;
    };
    QTest::newRow("CR LF, blanks, fraction, letters") << file("12", "\r\n") << 12 << 2 << 2 << 0;
    QTest::newRow("CR only") << file("\t7", "\r") << 7 << 2 << 2 << 0;
    // The first line may be written in hexadecimal with &H, so &H10 is read as question 16.
    QTest::newRow("LF only") << file("&H10", "\n") << 16 << 2 << 2 << 0;
    QTest::newRow("more lines after 71") << file("3", "\r\n") + "9\r\nwhatever\r\n"
                                         << 3 << 2 << 2 << 0;
}

void AnswerFileIOTest::openHandEditedFile() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, current);
    QFETCH(int, item1);
    QFETCH(int, item2);
    QFETCH(int, item3);
    QTemporaryDir dir;
    const QString path = dir.filePath("edited.qev");
    QVERIFY(writeFile(path, bytes));
    Fixture f(44);
    // Gives the sheet unsaved answers, which both brings up the msgUnsavedAnswers question and
    // shows that items 4 to 70 are really overwritten with zeros.
    f.answerSome();
    const Messages messages;
    QVERIFY(f.fileCommand("mniFileOpen", path).appeared);
    // The file passed, so the unsaved answers it replaces were asked about first.
    QCOMPARE(messages.names(), QStringList{"msgUnsavedAnswers"});
    QCOMPARE(f.record.CurrentQuestion, current);
    QCOMPARE(f.record.Answers[1], item1);
    QCOMPARE(f.record.Answers[2], item2);
    QCOMPARE(f.record.Answers[3], item3);
    for (int i = 4; i <= QuestionCount; ++i)
        QCOMPARE(f.record.Answers[i], Unanswered);
    QCOMPARE(f.window->windowTitle(), QString("QEVA : Question #%1 of 70").arg(current));
    QCOMPARE(f.record.InputReady, FlagTrue);
}

void AnswerFileIOTest::refusedFileLeavesEverything_data() {
    QTest::addColumn<QByteArray>("bytes"); // "missing": no file at all
    QTest::addColumn<QString>("reason");
    const auto lines = [](int line, const QByteArray& text) {
        QByteArray bytes;
        for (int i = 1; i <= 71; ++i)
            bytes += (i == line ? text : i == 1 ? "1" : "0") + "\r\n";
        return bytes;
    };
    QByteArray shortFile = lines(0, "");
    shortFile.chop(3);
    QTest::newRow("missing") << QByteArray("missing") << "No such file";
    QTest::newRow("empty") << QByteArray() << "Line 1 ";
    QTest::newRow("short") << shortFile << "Line 71 ";
    QTest::newRow("line 1 = 0") << lines(1, "0") << "Line 1 ";
    QTest::newRow("line 1 = 71") << lines(1, "71") << "Line 1 ";
    QTest::newRow("line 1 = 1e9") << lines(1, "1e9") << "Line 1 ";
    QTest::newRow("code 3") << lines(20, "3") << "Line 20 ";
    QTest::newRow("code -1") << lines(71, "-1") << "Line 71 ";
    // 40000 does not fit a signed 16-bit answer, whose largest value is 32767. It must be refused
    // before it is narrowed, or it would wrap round to a negative number.
    QTest::newRow("40000") << lines(2, "40000") << "Line 2 ";
    QByteArray binary(2000, '\0');
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = char(i * 7 % 256);
    QTest::newRow("binary") << binary << "Line 1 ";
    QTest::newRow("a gigabyte without line ends") << QByteArray("huge") << "Line 1 ";
}

void AnswerFileIOTest::refusedFileLeavesEverything() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath("bad.qev");
    if (bytes == "huge") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(QByteArray(4096, '7')) == 4096);
        QVERIFY(file.resize(qint64(1) << 30)); // sparse
    } else if (bytes != "missing") {
        QVERIFY(writeFile(path, bytes));
    }
    Fixture f(23);
    f.answerSome();
    const ItemTable<Int16> answers = f.record.Answers;
    const QStringList shown = f.shown();

    const Messages messages;
    QVERIFY(f.fileCommand("mniFileOpen", path).appeared);
    // The sheet has unsaved answers, yet only the refusal comes. The file is therefore read and
    // checked before the user is asked to give anything up.
    QCOMPARE(messages.names(), QStringList{"msgOpenRefused"});
    QVERIFY2(messages.texts().constFirst().contains(QDir::toNativeSeparators(path)),
             qPrintable(messages.texts().constFirst()));
    QVERIFY2(messages.texts().constFirst().contains(reason),
             qPrintable(messages.texts().constFirst()));
    QCOMPARE(messages.came()[0].parent, f.window.get());
    QCOMPARE(f.record.CurrentQuestion, 23);
    QVERIFY(f.record.Answers == answers);
    QCOMPARE(f.shown(), shown);
    QCOMPARE(f.record.InputReady, FlagTrue);
}

void AnswerFileIOTest::refusalsInEveryLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("bytes"); // "folder": a folder
    QTest::addColumn<QStringList>("kept"); // what the sentence names in every language
    const auto lines = [](int line, const QByteArray& text) {
        QByteArray bytes;
        for (int i = 1; i <= 71; ++i)
            bytes += (i == line ? text : i == 1 ? "1" : "0") + "\r\n";
        return bytes;
    };
    QByteArray shortFile = lines(0, "");
    shortFile.chop(3 * 4);
    // The kept words are numbers, which stay the same in translation. For 1e300 the value itself
    // is not among them, while for 71 and 3 it is.
    const struct {
        const char* name;
        QByteArray bytes;
        QStringList kept;
    } files[] = {
        {"empty", QByteArray(), {"1"}},
        {"short", shortFile, {"68", "67", "71"}},
        {"line too long", QByteArray(5000, '1'), {"1", "4096"}},
        {"control character", lines(9, "2\a"), {"9", "0x07"}},
        {"line 1 = 71", lines(1, "71"), {"1", "71", "70"}},
        {"line 1 = 1e300", lines(1, "1e300"), {"1", "70"}},
        {"code 3", lines(20, "3"), {"20", "3", "0", "2"}},
        {"code far too large", lines(30, "1e300"), {"30"}},
        {"folder", "folder", {}},
    };
    for (const QString& language : test::everyLanguage())
        for (const auto& file : files)
            QTest::newRow(qPrintable(test::rowName(language) + ' ' + file.name))
                << language << file.bytes << file.kept;
}

void AnswerFileIOTest::refusalsInEveryLanguage() {
    // English is the core's own sentence, the one --score prints; every other language has a
    // sentence of its own that names the same line and values.
    QFETCH(QString, language);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, kept);
    // The English sentence is taken before InLanguage begins, and the shown one while it lives, so
    // the two can be compared within one row.
    QString english, shown;
    if (bytes == "folder") {
        QTemporaryDir dir;
        // A folder is refused by the file reader and not by the answer parser, so this branch
        // tests the refusalText() overload that takes a BoundedRead.
        const BoundedRead read = ReadRegularFile(QFile::encodeName(dir.path()).toStdString(), 10);
        QVERIFY(!read.ok);
        english = QString::fromStdString(read.reason);
        const test::InLanguage inLanguage(language);
        shown = refusalText(read);
    } else {
        const AnswerFileReading reading = ReadAnswerFile(bytes.toStdString());
        QVERIFY(!reading.sheet);
        english = QString::fromStdString(reading.fault);
        const test::InLanguage inLanguage(language);
        shown = refusalText(reading);
    }
    if (language.isEmpty())
        QCOMPARE(shown, english);
    else
        QVERIFY2(shown != english && !shown.isEmpty(), qPrintable(shown));
    for (const QString& word : kept)
        QVERIFY2(shown.contains(word), qPrintable(shown + " lacks " + word));
}

void AnswerFileIOTest::notRegularFilesRefused_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("/dev/zero") << "zero";
    QTest::newRow("a device of /dev/zero's numbers") << "device";
    QTest::newRow("folder") << "folder";
}

void AnswerFileIOTest::notRegularFilesRefused() {
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QString path = "/dev/zero";
    if (kind == "fifo") {
        path = dir.filePath("pipe.qev");
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    } else if (kind == "folder") {
        path = dir.filePath("folder.qev");
        QVERIFY(QDir().mkdir(path));
    } else if (kind == "device") {
        // A device node of the test's own, with the numbers of /dev/zero, lets the save be tried
        // on a device without risking the system's one. Making it needs root, hence the skip.
        path = dir.filePath("device.qev");
        if (::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 5)) != 0)
            QSKIP("device nodes cannot be made here (not root)");
    }
    // lstat() looks at the path without opening it, so it does not block on the FIFO. The mode,
    // inode and device number are compared after the save.
    struct stat before {};
    QCOMPARE(::lstat(QFile::encodeName(path).constData(), &before), 0);
    {
        SharedRecord record;
        record.CurrentQuestion = 8;
        record.Answers[8] = AnswerB;
        // A copy to compare with after the refused open.
        const SharedRecord kept = record;
        QWidget parent;
        const Messages messages;
        // Opening a FIFO for reading would wait for a writer; reading /dev/zero never ends.
        QVERIFY(!openAnswerFile(record, path, &parent));
        QCOMPARE(messages.names(), QStringList{"msgOpenRefused"});
        QVERIFY(messages.texts().constFirst().contains(QDir::toNativeSeparators(path)));
        QCOMPARE(record.CurrentQuestion, kept.CurrentQuestion);
        QVERIFY(record.Answers == kept.Answers);
    }
    if (kind != "zero") { // the test's own things only: a save is refused, and they stay
        SharedRecord record;
        QWidget parent;
        const Messages messages;
        QVERIFY(!saveAnswerFile(record, path, &parent));
        // No msgReplaceFile comes before the failure: a target that is not a regular file is
        // refused without offering to replace it.
        QCOMPARE(messages.names(), QStringList{"msgSaveFailed"});
        struct stat after {};
        QCOMPARE(::lstat(QFile::encodeName(path).constData(), &after), 0);
        QCOMPARE(after.st_mode, before.st_mode);
        // The same inode shows that the thing was left in place, not removed and made again with
        // the same mode.
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_rdev, before.st_rdev);
    }
    if (kind == "fifo") { // and through the window's dialog
        Fixture f(30);
        const Messages again;
        QVERIFY(f.fileCommand("mniFileOpen", path).appeared);
        QCOMPARE(again.names(), QStringList{"msgOpenRefused"});
        QCOMPARE(f.record.CurrentQuestion, 30);
        QCOMPARE(f.record.InputReady, FlagTrue);
    }
}

void AnswerFileIOTest::saveFaultsOnFileSystem_data() {
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("full") << false;
    QTest::newRow("read-only") << true;
}

void AnswerFileIOTest::saveFaultsOnFileSystem() {
    QFETCH(bool, readOnly);
    // Declared before the window, so the mount outlives everything in the test that uses a path on
    // it.
    TmpfsMount mount;
    if (!mount.mounted())
        QSKIP("needs root and a tmpfs mount");
    const QString path = mount.path("old.qev");
    ItemTable<Int16> oldAnswers;
    oldAnswers[1] = AnswerB;
    // The old file must be written before the file system is filled or made read-only, since
    // afterwards no write would succeed.
    const QByteArray old = bytesOf(WriteAnswerFile(64, oldAnswers));
    QVERIFY(writeFile(path, old));
    if (readOnly)
        QVERIFY(mount.remountReadOnly());
    else
        QVERIFY(mount.fill());
    // Listed after the file system is prepared, so whatever the preparation left there is in both
    // lists.
    const QStringList entries = QDir(mount.dir()).entryList(QDir::Files);

    Fixture f(15);
    f.answerSome();
    const ItemTable<Int16> answers = f.record.Answers;
    const QStringList shown = f.shown();
    const Messages messages;
    // The replace question is a message box too, so both watchers would match it. The lists
    // checked below expect it to reach this one, made after Messages, and the failure message to
    // reach Messages alone.
    const ReplaceFiles replace; // not the sheet's own file
    QVERIFY(f.fileCommand("mniFileSave", path).appeared);
    QCOMPARE(replace.names(), QStringList{"msgReplaceFile"});
    QCOMPARE(messages.names(), QStringList{"msgSaveFailed"});
    QVERIFY2(messages.texts().constFirst().contains(QDir::toNativeSeparators(path)),
             qPrintable(messages.texts().constFirst()));
    // Qt finds a read-only file system either when it checks the old file or when it makes
    // the new one.
    static const QRegularExpression readOnlyReason("Read-only file system|is not writable");
    static const QRegularExpression fullReason("No space left on device");
    const QRegularExpression& reason = readOnly ? readOnlyReason : fullReason;
    QVERIFY2(messages.texts().constFirst().contains(reason),
             qPrintable(messages.texts().constFirst()));
    // The user agreed to replace the file, but a save that fails must still leave the old bytes
    // whole.
    QCOMPARE(readAll(path), old);
    QCOMPARE(QDir(mount.dir()).entryList(QDir::Files), entries); // no temporary file left
    QCOMPARE(f.record.CurrentQuestion, 15);
    QVERIFY(f.record.Answers == answers);
    QCOMPARE(f.shown(), shown);
    QCOMPARE(f.record.InputReady, FlagTrue);
}

void AnswerFileIOTest::saveFaultsOnPath_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder missing") << "missing";
    QTest::newRow("target is a folder") << "folder";
}

void AnswerFileIOTest::saveFaultsOnPath() {
    QFETCH(QString, kind);
    QTemporaryDir dir;
    // None of the parent folders exist, and the last check shows that a failed save does not
    // create them.
    QString path = dir.filePath("no/such/folder/sheet.qev");
    if (kind == "folder") {
        path = dir.filePath("taken.qev");
        QVERIFY(QDir().mkdir(path));
    }
    SharedRecord record;
    record.CurrentQuestion = 3;
    QWidget parent;
    const Messages messages;
    QVERIFY(!saveAnswerFile(record, path, &parent));
    QCOMPARE(messages.names(), QStringList{"msgSaveFailed"});
    QVERIFY(messages.texts().constFirst().contains(QDir::toNativeSeparators(path)));
    // The message belongs to the widget passed in, which here is a plain QWidget and not the
    // questionnaire window.
    QCOMPARE(messages.came()[0].parent, &parent);
    QCOMPARE(QFileInfo(path).isDir(), kind == "folder");
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             kind == "folder" ? QStringList{"taken.qev"} : QStringList{});
}

void AnswerFileIOTest::systemReasonsInTheProgramsWords_data() {
    // The C library's and Qt's own translations of these reasons say "fichero", "directorio"
    // and "Verzeichnis"; the program says "archivo", "carpeta" and "Ordner".
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("reason");
    // Read-only and full have save rows only, since reading a file needs neither free space nor
    // write access.
    const struct {
        const char* fault;
        bool save;
        const char* english;
        const char* german;
        const char* spanish;
    } faults[] = {
        {"missing", false, "No such file or directory", "Datei oder Ordner nicht gefunden",
         "No existe el archivo o la carpeta"},
        {"below a file", false, "Not a directory", "Ist kein Ordner", "No es una carpeta"},
        {"name too long", false, "File name too long", "Der Dateiname ist zu lang",
         "Nombre de archivo demasiado largo"},
        {"missing", true, "No such file or directory", "Datei oder Ordner nicht gefunden",
         "No existe el archivo o la carpeta"},
        {"below a file", true, "Not a directory", "Ist kein Ordner", "No es una carpeta"},
        {"name too long", true, "File name too long", "Der Dateiname ist zu lang",
         "Nombre de archivo demasiado largo"},
        {"read-only", true, "Read-only file system", "Das Dateisystem ist nur lesbar",
         "Sistema de archivos de solo lectura"},
        {"full", true, "No space left on device", "Auf dem Gerät ist kein Platz mehr frei",
         "No queda espacio en el dispositivo"},
    };
    // Makes a row for each language and fault together. Languages other than German and Spanish
    // expect the English reason.
    for (const QString& language : test::everyLanguage())
        for (const auto& fault : faults)
            QTest::newRow(qPrintable(test::rowName(language) + (fault.save ? " save " : " open ") +
                                     fault.fault))
                << language << QString::fromLatin1(fault.fault) << fault.save
                << QString::fromUtf8(language == "de"   ? fault.german
                                     : language == "es" ? fault.spanish
                                                        : fault.english);
}

void AnswerFileIOTest::systemReasonsInTheProgramsWords() {
    QFETCH(QString, language);
    QFETCH(QString, fault);
    QFETCH(bool, save);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    std::unique_ptr<TmpfsMount> mount;
    // This path serves the "missing" rows: the folder in it is never made. The branches below
    // replace it for the other faults.
    QString path = dir.filePath("no such folder/sheet.qev");
    // A regular file stands where the path needs a folder, which the system reports as "Not a
    // directory" and not as a missing file.
    if (fault == "below a file") {
        QVERIFY(writeFile(dir.filePath("file"), "1\r\n"));
        path = dir.filePath("file/sheet.qev");
    } else if (fault == "name too long") {
        // 300 letters and ".qev" make a name of 304 characters, over the usual Linux limit of 255
        // bytes for one name.
        path = dir.filePath(QString(300, QLatin1Char('n')) + ".qev");
    } else if (fault == "read-only" || fault == "full") {
        // Mounted just for the two faults that need it, so the other rows also run without root.
        // The pointer keeps the mount in place until the test ends.
        mount = std::make_unique<TmpfsMount>();
        if (!mount->mounted())
            QSKIP("needs root and a tmpfs mount");
        QVERIFY(fault == "full" ? mount->fill() : mount->remountReadOnly());
        // A name not yet in use, so no replace question comes before the failure.
        path = mount->path("new.qev");
    }
    // Set before the call, because the message text is put together while the command runs.
    const test::InLanguage inLanguage(language);
    SharedRecord record;
    QWidget parent;
    const Messages messages;
    QVERIFY(save ? !saveAnswerFile(record, path, &parent) : !openAnswerFile(record, path, &parent));
    QCOMPARE(messages.names(), QStringList{save ? "msgSaveFailed" : "msgOpenRefused"});
    const QString text = messages.texts().constFirst();
    QVERIFY2(text.contains(reason), qPrintable(text));
    // Looks for the words in any case and anywhere in the text, so a capital letter or a longer
    // word built on one of them is found too.
    static const QRegularExpression otherNames("fichero|directorio|Verzeichnis",
                                               QRegularExpression::CaseInsensitiveOption);
    QVERIFY2(!text.contains(otherNames), qPrintable(text));
}

// Makes the main() that creates the QApplication the widgets need and runs the tests. The moc
// include after it is needed because the Q_OBJECT class is declared in this source file and not in
// a header.
QTEST_MAIN(AnswerFileIOTest)
#include "test_answer_file_io.moc"
