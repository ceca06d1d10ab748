// Jump To: what the input box offers and which entries move to which item.
#include <QtTest>

#include <QInputDialog>

#include "app/Startup.h"
#include "tests/support/ModalHelper.h"
#include "tests/support/QuestionnaireFixture.h"

using namespace qeva;
using Fixture = test::QuestionnaireFixture;

// Opens Jump To with Ctrl+J at item 33, answers the input box, and checks where the window ends
// up. Each data row gives the entry and the item expected afterwards; 33 means that the
// questionnaire stayed where it was. The handler runs while the box is open and copies its texts
// and sizes into locals, which the test compares after the key press returns. InputReady must be
// down while the box is open and up again afterwards.
class JumpTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }
    void cleanup() { test::closeModal(); }

    void jump_data();
    void jump();
};

void JumpTest::jump_data() {
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("to");
    QTest::newRow("cancel") << true << "" << 33;
    QTest::newRow("empty") << false << "" << 33;
    QTest::newRow("unchanged initial text") << false << "33" << 33;
    QTest::newRow("0") << false << "0" << 33;
    QTest::newRow("-3") << false << "-3" << 33;
    QTest::newRow("71") << false << "71" << 33;
    QTest::newRow("letters") << false << "abc" << 33;
    QTest::newRow("blanks around") << false << " 12 " << 12;
    // The range applies to the rounded number: 70.5 goes to the even 70 and is accepted, while
    // 70.7 becomes 71 and moves nowhere.
    QTest::newRow("70.5 to even") << false << "70.5" << 70;
    QTest::newRow("2.5 to even") << false << "2.5" << 2;
    QTest::newRow("3.5 to even") << false << "3.5" << 4;
    QTest::newRow("0.3 rounds to 0") << false << "0.3" << 33;
    QTest::newRow("70.7 rounds to 71") << false << "70.7" << 33;
    QTest::newRow("leading number") << false << "12abc" << 12;
    // Blanks are skipped even between digits, so this reads as 12 and not as 1.
    QTest::newRow("blank inside") << false << "1 2" << 12;
    QTest::newRow("first") << false << "1" << 1;
    QTest::newRow("last") << false << "70" << 70;
}

void JumpTest::jump() {
    QFETCH(bool, cancel);
    QFETCH(QString, entry);
    QFETCH(int, to);
    Fixture f(33);
    QVERIFY(f.showActive());
    QString title, prompt, initial;
    QSize smallest, largest;
    // The handler has to be set before the key press, which does not return until the box is
    // closed.
    test::whenModal([&](QWidget* w) {
        auto* box = qobject_cast<QInputDialog*>(w);
        // Some other modal window is closed, so the test fails on the empty title instead of
        // hanging.
        if (!box) {
            w->close();
            return;
        }
        QCOMPARE(f.record.InputReady, FlagFalse);
        smallest = box->minimumSize();
        largest = box->maximumSize();
        title = box->windowTitle();
        prompt = box->labelText();
        initial = box->textValue();
        box->setTextValue(entry);
        cancel ? box->reject() : box->accept();
    });
    QTest::keyClick(f.window.get(), Qt::Key_J, Qt::ControlModifier);
    QCOMPARE(title, QString("Jump To"));
    QCOMPARE(prompt, QString("Please enter desired question number :"));
    QCOMPARE(initial, QString("33"));
    // A fixed size, which no desktop maximises.
    QVERIFY(!smallest.isEmpty());
    QCOMPARE(largest, smallest);
    QCOMPARE(f.record.CurrentQuestion, to);
    QCOMPARE(f.window->windowTitle(), QString("QEVA : Question #%1 of 70").arg(to));
    QCOMPARE(f.record.InputReady, FlagTrue);
}

QTEST_MAIN(JumpTest)
#include "test_jump.moc"
