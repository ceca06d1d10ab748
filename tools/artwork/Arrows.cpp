#include "tools/artwork/Arrows.h"

#include <QPainter>

namespace artwork {

namespace {

const QColor Black(0, 0, 0);
const QColor White(255, 255, 255);
const QColor Face(192, 192, 192);
const QColor Shadow(128, 128, 128);

// Draws in button pixels; at scale 1 every line is exactly one pixel wide and aliased.
class Pen {
public:
    Pen(QImage& image, int scale) : m_painter(&image), m_scale(scale) {}

    void rect(int x, int y, int w, int h, const QColor& colour) {
        m_painter.fillRect(x * m_scale, y * m_scale, w * m_scale, h * m_scale, colour);
    }
    void line(QPoint a, QPoint b, const QColor& colour) {
        if (m_scale == 1) {
            m_painter.setRenderHint(QPainter::Antialiasing, false);
            m_painter.setPen(QPen(colour, 0));
            m_painter.drawLine(a, b);
            return;
        }
        // Through the centres of the pixels the small button would use.
        m_painter.setRenderHint(QPainter::Antialiasing, true);
        m_painter.setPen(QPen(colour, m_scale, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        const auto centre = [this](QPoint p) {
            return QPointF((p.x() + 0.5) * m_scale, (p.y() + 0.5) * m_scale);
        };
        m_painter.drawLine(centre(a), centre(b));
    }
    // A one-pixel line that looks cut into the face: white light below-right of a black edge.
    void engraved(QPoint a, QPoint b) {
        line(a + QPoint(1, 1), b + QPoint(1, 1), White);
        m_engraved.append({a, b});
    }
    void finishEngraving() {
        for (const auto& [a, b] : m_engraved)
            line(a, b, Black);
    }

private:
    QPainter m_painter;
    int m_scale;
    QList<std::pair<QPoint, QPoint>> m_engraved;
};

// A triangle pointing left (dir -1) or right (dir +1) with its tip at `tip`, `half` pixels
// above and below the tip's row and as many pixels deep.
void triangle(Pen& pen, QPoint tip, int dir, int half) {
    const QPoint top(tip.x() - dir * half, tip.y() - half);
    const QPoint bottom(tip.x() - dir * half, tip.y() + half);
    pen.engraved(tip, top);
    pen.engraved(tip, bottom);
    pen.engraved(top, bottom);
}

void bar(Pen& pen, int left, int top, int bottom) {
    pen.engraved({left, top}, {left + 2, top});
    pen.engraved({left, bottom}, {left + 2, bottom});
    pen.engraved({left, top}, {left, bottom});
    pen.engraved({left + 2, top}, {left + 2, bottom});
}

} // namespace

QImage drawArrow(Arrow arrow, int size, int scale) {
    QImage image(size * scale, size * scale, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    Pen pen(image, scale);
    const int last = size - 1;

    // Outline with its corner pixels left out, so the button looks rounded off.
    pen.rect(1, 0, size - 2, 1, Black);
    pen.rect(1, last, size - 2, 1, Black);
    pen.rect(0, 1, 1, size - 2, Black);
    pen.rect(last, 1, 1, size - 2, Black);
    pen.rect(1, 1, size - 2, size - 2, Face);
    const int shadow = size >= 32 ? 2 : 1;
    pen.rect(1, 1, size - 3, 1, White);
    pen.rect(1, 1, 1, size - 3, White);
    for (int i = 0; i < shadow; ++i) {
        const int edge = last - 1 - i;
        pen.rect(1 + i, edge, size - 2 - i, 1, Shadow);
        pen.rect(edge, 1 + i, 1, size - 2 - i, Shadow);
    }

    if (size >= 32) {
        const int mid = 15;
        const int half = 7;
        switch (arrow) {
        case Arrow::Start:
            bar(pen, 9, mid - half, mid + half);
            triangle(pen, {14, mid}, -1, half);
            break;
        case Arrow::Prev:
            triangle(pen, {11, mid}, -1, half);
            break;
        case Arrow::Next:
            triangle(pen, {19, mid}, +1, half);
            break;
        case Arrow::End:
            triangle(pen, {16, mid}, +1, half);
            bar(pen, 19, mid - half, mid + half);
            break;
        }
    } else {
        const int mid = 7;
        const int half = 3;
        switch (arrow) {
        case Arrow::Start:
            bar(pen, 3, mid - half, mid + half);
            triangle(pen, {7, mid}, -1, half);
            break;
        case Arrow::Prev:
            triangle(pen, {5, mid}, -1, half);
            break;
        case Arrow::Next:
            triangle(pen, {9, mid}, +1, half);
            break;
        case Arrow::End:
            triangle(pen, {7, mid}, +1, half);
            bar(pen, 9, mid - half, mid + half);
            break;
        }
    }
    pen.finishEngraving();
    return image;
}

} // namespace artwork
