#include "ui/desktop/ModalReturn.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <utility>

#include "ui/desktop/CompositorGlobals.h"

namespace qeva {

namespace {

constexpr char WatchedProperty[] = "qevaStateFollowed";

QWidget* widgetOf(const QWindow* handle) {
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto found = std::find_if(windows.cbegin(), windows.cend(), [handle](const QWidget* w) {
        return w->windowHandle() == handle;
    });
    return found != windows.cend() ? *found : nullptr;
}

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
// it would look hung. Alone, it is minimised as any window, where the desktop has a way back.
bool blocksAnother(const QWidget* modal) {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(),
                       [modal](const QWidget* w) { return isBlockedBy(w, modal); });
}

// Hidden through its native window, a dialog keeps its event loop: QDialog ends that loop when
// the widget itself is hidden. Qt 6.8 hides the widget too when its native window is hidden,
// unless the widget looks hidden already; for that moment it does. Leans on Qt 6.8's internals
// (the widget's visible state as its window reads it); goes when Qt offers to minimise or hide
// a native window without its widget (docs/workarounds.md).
void hideNativeWindow(QWidget* window) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    window->setAttribute(Qt::WA_WState_Visible, false);
    window->windowHandle()->hide();
    window->setAttribute(Qt::WA_WState_Visible, true);
#else
    window->windowHandle()->hide();
#endif
}

} // namespace

ModalReturn::ModalReturn(QObject* parent) : QObject(parent) {
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &ModalReturn::bringBackModal);
}

void ModalReturn::install() {
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        installAnywhere()->m_askCompositor = true;
}

ModalReturn* ModalReturn::installAnywhere() {
    auto* watcher = qApp->findChild<ModalReturn*>(QString(), Qt::FindDirectChildrenOnly);
    if (!watcher) {
        watcher = new ModalReturn(qApp);
        qApp->installEventFilter(watcher);
    }
    return watcher;
}

bool ModalReturn::minimisedIsLost(const QStringList& globals) {
    // Weston's desktop shell shows no task bar or window list: nothing on the screen tells
    // that a minimised window is left, and only its window switcher (Super+Tab) would bring it
    // back. A task bar of another program could, through one of these protocols. GNOME's shell
    // and KDE's task manager show their own way back and advertise neither. weston 10 and 14;
    // goes when weston's shell shows minimised windows (docs/workarounds.md).
    static const QStringList WindowLists{QStringLiteral("zwlr_foreign_toplevel_manager_v1"),
                                         QStringLiteral("org_kde_plasma_window_management")};
    return globals.contains(QLatin1String("weston_desktop_shell")) &&
           std::none_of(WindowLists.cbegin(), WindowLists.cend(),
                        [&globals](const QString& list) { return globals.contains(list); });
}

bool ModalReturn::minimisedLost() {
    if (!m_minimisedLost)
        m_minimisedLost = m_askCompositor && minimisedIsLost(compositorGlobals());
    return *m_minimisedLost;
}

void ModalReturn::showAnew(QWidget* window) {
    QWindow* handle = window->windowHandle();
    if (!handle || !window->isVisible())
        return;
    hideNativeWindow(window);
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
        // A compositor that gives it no keyboard may give it none later either: a window
        // beneath that gets the keyboard after this is a reason to show it again.
        QTimer::singleShot(1000, this, [this, target] {
            if (m_returning == target)
                m_returning = nullptr;
        });
    });
}

bool ModalReturn::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && watched->isWindowType()) {
        auto* handle = static_cast<QWindow*>(watched);
        if (!handle->isExposed())
            hiddenByCompositor(handle);
        return false;
    }
    // A window's state is followed on its native window: Qt's own title bar minimises that,
    // and the widget is not told, since the compositor does not confirm a minimised state.
    if (event->type() != QEvent::Show || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    QWindow* handle = widget->isWindow() ? widget->windowHandle() : nullptr;
    if (handle && !handle->property(WatchedProperty).toBool()) {
        handle->setProperty(WatchedProperty, true);
        connect(handle, &QWindow::windowStateChanged, this,
                [this, handle](Qt::WindowState state) { followState(handle, state); });
    }
    return false;
}

void ModalReturn::followState(QWindow* handle, Qt::WindowState state) {
    QWidget* window = widgetOf(handle);
    if (!window || !window->isVisible())
        return;
    if (state == Qt::WindowMinimized &&
        ((window->isModal() && blocksAnother(window)) || minimisedLost()))
        showAnewLater(window);
    else if ((state == Qt::WindowMaximized || state == Qt::WindowFullScreen) && isFixedSize(window))
        showAnewLater(window);
}

void ModalReturn::hiddenByCompositor(QWindow* handle) {
    // A compositor that draws the title bar itself (Qt draws no frame then) minimises a window
    // without Qt's knowing: it only tells that the window is no longer shown (the suspended
    // state of newer xdg-shell). KWin 6 minimises the window beneath a modal one with it, once
    // Qt tells it the dialog is modal: nothing of the program is left on the screen then, and
    // a desktop without a task bar has no way back. Both come back, the modal one on top.
    // (A window only covered may be suspended too; the one beneath stays shown then.)
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal->windowHandle() != handle || m_focusedModal != modal || m_returning ||
        !handle->frameMargins().isNull())
        return;
    QPointer<QWidget> target = modal;
    QTimer::singleShot(0, this, [this, target] {
        if (!target || !target->isVisible() || target->windowHandle()->isExposed() || m_returning ||
            !blocksAnother(target))
            return;
        QWidgetList beneath = QApplication::topLevelWidgets();
        beneath.removeIf([&target](const QWidget* w) { return !isBlockedBy(w, target); });
        const auto shown = [](const QWidget* w) {
            return w->windowHandle() && w->windowHandle()->isExposed();
        };
        if (std::any_of(beneath.cbegin(), beneath.cend(), shown))
            return;
        for (QWidget* w : std::as_const(beneath))
            showAnew(w);
        showAnewLater(target);
    });
}

void ModalReturn::bringBackModal(QWindow* focused) {
    if (!focused)
        return;
    QWidget* modal = QApplication::activeModalWidget();
    if (m_returning && m_returning->isVisible() && m_returning->windowHandle() != focused)
        return; // still on its way back
    m_returning = nullptr;
    if (!modal || !modal->isVisible())
        return;
    if (modal->windowHandle() == focused) {
        m_focusedModal = modal;
        return;
    }
    // Only a modal window that had the keyboard and lost it to a window it blocks is brought
    // back: while a new one is still on its way to the screen, the compositor may hand the
    // keyboard to the window beneath for a moment, and showing the new one anew then would
    // take the keys being typed into it.
    QWidget* window = widgetOf(focused);
    if (!window || !isBlockedBy(window, modal) || m_focusedModal != modal)
        return;
    showAnewLater(modal);
}

} // namespace qeva
