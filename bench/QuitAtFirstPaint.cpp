/*
 * Watches one window through an event filter and, at its first paint event, queues a zero-delay
 * call that reports the paint and then quits the application.
 */
#include "bench/FirstPaintMark.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget* window) : QObject(window) { window->installEventFilter(this); }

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

void quitAtFirstPaint(QWidget* window) {
    // The window owns the filter as its QObject parent, so nothing here deletes it.
    new FirstPaint(window);
}
