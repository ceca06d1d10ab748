#include "ui/accessibility/AssistivePress.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace qeva {

bool isBlockedByModal(const QWidget* widget) {
    if (!widget)
        return false;
    const QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return false;
    const QWidget* window = widget->window();
    // The modal window itself, and what belongs to it (its dialogs, its pop-up menus), are free.
    for (const QWidget* w = window; w; w = w->parentWidget())
        if (w == modal)
            return false;
    if (modal->windowModality() == Qt::WindowModal) {
        // Such a window blocks only the windows it stands on.
        for (const QWidget* w = modal->parentWidget(); w; w = w->parentWidget())
            if (w->window() == window)
                return true;
        return false;
    }
    return true;
}

bool canPress(const QWidget* control) {
    return control && control->isVisible() && control->isEnabled() && !isBlockedByModal(control);
}

void pressLater(QObject* context, const std::function<bool()>& allowed,
                const std::function<void()>& press) {
    if (!context || !allowed())
        return;
    QTimer::singleShot(0, context, [allowed, press] {
        if (allowed())
            press();
    });
}

void pressLater(QWidget* control, const std::function<void()>& press) {
    const QPointer<QWidget> guarded(control);
    pressLater(
        control, [guarded] { return canPress(guarded.data()); }, press);
}

} // namespace qeva
