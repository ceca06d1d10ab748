/*
 * Checks that an answer file named at start-up is opened once the window shows, that a bad file is
 * refused with a message, and that scoring a file's bytes agrees with the results window. The
 * opening tests write a sheet to a temporary folder, pass its path to openOnShow and then show the
 * window; the reading happens later, from the event loop, so they wait with the QTRY macros.
 * Messages answers any box meanwhile. The scoring test sends the same answers down both paths and
 * compares them gauge by gauge.
 */
#include <QtTest>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>

#include "core/AnswerFile.h"
#include "core/ScoreReport.h"
#include "core/Tally.h"
#include "results/EndScreen.h"
#include "results/Gauge.h"
#include "tests/support/ModalHelper.h"
#include "tests/support/QuestionnaireFixture.h"

using namespace qeva;

namespace {

// Opened without the Text flag, so line ends such as "\r\n" reach the disk unchanged. A short
// write counts as failure, and the file is closed by the time the caller goes on.
bool writeFile(const QString& path, const std::string& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size());
}

// Answers are indexed by item number, not by position in the list. Items not named keep the value
// a new AnswerSheet gives them.
AnswerSheet sheetAt(int current, std::initializer_list<std::pair<int, Int16>> answers) {
    AnswerSheet sheet;
    sheet.current = Int16(current);
    for (const auto& [item, code] : answers)
        sheet.answers[item] = code;
    return sheet;
}

// The message boxes that came up while it lived, each answered with OK.
class Messages {
public:
    // Polls every 5 ms, because a modal box runs its own event loop inside the call that opened it
    // and a timer still fires there. The timer is a member and the connection's context, so
    // polling stops when the object goes.
    Messages() {
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            // Everything is recorded before the click, which dismisses the box.
            names << box->objectName();
            texts << box->text();
            parents << box->parentWidget();
            if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                ok->click();
            else
                box->close();
        });
        m_timer.start(5);
    }
    QStringList names, texts;
    QList<QWidget*> parents;

private:
    QTimer m_timer;
};

} // namespace

class TestStartFile : public QObject {
    Q_OBJECT
private slots:
    void opensTheFileOnceShown() {
        QTemporaryDir dir;
        const QString path = dir.filePath("sheet.qev");
        // Item 12 is both the current question and answered with the second choice, so the checked
        // optChoiceB below shows that the answer reached the window.
        const AnswerSheet sheet = sheetAt(12, {{1, AnswerA}, {11, AnswerB}, {12, AnswerB}});
        QVERIFY(writeFile(path, WriteAnswerFile(sheet)));

        test::QuestionnaireFixture f;
        f.window->openOnShow(path);
        // Nothing is read before the window shows.
        QCOMPARE(f.record.CurrentQuestion, 1);
        Messages messages;
        f.window->show();
        QTRY_COMPARE(f.window->windowTitle(), QString("QEVA : Question #12 of 70"));
        QCOMPARE(f.record.Answers, sheet.answers);
        QVERIFY(isTrue(f.record.InputReady));
        QVERIFY(f.child<QAbstractButton>("optChoiceB")->isChecked());

        // What was opened counts as kept: closing asks nothing. Showing again reads nothing.
        f.window->close();
        QVERIFY(!f.window->isVisible());
        // The file now says item 30, so a second reading would show as a changed current question
        // instead of passing unnoticed.
        QVERIFY(writeFile(path, WriteAnswerFile(sheetAt(30, {}))));
        f.window->show();
        QCoreApplication::processEvents(); // where a queued open would run
        QCOMPARE(f.record.CurrentQuestion, 12);
        QCOMPARE(messages.names, QStringList());
    }

    // Empty bytes mean that no file is written at all, which makes the "missing" row. The reason
    // is only a fragment, looked for inside the longer message.
    void refusedFileLeavesTheFreshSheet_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << QByteArray() << "No such file or directory";
        QTest::newRow("letters on line 1") << QByteArray("Dear diary,\r\n") << "Line 1 reads as 0";
        QTest::newRow("short") << QByteArray("5\r\n1\r\n") << "Line 3 is missing";
    }
    void refusedFileLeavesTheFreshSheet() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath("sheet.qev");
        if (!bytes.isEmpty())
            QVERIFY(writeFile(path, bytes.toStdString()));

        test::QuestionnaireFixture f;
        // A copy taken before the file is tried, to show afterwards that the refusal changed no
        // answer.
        const ItemTable<Int16> fresh = f.record.Answers;
        f.window->openOnShow(path);
        Messages messages;
        f.window->show();
        // Once this holds, exactly one box has come up, so index 0 is valid in texts and parents,
        // which are filled in the same timer call.
        QTRY_COMPARE(messages.names, QStringList{"msgOpenRefused"});
        QVERIFY2(messages.texts[0].contains(reason), qPrintable(messages.texts[0]));
        QVERIFY(messages.texts[0].contains(path));
        QCOMPARE(messages.parents[0], f.window.get());
        QTRY_VERIFY(isTrue(f.record.InputReady));
        QCOMPARE(f.record.CurrentQuestion, 1);
        QCOMPARE(f.record.Answers, fresh);
        QCOMPARE(f.window->windowTitle(), QString("QEVA : Question #1 of 70"));
        f.window->close();
    }

    // --score reports what the results window shows and a screen reader hears.
    void scoresAgreeWithTheResultsWindow_data() {
        QTest::addColumn<int>("seed");
        for (int seed : {1, 2, 3, 4, 5, 6, 7, 8})
            QTest::newRow(qPrintable(QString::number(seed))) << seed;
    }
    void scoresAgreeWithTheResultsWindow() {
        QFETCH(int, seed);
        // Seeds 1 and 2 give every item that answer; the others answer at random, each scale
        // leaning its own way (a second choice 0, 1, 2 or 3 times in 4).
        SharedRecord record;
        record.CurrentQuestion = 1;
        LoadQuestions(record);
        // Unsigned arithmetic wraps at 32 bits, so a seed gives the same answers on every platform
        // and a failing row can be repeated.
        std::uint32_t state = std::uint32_t(seed);
        for (int i = 1; i <= QuestionCount; ++i) {
            state = state * 1664525u + 1013904223u;
            // The lean is fixed for a scale within one seed. With 0, no remainder is below it and
            // every answer is the first choice; with 3, the remainders 0, 1 and 2 give the second.
            // The shift takes the upper bits because the low bits of such a generator repeat
            // quickly.
            const unsigned lean = unsigned(seed + int(ScaleOf(i))) % 4;
            const bool second = seed == AnswerB || (seed > 2 && (state >> 16) % 4 < lean);
            record.Answers[i] = second ? AnswerB : AnswerA;
        }
        // The answers are turned into file bytes before Sweep is handed the record, so this score
        // rests on the sheet alone.
        const SheetScore score = ScoreAnswerBytes("f.qev", WriteAnswerFile(1, record.Answers));
        QVERIFY(score.scored());

        Sweep(record);
        EndScreen window(record);
        window.DispResults();
        // The order must follow score.shares, since the loop pairs the two by index.
        const char* bars[] = {"guaEguage", "guaIguage", "guaSguage", "guaNguage",
                              "guaTguage", "guaFguage", "guaJguage", "guaPguage"};
        for (std::size_t i = 0; i < 8; ++i) {
            const auto* gauge = window.findChild<Gauge*>(bars[i]);
            QVERIFY(gauge);
            QCOMPARE(gauge->accessibleName(), QString::fromStdString(score.shares[i].pole) + ' ' +
                                                  QString::number(score.shares[i].share));
            // The share marked on the gauge is checked apart from the accessible name, so that
            // what is seen and what is read aloud cannot drift apart.
            QCOMPARE(gauge->markedShare(), score.shares[i].share);
        }
        QCOMPARE(test::child<QLabel>(&window, "lblQEVAType")->text(),
                 QString::fromStdString(score.typeCode));
    }
};

QTEST_MAIN(TestStartFile)
#include "test_start_file.moc"
