#include "ui/desktop/TitleBarRefresh.h"

#include <QApplication>
#include <QBackingStore>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace qeva {

void TitleBarRefresh::install() {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")) ||
        qApp->findChild<TitleBarRefresh*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    qApp->installEventFilter(new TitleBarRefresh(qApp));
}

void TitleBarRefresh::refresh(QWidget* window) {
    QWindow* handle = window->windowHandle();
    QBackingStore* store = window->backingStore();
    // Qt draws no frame where the compositor draws the title bar.
    if (!handle || !store || !handle->isExposed() || handle->frameMargins().isNull())
        return;
    // A paint of nothing takes a picture the compositor does not hold, with what the last one
    // showed; the flush hands it over with the whole of it, the frame included, as changed.
    store->beginPaint(QRegion());
    store->endPaint();
    store->flush(QRect(QPoint(), window->size()).marginsAdded(handle->frameMargins()), handle);
}

bool TitleBarRefresh::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ActivationChange || !watched->isWidgetType())
        return false;
    QPointer<QWidget> window = static_cast<QWidget*>(watched);
    if (!window->isWindow())
        return false;
    // After Qt has redrawn the title bar and the widgets have repainted what the change alters.
    QTimer::singleShot(0, this, [window] {
        if (window && window->isVisible())
            refresh(window);
    });
    return false;
}

} // namespace qeva
