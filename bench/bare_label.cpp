// The yardstick for start-up: a bare Qt window showing one label, ended at its first paint.
#include <QApplication>
#include <QLabel>
#include <QTimer>

namespace {

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (!m_seen && event->type() == QEvent::Paint) {
            m_seen = true;
            QTimer::singleShot(0, qApp, &QApplication::quit);
        }
        return false;
    }

private:
    bool m_seen = false;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLabel label("QEVA");
    FirstPaint probe;
    label.installEventFilter(&probe);
    label.show();
    return app.exec();
}
