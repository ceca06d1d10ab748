#include "ui/Accessibility.h"

#include <QAccessible>
#include <QAction>
#include <QDialog>
#include <QPushButton>

#include "ui/MenuItemAccessible.h"
#include "ui/PushButtonAccessible.h"
#include "ui/WindowAccessible.h"

namespace qeva {

namespace {

QAccessibleInterface* accessibleFactory(const QString& className, QObject* object) {
    if (!object)
        return nullptr;
    if (className == QLatin1String("QDialog") && object->isWidgetType())
        return new WindowAccessible(static_cast<QDialog*>(object));
    if (className == QLatin1String("QPushButton") && object->isWidgetType())
        return new PushButtonAccessible(static_cast<QPushButton*>(object));
    if (className == QLatin1String("QAction")) {
        auto* action = static_cast<QAction*>(object);
        if (QWidget* owner = MenuItemAccessible::ownerOf(action))
            return new MenuItemAccessible(owner, action);
    }
    return nullptr;
}

} // namespace

void installAccessibleInterfaces() {
    static const bool installed = (QAccessible::installFactory(accessibleFactory), true);
    Q_UNUSED(installed);
}

} // namespace qeva
