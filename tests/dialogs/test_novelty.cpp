#include <QtTest>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>

#include "app/Startup.h"
#include "questionnaire/Question.h"
#include "tests/support/ModalHelper.h"
#include "tests/support/QuestionnaireFixture.h"

using namespace qeva;

namespace {

// The questionnaire window over a sheet: no item, some or all of them answered.
struct Questionnaire : test::QuestionnaireFixture {
    Questionnaire(int current, const QString& sheet) : QuestionnaireFixture(current) {
        answerEach([&sheet](int i) {
            const bool answered = sheet == "all" || (sheet == "some" && i % 3 != 0);
            return Int16(!answered ? Unanswered : i % 2 ? AnswerA : AnswerB);
        });
        window->DrawQuestion();
    }
    // Where a click on the first choice lands, in the window's own coordinates.
    QPoint onChoiceA() const {
        return choiceA()->mapTo(window.get(), QPoint(10, choiceA()->height() / 2));
    }
};

struct Novelty {
    const char* action;
    const char* window;
    const char* button;
};
constexpr Novelty Bells{"mnuStuffBells", "Bells", "cmdYeah"};
constexpr Novelty Whistles{"mnuStuffWhistles", "Whistles", "cmdWhatever"};

} // namespace

class NoveltyTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }
    void cleanup() { test::closeModal(); }

    void leavesTheSheetAlone_data();
    void leavesTheSheetAlone();
    void questionnaireTakesNoInputMeanwhile_data();
    void questionnaireTakesNoInputMeanwhile();
};

void NoveltyTest::leavesTheSheetAlone_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("closeBy"); // the button, a window-manager close, or Escape
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("sheet"); // which items carry an answer: none, some or all
    QTest::addColumn<int>("times");

    for (const Novelty& n : {Bells, Whistles}) {
        QTest::addRow("%s, empty sheet, once", n.window)
            << n.action << n.window << n.button << 1 << "none" << 1;
        QTest::addRow("%s, half a sheet, four times", n.window)
            << n.action << n.window << n.button << 37 << "some" << 4;
        QTest::addRow("%s, full sheet, three times", n.window)
            << n.action << n.window << n.button << 70 << "all" << 3;
        QTest::addRow("%s closed by the window manager", n.window)
            << n.action << n.window << "close" << 12 << "all" << 2;
        QTest::addRow("%s closed by Escape", n.window)
            << n.action << n.window << "escape" << 5 << "some" << 2;
    }
}

void NoveltyTest::leavesTheSheetAlone() {
    QFETCH(QString, action);
    QFETCH(QString, window);
    QFETCH(QString, closeBy);
    QFETCH(int, current);
    QFETCH(QString, sheet);
    QFETCH(int, times);

    Questionnaire q(current, sheet);
    const ItemTable<Int16> answers = q.record.Answers;
    const bool tabulate = sheet == "all";
    QCOMPARE(q.tabulateShown(), false); // not shown yet
    q.window->show();
    QCOMPARE(q.tabulateShown(), tabulate);

    for (int i = 0; i < times; ++i) {
        // Whatever InputReady was, the command leaves it alone until its window has closed.
        q.record.InputReady = FlagFalse;
        QString seen;
        Flag readyMeanwhile = FlagTrue;
        test::whenModal([&](QWidget* modal) {
            seen = modal->objectName();
            readyMeanwhile = q.record.InputReady;
            if (closeBy == "close")
                modal->close();
            else if (closeBy == "escape")
                QTest::keyClick(modal->focusWidget(), Qt::Key_Escape);
            else
                test::child<QPushButton>(modal, closeBy)->click();
        });
        q.action(action)->trigger();
        QCOMPARE(seen, window);
        QCOMPARE(readyMeanwhile, FlagFalse);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        for (const QDialog* closed : q.window->findChildren<QDialog*>(window))
            QVERIFY(!closed->isVisible());

        QCOMPARE(q.record.CurrentQuestion, Int16(current));
        QVERIFY(q.record.Answers == answers);
        QCOMPARE(q.tabulateShown(), tabulate);
        QCOMPARE(q.record.InputReady, FlagTrue); // redrawn
        QCOMPARE(q.window->windowTitle(), QString("QEVA : Question #%1 of 70").arg(current));
    }
}

void NoveltyTest::questionnaireTakesNoInputMeanwhile_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    for (const Novelty& n : {Bells, Whistles})
        QTest::newRow(n.window) << n.action << n.window << n.button;
}

void NoveltyTest::questionnaireTakesNoInputMeanwhile() {
    QFETCH(QString, action);
    QFETCH(QString, window);
    QFETCH(QString, button);

    // Input goes through the window system, as the user's does, so that modality applies to
    // it: a widget-level QTest event would reach the blocked window all the same.
    Questionnaire q(5, "none");
    QVERIFY(q.showActive());
    QWindow* handle = q.window->windowHandle();
    QVERIFY(handle);

    QString modalName;
    bool modal = false;
    Int16 answerMeanwhile = -1;
    Int16 currentMeanwhile = -1;
    Flag readyMeanwhile = FlagFalse;
    test::whenModal([&](QWidget* novelty) {
        modalName = novelty->objectName();
        modal = novelty->isModal() && QApplication::activeModalWidget() == novelty;
        readyMeanwhile = q.record.InputReady;
        // A click on a choice, and the questionnaire's shortcuts, sent both to the questionnaire
        // and to the window that has the keyboard.
        QTest::mouseClick(handle, Qt::LeftButton, {}, q.onChoiceA());
        QTest::mouseClick(handle, Qt::RightButton, {}, q.onChoiceA());
        for (QWindow* target : {handle, QGuiApplication::focusWindow()}) {
            if (!target)
                continue;
            QTest::keyClick(target, Qt::Key_F, Qt::ControlModifier);
            QTest::keyClick(target, Qt::Key_B, Qt::ControlModifier);
            QTest::keyClick(target, Qt::Key_X, Qt::ControlModifier);
        }
        answerMeanwhile = q.record.Answers[5];
        currentMeanwhile = q.record.CurrentQuestion;
        test::child<QPushButton>(novelty, button)->click();
    });
    q.action(action)->trigger();

    QCOMPARE(modalName, window);
    QVERIFY(modal);
    QCOMPARE(readyMeanwhile, FlagTrue); // so only the modality can have kept the click out
    QCOMPARE(answerMeanwhile, Unanswered);
    QCOMPARE(currentMeanwhile, Int16(5));
    QVERIFY(q.window->isVisible()); // Ctrl+X did not end the questionnaire

    // The same input once the window has closed does reach the questionnaire (here, with no
    // window manager, the questionnaire is made active again by hand).
    QVERIFY(q.showActive());
    QTest::mouseClick(handle, Qt::LeftButton, {}, q.onChoiceA());
    QCOMPARE(q.record.Answers[5], AnswerA);
    QCOMPARE(q.record.CurrentQuestion, Int16(6));
    QTest::keyClick(handle, Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(q.record.CurrentQuestion, Int16(7));
}

QTEST_MAIN(NoveltyTest)
#include "test_novelty.moc"
