#include <QtTest>

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QPointer>
#include <QWidget>

#include "tests/support/ModalHelper.h"
#include "ui/desktop/KeyboardReturn.h"

using namespace qeva;

// Stands for a window system that, like X without a window manager, gives the keyboard to
// nobody when the window that had it goes away: the window beneath must ask for it.
class NobodyGetsTheKeyboard : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            // The window system's word, which besides Qt's private platform interface only this
            // call gives; Qt 6.5 deprecated it as programs are to ask with activateWindow().
            QT_WARNING_PUSH
            QT_WARNING_DISABLE_DEPRECATED
            QApplication::setActiveWindow(nullptr);
            QT_WARNING_POP
        }
        return false;
    }
};

class KeyboardReturnTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void ownerHasTheKeyboardAgain_data();
    void ownerHasTheKeyboardAgain();
    void nextModalWindowKeepsIt();
    void closedOverItsPopupStillGivesItBack();
};

void KeyboardReturnTest::initTestCase() {
    KeyboardReturn::install();
    KeyboardReturn::install(); // a second call adds no second watcher
    QCOMPARE(qApp->findChildren<KeyboardReturn*>().size(), 1);
}

void KeyboardReturnTest::ownerHasTheKeyboardAgain_data() {
    QTest::addColumn<bool>("fromChild"); // the dialog's parent is a control, not the window
    QTest::newRow("owner window") << false;
    QTest::newRow("control of the owner") << true;
}

void KeyboardReturnTest::ownerHasTheKeyboardAgain() {
    QFETCH(bool, fromChild);
    QWidget owner;
    auto* control = new QWidget(&owner);
    owner.resize(200, 100);
    owner.show();
    owner.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&owner));

    NobodyGetsTheKeyboard nobody;
    qApp->installEventFilter(&nobody);
    QDialog dialog(fromChild ? control : &owner);
    bool wasActive = false;
    test::whenModal([&](QWidget* w) {
        wasActive = QTest::qWaitForWindowActive(w);
        w->close();
    });
    dialog.exec();
    qApp->removeEventFilter(&nobody);
    QVERIFY(wasActive);
    QTRY_COMPARE(QApplication::activeWindow(), &owner);
}

void KeyboardReturnTest::nextModalWindowKeepsIt() {
    // A question that closes and a dialog that opens at once: the keyboard stays with the
    // dialog, not with the window beneath both.
    QWidget owner;
    owner.resize(200, 100);
    owner.show();
    QVERIFY(QTest::qWaitForWindowActive(&owner));
    QDialog first(&owner);
    QDialog second(&owner);
    test::whenModal([](QWidget* w) { w->close(); });
    first.exec();
    QPointer<QWidget> activeInSecond;
    test::whenModal([&](QWidget* w) {
        QVERIFY(QTest::qWaitForWindowActive(w));
        // Whatever the first one's close queued has run by now, inside this dialog's loop.
        QCoreApplication::processEvents();
        activeInSecond = QApplication::activeWindow();
        w->close();
    });
    second.exec();
    QCOMPARE(activeInSecond.data(), &second);
    QTRY_COMPARE(QApplication::activeWindow(), &owner);
}

void KeyboardReturnTest::closedOverItsPopupStillGivesItBack() {
    // A key that a pop-up of the dialog lets through closes the dialog with the pop-up still
    // open (a held key a screen reader's bridge hands on to a file dialog's completion list):
    // the window beneath gets the keyboard and its focus, and the pop-up is gone.
    QWidget owner;
    auto* control = new QWidget(&owner);
    control->setFocusPolicy(Qt::StrongFocus);
    owner.resize(200, 100);
    owner.show();
    owner.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&owner));
    control->setFocus();
    QDialog dialog(&owner);
    QMenu popup(&dialog);
    popup.addAction(QStringLiteral("first.qev"));
    test::whenModal([&](QWidget* w) {
        QVERIFY(QTest::qWaitForWindowActive(w));
        popup.popup(w->mapToGlobal(QPoint(0, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        static_cast<QDialog*>(w)->accept();
    });
    dialog.exec();
    QTRY_COMPARE(QApplication::activeWindow(), &owner);
    QCOMPARE(QApplication::focusWidget(), control);
    QVERIFY(!QApplication::activePopupWidget());
}

QTEST_MAIN(KeyboardReturnTest)
#include "test_keyboard_return.moc"
