#include <QtTest>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include "tests/support/ModalHelper.h"
#include "ui/ModalReturn.h"

using namespace qeva;

// Counts the times a window is shown: each time it is shown anew.
class ShowCounter : public QObject {
public:
    explicit ShowCounter(QWidget* window) { window->installEventFilter(this); }
    int shown = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show && !event->spontaneous())
            ++shown;
        return false;
    }
};

class ModalReturnTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void dialogGoesOnRunning();
    void minimisedModalWindow_data();
    void minimisedModalWindow();
    void blockedWindowGetsTheKeyboard_data();
    void blockedWindowGetsTheKeyboard();
    void maximisedWindow_data();
    void maximisedWindow();
};

void ModalReturnTest::initTestCase() {
    ModalReturn::install(); // offscreen: not Wayland, nothing is watched
    QVERIFY(qApp->findChildren<ModalReturn*>().isEmpty());
    ModalReturn::installAnywhere();
    ModalReturn::installAnywhere(); // a second call adds no second watcher
    QCOMPARE(qApp->findChildren<ModalReturn*>().size(), 1);
}

void ModalReturnTest::dialogGoesOnRunning() {
    // Shown anew, a dialog in exec() is the same dialog: still modal, its loop still running,
    // the keyboard on the control that had it, and its answer the one given afterwards.
    QWidget owner;
    owner.resize(200, 100);
    owner.show();
    QVERIFY(QTest::qWaitForWindowActive(&owner));
    QDialog dialog(&owner);
    auto* field = new QLineEdit(&dialog);
    new QPushButton(QStringLiteral("other"), &dialog);
    dialog.resize(120, 80);
    ShowCounter counter(&dialog);
    bool stillUp = false;
    QPointer<QWidget> focusAfter;
    test::whenModal([&](QWidget* w) {
        field->setFocus();
        field->setText(QStringLiteral("typed"));
        ModalReturn::showAnew(w);
        QCoreApplication::processEvents();
        stillUp = w->isVisible() && QApplication::activeModalWidget() == w;
        focusAfter = w->focusWidget();
        static_cast<QDialog*>(w)->accept();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(stillUp);
    QCOMPARE(counter.shown, 2);
    QCOMPARE(focusAfter.data(), field);
    QCOMPARE(field->text(), QStringLiteral("typed"));
}

void ModalReturnTest::minimisedModalWindow_data() {
    QTest::addColumn<bool>("ownerShown");
    QTest::addColumn<bool>("comesBack");
    QTest::newRow("over a window it blocks") << true << true;
    QTest::newRow("alone on the screen") << false << false;
}

void ModalReturnTest::minimisedModalWindow() {
    QFETCH(bool, ownerShown);
    QFETCH(bool, comesBack);
    QWidget owner;
    owner.resize(200, 100);
    if (ownerShown) {
        owner.show();
        QVERIFY(QTest::qWaitForWindowActive(&owner));
    }
    QDialog dialog(&owner);
    dialog.resize(120, 80);
    ShowCounter counter(&dialog);
    Qt::WindowStates after;
    test::whenModal([&](QWidget* w) {
        w->setWindowState(Qt::WindowMinimized); // as the minimise button of Qt's title bar does
        QTest::qWait(50);
        after = w->windowState();
        w->close();
    });
    dialog.exec();
    QCOMPARE(bool(after & Qt::WindowMinimized), !comesBack);
    // (The platform's own report of the minimised state may show it once more.)
    QCOMPARE(counter.shown > 1, comesBack);
}

void ModalReturnTest::blockedWindowGetsTheKeyboard_data() {
    QTest::addColumn<bool>("popup");
    QTest::newRow("the window beneath") << false;
    QTest::newRow("a pop-up of the dialog") << true;
}

void ModalReturnTest::blockedWindowGetsTheKeyboard() {
    QFETCH(bool, popup);
    QWidget owner;
    owner.resize(200, 100);
    owner.show();
    QVERIFY(QTest::qWaitForWindowActive(&owner));
    QDialog dialog(&owner);
    dialog.resize(120, 80);
    ShowCounter counter(&dialog);
    bool dialogActiveAgain = false;
    test::whenModal([&](QWidget* w) {
        QVERIFY(QTest::qWaitForWindowActive(w));
        if (popup) {
            QMenu menu(w);
            menu.addAction(QStringLiteral("item"));
            menu.popup(w->mapToGlobal(QPoint(10, 10)));
            QVERIFY(QTest::qWaitForWindowExposed(&menu));
            menu.windowHandle()->requestActivate();
            QTest::qWait(50);
            menu.close();
        } else {
            // The compositor gives the keyboard to the blocked window beneath, as it does when
            // it has minimised the dialog.
            owner.windowHandle()->requestActivate();
            QTRY_COMPARE(counter.shown, 2);
            dialogActiveAgain = QTest::qWaitForWindowActive(w);
        }
        w->close();
    });
    dialog.exec();
    QCOMPARE(counter.shown, popup ? 1 : 2);
    QCOMPARE(dialogActiveAgain, !popup);
}

void ModalReturnTest::maximisedWindow_data() {
    QTest::addColumn<bool>("fixedSize");
    QTest::newRow("fixed size") << true;
    QTest::newRow("resizable") << false;
}

void ModalReturnTest::maximisedWindow() {
    QFETCH(bool, fixedSize);
    QWidget window;
    if (fixedSize)
        window.setFixedSize(150, 90);
    else
        window.resize(150, 90);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ShowCounter counter(&window);
    window.setWindowState(Qt::WindowMaximized); // the maximise button of Qt's title bar
    QTest::qWait(50);
    QCOMPARE(bool(window.windowState() & Qt::WindowMaximized), !fixedSize);
    QCOMPARE(counter.shown > 0, fixedSize);
    if (fixedSize)
        QCOMPARE(window.size(), QSize(150, 90));
}

QTEST_MAIN(ModalReturnTest)
#include "test_modal_return.moc"
