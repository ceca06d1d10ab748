/*
 * Paints a filled patch behind the text, then lets QLabel draw the text over it.
 */
#include "ui/CalloutLabel.h"

#include <QFontMetrics>
#include <QPainter>

namespace qeva {

namespace {

// Room kept between the text and whatever lies beyond its patch.
constexpr int Clearance = 1;

} // namespace

CalloutLabel::CalloutLabel(const QColor& ground, QWidget* parent)
    : QLabel(parent), m_ground(ground) {}

QRect CalloutLabel::textRect() const {
    // Uses the label's own alignment and wrapping, so the measured rectangle follows the drawn
    // text.
    const int flags = int(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
    return QFontMetrics(font()).boundingRect(contentsRect(), flags, text());
}

void CalloutLabel::paintEvent(QPaintEvent* event) {
    if (!text().isEmpty()) {
        QPainter painter(this);
        const QRect patch = textRect().adjusted(-Clearance, -Clearance, Clearance, Clearance);
        // A 40 by 12 text gets a 42 by 14 patch, cut at the widget's edges.
        painter.fillRect(patch & rect(), m_ground);
    }
    QLabel::paintEvent(event);
}

} // namespace qeva
