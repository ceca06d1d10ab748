#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>

#include "ui/kit/LabelLook.h"

class QLabel;
class QPixmap;
class QString;
class QWidget;

namespace qeva {

class CommandButton;
class ConnectorLine;

// Puts a window's controls in place, each behind the ones placed before it, so that a window
// lists its controls front to back. Labels are transparent; pictures are shown at their natural
// size from their control's top-left corner. Lines and boxes only adorn the window: a screen
// reader is not told of them.
class Placement {
public:
    explicit Placement(QWidget* window) : m_window(window) {}

    CommandButton* button(const char* name, QRect rect, const QString& caption);
    QLabel* label(const char* name, QRect rect, const QString& text, const LabelLook& look = {});
    QLabel* picture(const char* name, QRect rect, const QString& fileName, const QString& spoken);
    ConnectorLine* line(const char* name, QPoint from, QPoint to, const QColor& colour);
    // A box filled with one colour.
    QWidget* box(const char* name, QRect rect, const QColor& colour);
    // A control of a kind of the window's own, made with the window as its parent.
    template <typename Control> Control* control(const char* name, QRect rect) {
        auto* control = new Control(m_window);
        place(control, name, rect);
        return control;
    }

private:
    void place(QWidget* control, const char* name, QRect rect);

    QWidget* m_window;
};

} // namespace qeva
