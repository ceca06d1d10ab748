// The yardstick for start-up: a bare Qt window of the disclaimer's size (473 x 249) with one
// label and one button, ended at its first paint.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <cstdio>
#include <ctime>

// Reached once the first paint is complete. Callgrind is told to dump its counts here
// (--dump-before), so that the instructions up to it can be told from those of ending the
// process; the time on the monotonic clock and the peak memory so far are written out for the
// same reason.
extern "C" __attribute__((noinline)) void firstPaintReached() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("first paint at %lld ns, peak memory %ld KiB\n",
                static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec, usage.ru_maxrss);
    std::fflush(stdout);
}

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
