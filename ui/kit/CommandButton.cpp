/*
 * A push button that handles a plain Enter itself and leaves other keys to QPushButton, with a
 * helper that recolours a button through its palette.
 */
#include "ui/kit/CommandButton.h"

#include <QKeyEvent>

namespace qeva {

CommandButton::CommandButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {
    // In a dialog, a push button starts out auto-default and could become the default one.
    setAutoDefault(false);
    setDefault(false);
}

void CommandButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // A held key presses once only; the keypad's Enter carries KeypadModifier, which is masked
    // out.
    if (enter && !event->isAutoRepeat() &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void setButtonColour(QPushButton* button, const QColor& colour) {
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, colour);
    button->setPalette(palette);
}

} // namespace qeva
