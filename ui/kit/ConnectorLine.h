#pragma once

#include <QColor>
#include <QPoint>
#include <QWidget>

namespace qeva {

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

} // namespace qeva
