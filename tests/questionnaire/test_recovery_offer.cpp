// The questionnaire's side of the recovery file: what it keeps while answers are unsaved, the
// offer of answers an ended program left (its buttons by click, key and close button, before
// a start file), the word in the window when nothing can be kept, and Save and Open in the
// recovery folder.
#include <QtTest>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "app/Startup.h"
#include "core/AnswerFile.h"
#include "questionnaire/Recovery.h"
#include "tests/support/Files.h"
#include "tests/support/ModalHelper.h"
#include "tests/support/QuestionnaireFixture.h"
#include "tests/support/TmpfsMount.h"

using namespace qeva;
using qeva::test::bytesOf;
using qeva::test::ModalWatcher;
using qeva::test::readAll;
using qeva::test::TmpfsMount;
using qeva::test::writeFile;

namespace {

// Builds a sheet with items 1 to `answered` filled, B at multiples of three and A elsewhere, so
// someSheet(10, 11) has B at 3, 6 and 9. The item it stands on is given separately.
// Fixture::answer alternates A and B instead, so from item 2 on the two patterns can be told
// apart.
AnswerSheet someSheet(int answered, int current) {
    AnswerSheet sheet;
    sheet.current = Int16(current);
    for (int i = 1; i <= answered; ++i)
        sheet.answers[i] = Int16(i % 3 ? AnswerA : AnswerB);
    return sheet;
}

// Goes through the program's own writer, so the tests can compare a file on disk byte for byte
// without parsing it.
QByteArray fileOf(const AnswerSheet& sheet) {
    return bytesOf(WriteAnswerFile(sheet));
}

// Every recovery file in the folder, by name.
QStringList recoveryFiles(const QString& folder) {
    return QDir(folder).entryList({"recovery-*.qev"}, QDir::Files);
}

// Closing is the way out for a window without the wanted button, as a modal window left open would
// hold up the command that opened it.
void press(QWidget* modal, QMessageBox::StandardButton which) {
    if (auto* box = qobject_cast<QMessageBox*>(modal); box && box->button(which))
        box->button(which)->click();
    else
        modal->close();
}

// Answers the offer of left answers as `how` says, and any other window by closing it.
void answerOffer(QWidget* modal, const QString& how) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    // Only the offer is answered by `how`. Closing another window keeps the test running, and the
    // watcher's list of names then shows that it came.
    if (!box || modal->objectName() != "msgRecoverAnswers") {
        modal->close();
        return;
    }
    // mid(6) drops "click " and leaves the button's object name, so "click cmdLater" presses
    // cmdLater.
    if (how.startsWith("click "))
        box->findChild<QPushButton*>(how.mid(6))->click();
    else if (how == "Enter")
        QTest::keyClick(box, Qt::Key_Return);
    else if (how == "Escape")
        QTest::keyClick(box, Qt::Key_Escape);
    else if (how == "Alt+R")
        QTest::keyClick(box, Qt::Key_R, Qt::AltModifier);
    else if (how == "Alt+D")
        QTest::keyClick(box, Qt::Key_D, Qt::AltModifier);
    else if (how == "D, then Escape") {
        // QMessageBox also takes a button's letter without Alt, so D alone or with Shift could
        // reach Discard. Both are tried here, and neither may press it.
        QTest::keyClick(box, Qt::Key_D);
        QTest::keyClick(box, Qt::Key_D, Qt::ShiftModifier);
        // A button pressed by key is down at once, and clicks a moment later.
        QVERIFY(!box->findChild<QPushButton*>("cmdDiscard")->isDown());
        // Ends the box by its escape button, so the row counts as "later" if the two D keys did
        // nothing.
        QTest::keyClick(box, Qt::Key_Escape);
    } else if (how == "close button")
        box->close();
}

// The title a window had as a modal window over it went.
class TitleAtHide : public QObject {
public:
    TitleAtHide(QWidget* modal, const QWidget* window) : QObject(modal), m_window(window) {
        modal->installEventFilter(this);
    }
    QString title;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide && title.isEmpty())
            title = m_window->windowTitle();
        return false;
    }

private:
    const QWidget* m_window;
};

// A questionnaire that keeps its answers in a folder of its own.
struct Fixture : test::QuestionnaireFixture {
    explicit Fixture(const QString& folder, bool offerLeft = true) {
        window->keepForRecovery(folder, offerLeft);
    }
    // Each click on the other choice than the last: quick clicks on one would be one answer.
    void answer(int count) {
        for (int i = 1; i <= count; ++i)
            QTest::mouseClick(record.CurrentQuestion % 2 ? choiceA() : choiceB(), Qt::LeftButton);
    }
    QByteArray expected() const {
        return bytesOf(WriteAnswerFile(record.CurrentQuestion, record.Answers));
    }
    QString own() const { return window->recovery()->filePath(); }
    // This window's recovery file, once what was last kept is written.
    QByteArray ownFile() const {
        window->recovery()->flush();
        return readAll(own());
    }
    // Shows the window and lets the offer, if any, run its course.
    void showAndSettle() {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTRY_VERIFY(isTrue(record.InputReady) && !QApplication::activeModalWidget());
    }
    // Exit, with the question about unsaved answers (if it comes) cancelled; which came.
    QStringList exitCancelled() {
        ModalWatcher watcher([](QWidget* modal) { press(modal, QMessageBox::Cancel); });
        action("mniFileExit")->trigger();
        return watcher.names();
    }
};

} // namespace

// Runs a questionnaire window on a temporary recovery folder and checks what it keeps, offers,
// removes and refuses there. A test usually writes a left file first, builds a Fixture on that
// folder, sets a ModalWatcher to answer the windows to come, and then shows the window. Afterwards
// it compares the record with the expected sheet and the files with the expected bytes. Writing
// lags behind the answers, so a check of the disk either polls or flushes first.
class RecoveryOfferTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }
    // Runs after each test row, so a window left open by a failed check doesn't block the next
    // one.
    void cleanup() { test::closeModal(); }

    void keepsUnsavedAnswersWithTheItem();
    void removedWhenNothingIsLeftToLose_data();
    void removedWhenNothingIsLeftToLose();
    void offersWhatAnEndedProgramLeft_data();
    void offersWhatAnEndedProgramLeft();
    void offersBeforeTheStartFileOpens_data();
    void offersBeforeTheStartFileOpens();
    void runningProgramsKeepTheirOwn();
    void unusableLeftFileGoesUnasked_data();
    void unusableLeftFileGoesUnasked();
    void unkeptAnswersAreToldOnce_data();
    void unkeptAnswersAreToldOnce();
    void savingIntoTheRecoveryFolderIsRefused_data();
    void savingIntoTheRecoveryFolderIsRefused();
    void anOpenedRecoveryFileStaysUnsaved();
};

void RecoveryOfferTest::keepsUnsavedAnswersWithTheItem() {
    QTemporaryDir dir;
    Fixture f(dir.path());
    f.showAndSettle();
    QVERIFY(f.window->recovery()->active());
    QVERIFY(recoveryFiles(dir.path()).isEmpty()); // a fresh sheet has nothing to lose

    // On disk a moment after each answer, with no wait for the disk's sync.
    for (int answered = 1; answered <= 5; ++answered) {
        // One click at a time, so each round has a new state to wait for. The file is polled
        // without a flush, which shows that it gets written unprompted.
        f.answer(1);
        QTRY_COMPARE(readAll(f.own()), f.expected());
    }
    QCOMPARE(f.record.CurrentQuestion, 6);

    // Moving on changes the item kept with the answers.
    f.action("lblLast")->trigger();
    // The file begins with the current item on a line of its own, here 70 and its line end, four
    // bytes. No answer changed, so this shows that a move alone is enough to rewrite the file.
    QCOMPARE(f.ownFile().left(4), QByteArray("70\r\n"));
    QCOMPARE(f.ownFile(), f.expected());
    // One file after many writes: each state replaces the one before under the same name.
    QCOMPARE(recoveryFiles(dir.path()), QStringList{QFileInfo(f.own()).fileName()});
}

// Each command leaves the answers with nothing unsaved in a different way: written to a file,
// replaced by another sheet, or discarded.
void RecoveryOfferTest::removedWhenNothingIsLeftToLose_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("saved") << "mniFileSave";
    QTest::newRow("opened") << "mniFileOpen";
    QTest::newRow("new, discarding") << "mnuFileNew";
    QTest::newRow("exit, discarding") << "mniFileExit";
}

void RecoveryOfferTest::removedWhenNothingIsLeftToLose() {
    QFETCH(QString, command);
    QTemporaryDir dir;
    QTemporaryDir files;
    const QString sheetPath = files.filePath("sheet.qev");
    // The file exists beforehand, so Open has something to load, and Save has something to replace
    // and asks about it.
    QVERIFY(writeFile(sheetPath, fileOf(someSheet(10, 11))));
    Fixture f(dir.path());
    f.showAndSettle();
    f.answer(3);
    // Shows that there is a recovery file before the command runs; without this, the check for its
    // removal could pass on a file that never existed.
    QCOMPARE(f.ownFile(), f.expected());

    // One watcher serves the four commands. The same path answers both the open and the save
    // dialog, and a question that isn't about replacing a file gets Discard.
    ModalWatcher watcher([&](QWidget* modal) {
        if (test::isFileDialog(modal))
            test::chooseFile(modal, sheetPath);
        else if (modal->objectName() == "msgReplaceFile") // not the sheet's own file
            press(modal, QMessageBox::Yes);
        else
            press(modal, QMessageBox::Discard);
    });
    f.action(command)->trigger();
    // Lets outstanding work on the file finish, so that the checks see its final state.
    f.window->recovery()->flush();
    QVERIFY2(!QFile::exists(f.own()), qPrintable(watcher.names().join(", ")));
    QVERIFY(recoveryFiles(dir.path()).isEmpty());
    // Only Save may have written here. The answers clicked in the window must have replaced the
    // ten in the prepared sheet.
    if (command == "mniFileSave")
        QCOMPARE(readAll(sheetPath), f.expected());
}

// The strings in `how` must match those in answerOffer exactly: one that it doesn't know presses
// nothing and leaves the box open.
void RecoveryOfferTest::offersWhatAnEndedProgramLeft_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("Restore clicked") << "click cmdRestore"
                                     << "restore";
    QTest::newRow("Restore by Enter") << "Enter"
                                      << "restore";
    QTest::newRow("Restore by Alt+R") << "Alt+R"
                                      << "restore";
    QTest::newRow("Later clicked") << "click cmdLater"
                                   << "later";
    QTest::newRow("Later by Escape") << "Escape"
                                     << "later";
    QTest::newRow("Later by the close button") << "close button"
                                               << "later";
    QTest::newRow("a stray D discards nothing") << "D, then Escape"
                                                << "later";
    QTest::newRow("Discard clicked") << "click cmdDiscard"
                                     << "discard";
    QTest::newRow("Discard by Alt+D") << "Alt+D"
                                      << "discard";
}

void RecoveryOfferTest::offersWhatAnEndedProgramLeft() {
    QFETCH(QString, how);
    QFETCH(QString, outcome);
    QTemporaryDir dir;
    const AnswerSheet left = someSheet(23, 24);
    const QString leftPath = dir.filePath("recovery-5.qev");
    QVERIFY(writeFile(leftPath, fileOf(left)));

    Fixture f(dir.path());
    QString defaultButton;
    QString escapeButton;
    QPointer<TitleAtHide> shownAsItWent;
    QList<test::ModalWindow> came;
    {
        ModalWatcher watcher([&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                defaultButton = box->defaultButton() ? box->defaultButton()->objectName() : "";
                escapeButton = box->escapeButton() ? box->escapeButton()->objectName() : "";
            }
            shownAsItWent = new TitleAtHide(modal, f.window.get());
            answerOffer(modal, how);
        });
        f.showAndSettle();
        came = watcher.came();
    }
    QCOMPARE(came.size(), 1);
    QCOMPARE(came[0].name, QString("msgRecoverAnswers"));
    QCOMPARE(came[0].parent, f.window.get());
    QVERIFY2(came[0].text.contains("23 of 70"), qPrintable(came[0].text));
    QVERIFY2(came[0].text.contains("question 24"), qPrintable(came[0].text));
    QCOMPARE(defaultButton, QString("cmdRestore"));
    QCOMPARE(escapeButton, QString("cmdLater"));
    QCOMPARE(f.record.InputReady, FlagTrue);

    const bool restored = outcome == "restore";
    f.window->recovery()->flush();
    QCoreApplication::processEvents();
    if (restored) {
        QCOMPARE(f.record.CurrentQuestion, left.current);
        QVERIFY(f.record.Answers == left.answers);
        QCOMPARE(f.window->windowTitle(), QString("QEVA : Question #24 of 70"));
        // Already as the offer went: the keyboard comes back to the restored item.
        QVERIFY(shownAsItWent);
        QCOMPARE(shownAsItWent->title, QString("QEVA : Question #24 of 70"));
        // Kept by this program now: the left file has gone, once its copy was safe.
        QCOMPARE(f.ownFile(), fileOf(left));
        QCOMPARE(recoveryFiles(dir.path()), QStringList{QFileInfo(f.own()).fileName()});
    } else {
        QCOMPARE(f.record.CurrentQuestion, 1);
        QVERIFY(f.record.Answers == ItemTable<Int16>{});
        if (outcome == "later")
            QCOMPARE(readAll(leftPath), fileOf(left)); // for the next start
        else
            QVERIFY(recoveryFiles(dir.path()).isEmpty());
    }

    // Restored answers are still unsaved: Exit asks (and Cancel stays).
    QCOMPARE(f.exitCancelled(), restored ? QStringList{"msgUnsavedAnswers"} : QStringList{});
    f.window->hide();

    // Left for later: offered again at the next start.
    if (outcome == "later") {
        Fixture next(dir.path());
        ModalWatcher watcher([](QWidget* modal) { answerOffer(modal, "click cmdLater"); });
        next.showAndSettle();
        QCOMPARE(watcher.names(), QStringList{"msgRecoverAnswers"});
    }
}

// Only Restore keeps the start file from opening, since opening it would replace the answers just
// brought back.
void RecoveryOfferTest::offersBeforeTheStartFileOpens_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("restored");
    QTest::newRow("restored: the file waits") << "click cmdRestore" << true;
    QTest::newRow("later: the file opens") << "Escape" << false;
    QTest::newRow("discarded: the file opens") << "Alt+D" << false;
}

void RecoveryOfferTest::offersBeforeTheStartFileOpens() {
    QFETCH(QString, how);
    QFETCH(bool, restored);
    QTemporaryDir dir;
    QTemporaryDir files;
    const QString leftPath = dir.filePath("recovery-1.qev");
    QVERIFY(writeFile(leftPath, fileOf(someSheet(30, 31))));
    const QString startFile = files.filePath("named.qev");
    // The two sheets differ in length and item, 30 answered at 31 against 20 at 21, so the record
    // tells which of them was taken.
    QVERIFY(writeFile(startFile, fileOf(someSheet(20, 21))));

    Fixture f(dir.path());
    // Named before the window is shown, so the offer and the start file are both waiting at the
    // same start.
    f.window->openOnShow(startFile);
    ModalWatcher watcher([&](QWidget* modal) { answerOffer(modal, how); });
    f.showAndSettle();
    QCOMPARE(watcher.names(), QStringList{"msgRecoverAnswers"});
    // The offer names the waiting file, so the user can see what the choice means for it.
    QVERIFY2(watcher.texts()[0].contains(QDir::toNativeSeparators(startFile)),
             qPrintable(watcher.texts()[0]));

    const AnswerSheet shown = restored ? someSheet(30, 31) : someSheet(20, 21);
    QCOMPARE(f.record.CurrentQuestion, shown.current);
    QVERIFY(f.record.Answers == shown.answers);
    // The start file keeps its bytes in each row, whether it was opened or left waiting.
    QCOMPARE(readAll(startFile), fileOf(someSheet(20, 21)));
    // An opened file is saved as it is; restored answers are not.
    QCOMPARE(f.exitCancelled(), restored ? QStringList{"msgUnsavedAnswers"} : QStringList{});
    f.window->recovery()->flush(); // a restored file goes once its copy is synced
    // Only Later leaves the file in place: Restore removes it after copying, Discard without a
    // copy.
    QCOMPARE(QFile::exists(leftPath), how == "Escape");
}

// Two windows in one process stand for two running programs on the same folder. The file of one
// that still runs must not be offered to the other as left behind.
void RecoveryOfferTest::runningProgramsKeepTheirOwn() {
    QTemporaryDir dir;
    Fixture first(dir.path());
    first.showAndSettle();
    first.answer(4);

    ModalWatcher watcher([](QWidget* modal) { modal->close(); });
    Fixture second(dir.path());
    second.showAndSettle();
    QCOMPARE(watcher.names(), QStringList{});
    QVERIFY(second.own() != first.own());
    // Seven answers against four, so the two files differ and a mix-up would show. The first is
    // compared after the second has been answering, to show that it wasn't overwritten.
    second.answer(7);
    QCOMPARE(first.ownFile(), first.expected());
    QCOMPARE(second.ownFile(), second.expected());
    QCOMPARE(recoveryFiles(dir.path()).size(), 2);
}

// The first, second and last rows can't be read as a sheet. The third is well formed but holds no
// answer, and a current item alone isn't worth an offer.
void RecoveryOfferTest::unusableLeftFileGoesUnasked_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("not text") << QByteArray("\x89PNG\r\n\x1a\n", 8);
    QTest::newRow("cut short") << fileOf(someSheet(9, 10)).left(100);
    QTest::newRow("no answer in it") << fileOf(someSheet(0, 12));
    QTest::newRow("empty") << QByteArray();
}

void RecoveryOfferTest::unusableLeftFileGoesUnasked() {
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString leftPath = dir.filePath("recovery-2.qev");
    QVERIFY(writeFile(leftPath, bytes));
    ModalWatcher watcher([](QWidget* modal) { modal->close(); });
    Fixture f(dir.path());
    f.showAndSettle();
    QCOMPARE(watcher.names(), QStringList{});
    // The file is removed without a question, so it can't come up again at the next start.
    QVERIFY(!QFile::exists(leftPath));
    // Item 1, not the 12 that the row without answers has in its file: nothing was taken over from
    // it.
    QCOMPARE(f.record.CurrentQuestion, 1);
}

// `readOnly` chooses how writing fails, `later` whether it fails before the start or only after an
// answer has been kept.
void RecoveryOfferTest::unkeptAnswersAreToldOnce_data() {
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("later");
    QTest::newRow("full") << false << false;
    QTest::newRow("read-only") << true << false;
    QTest::newRow("full while answering") << false << true;
}

void RecoveryOfferTest::unkeptAnswersAreToldOnce() {
    QFETCH(bool, readOnly);
    QFETCH(bool, later);
    TmpfsMount mount;
    if (!mount.mounted())
        QSKIP("needs root and a tmpfs mount");
    const QString folder = mount.dir() + "/qeva";
    QVERIFY(QDir().mkpath(folder));
    // Left answers are offered all the same; left for later, they stay.
    QVERIFY(writeFile(folder + "/recovery-1.qev", fileOf(someSheet(8, 9))));
    // Has to come after the left file is written, since nothing more can be written to the folder
    // afterwards. The result says whether the mount could be changed.
    const auto spoil = [&] { return readOnly ? mount.remountReadOnly() : mount.fill(); };
    if (!later)
        QVERIFY(spoil());

    ModalWatcher watcher([](QWidget* modal) {
        if (modal->objectName() == "msgRecoverAnswers")
            answerOffer(modal, "Escape");
        else
            press(modal, QMessageBox::Ok);
    });
    // In the row where the folder fails later no offer is wanted, so the list of windows must
    // still be empty before the first answer.
    Fixture f(folder, /*offerLeft=*/!later);
    f.showAndSettle();
    QCOMPARE(watcher.names(), later ? QStringList{} : QStringList{"msgRecoverAnswers"});
    if (later) {
        f.answer(1);
        // Shows that keeping worked before the folder is spoiled, so the message that follows is
        // due to the change.
        QCOMPARE(f.ownFile(), f.expected());
        QVERIFY(spoil());
    }
    // Nothing is said before an answer would be kept; then once, over the window.
    QTest::qWait(20);
    QCOMPARE(watcher.names().count("msgAnswersNotKept"), 0);
    // With the one answer given before, 1 + 11 makes the same 12 as in the other rows, so the
    // checks below hold for all three.
    f.answer(later ? 11 : 12);
    QTRY_COMPARE(watcher.names().count("msgAnswersNotKept"), 1);
    // The last window, because in two of the rows the offer came before it.
    const test::ModalWindow told = watcher.came().last();
    QCOMPARE(told.parent, f.window.get());
    // These are the system's own words for the two errors, passed on in the message along with the
    // folder.
    QVERIFY2(told.text.contains(readOnly ? "Read-only file system" : "No space left on device"),
             qPrintable(told.text));
    QVERIFY(told.text.contains(folder));
    // The box must be gone before the next clicks, since a modal window would keep them from the
    // questionnaire.
    QTRY_VERIFY(!QApplication::activeModalWidget());

    // Answering goes on, and nothing more is said.
    QCOMPARE(f.record.CurrentQuestion, 13);
    QCOMPARE(answeredCount({f.record.CurrentQuestion, f.record.Answers}), 12);
    // Three more answers and a move each give a new state to keep. The short wait leaves time for
    // a second message, which must not come.
    f.answer(3);
    f.action("lblFirst")->trigger();
    QTest::qWait(20);
    QCOMPARE(watcher.names().count("msgAnswersNotKept"), 1);
    QCOMPARE(f.record.InputReady, FlagTrue);
    // The failed writes must not harm what was left earlier.
    QCOMPARE(readAll(folder + "/recovery-1.qev"), fileOf(someSheet(8, 9)));
}

void RecoveryOfferTest::savingIntoTheRecoveryFolderIsRefused_data() {
    QTest::addColumn<QString>("target"); // "own", or a name in the recovery folder, or a link
    QTest::newRow("its own recovery file") << "own";
    // No such file exists here, so the refusal can't depend on finding one to overwrite.
    QTest::newRow("another slot's file") << "recovery-7.qev";
    QTest::newRow("a link to its own file") << "link";
}

void RecoveryOfferTest::savingIntoTheRecoveryFolderIsRefused() {
    QFETCH(QString, target);
    QTemporaryDir dir;
    QTemporaryDir files;
    Fixture f(dir.path(), false);
    f.showAndSettle();
    f.answer(3);
    // Kept for comparison after the refused save, and again after Exit is cancelled.
    const QByteArray kept = f.ownFile();
    QCOMPARE(kept, f.expected());
    QString path = target == "own" ? f.own() : dir.filePath(target);
    if (target == "link") {
        path = files.filePath("mine.qev");
        // The link has an ordinary name in another folder, so only following it shows that a save
        // would land on the recovery file.
        QVERIFY(QFile::link(f.own(), path));
    }

    ModalWatcher watcher([&](QWidget* modal) {
        if (test::isFileDialog(modal))
            test::chooseFile(modal, path);
        else if (modal->objectName() == "msgReplaceFile") // an existing file: asked first
            press(modal, QMessageBox::Yes);
        else
            press(modal, QMessageBox::Ok);
    });
    f.action("mniFileSave")->trigger();
    QStringList names = watcher.names();
    // This question comes only where the chosen name already exists, which isn't so for
    // recovery-7.qev. Taking it out lets one list serve the three rows.
    names.removeAll("msgReplaceFile");
    QCOMPARE(names, QStringList({"GetFile", "msgSaveRefused"}));
    // The refusal names the path as it was chosen: for the link, the link itself and not the file
    // behind it.
    QVERIFY2(watcher.texts().constLast().contains(QDir::toNativeSeparators(path)),
             qPrintable(watcher.texts().constLast()));
    // Nothing was written, and nothing counts as saved: the answers are kept as before and
    // Exit asks.
    QCOMPARE(f.ownFile(), kept);
    QCOMPARE(recoveryFiles(dir.path()), QStringList{QFileInfo(f.own()).fileName()});
    QCOMPARE(f.exitCancelled(), QStringList{"msgUnsavedAnswers"});
    // Cancelling Exit leaves the kept file as it was, too.
    QCOMPARE(f.ownFile(), kept);
}

void RecoveryOfferTest::anOpenedRecoveryFileStaysUnsaved() {
    QTemporaryDir dir;
    const QString leftPath = dir.filePath("recovery-6.qev");
    QVERIFY(writeFile(leftPath, fileOf(someSheet(40, 41))));
    // No offer is made, so the left file is still there to be chosen through Open.
    Fixture f(dir.path(), false);
    f.showAndSettle();
    {
        // The fresh sheet has nothing to lose, so the file dialog is the only window to expect.
        ModalWatcher watcher([&](QWidget* modal) { test::chooseFile(modal, leftPath); });
        f.action("mniFileOpen")->trigger();
    }
    QCOMPARE(f.record.CurrentQuestion, 41);
    // Held by this program's own file too, since the left one goes at a Discard elsewhere.
    QCOMPARE(f.ownFile(), fileOf(someSheet(40, 41)));
    // An ordinary file counts as saved once opened. One from the recovery folder doesn't, so Exit
    // has to ask.
    QCOMPARE(f.exitCancelled(), QStringList{"msgUnsavedAnswers"});
}

QTEST_MAIN(RecoveryOfferTest)
#include "test_recovery_offer.moc"
