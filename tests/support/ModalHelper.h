#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace qeva::test {

// Calls `action` with the next modal window that opens (any modal window other than
// `except`). Arm it before the call that opens the window and blocks in exec().
inline void whenModal(std::function<void(QWidget*)> action, QWidget* except = nullptr,
                      int timeoutMs = 5000) {
    auto* timer = new QTimer(qApp);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QPointer<QWidget> skip(except);
    const bool skipGiven = except != nullptr;
    QObject::connect(timer, &QTimer::timeout, qApp, [=] {
        QWidget* modal = QApplication::activeModalWidget();
        const bool skipped = skipGiven && modal == skip.data();
        if (modal && !skipped && modal->isVisible()) {
            timer->stop();
            timer->deleteLater();
            action(modal);
        } else if (clock->elapsed() > timeoutMs) {
            timer->stop();
            timer->deleteLater();
            qWarning("whenModal: no modal window appeared in time");
        }
    });
    timer->start(5);
}

// Closes whatever modal window is open now, as a last resort in a failing test.
inline void closeModal() {
    if (QWidget* modal = QApplication::activeModalWidget())
        modal->close();
}

} // namespace qeva::test
