/*
 * Presses the tabulate button over a full answer sheet and checks both what the results window
 * shows and what the questionnaire looks like afterwards. A one-shot modal handler, set before the
 * click, copies the window's state into a plain record and closes it; the checks run once the
 * click has returned. Record, window and answers are built anew for each data row, and the
 * expected gauge values follow from how many second choices each scale received.
 */
#include <QtTest>

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "app/Startup.h"
#include "questionnaire/Question.h"
#include "results/EndScreen.h"
#include "results/Gauge.h"
#include "tests/support/ModalHelper.h"
#include "tests/support/QuestionnaireFixture.h"

using namespace qeva;

namespace {

// The order here fixes the order of Seen::values: two gauges for each scale, E/I, S/N, T/F, J/P,
// which the expected lists rely on.
const char* const Bars[] = {"guaEguage", "guaIguage", "guaSguage", "guaNguage",
                            "guaTguage", "guaFguage", "guaJguage", "guaPguage"};

// What the results window showed while it was open.
struct Seen {
    // The defaults are the failing values, so if no window comes up the checks on open, modal and
    // inputReady fail.
    bool open = false;
    bool inputReady = true;
    bool modal = false;
    QString type;
    QList<int> values;
    QImage bars; // the scale rows as drawn
};

// The questionnaire window over a complete answer sheet, on a given item.
struct Fixture : test::QuestionnaireFixture {
    // The base class has already built the window over the record, so the answers filled in here
    // show only after the redraw.
    Fixture(int current, Int16 (*answer)(int item)) : QuestionnaireFixture(current) {
        answerEach(answer);
        window->DrawQuestion();
        window->show();
    }

    // Presses the tabulate button and closes the results window the way `how` says.
    Seen tabulateAndClose(const QString& how) {
        Seen seen;
        // The handler must be set before the click, because the click does not return while the
        // results window is open; that also keeps the captured locals alive.
        test::whenModal(
            [&](QWidget* modal) {
                seen.open = modal->objectName() == "EndScreen" && modal->isVisible();
                seen.inputReady = isTrue(record.InputReady);
                seen.modal = modal->isModal();
                seen.type = test::child<QLabel>(modal, "lblQEVAType")->text();
                for (const char* name : Bars)
                    seen.values << test::child<Gauge>(modal, name)->value();
                // Only a strip 88 pixels high starting at y = 72 is taken, so that two openings
                // can be compared pixel by pixel.
                seen.bars = modal->grab(QRect(0, 72, modal->width(), 88)).toImage();
                if (how == "OK")
                    QTest::mouseClick(modal->findChild<QPushButton*>("cmdEXIT"), Qt::LeftButton);
                else if (how == "Escape")
                    QTest::keyClick(modal, Qt::Key_Escape);
                else
                    modal->close();
                // If the chosen way did not close the window, it is closed here; otherwise the
                // click below would never return.
                if (modal->isVisible())
                    test::closeModal();
            },
            window.get());
        QTest::mouseClick(tabulate(), Qt::LeftButton);
        return seen;
    }
};

Int16 allSecond(int) {
    return AnswerB;
}
// E/I 6 of 10, S/N 3 of 20, T/F 10 of 20, J/P 8 of 20.
Int16 mixed(int item) {
    // The cut-offs pick the counts: for T/F, items 4, 11, 18 and so on up to 67 make ten, exactly
    // half of 20.
    switch (ScaleOf(item)) {
    case Scale::EI:
        return item <= 36 ? AnswerB : AnswerA;
    case Scale::SN:
        return item <= 10 && item != 2 ? AnswerB : AnswerA;
    case Scale::TF:
        return item % 7 == 4 ? AnswerB : AnswerA;
    case Scale::JP:
        return item <= 28 ? AnswerB : AnswerA;
    }
    return AnswerA;
}

} // namespace

class TabulateTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }
    void cleanup() { test::closeModal(); }

    void showsResultsAndReturns_data();
    void showsResultsAndReturns();
    void tabulatingTwiceShowsTheSame();
};

// Items 1 and 70 are the two ends of the questionnaire, 23 lies inside it.
void TabulateTest::showsResultsAndReturns_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("current");
    QTest::newRow("OK") << "OK" << 23;
    QTest::newRow("close button") << "close" << 70;
    QTest::newRow("Escape") << "Escape" << 1;
}

void TabulateTest::showsResultsAndReturns() {
    QFETCH(QString, how);
    QFETCH(int, current);
    Fixture f(current, mixed);
    QVERIFY(f.tabulate()->isVisible());
    // Both old values differ from the expected ISXJ and 6, so a result left standing, or a score
    // added to the old one (16), is noticed.
    f.record.TypeCode = "INFP"; // from an earlier tabulation
    f.record.EIScore = 10;
    // A copy, to show that tabulating leaves the answers alone.
    const ItemTable<Int16> answers = f.record.Answers;

    const Seen seen = f.tabulateAndClose(how);
    QVERIFY(seen.open);
    QVERIFY(seen.modal);
    QVERIFY2(!seen.inputReady, "answers could be recorded while the results were open");
    QCOMPARE(seen.type, QString("ISXJ"));
    // The first gauge of a pair fills up to half the scale, the second beyond it: 6 of 10 gives
    // 100 and 20, 3 of 20 gives 30 and 0, an even 10 of 20 gives 100 and 0 with the letter X.
    QCOMPARE(seen.values, (QList<int>{100, 20, 30, 0, 100, 0, 80, 0}));

    // Back on the questionnaire, just where it was.
    QCOMPARE(QString::fromStdString(f.record.TypeCode), QString("ISXJ"));
    QCOMPARE((QList<int>{f.record.EIScore, f.record.SNScore, f.record.TFScore, f.record.JPScore}),
             (QList<int>{6, 3, 10, 8}));
    QCOMPARE(f.record.CurrentQuestion, current);
    QVERIFY(f.record.Answers == answers);
    QCOMPARE(f.window->windowTitle(), QString("QEVA : Question #%1 of 70").arg(current));
    QVERIFY(f.tabulate()->isVisible());
    QCOMPARE(f.record.InputReady, FlagTrue);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    // A closed results window may still exist as a child; it only has to be hidden.
    for (const EndScreen* closed : f.window->findChildren<EndScreen*>())
        QVERIFY(!closed->isVisible());
}

void TabulateTest::tabulatingTwiceShowsTheSame() {
    Fixture f(40, allSecond);
    const Seen first = f.tabulateAndClose("OK");
    const Seen second = f.tabulateAndClose("close");
    QVERIFY(first.open && second.open);
    QCOMPARE(first.type, QString("INFP"));
    QCOMPARE(first.values, (QList<int>{100, 100, 100, 100, 100, 100, 100, 100}));
    QCOMPARE(second.type, first.type);
    QCOMPARE(second.values, first.values);
    // Two null images compare equal, so the first must hold a picture.
    QVERIFY(!first.bars.isNull());
    QCOMPARE(second.bars, first.bars);
    // Still 10, not 20: the second tabulation does not add to the first.
    QCOMPARE(f.record.EIScore, 10);
    QCOMPARE(f.record.JPScore, 20);
    QCOMPARE(f.record.CurrentQuestion, 40);
}

QTEST_MAIN(TabulateTest)
#include "test_tabulate.moc"
