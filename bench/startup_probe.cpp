// Starts exactly as qeva does, through the same start-up sequence and the same windows'
// module up to its first window, and ends the moment the disclaimer has been painted for the
// first time, by its own Cancel button, so that the whole process can be timed and measured from
// the outside.
#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

#include "app/ProgramModule.h"
#include "bench/FirstPaintMark.h"

namespace {

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!m_seen && event->type() == QEvent::Paint &&
            watched->objectName() == QLatin1String("Disclaimer")) {
            m_seen = true;
            auto* disclaimer = static_cast<QWidget*>(watched);
            // After the paint has reached the screen, as a person's click would.
            QTimer::singleShot(0, disclaimer, [disclaimer] {
                firstPaintReached();
                if (auto* cancel = disclaimer->findChild<QAbstractButton*>("cmdCancel"))
                    cancel->click();
            });
        }
        return false;
    }

private:
    bool m_seen = false;
};

} // namespace

int main(int argc, char* argv[]) {
    static FirstPaint probe;
    return qeva::runProgramModule(argc, argv,
                                  [](QApplication* app) { app->installEventFilter(&probe); });
}
