#pragma once

#include <QColor>
#include <QFont>
#include <QPushButton>
#include <QRect>
#include <QWidget>

#include <optional>

class QLabel;
class QPixmap;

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

// A straight one-pixel line between two points of its window; the widget covers just the
// line's bounding box, paints only the line and lets the mouse through to what lies beneath.
class ConnectorLine : public QWidget {
    Q_OBJECT
public:
    ConnectorLine(QPoint from, QPoint to, const QColor& colour, QWidget* parent);

    QPoint from() const { return m_from; }
    QPoint to() const { return m_to; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint m_from;
    QPoint m_to;
    QColor m_colour;
};

struct LabelLook {
    std::optional<QFont> font; // the window's font when not given
    QColor colour = Qt::black;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool wordWrap = false;
};

// Puts a window's controls in place, each behind the ones placed before it, so that a window
// lists its controls front to back. Labels are transparent; pictures are shown at their natural
// size from their control's top-left corner.
class Placement {
public:
    explicit Placement(QWidget* window) : m_window(window) {}

    CommandButton* button(const char* name, const QRect& rect, const QString& caption);
    QLabel* label(const char* name, const QRect& rect, const QString& text,
                  const LabelLook& look = {});
    QLabel* picture(const char* name, const QRect& rect, const QPixmap& pixmap,
                    const QString& spoken);
    ConnectorLine* line(const char* name, QPoint from, QPoint to, const QColor& colour);

private:
    void place(QWidget* control, const char* name, const QRect& rect);

    QWidget* m_window;
};

// Gives a push button its own face colour.
void setButtonColour(QPushButton* button, const QColor& colour);

} // namespace qeva
