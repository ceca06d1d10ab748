#include "ui/kit/ConnectorLine.h"

#include <QPainter>

#include <algorithm>

#include "ui/desktop/Decoration.h"

namespace qeva {

ConnectorLine::ConnectorLine(QPoint from, QPoint to, const QColor& colour, QWidget* parent)
    : QWidget(parent), m_from(from), m_to(to), m_colour(colour) {
    // Both end points belong to the line, so the box is one pixel wider than their distance.
    setGeometry(QRect(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                      QPoint(std::max(from.x(), to.x()), std::max(from.y(), to.y()))));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setDecorative(this);
}

void ConnectorLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(m_colour, 1); // one pixel at the design resolution, thicker on a dense screen
    pen.setCapStyle(Qt::SquareCap);
    painter.setPen(pen);
    const QPoint origin = geometry().topLeft();
    const QPoint a = m_from - origin;
    const QPoint b = m_to - origin;
    if (a == b)
        painter.drawPoint(a);
    else
        painter.drawLine(a, b);
}

} // namespace qeva
