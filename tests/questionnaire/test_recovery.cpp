#include <QtTest>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "core/AnswerFile.h"
#include "questionnaire/Recovery.h"
#include "tests/support/Files.h"
#include "tests/support/ModalHelper.h"
#include "tests/support/QuestionnaireFixture.h"
#include "tests/support/TmpfsMount.h"

using namespace qeva;
using qeva::test::bytesOf;
using qeva::test::readAll;
using qeva::test::TmpfsMount;
using qeva::test::writeFile;

namespace {

AnswerSheet someSheet(int answered, int current) {
    AnswerSheet sheet;
    sheet.current = Int16(current);
    for (int i = 1; i <= answered; ++i)
        sheet.answers[i] = Int16(i % 3 ? AnswerA : AnswerB);
    return sheet;
}

// Every recovery file in the folder, by name.
QStringList recoveryFiles(const QString& folder) {
    return QDir(folder).entryList({"recovery-*.qev"}, QDir::Files);
}

// Answers each modal window that opens while it lives by `answer`, remembering its name.
class ModalWatcher {
public:
    explicit ModalWatcher(std::function<void(QWidget*)> answer) : m_answer(std::move(answer)) {
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible() || modal == m_last)
                return;
            m_last = modal;
            names << modal->objectName();
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                texts << box->text();
            m_answer(modal);
        });
        m_timer.start(5);
    }
    QStringList names;
    QStringList texts;

private:
    std::function<void(QWidget*)> m_answer;
    QPointer<QWidget> m_last;
    QTimer m_timer;
};

void press(QWidget* modal, QMessageBox::StandardButton which) {
    if (auto* box = qobject_cast<QMessageBox*>(modal); box && box->button(which))
        box->button(which)->click();
    else
        modal->close();
}

// A questionnaire that keeps its answers in a folder of its own.
struct Fixture : test::QuestionnaireFixture {
    explicit Fixture(const QString& folder, bool offerLeft = true) {
        window->keepForRecovery(folder, offerLeft);
    }
    void answer(int count) {
        auto* a = child<QRadioButton>("optChoiceA");
        auto* b = child<QRadioButton>("optChoiceB");
        for (int i = 1; i <= count; ++i)
            QTest::mouseClick(i % 2 ? a : b, Qt::LeftButton);
    }
    QByteArray expected() const {
        return bytesOf(WriteAnswerFile(record.CurrentQuestion, record.Answers));
    }
    QString own() const { return window->recovery()->filePath(); }
    // Shows the window and lets the offer, if any, run its course.
    void showAndSettle() {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
};

} // namespace

class RecoveryTest : public QObject {
    Q_OBJECT
private slots:
    void keepsUnsavedAnswersWithTheItem();
    void removedWhenNothingIsLeftToLose_data();
    void removedWhenNothingIsLeftToLose();
    void offersWhatAnEndedProgramLeft_data();
    void offersWhatAnEndedProgramLeft();
    void runningProgramsKeepTheirOwn();
    void unusableLeftFileGoesUnasked_data();
    void unusableLeftFileGoesUnasked();
    void noOfferWhenAFileIsToOpen();
    void unwritableFolderCostsNothing_data();
    void unwritableFolderCostsNothing();
    void cleanup() { test::closeModal(); }
};

void RecoveryTest::keepsUnsavedAnswersWithTheItem() {
    QTemporaryDir dir;
    Fixture f(dir.path());
    f.showAndSettle();
    QVERIFY(f.window->recovery()->active());
    f.window->recovery()->flush();
    QVERIFY(recoveryFiles(dir.path()).isEmpty()); // a fresh sheet has nothing to lose

    f.answer(5);
    f.window->recovery()->flush();
    QCOMPARE(f.record.CurrentQuestion, 6);
    QCOMPARE(readAll(f.own()), f.expected());

    // Moving on changes the item kept with the answers.
    f.child<QAction>("lblLast")->trigger();
    f.window->recovery()->flush();
    QCOMPARE(readAll(f.own()).left(4), QByteArray("70\r\n"));
    QCOMPARE(readAll(f.own()), f.expected());
    QCOMPARE(recoveryFiles(dir.path()), QStringList{QFileInfo(f.own()).fileName()});
}

void RecoveryTest::removedWhenNothingIsLeftToLose_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("saved") << "mniFileSave";
    QTest::newRow("opened") << "mniFileOpen";
    QTest::newRow("new, discarding") << "mnuFileNew";
    QTest::newRow("exit, discarding") << "mniFileExit";
}

void RecoveryTest::removedWhenNothingIsLeftToLose() {
    QFETCH(QString, command);
    QTemporaryDir dir;
    QTemporaryDir files;
    const QString sheetPath = files.filePath("sheet.qev");
    QVERIFY(writeFile(sheetPath, bytesOf(WriteAnswerFile(someSheet(10, 11)))));
    Fixture f(dir.path());
    f.showAndSettle();
    f.answer(3);
    f.window->recovery()->flush();
    QVERIFY(QFile::exists(f.own()));

    ModalWatcher watcher([&](QWidget* modal) {
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            const QFileInfo chosen(sheetPath);
            dialog->setDirectory(chosen.absolutePath());
            if (auto* name = dialog->findChild<QLineEdit*>("fileNameEdit"))
                name->setText(chosen.fileName());
            // Queued: the question it asks comes to this watcher.
            QMetaObject::invokeMethod(dialog, &QDialog::accept, Qt::QueuedConnection);
        } else if (modal->objectName() == "msgReplaceFile") { // not the sheet's own file
            press(modal, QMessageBox::Yes);
        } else {
            press(modal, QMessageBox::Discard);
        }
    });
    f.child<QAction>(command.toLatin1().constData())->trigger();
    f.window->recovery()->flush();
    QVERIFY2(!QFile::exists(f.own()), qPrintable(watcher.names.join(", ")));
    QVERIFY(recoveryFiles(dir.path()).isEmpty());
    if (command == "mniFileSave")
        QCOMPARE(readAll(sheetPath), f.expected());
}

void RecoveryTest::offersWhatAnEndedProgramLeft_data() {
    QTest::addColumn<QString>("answer");
    QTest::newRow("restore") << "restore";
    QTest::newRow("restore by Enter") << "enter";
    QTest::newRow("discard") << "discard";
    QTest::newRow("discard by Escape") << "escape";
}

void RecoveryTest::offersWhatAnEndedProgramLeft() {
    QFETCH(QString, answer);
    QTemporaryDir dir;
    const AnswerSheet left = someSheet(23, 24);
    const QString leftPath = dir.filePath("recovery-5.qev");
    QVERIFY(writeFile(leftPath, bytesOf(WriteAnswerFile(left))));

    Fixture f(dir.path());
    QString defaultButton;
    QStringList texts;
    {
        ModalWatcher watcher([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box) {
                modal->close();
                return;
            }
            defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
            if (answer == "restore")
                box->findChild<QPushButton*>("cmdRestore")->click();
            else if (answer == "discard")
                box->findChild<QPushButton*>("cmdDiscard")->click();
            else
                QTest::keyClick(box, answer == "enter" ? Qt::Key_Return : Qt::Key_Escape);
        });
        f.window->show();
        QTRY_COMPARE(watcher.names, QStringList{"msgRecoverAnswers"});
        QTRY_VERIFY(!QApplication::activeModalWidget());
        texts = watcher.texts;
    }
    QVERIFY2(texts[0].contains("23 of 70"), qPrintable(texts[0]));
    QVERIFY2(texts[0].contains("question 24"), qPrintable(texts[0]));
    QCOMPARE(defaultButton, QString("&Restore"));
    QCOMPARE(f.record.InputReady, FlagTrue);

    const bool restored = answer == "restore" || answer == "enter";
    f.window->recovery()->flush();
    QVERIFY(!QFile::exists(leftPath)); // offered once, never again
    if (restored) {
        QCOMPARE(f.record.CurrentQuestion, left.current);
        QVERIFY(f.record.Answers == left.answers);
        QCOMPARE(f.window->windowTitle(), QString("QEVA : Question #24 of 70"));
        QCOMPARE(readAll(f.own()), bytesOf(WriteAnswerFile(left)));
    } else {
        QCOMPARE(f.record.CurrentQuestion, 1);
        QVERIFY(f.record.Answers == ItemTable<Int16>{});
        QVERIFY(recoveryFiles(dir.path()).isEmpty());
    }

    // Restored answers are still unsaved: Exit asks (and Cancel stays).
    ModalWatcher exitWatcher([](QWidget* modal) { press(modal, QMessageBox::Cancel); });
    f.child<QAction>("mniFileExit")->trigger();
    QCOMPARE(exitWatcher.names, restored ? QStringList{"msgUnsavedAnswers"} : QStringList{});
}

void RecoveryTest::runningProgramsKeepTheirOwn() {
    QTemporaryDir dir;
    Fixture first(dir.path());
    first.showAndSettle();
    first.answer(4);
    first.window->recovery()->flush();

    ModalWatcher watcher([](QWidget* modal) { modal->close(); });
    Fixture second(dir.path());
    second.showAndSettle();
    QTest::qWait(50); // a wrong offer would come within a turn of the event loop
    QCOMPARE(watcher.names, QStringList{});
    QVERIFY(second.own() != first.own());
    second.answer(7);
    second.window->recovery()->flush();
    QCOMPARE(readAll(first.own()), first.expected());
    QCOMPARE(readAll(second.own()), second.expected());
    QCOMPARE(recoveryFiles(dir.path()).size(), 2);
}

void RecoveryTest::unusableLeftFileGoesUnasked_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("not text") << QByteArray("\x89PNG\r\n\x1a\n", 8);
    QTest::newRow("cut short") << bytesOf(WriteAnswerFile(someSheet(9, 10))).left(100);
    QTest::newRow("item out of range")
        << QByteArray("99\r\n" + bytesOf(WriteAnswerFile(someSheet(9, 10))).mid(4));
    QTest::newRow("no answer in it") << bytesOf(WriteAnswerFile(someSheet(0, 12)));
    QTest::newRow("empty") << QByteArray();
}

void RecoveryTest::unusableLeftFileGoesUnasked() {
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString leftPath = dir.filePath("recovery-2.qev");
    QVERIFY(writeFile(leftPath, bytes));
    ModalWatcher watcher([](QWidget* modal) { modal->close(); });
    Fixture f(dir.path());
    f.showAndSettle();
    QTest::qWait(50);
    QCOMPARE(watcher.names, QStringList{});
    QVERIFY(!QFile::exists(leftPath));
    QCOMPARE(f.record.CurrentQuestion, 1);
}

void RecoveryTest::noOfferWhenAFileIsToOpen() {
    QTemporaryDir dir;
    const QString leftPath = dir.filePath("recovery-1.qev");
    const QByteArray left = bytesOf(WriteAnswerFile(someSheet(30, 31)));
    QVERIFY(writeFile(leftPath, left));
    ModalWatcher watcher([](QWidget* modal) { modal->close(); });
    {
        Fixture f(dir.path(), /*offerLeft=*/false);
        f.showAndSettle();
        QTest::qWait(50);
        QCOMPARE(watcher.names, QStringList{});
        QVERIFY(f.own() != leftPath);
        f.answer(2);
    }
    QCOMPARE(readAll(leftPath), left); // it waits for a later start
}

void RecoveryTest::unwritableFolderCostsNothing_data() {
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("later");
    QTest::newRow("full") << false << false;
    QTest::newRow("read-only") << true << false;
    QTest::newRow("full while answering") << false << true;
}

void RecoveryTest::unwritableFolderCostsNothing() {
    QFETCH(bool, readOnly);
    QFETCH(bool, later);
    TmpfsMount mount;
    if (!mount.mounted())
        QSKIP("needs root and a tmpfs mount");
    const QString folder = mount.dir() + "/qeva";
    QVERIFY(QDir().mkpath(folder));
    // A left file that cannot be removed is not offered at every start.
    QVERIFY(writeFile(folder + "/recovery-1.qev", bytesOf(WriteAnswerFile(someSheet(8, 9)))));
    const auto spoil = [&] { return readOnly ? mount.remountReadOnly() : mount.fill(); };
    if (!later)
        QVERIFY(spoil());

    ModalWatcher watcher([](QWidget* modal) { modal->close(); });
    Fixture f(folder, /*offerLeft=*/!later);
    f.showAndSettle();
    QTest::qWait(50);
    if (later) {
        f.answer(1);
        f.window->recovery()->flush();
        QVERIFY(spoil());
        f.answer(11);
    } else {
        f.answer(12);
    }
    f.window->recovery()->flush();
    QCOMPARE(f.record.CurrentQuestion, 13);
    QCOMPARE(answeredCount({f.record.CurrentQuestion, f.record.Answers}), 12);
    if (readOnly && !later)
        QVERIFY(!f.window->recovery()->active());
    QCOMPARE(watcher.names, QStringList{}); // no message box at all
    f.child<QAction>("lblFirst")->trigger();
    f.window->recovery()->flush();
    QCOMPARE(watcher.names, QStringList{});
    QCOMPARE(f.record.InputReady, FlagTrue);
}

QTEST_MAIN(RecoveryTest)
#include "test_recovery.moc"
