/*
 * Picks the accessible interface for an object by class name, then by what the object is or
 * belongs to. Qt asks with the object's own class name first and then with those of its base
 * classes, so nullptr means "not here" and lets Qt go on to the next name or to its own
 * interfaces. The name and type tests come before each cast and make it valid.
 */
#include "ui/accessibility/Accessibility.h"

#include <QAccessible>
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "ui/accessibility/ButtonAccessible.h"
#include "ui/accessibility/LabelAccessible.h"
#include "ui/accessibility/MenuItemAccessible.h"
#include "ui/accessibility/MessageAccessible.h"
#include "ui/accessibility/SpokenNotice.h"
#include "ui/accessibility/WindowAccessible.h"

namespace qeva {

QAccessibleInterface* accessibleFactory(const QString& className, QObject* object) {
    if (!object)
        return nullptr;
    // Asked before the plain label case: message words that were also given widgets by setLabelFor
    // still get this interface, which builds on LabelAccessible and keeps those relations.
    if (className == QLatin1String("QLabel") && isMessageWords(object))
        return new MessageWordsAccessible(static_cast<QLabel*>(object));
    if (className == QLatin1String("QLabel") && LabelAccessible::goesWithWidgets(object))
        return new LabelAccessible(static_cast<QLabel*>(object));
    if (className == QLatin1String("qeva::SpokenNotice") && object->isWidgetType())
        return new SpokenNoticeAccessible(static_cast<SpokenNotice*>(object));
    // A class derived from QDialog arrives here too, if nothing took it under its own name.
    if (className == QLatin1String("QDialog") && object->isWidgetType())
        return new WindowAccessible(static_cast<QDialog*>(object));
    // Check boxes, radio and tool buttons are met under their own class names first, and keep
    // Qt's interfaces; push buttons and the picture buttons get this one.
    if ((className == QLatin1String("QPushButton") ||
         className == QLatin1String("QAbstractButton")) &&
        object->isWidgetType())
        return new ButtonAccessible(static_cast<QAbstractButton*>(object));
    if (className == QLatin1String("QAction")) {
        auto* action = static_cast<QAction*>(object);
        if (QWidget* owner = MenuItemAccessible::ownerOf(action))
            return new MenuItemAccessible(owner, action);
    }
    return nullptr;
}

} // namespace qeva
