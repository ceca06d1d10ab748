// The yardstick for start-up: a bare Qt window of the disclaimer's size (473 x 249) with one
// label and one button, ended at its first paint.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "bench/FirstPaintMark.h"

namespace {

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (!m_seen && event->type() == QEvent::Paint) {
            m_seen = true;
            // Once the whole window has been painted and flushed to the screen.
            QTimer::singleShot(0, qApp, [] {
                firstPaintReached();
                QApplication::quit();
            });
        }
        return false;
    }

private:
    bool m_seen = false;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(473, 249);
    QLabel label(QStringLiteral("QEVA"), &window);
    label.setGeometry(8, 8, 300, 40);
    QPushButton button(QStringLiteral("OK"), &window);
    button.setGeometry(96, 216, 57, 25);
    FirstPaint probe;
    window.installEventFilter(&probe);
    window.show();
    return app.exec();
}
