// The five windows as the desktop sees them: title, place, frame, icon, task-bar entry, and how
// they close and open over one another.
#include <QtTest>

#include <QApplication>
#include <QPushButton>

#include "app/Startup.h"
#include "assets/Pictures.h"
#include "tests/dialogs/DialogWindow.h"
#include "tests/support/ModalHelper.h"

using namespace qeva;
using namespace qeva::test;

class WindowFramesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }
    void cleanup() {
        QApplication::setWindowIcon(appIcon());
        closeModal();
    }

    void frame_data();
    void frame();
    void closeCommand_data();
    void closeCommand();
    void aboutFromDisclaimer();
};

void WindowFramesTest::frame_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QRect>("client"); // pixels: position on the screen and size
    QTest::addColumn<bool>("closeButton");
    QTest::addColumn<bool>("programIcon");
    QTest::addColumn<bool>("taskBarEntry");

    // The stated twips, at 15 to a pixel: (1530, 1515) 7095 x 3735, (1260, 2520) 5055 x 2175,
    // (570, 1440) 8430 x 4950, (3750, 1785) 1740 x 2145, (2730, 2670) 1800 x 2520.
    QTest::newRow("Disclaimer") << "Disclaimer"
                                << "QEVA Calculator Disclaimer" << QRect(102, 101, 473, 249) << true
                                << true << true;
    QTest::newRow("About") << "About"
                           << "About QEVA" << QRect(84, 168, 337, 145) << true << true << false;
    QTest::newRow("Instructions") << "Instructions"
                                  << "QEVA: Instructions" << QRect(38, 96, 562, 330) << false
                                  << true << true;
    QTest::newRow("Bells") << "Bells"
                           << "Bells" << QRect(250, 119, 116, 143) << false << true << false;
    QTest::newRow("Whistles") << "Whistles"
                              << "Whistles" << QRect(182, 178, 120, 168) << false << false << true;
}

void WindowFramesTest::frame() {
    QFETCH(QString, window);
    QFETCH(QString, title);
    QFETCH(QRect, client);
    QFETCH(bool, closeButton);
    QFETCH(bool, programIcon);
    QFETCH(bool, taskBarEntry);

    // A program-wide icon that a window without one of its own would show.
    QApplication::setWindowIcon(QIcon(solid(QSize(32, 32), Qt::magenta)));
    DialogWindow w(window);
    QDialog* d = w.dialog.get();
    QCOMPARE(d->objectName(), window);
    QCOMPARE(d->windowTitle(), title);

    const QRect wanted = client;
    QVERIFY(d->screen()->availableGeometry().contains(wanted)); // else it is moved onto it
    QCOMPARE(d->geometry(), wanted);
    QCOMPARE(d->minimumSize(), wanted.size()); // fixed border: not resizable
    QCOMPARE(d->maximumSize(), wanted.size());
    d->show();
    QCOMPARE(d->geometry(), wanted); // not recentred by the toolkit when shown
    QCOMPARE(d->palette().color(QPalette::Window), QColor(Qt::white));

    const Qt::WindowFlags flags = d->windowFlags();
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QCOMPARE(flags.testFlag(Qt::WindowCloseButtonHint), closeButton);
    QCOMPARE(flags.testFlag(Qt::WindowSystemMenuHint), closeButton);
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));

    // A tool window is a utility window that task bars leave out; a plain window, unlike a
    // dialog, is no transient of another and so gets an entry of its own.
    const Qt::WindowType type = d->windowType();
    if (window == "Bells")
        QCOMPARE(type, Qt::Tool);
    else if (taskBarEntry)
        QCOMPARE(type, Qt::Window);
    else
        QCOMPARE(type, Qt::Dialog);

    if (programIcon) {
        const QImage program = appIcon().pixmap(32, 32).toImage();
        QVERIFY(!program.isNull());
        // The disclaimer, the program's first window, takes its icon once it has been painted.
        d->show();
        QTRY_COMPARE(d->windowIcon().pixmap(32, 32).toImage(), program);
    } else {
        QVERIFY(d->windowIcon().isNull());
    }

    // Opened over another window (the disclaimer, the questionnaire), it is neither centred
    // over it nor given that window's icon.
    QWidget owner;
    owner.setWindowIcon(QIcon(solid(QSize(32, 32), Qt::cyan)));
    owner.setGeometry(300, 250, 200, 100);
    owner.show();
    DialogWindow over(window, &owner);
    over.dialog->show();
    QCOMPARE(over.dialog->geometry(), wanted);
    QCOMPARE(over.dialog->windowType(), type);
    QCOMPARE(over.dialog->windowIcon().isNull(), !programIcon);
}

void WindowFramesTest::closeCommand_data() {
    QTest::addColumn<QString>("window");
    for (const QString& name : AllWindows)
        QTest::newRow(qPrintable(name)) << name;
}

void WindowFramesTest::closeCommand() {
    // A close from the window manager (the close button, Alt+F4) closes every window, also
    // those that have no close button; it never counts as refusing the disclaimer.
    QFETCH(QString, window);

    DialogWindow w(window);
    QDialog* d = w.dialog.get();
    QWidget* closed = nullptr;
    bool accepted = false;
    qeva::test::whenModal([&](QWidget* modal) {
        closed = modal;
        accepted = modal->close();
    });
    d->exec();
    QCOMPARE(closed, d);
    QVERIFY(accepted);
    QVERIFY(!d->isVisible());
    QVERIFY(!isTrue(w.record.Cancelled));
}

void WindowFramesTest::aboutFromDisclaimer() {
    // About opens modally above the disclaimer, which stays open beneath it, and looks the same
    // however often it is opened.
    DialogWindow w("Disclaimer");
    QList<QImage> looks;
    QStringList problems;
    auto openAbout = [&](QWidget* disclaimer) {
        qeva::test::whenModal(
            [&, disclaimer](QWidget* about) {
                if (about->objectName() != "About" || about->parentWidget() != disclaimer ||
                    !disclaimer->isVisible() || !about->isModal())
                    problems << "About is not a modal window over the disclaimer";
                looks << about->grab().toImage();
                test::child<QPushButton>(about, "cmdOK")->click();
            },
            disclaimer);
        test::child<QPushButton>(disclaimer, "cmdAbout")->click();
    };
    qeva::test::whenModal([&](QWidget* disclaimer) {
        for (int i = 0; i < 3; ++i)
            openAbout(disclaimer);
        test::child<QPushButton>(disclaimer, "cmdOK")->click();
    });
    w.dialog->exec();
    QCOMPARE(problems, QStringList());
    QCOMPARE(looks.size(), 3);
    QCOMPARE(looks.at(1), looks.at(0));
    QCOMPARE(looks.at(2), looks.at(0));
    for (const About* about : w.dialog->findChildren<About*>())
        QVERIFY(!about->isVisible()); // each one is closed, and goes a moment later
    QVERIFY(!isTrue(w.record.Cancelled));
}

QTEST_MAIN(WindowFramesTest)
#include "test_window_frames.moc"
