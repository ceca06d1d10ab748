#pragma once

#include <QPushButton>

namespace qeva {

// A push button that is never the window's default button, yet presses on Enter while it has
// the focus, as a button does on the desktop.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    CommandButton(const QString& caption, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// Gives a push button its own face colour.
void setButtonColour(QPushButton* button, const QColor& colour);

} // namespace qeva
