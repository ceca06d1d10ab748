#include <QAction>
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "ui/desktop/KeysInOrder.h"

using namespace qeva;

namespace {

// A window with one command on Ctrl+B and a button to hold the keyboard.
struct Window {
    QDialog window;
    QPushButton* button = new QPushButton(QStringLiteral("Choice"), &window);
    QAction* back = new QAction(QStringLiteral("Back"), &window);

    Window() {
        back->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
        window.addAction(back);
        window.show();
        button->setFocus();
    }
};

// Takes every key, as a text field does, and counts the B.
class KeyTaker : public QWidget {
public:
    using QWidget::QWidget;
    int keys = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        keys += event->key() == Qt::Key_B;
        event->accept();
    }
};

} // namespace

class KeysInOrderTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { KeysInOrder::install(); }
    void commandKeyRunsOnce();
    void commandTypedBehindAHeldKeyRunsWhereTheKeyboardIs();
    void widgetThatWantsTheKeyKeepsIt();
};

void KeysInOrderTest::commandKeyRunsOnce() {
    Window w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    QSignalSpy ran(w.back, &QAction::triggered);
    QTest::keyClick(w.button, Qt::Key_B, Qt::ControlModifier);
    QCOMPARE(ran.size(), 1);
    QCOMPARE(
        commandOfKey(
            &w.window,
            std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_B, Qt::ControlModifier).get()),
        w.back);
}

void KeysInOrderTest::commandTypedBehindAHeldKeyRunsWhereTheKeyboardIs() {
    // A screen reader held the Escape that closes a box, and the Ctrl+B typed after it went to
    // the box too; both come to the program once the box has closed.
    Window w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    QSignalSpy ran(w.back, &QAction::triggered);
    QDialog box(&w.window);
    auto* ok = new QPushButton(QStringLiteral("OK"), &box);
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    ok->setFocus();
    QCoreApplication::postEvent(ok, new QKeyEvent(QEvent::KeyPress, Qt::Key_B, Qt::ControlModifier,
                                                  QStringLiteral("\x02")));
    QCoreApplication::postEvent(ok, new QKeyEvent(QEvent::KeyRelease, Qt::Key_B,
                                                  Qt::ControlModifier, QStringLiteral("\x02")));
    box.hide();
    w.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(ran.size(), 1);
}

void KeysInOrderTest::widgetThatWantsTheKeyKeepsIt() {
    Window w;
    auto* taker = new KeyTaker(&w.window);
    taker->setFocusPolicy(Qt::StrongFocus);
    taker->show();
    taker->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    QSignalSpy ran(w.back, &QAction::triggered);
    QTest::keyClick(taker, Qt::Key_B, Qt::ControlModifier);
    QCOMPARE(taker->keys, 1);
    QCOMPARE(ran.size(), 0);
}

QTEST_MAIN(KeysInOrderTest)
#include "test_keys_in_order.moc"
