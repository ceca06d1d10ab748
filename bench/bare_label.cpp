// The barest yardstick for start-up: a Qt window of the disclaimer's size (473 x 249) with one
// label and one button, ended at its first paint.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "bench/FirstPaintMark.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(473, 249);
    QLabel label(QStringLiteral("QEVA"), &window);
    label.setGeometry(8, 8, 300, 40);
    QPushButton button(QStringLiteral("OK"), &window);
    button.setGeometry(96, 216, 57, 25);
    quitAtFirstPaint(&window);
    window.show();
    return app.exec();
}
