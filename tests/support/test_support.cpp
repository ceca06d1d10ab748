// The window tests' support library: what the other tests rely on it for.
#include <QtTest>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "tests/support/Child.h"
#include "tests/support/DarkTheme.h"
#include "tests/support/ModalHelper.h"

using namespace qeva;

namespace {

// A modal window that the test opens by hand and a watcher closes.
struct Window : QDialog {
    explicit Window(const QString& name, QWidget* parent = nullptr) : QDialog(parent) {
        setObjectName(name);
    }
};

} // namespace

class SupportTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { test::closeModal(); }

    void missingChildFailsOnlyTheTest();
    void windowShownTwiceInARowComesTwice();
    void windowBackOnTopComesAgain();
    void newestWatcherThatTakesItGetsIt();
    void watcherGoneActsNoMore();
    void darkThemeEndsWithItsScope();
};

void SupportTest::missingChildFailsOnlyTheTest() {
    QWidget parent;
    parent.setObjectName("parent");
    auto* label = new QLabel(&parent);
    label->setObjectName("here");
    QCOMPARE(test::child<QLabel>(&parent, "here"), label);
    // A missing control fails the test where it is looked up and hands back a blank one, so
    // that the run goes on.
    QEXPECT_FAIL("", "no control of that name", Continue);
    QLabel* missing = test::child<QLabel>(&parent, "gone");
    QVERIFY(missing);
    QVERIFY(missing != label);
    QVERIFY(missing->text().isEmpty());
    QEXPECT_FAIL("", "a control of another class", Continue);
    QVERIFY(test::child<QPushButton>(&parent, "here"));
}

void SupportTest::windowShownTwiceInARowComesTwice() {
    // One window opened twice with nothing in between, as a kept file dialog is.
    Window window("kept");
    const test::ModalWatcher watcher([](QWidget* w) { w->close(); });
    window.exec();
    window.exec();
    QCOMPARE(watcher.names(), (QStringList{"kept", "kept"}));
}

void SupportTest::windowBackOnTopComesAgain() {
    // A window comes up again when the one opened over it closes.
    Window below("below");
    int visits = 0;
    const test::ModalWatcher watcher([&](QWidget* w) {
        if (w == &below && ++visits == 1) {
            Window above("above", &below);
            above.exec();
        } else {
            w->close();
        }
    });
    below.exec();
    QCOMPARE(watcher.names(), (QStringList{"below", "above", "below"}));
    QCOMPARE(watcher.came().at(1).parent, &below);
}

void SupportTest::newestWatcherThatTakesItGetsIt() {
    const test::ModalWatcher older([](QWidget* w) { w->close(); });
    const test::ModalWatcher boxes(test::discardOrOk, test::isMessageBox);
    QMessageBox box(QMessageBox::Question, "Asked", "Go on?",
                    QMessageBox::Ok | QMessageBox::Cancel);
    box.setObjectName("box");
    QCOMPARE(box.exec(), int(QMessageBox::Ok));
    Window plain("plain");
    plain.exec();
    QCOMPARE(boxes.names(), QStringList{"box"});
    QCOMPARE(boxes.texts(), QStringList{"Go on?"});
    QCOMPARE(older.names(), QStringList{"plain"});
}

void SupportTest::watcherGoneActsNoMore() {
    Window window("late");
    int acts = 0;
    {
        const test::ModalWatcher watcher([&](QWidget*) { ++acts; });
    }
    test::whenModal([](QWidget* w) { w->close(); });
    window.exec(); // closed by the one-shot, not by the watcher that has gone
    QCOMPARE(acts, 0);
    QVERIFY(!window.isVisible());
}

void SupportTest::darkThemeEndsWithItsScope() {
    const QColor before = QApplication::palette().color(QPalette::Window);
    {
        const test::DarkTheme theme;
        QVERIFY(QApplication::palette().color(QPalette::Window).lightness() < 60);
        QVERIFY(QApplication::palette().color(QPalette::WindowText).lightness() > 200);
    }
    QCOMPARE(QApplication::palette().color(QPalette::Window), before);
}

QTEST_MAIN(SupportTest)
#include "test_support.moc"
