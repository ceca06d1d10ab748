// Recording an answer: by any mouse button, by Space, by a screen reader's press, once per
// release and only while the window takes input.
#include <QtTest>

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

#include "app/Startup.h"
#include "tests/support/ModalHelper.h"
#include "tests/support/QuestionnaireFixture.h"

using namespace qeva;
using Fixture = test::QuestionnaireFixture;

// Lets a mouse button be stored in a QtTest data column and read back by QFETCH. It has to stand
// outside any namespace and before the first such use.
Q_DECLARE_METATYPE(Qt::MouseButton)

class AnsweringTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }

    void answerByAnyMouseButton_data();
    void answerByAnyMouseButton();
    void releaseWhileNotReadyRecordsNothing();
    void everyReleaseRecordsOnce();
    void doubleClickAnswersOnce_data();
    void doubleClickAnswersOnce();
    void answeringLastItemStaysThere();
    void replacingAnAnswerLeavesOthers();
    void lastAnswerShowsTabulate();
    void openQuestionsAreNamed_data();
    void openQuestionsAreNamed();
    void spaceRecordsAndAdvances();
    void arrowsMoveFocusOnly();
    void screenReaderPressesLikeAClick();
};

void AnsweringTest::answerByAnyMouseButton_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("second");
    // Only the first entry spells out std::pair, and the list takes its element type from it.
    // Three buttons on two choices give six rows.
    for (auto [button, name] : {std::pair{Qt::LeftButton, "left"},
                                {Qt::RightButton, "right"},
                                {Qt::MiddleButton, "middle"}}) {
        QTest::addRow("%s on first", name) << button << false;
        QTest::addRow("%s on second", name) << button << true;
    }
}

void AnsweringTest::answerByAnyMouseButton() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, second);
    Fixture f(12);
    QVERIFY(f.showActive());
    QRadioButton* choice = second ? f.choiceB() : f.choiceA();
    QTest::mouseClick(choice, button);
    QCOMPARE(f.record.Answers[12], second ? AnswerB : AnswerA);
    QCOMPARE(f.record.CurrentQuestion, 13);
    QCOMPARE(f.window->windowTitle(), QString("QEVA : Question #13 of 70"));
    // Item 13 has no answer yet, so the choice made for item 12 must not stay marked after the
    // window moves on.
    QCOMPARE(f.selected(), QString("none"));
    QCOMPARE(f.record.InputReady, FlagTrue);
    // Guards against an answer written to a neighbouring item, for example after the step to 13.
    for (int i = 1; i <= QuestionCount; ++i)
        if (i != 12)
            QCOMPARE(f.record.Answers[i], Unanswered);
}

void AnsweringTest::releaseWhileNotReadyRecordsNothing() {
    Fixture f(5);
    f.window->show();
    // Set by hand to the state the window is in while a command is busy. The release must then
    // record nothing, yet it redraws the question, which turns input on again.
    f.record.InputReady = FlagFalse;
    QTest::mouseRelease(f.choiceA(), Qt::LeftButton);
    QCOMPARE(f.record.Answers[5], Unanswered);
    QCOMPARE(f.record.CurrentQuestion, 5);
    QCOMPARE(f.selected(), QString("none"));
    QCOMPARE(f.record.InputReady, FlagTrue); // redrawn
}

void AnsweringTest::everyReleaseRecordsOnce() {
    Fixture f(20);
    f.window->show();
    // Two releases with no double click between them: the current item and the next are
    // answered.
    QTest::mousePress(f.choiceB(), Qt::LeftButton);
    QTest::mouseRelease(f.choiceB(), Qt::LeftButton);
    // Has no press of its own and still counts. The release before it moved the sheet from item 20
    // to 21, so this one answers 21 and leads to 22.
    QTest::mouseRelease(f.choiceB(), Qt::LeftButton);
    QCOMPARE(f.record.Answers[20], AnswerB);
    QCOMPARE(f.record.Answers[21], AnswerB);
    QCOMPARE(f.record.Answers[22], Unanswered);
    QCOMPARE(f.record.CurrentQuestion, 22);
}

// A double click comes from the window system as press, release, double click, release; a
// triple click adds a plain press and release. Their later releases answer nothing; on the
// other choice, or after the double-click time, a double click's release is an answer.
void AnsweringTest::doubleClickAnswersOnce_data() {
    QTest::addColumn<bool>("sameChoice");
    QTest::addColumn<bool>("inTime");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("clicks");   // after the first one
    QTest::addColumn<int>("answered"); // items answered from item 20 on
    QTest::newRow("same choice, left button") << true << true << Qt::LeftButton << 2 << 1;
    QTest::newRow("same choice, right button") << true << true << Qt::RightButton << 2 << 1;
    QTest::newRow("then the other choice") << false << true << Qt::LeftButton << 2 << 2;
    QTest::newRow("after the double-click time") << true << false << Qt::LeftButton << 2 << 2;
    QTest::newRow("a triple click") << true << true << Qt::LeftButton << 3 << 1;
    QTest::newRow("a run of four clicks") << true << true << Qt::LeftButton << 4 << 1;
    QTest::newRow("a triple click on the other choice")
        << false << true << Qt::LeftButton << 3 << 2;
    QTest::newRow("quick clicks on each choice in turn")
        << false << true << Qt::LeftButton << 0 << 3;
}

void AnsweringTest::doubleClickAnswersOnce() {
    QFETCH(bool, sameChoice);
    QFETCH(bool, inTime);
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, clicks);
    QFETCH(int, answered);
    const int interval = QApplication::doubleClickInterval();
    QApplication::setDoubleClickInterval(inTime ? 5000 : 1);
    Fixture f(20);
    QVERIFY(f.showActive());
    QTest::mouseClick(f.choiceB(), button);
    QCOMPARE(f.record.CurrentQuestion, 21);
    if (!inTime)
        QTest::qWait(20);
    QRadioButton* second = sameChoice ? f.choiceB() : f.choiceA();
    if (clicks == 0) { // single clicks: the other choice, then the first again
        QTest::mouseClick(second, button);
        QTest::mouseClick(f.choiceB(), button);
    } else {
        QTest::mouseDClick(second, button);
        QTest::mouseRelease(second, button);
    }
    for (int click = 3; click <= clicks; ++click)
        QTest::mouseClick(second, button);
    QCOMPARE(f.record.Answers[20], AnswerB);
    QCOMPARE(f.record.Answers[21], answered >= 2 ? (sameChoice ? AnswerB : AnswerA) : Unanswered);
    if (answered == 3)
        QCOMPARE(f.record.Answers[22], AnswerB);
    QCOMPARE(f.record.CurrentQuestion, 20 + answered);
    QCOMPARE(f.record.InputReady, FlagTrue);
    QVERIFY(!second->isDown());

    // A single click once the double-click time is over answers as ever.
    QApplication::setDoubleClickInterval(1);
    QTest::qWait(20);
    QTest::mouseClick(f.choiceA(), Qt::LeftButton);
    QApplication::setDoubleClickInterval(interval);
    QCOMPARE(f.record.Answers[20 + answered], AnswerA);
    QCOMPARE(f.record.CurrentQuestion, 21 + answered);
}

void AnsweringTest::answeringLastItemStaysThere() {
    Fixture f(70);
    f.window->show();
    // The questions before are open: the person stays.
    test::whenModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    QTest::mouseClick(f.choiceA(), Qt::LeftButton);
    QCOMPARE(f.record.Answers[70], AnswerA);
    QCOMPARE(f.record.CurrentQuestion, 70);
    QCOMPARE(f.selected(), QString("A"));
}

void AnsweringTest::replacingAnAnswerLeavesOthers() {
    Fixture f(30);
    f.window->show();
    // The items on either side are filled too, so that a change to the wrong one would show. Item
    // 31 gets B, which the window must display after the step.
    f.record.Answers[29] = AnswerA;
    f.record.Answers[30] = AnswerA;
    f.record.Answers[31] = AnswerB;
    // The record was changed behind the window's back, so it has to be redrawn before the choices
    // match.
    f.window->DrawQuestion();
    QCOMPARE(f.selected(), QString("A"));
    QTest::mouseClick(f.choiceB(), Qt::LeftButton);
    QCOMPARE(f.record.Answers[29], AnswerA);
    QCOMPARE(f.record.Answers[30], AnswerB);
    QCOMPARE(f.record.Answers[31], AnswerB);
    QCOMPARE(f.record.CurrentQuestion, 31);
    QCOMPARE(f.selected(), QString("B")); // item 31's own answer
}

void AnsweringTest::lastAnswerShowsTabulate() {
    Fixture f(40);
    f.window->show();
    f.answerAll(AnswerA);
    // Leaves exactly one gap, at the current item, so that a single click completes the sheet.
    f.record.Answers[40] = Unanswered;
    f.window->DrawQuestion();
    QVERIFY(!f.tabulate()->isVisible());
    QTest::mouseClick(f.choiceB(), Qt::LeftButton);
    // Completing the sheet still moves on to the next item; the tabulate button appears in
    // addition.
    QCOMPARE(f.record.CurrentQuestion, 41);
    QVERIFY(f.tabulate()->isVisible());
}

// Questions passed by with Forward One or Jump To: once none after the one answered is open,
// a message names those that are, read by a screen reader as any message, and its default
// (Enter) goes to the first of them.
void AnsweringTest::openQuestionsAreNamed_data() {
    QTest::addColumn<int>("at");           // the item answered
    QTest::addColumn<QList<int>>("open");  // before it
    QTest::addColumn<QList<int>>("later"); // open after it
    QTest::addColumn<QString>("reply");    // to the message, if one comes
    QTest::addColumn<QString>("named");
    QTest::addColumn<int>("then"); // the question shown afterwards
    QTest::newRow("the last, one open, gone to") << 70 << QList<int>{12} << QList<int>{} << "Enter"
                                                 << "#12" << 12;
    QTest::newRow("the last, three open, stayed")
        << 70 << QList<int>{5, 12, 40} << QList<int>{} << "Escape"
        << "#5, #12, #40" << 70;
    QTest::newRow("the last open but one, the last answered before")
        << 69 << QList<int>{3} << QList<int>{} << "Enter"
        << "#3" << 3;
    QTest::newRow("the last, runs open")
        << 70 << QList<int>{1, 2, 3, 4, 8, 9, 20, 21, 22} << QList<int>{} << "Escape"
        << "#1 to #4, #8, #9, #20 to #22" << 70;
    QTest::newRow("on the way: later ones open") << 30 << QList<int>{12} << QList<int>{50} << ""
                                                 << "" << 31;
    QTest::newRow("none open: results") << 70 << QList<int>{} << QList<int>{} << ""
                                        << "" << 70;
}

void AnsweringTest::openQuestionsAreNamed() {
    QFETCH(int, at);
    QFETCH(QList<int>, open);
    QFETCH(QList<int>, later);
    QFETCH(QString, reply);
    QFETCH(QString, named);
    QFETCH(int, then);
    Fixture f(at);
    QVERIFY(f.showActive());
    f.answerAll(AnswerA);
    f.record.Answers[at] = Unanswered;
    for (const int item : open + later)
        f.record.Answers[item] = Unanswered;
    f.window->DrawQuestion();
    QStringList came, texts;
    test::ModalWatcher person([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        came << w->objectName();
        if (!box) {
            w->close();
            return;
        }
        texts << box->text();
        QCOMPARE(box->icon(), QMessageBox::Information);
        QTest::keyClick(box, reply == "Enter" ? Qt::Key_Return : Qt::Key_Escape);
    });
    QTest::mouseClick(f.choiceB(), Qt::LeftButton);
    QCOMPARE(f.record.Answers[at], AnswerB);
    QCOMPARE(came, named.isEmpty() ? QStringList() : QStringList{"msgOpenQuestions"});
    if (!named.isEmpty())
        QVERIFY2(texts.constFirst().contains("Not answered yet: " + named + "."),
                 qPrintable(texts.constFirst()));
    QCOMPARE(f.record.CurrentQuestion, then);
    QCOMPARE(f.window->windowTitle(), QString("QEVA : Question #%1 of 70").arg(then));
    QCOMPARE(f.record.InputReady, FlagTrue);
    QCOMPARE(f.tabulate()->isVisible(), open.isEmpty() && later.isEmpty());
}

void AnsweringTest::spaceRecordsAndAdvances() {
    Fixture f(7);
    QVERIFY(f.showActive());
    f.choiceB()->setFocus();
    QTest::keyClick(f.choiceB(), Qt::Key_Space);
    QCOMPARE(f.record.Answers[7], AnswerB);
    QCOMPARE(f.record.CurrentQuestion, 8);
    // A held key repeats; only the first press records.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ", true);
    // Sent directly because keyClick makes fresh presses, while this event carries the auto-repeat
    // mark as its last argument. Item 8 is current by now and must stay open.
    QApplication::sendEvent(f.choiceB(), &repeat);
    QCOMPARE(f.record.Answers[8], Unanswered);
    QTest::keyClick(f.choiceB(), Qt::Key_Space);
    QCOMPARE(f.record.Answers[8], AnswerB);
    QCOMPARE(f.record.CurrentQuestion, 9);
}

void AnsweringTest::arrowsMoveFocusOnly() {
    Fixture f(3);
    QVERIFY(f.showActive());
    f.record.Answers[3] = AnswerA;
    f.window->DrawQuestion();
    f.choiceA()->setFocus();
    // With two choices, each arrow key has to land on the other one, whichever direction it
    // points.
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Right, Qt::Key_Left}) {
        QWidget* before = QApplication::focusWidget();
        QTest::keyClick(before, key);
        QVERIFY(QApplication::focusWidget() != before);
        QVERIFY(QApplication::focusWidget() == f.choiceA() ||
                QApplication::focusWidget() == f.choiceB());
        // Holds even while the focus is on B: moving the focus must neither mark a choice nor
        // record one, unlike the usual behaviour of radio buttons in a group.
        QCOMPARE(f.selected(), QString("A"));
        QCOMPARE(f.record.Answers[3], AnswerA);
        QCOMPARE(f.record.CurrentQuestion, 3);
    }
}

void AnsweringTest::screenReaderPressesLikeAClick() {
    // A screen reader's "press" on a choice records it like a release; on a picture button it
    // runs the button's command.
    Fixture f(15);
    f.window->show();
    const auto press = [](QWidget* w) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        QVERIFY(a && a->actionInterface());
        // Goes through the accessibility interface, so no mouse or key event is involved.
        a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    };
    // The press is answered at once and carried out from the event loop.
    press(f.choiceB());
    // Keeps the event loop running until the answer arrives; a plain QCOMPARE would look too
    // early.
    QTRY_COMPARE(f.record.Answers[15], AnswerB);
    QCOMPARE(f.record.CurrentQuestion, 16);
    press(f.child<QWidget>("imgPrev"));
    QTRY_COMPARE(f.record.CurrentQuestion, 15);
    QCOMPARE(f.selected(), QString("B"));
    // The state told to a screen reader has to follow the recorded answer, just like the mark on
    // the screen.
    QVERIFY(QAccessible::queryAccessibleInterface(f.choiceB())->state().checked);
    QVERIFY(!QAccessible::queryAccessibleInterface(f.choiceA())->state().checked);
}

// Supplies main() with the QApplication these widgets need; the .moc include below belongs to the
// Q_OBJECT class defined in this .cpp file.
QTEST_MAIN(AnsweringTest)
#include "test_answering.moc"
