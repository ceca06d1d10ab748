// Reaching the five windows' controls: focus and tab order, the keys that close a window,
// and the names a screen reader speaks.
#include <QtTest>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "app/Startup.h"
#include "tests/dialogs/DialogWindow.h"

using namespace qeva;
using namespace qeva::test;

// Each test opens a fresh window for its row, so focus and the record's state do not carry over
// from one row to the next.
class DialogAccessTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }

    void focusAndTabOrder_data();
    void focusAndTabOrder();
    void keyboard_data();
    void keyboard();
    void accessibleNames_data();
    void accessibleNames();
};

void DialogAccessTest::focusAndTabOrder_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("chain"); // from the control that has the focus on opening

    // This is the only chain with more than one control; in the other windows Tab has to leave the
    // focus where it is.
    QTest::newRow("Disclaimer") << "Disclaimer" << QStringList{"cmdOK", "cmdCancel", "cmdAbout"};
    QTest::newRow("About") << "About" << QStringList{"cmdOK"};
    QTest::newRow("Instructions") << "Instructions" << QStringList{"cmdOK"};
    QTest::newRow("Bells") << "Bells" << QStringList{"cmdYeah"};
    QTest::newRow("Whistles") << "Whistles" << QStringList{"cmdWhatever"};
}

void DialogAccessTest::focusAndTabOrder() {
    QFETCH(QString, window);
    QFETCH(QStringList, chain);

    DialogWindow w(window);
    QDialog* d = w.dialog.get();
    d->show();
    d->activateWindow();
    // Until the window is active there may be no focus widget at all, and the next line would
    // dereference null.
    QVERIFY(QTest::qWaitForWindowActive(d));
    QCOMPARE(QApplication::focusWidget()->objectName(), chain.first());

    // Collects every child that accepts focus in some way, so a control that is focusable but
    // absent from the chain fails the test too. The two are compared as sets because findChildren
    // does not follow the tab order; the order is tested by the key presses below.
    QStringList focusable;
    for (QWidget* c : d->findChildren<QWidget*>()) {
        if (c->focusPolicy() != Qt::NoFocus)
            focusable << c->objectName();
    }
    QCOMPARE(QSet<QString>(focusable.begin(), focusable.end()),
             QSet<QString>(chain.begin(), chain.end()));

    // Tab goes round the chain and back to the start.
    for (int i = 1; i <= chain.size(); ++i) {
        // The key goes to whichever control has the focus now, so each step starts where the last
        // one ended. In the disclaimer the third press gives 3 % 3 = 0, which is cmdOK again.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), chain.at(i % chain.size()));
    }
    // No button is the default or the cancel button of its window.
    for (QPushButton* b : d->findChildren<QPushButton*>()) {
        QVERIFY2(!b->isDefault(), qPrintable(b->objectName()));
        // Checked separately because QDialog turns an autoDefault button into the default one when
        // it gets the focus, and push buttons in a dialog are autoDefault unless told otherwise.
        QVERIFY2(!b->autoDefault(), qPrintable(b->objectName()));
    }
}

void DialogAccessTest::keyboard_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button"); // which has the focus when the key is pressed
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("cancelled");

    // QDialog closes on Escape by itself, so these two rows hold the disclaimer to ignoring the
    // key, whichever button has the focus.
    QTest::newRow("Escape on the disclaimer does nothing")
        << "Disclaimer"
        << "cmdOK" << int(Qt::Key_Escape) << false << false;
    QTest::newRow("Escape on the disclaimer's Cancel does nothing")
        << "Disclaimer"
        << "cmdCancel" << int(Qt::Key_Escape) << false << false;
    QTest::newRow("Enter on OK") << "Disclaimer"
                                 << "cmdOK" << int(Qt::Key_Return) << true << false;
    QTest::newRow("Enter on Cancel") << "Disclaimer"
                                     << "cmdCancel" << int(Qt::Key_Return) << true << true;
    // The keypad's key has a code of its own, Key_Enter, where the main one sends Key_Return, so
    // each needs its row.
    QTest::newRow("keypad Enter on Cancel") << "Disclaimer"
                                            << "cmdCancel" << int(Qt::Key_Enter) << true << true;
    QTest::newRow("Space on Cancel") << "Disclaimer"
                                     << "cmdCancel" << int(Qt::Key_Space) << true << true;
    // These two windows share a button name and the same expectations, so one loop makes four
    // rows.
    for (const char* name : {"About", "Instructions"}) {
        QTest::addRow("Escape on %s", name)
            << name << "cmdOK" << int(Qt::Key_Escape) << true << false;
        QTest::addRow("Enter on %s", name)
            << name << "cmdOK" << int(Qt::Key_Return) << true << false;
    }
    QTest::newRow("Escape on Bells") << "Bells"
                                     << "cmdYeah" << int(Qt::Key_Escape) << true << false;
    QTest::newRow("Enter on Bells") << "Bells"
                                    << "cmdYeah" << int(Qt::Key_Return) << true << false;
    QTest::newRow("Escape on Whistles") << "Whistles"
                                        << "cmdWhatever" << int(Qt::Key_Escape) << true << false;
    QTest::newRow("Space on Whistles") << "Whistles"
                                       << "cmdWhatever" << int(Qt::Key_Space) << true << false;
}

void DialogAccessTest::keyboard() {
    QFETCH(QString, window);
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(bool, closes);
    QFETCH(bool, cancelled);

    DialogWindow w(window);
    QDialog* d = w.dialog.get();
    d->show();
    d->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(d));
    QWidget* focus = w.child(button);
    // Moves the focus off the control that had it on opening, which the Cancel rows depend on, and
    // the comparison confirms the move before a key is sent.
    focus->setFocus();
    QCOMPARE(QApplication::focusWidget(), focus);
    // A real keypad Enter arrives with the keypad modifier, so the simulated one carries it as
    // well.
    const Qt::KeyboardModifiers modifiers =
        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(focus, Qt::Key(key), modifiers);
    // Closing hides the dialog while the DialogWindow still owns it, so its visibility can be
    // asked for afterwards.
    QCOMPARE(d->isVisible(), !closes);
    // Only the disclaimer is given the record; for the other windows this confirms that it still
    // reads as not cancelled.
    QCOMPARE(isTrue(w.record.Cancelled), cancelled);
}

void DialogAccessTest::accessibleNames_data() {
    QTest::addColumn<QString>("window");
    for (const QString& name : AllWindows)
        QTest::newRow(qPrintable(name)) << name;
}

void DialogAccessTest::accessibleNames() {
    QFETCH(QString, window);

    DialogWindow w(window);
    w.dialog->show();
    // The search goes through all levels of children. Buttons and labels have their names
    // compared, while any other widget only needs to have an accessible interface.
    for (QWidget* c : w.dialog->findChildren<QWidget*>()) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c);
        QVERIFY(a);
        const QString name = a->text(QAccessible::Name);
        if (auto* b = qobject_cast<QPushButton*>(c)) {
            QCOMPARE(name, b->text());
        } else if (auto* l = qobject_cast<QLabel*>(c)) {
            // A label without text is taken for a picture. It has no words to fall back on, so it
            // needs a name of its own, of at least six characters.
            if (l->text().isEmpty())
                QVERIFY2(name.size() > 5, qPrintable(c->objectName())); // a picture
            else
                QCOMPARE(name, l->text());
        }
    }
}

QTEST_MAIN(DialogAccessTest)
#include "test_dialog_access.moc"
