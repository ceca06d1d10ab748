#include "ui/ModalReturn.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace qeva {

namespace {

bool isFixedSize(const QWidget* window) {
    return window->minimumSize() == window->maximumSize();
}

// A window of the program that a modal one blocks, as far as the widgets tell: shown, neither
// a pop-up nor one of the modal window's own.
bool isBlockedBy(const QWidget* window, const QWidget* modal) {
    return window != modal && window->isVisible() && window->windowType() != Qt::Popup &&
           window->windowType() != Qt::ToolTip && !modal->isAncestorOf(window);
}

// Whether a minimised modal window leaves another window of the program on the screen, where
// it would look hung. Alone, it is simply minimised, as any window.
bool blocksAnother(const QWidget* modal) {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(),
                       [modal](const QWidget* w) { return isBlockedBy(w, modal); });
}

} // namespace

ModalReturn::ModalReturn(QObject* parent) : QObject(parent) {
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &ModalReturn::bringBackModal);
}

void ModalReturn::install() {
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        installAnywhere();
}

void ModalReturn::installAnywhere() {
    if (qApp->findChild<ModalReturn*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    qApp->installEventFilter(new ModalReturn(qApp));
}

void ModalReturn::showAnew(QWidget* window) {
    QWindow* handle = window->windowHandle();
    if (!handle || !window->isVisible())
        return;
    // Hidden through its native window, a dialog keeps its event loop: QDialog ends that loop
    // only when the widget itself is hidden.
    handle->hide();
    window->setWindowState(Qt::WindowNoState);
    handle->setWindowStates(Qt::WindowNoState);
    handle->show();
}

void ModalReturn::showAnewLater(QWidget* window) {
    // Not inside the state change: that may come from a click on Qt's own title bar, whose
    // handler must not see its window made again under it.
    QPointer<QWidget> target = window;
    QTimer::singleShot(0, this, [this, target] {
        if (!target || !target->isVisible())
            return;
        m_returning = target;
        showAnew(target);
    });
}

bool ModalReturn::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::WindowStateChange || !watched->isWidgetType())
        return false;
    auto* window = static_cast<QWidget*>(watched);
    if (!window->isWindow() || !window->isVisible())
        return false;
    const Qt::WindowStates state = window->windowState();
    if ((state & Qt::WindowMinimized) && window->isModal() && blocksAnother(window))
        showAnewLater(window);
    else if ((state & (Qt::WindowMaximized | Qt::WindowFullScreen)) && isFixedSize(window))
        showAnewLater(window);
    return false;
}

void ModalReturn::bringBackModal(QWindow* focused) {
    if (!focused)
        return;
    QWidget* modal = QApplication::activeModalWidget();
    if (m_returning && m_returning->isVisible() && m_returning->windowHandle() != focused)
        return; // still on its way back
    m_returning = nullptr;
    if (!modal || !modal->isVisible() || modal->windowHandle() == focused)
        return;
    QWidget* window = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == focused)
            window = w;
    if (!window || !isBlockedBy(window, modal))
        return;
    showAnewLater(modal);
}

} // namespace qeva
