/*
 * Offers a picture button to a screen reader with a single action, the press, which goes through
 * pressLater() and emits clicked() directly.
 */
#include "questionnaire/ImageButtonAccessible.h"

#include "questionnaire/ImageButton.h"
#include "ui/AssistivePress.h"

namespace qeva {

ImageButtonAccessible::ImageButtonAccessible(ImageButton* button)
    : QAccessibleWidget(button, QAccessible::Button) {}

QStringList ImageButtonAccessible::actionNames() const {
    // QAccessibleWidget's own actions are left out.
    return {pressAction()};
}

void ImageButtonAccessible::doAction(const QString& name) {
    if (name != pressAction())
        return;
    auto* button = static_cast<ImageButton*>(widget());
    pressLater(button, [button] { emit button->clicked(); });
}

} // namespace qeva
