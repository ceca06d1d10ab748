// The keyboard on the questionnaire window: Ctrl shortcuts, Escape, Enter and Tab.
#include <QtTest>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include "app/Startup.h"
#include "tests/support/ModalHelper.h"
#include "tests/support/QuestionnaireFixture.h"

using namespace qeva;
using Fixture = test::QuestionnaireFixture;

// Sends key presses to a questionnaire window shown at a chosen item, then checks three things:
// which window or menu came up, where the focus went, and that the item and its recorded answer
// changed only where the key should change them. Each test builds its own fixture, so no item or
// answer carries over from one to the next. Tests that need particular answers write them into the
// record and call DrawQuestion before any key is sent. Where a modal window is expected, the
// handler that closes it is set up before the key press.
class ShortcutsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }
    // Runs after each test and each data row. A failed check returns early, so a modal window may
    // still be open and would get in the way of the next row.
    void cleanup() { test::closeModal(); }

    void shortcutsReachTheirCommands_data();
    void shortcutsReachTheirCommands();
    void otherCtrlLettersDoNothing();
    void escapeDoesNotClose();
    void f10OpensTheMenuBar();
    void enterPressesFocusedTabulate();
    void tabOrder_data();
    void tabOrder();
};

void ShortcutsTest::shortcutsReachTheirCommands_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("opens"); // class of the modal window it opens, or ""
    QTest::addColumn<int>("to");        // item afterwards
    QTest::newRow("Ctrl+O") << int(Qt::Key_O) << "QFileDialog" << 35;
    QTest::newRow("Ctrl+S") << int(Qt::Key_S) << "QFileDialog" << 35;
    QTest::newRow("Ctrl+J") << int(Qt::Key_J) << "QInputDialog" << 35;
    QTest::newRow("Ctrl+I") << int(Qt::Key_I) << "qeva::Instructions" << 35;
    // Started at item 35, the two moving keys open nothing and end one item back or on; the rows
    // above stay at 35.
    QTest::newRow("Ctrl+B") << int(Qt::Key_B) << "" << 34;
    QTest::newRow("Ctrl+F") << int(Qt::Key_F) << "" << 36;
}

void ShortcutsTest::shortcutsReachTheirCommands() {
    QFETCH(int, key);
    QFETCH(QString, opens);
    QFETCH(int, to);
    Fixture f(35);
    QVERIFY(f.showActive());
    QString opened;
    // Set up before the key goes out, since opened is compared straight after it with no wait. For
    // Ctrl+B and Ctrl+F no handler is set and opened stays empty, which matches their row.
    if (!opens.isEmpty())
        test::whenModal(
            [&](QWidget* w) {
                opened = QString::fromLatin1(w->metaObject()->className());
                w->close();
            },
            f.window.get());
    QTest::keyClick(f.window.get(), Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(opened, opens);
    QCOMPARE(f.record.CurrentQuestion, to);
    QVERIFY(f.window->isVisible());
}

void ShortcutsTest::otherCtrlLettersDoNothing() {
    Fixture f(35);
    QVERIFY(f.showActive());
    // A recorded answer on the item lets the loop notice a Ctrl letter that changes or clears it,
    // not just one that moves on.
    f.record.Answers[35] = AnswerB;
    f.window->DrawQuestion();
    // The letters left out of the loop; the other 19 are pressed one after another on the same
    // window.
    const QString used = "OSXBJFI";
    for (char c = 'A'; c <= 'Z'; ++c) {
        if (used.contains(QLatin1Char(c)))
            continue;
        // Qt numbers its letter keys in a row, so 'C' gives Key_A + 2, which is Key_C.
        QTest::keyClick(f.window.get(), Qt::Key(Qt::Key_A + (c - 'A')), Qt::ControlModifier);
        // The questionnaire window may itself be the active modal widget, so only a different one
        // counts as opened.
        QVERIFY2(!QApplication::activeModalWidget() ||
                     QApplication::activeModalWidget() == f.window.get(),
                 qPrintable(QString("Ctrl+%1 opened a window").arg(c)));
        QCOMPARE(f.record.CurrentQuestion, 35);
        QCOMPARE(f.record.Answers[35], AnswerB);
        QVERIFY(f.window->isVisible());
    }
}

void ShortcutsTest::escapeDoesNotClose() {
    Fixture f(2);
    QVERIFY(f.showActive());
    QTest::keyClick(f.window.get(), Qt::Key_Escape);
    QVERIFY(f.window->isVisible());
    QCOMPARE(f.record.CurrentQuestion, 2);
}

// F10 opens the first menu; Right and Left go along the bar, each menu opening with nothing
// active (a reader then names it); Escape goes back to the choice.
void ShortcutsTest::f10OpensTheMenuBar() {
    Fixture f(2);
    QVERIFY(f.showActive());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), QString("mnuFile"));
    QVERIFY(!menu->activeAction());
    QTest::keyClick(menu, Qt::Key_Right);
    QTRY_COMPARE(QApplication::activePopupWidget()->objectName(), QString("mnuNavigate"));
    QVERIFY(!static_cast<QMenu*>(QApplication::activePopupWidget())->activeAction());
    // Left from mnuNavigate reaches mnuFile, then wraps round to the far end of the bar: mnuHelp,
    // then mnuStuff.
    for (const char* name : {"mnuFile", "mnuHelp", "mnuStuff"}) {
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Left);
        QTRY_COMPARE(QApplication::activePopupWidget()->objectName(), QString(name));
    }
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Down);
    QCOMPARE(static_cast<QMenu*>(QApplication::activePopupWidget())->activeAction()->objectName(),
             QString("mnuStuffBells"));
    // The first Escape goes to the open menu, the second to whatever has the focus by then; after
    // both, no menu is left and the first choice has the focus again.
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QTRY_COMPARE(QApplication::focusWidget(), f.choiceA());
    QCOMPARE(f.record.CurrentQuestion, 2);
}

void ShortcutsTest::enterPressesFocusedTabulate() {
    Fixture f(4);
    f.answerAll(AnswerA);
    f.window->DrawQuestion();
    QVERIFY(f.showActive());
    f.tabulate()->setFocus();
    QString opened;
    test::whenModal(
        [&](QWidget* w) {
            opened = QString::fromLatin1(w->metaObject()->className());
            w->close();
        },
        f.window.get());
    QTest::keyClick(f.tabulate(), Qt::Key_Return);
    QCOMPARE(opened, QString("qeva::EndScreen"));
    // The type that 70 first choices add up to.
    QCOMPARE(f.record.TypeCode, std::string("ESTJ"));
    QCOMPARE(f.record.CurrentQuestion, 4);
}

void ShortcutsTest::tabOrder_data() {
    QTest::addColumn<bool>("allAnswered");
    QTest::addColumn<int>("answer");
    QTest::newRow("unanswered") << false << int(Unanswered);
    QTest::newRow("first chosen") << false << int(AnswerA);
    QTest::newRow("second chosen, tabulate shown") << true << int(AnswerB);
}

void ShortcutsTest::tabOrder() {
    // Focus goes optChoiceA, optChoiceB, then cmdTabulate while it is shown, whichever choice
    // holds the recorded answer.
    QFETCH(bool, allAnswered);
    QFETCH(int, answer);
    Fixture f(10);
    if (allAnswered)
        f.answerAll(AnswerA);
    // Has to follow answerAll, which would overwrite it: in the last row item 10 holds AnswerB
    // among AnswerA everywhere else.
    f.record.Answers[10] = Int16(answer);
    f.window->DrawQuestion();
    QVERIFY(f.showActive());
    f.choiceA()->setFocus();
    // Two Tabs from optChoiceA: with all answered they reach optChoiceB, then cmdTabulate;
    // otherwise the second wraps back to optChoiceA.
    QWidget* expected[] = {f.choiceB(), allAnswered ? static_cast<QWidget*>(f.tabulate())
                                                    : static_cast<QWidget*>(f.choiceA())};
    for (QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    // Passing over a choice with Tab must not pick it, so even an unanswered item stays
    // unanswered.
    QCOMPARE(f.record.Answers[10], Int16(answer));
    QCOMPARE(f.record.CurrentQuestion, 10);
}

QTEST_MAIN(ShortcutsTest)
#include "test_shortcuts.moc"
