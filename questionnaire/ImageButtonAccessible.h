#pragma once

#include <QAccessibleWidget>

namespace qeva {

class ImageButton;

// To a screen reader a picture button is a button that can be pressed, not a piece of text;
// a press acts only where a click could.
class ImageButtonAccessible : public QAccessibleWidget {
public:
    explicit ImageButtonAccessible(ImageButton* button);

    QStringList actionNames() const override;
    void doAction(const QString& name) override;
};

} // namespace qeva
