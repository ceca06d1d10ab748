#include <QtTest>

#include <QLabel>

#include "assets/Pictures.h"
#include "ui/kit/ScreenPicture.h"

// Runs on a screen of twice the usual density (QT_SCALE_FACTOR=2).
class TestPicturesHiDpi : public QObject {
    Q_OBJECT
private slots:
    void sharpAtTheirSize_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        QTest::newRow("logo") << "logo.bmp" << QSize(93, 94);
        QTest::newRow("start") << "start.ico" << QSize(32, 32);
        QTest::newRow("portrait") << "portrait.bmp" << QSize(93, 93);
        QTest::newRow("mark") << "orvo.bmp" << QSize(131, 182);
        QTest::newRow("bird") << "whistles.bmp" << QSize(100, 99);
        QTest::newRow("screenshot") << "instructions.bmp" << QSize(452, 155);
        QTest::newRow("screenshot de") << "instructions_de.bmp" << QSize(452, 155);
        QTest::newRow("screenshot es") << "instructions_es.bmp" << QSize(452, 155);
    }
    void sharpAtTheirSize() {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
        // As a window on this screen shows it, whatever the application's ratio says.
        QWidget window;
        QLabel label(&window);
        qeva::followScreen(&label, file, [&label](const QPixmap& p) { label.setPixmap(p); });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QPixmap pixmap = label.pixmap();
        QCOMPARE(pixmap.devicePixelRatio(), 2.0);
        QCOMPARE(pixmap.deviceIndependentSize().toSize(), size);
        QCOMPARE(pixmap.size(), size * 2);
        // For a screen of the usual density beside this one: the picture as it is.
        const QPixmap plain = qeva::picture(file, 1.0);
        QCOMPARE(plain.devicePixelRatio(), 1.0);
        QCOMPARE(plain.size(), size);
    }
    void iconOffersLargerImages() {
        const QIcon icon = qeva::appIcon();
        QVERIFY(icon.availableSizes().contains(QSize(64, 64)));
        QCOMPARE(icon.pixmap(QSize(32, 32)).size(), QSize(64, 64));
    }
};

QTEST_MAIN(TestPicturesHiDpi)
#include "test_pictures_hidpi.moc"
