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

class CalloutLabel;
class CommandButton;
class ConnectorLine;

// Puts a window's controls in place, each behind the ones placed before it, so that a window
// lists its controls front to back. Labels are transparent, callouts set their text on a patch
// of ground; pictures are shown at their natural size from their control's top-left corner.
class Placement {
public:
    explicit Placement(QWidget* window) : m_window(window) {}

    CommandButton* button(const char* name, QRect rect, const QString& caption);
    QLabel* label(const char* name, QRect rect, const QString& text, const LabelLook& look = {});
    CalloutLabel* callout(const char* name, QRect rect, const QString& text, const LabelLook& look,
                          const QColor& ground);
    QLabel* picture(const char* name, QRect rect, const QPixmap& pixmap, const QString& spoken);
    ConnectorLine* line(const char* name, QPoint from, QPoint to, const QColor& colour);

private:
    void place(QWidget* control, const char* name, QRect rect);
    template <typename Label>
    Label* dress(Label* label, const char* name, QRect rect, const QString& text,
                 const LabelLook& look);

    QWidget* m_window;
};

} // namespace qeva
