#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>

#include "ui/LabelLook.h"

class QLabel;
class QPixmap;
class QString;
class QWidget;

namespace qeva {

class CommandButton;
class ConnectorLine;

// Puts a window's controls in place, each behind the ones placed before it, so that a window
// lists its controls front to back. Labels are transparent; pictures are shown at their natural
// size from their control's top-left corner.
class Placement {
public:
    explicit Placement(QWidget* window) : m_window(window) {}

    CommandButton* button(const char* name, QRect rect, const QString& caption);
    QLabel* label(const char* name, QRect rect, const QString& text, const LabelLook& look = {});
    QLabel* picture(const char* name, QRect rect, const QPixmap& pixmap, const QString& spoken);
    ConnectorLine* line(const char* name, QPoint from, QPoint to, const QColor& colour);

private:
    void place(QWidget* control, const char* name, QRect rect);

    QWidget* m_window;
};

} // namespace qeva
