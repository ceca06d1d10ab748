#include "results/Gauge.h"

#include <QAccessible>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

#include "results/GaugeAccessible.h"
#include "ui/desktop/Decoration.h"

namespace qeva {

QAccessibleInterface* Gauge::accessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("qeva::Gauge") && object && object->isWidgetType())
        return new GaugeAccessible(static_cast<Gauge*>(object));
    return nullptr;
}

Gauge::Gauge(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    // It paints every pixel itself; a child bar is clipped to it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

int Gauge::fillWidth(int width, int value) {
    return (std::max(width, 0) * std::clamp(value, 0, 100) + 50) / 100;
}

void Gauge::setValue(int value) {
    const int clamped = std::clamp(value, 0, 100);
    if (clamped == m_value)
        return;
    m_value = clamped;
    updateAccessibleName();
    announceLevel();
    update();
}

void Gauge::setFillColour(const QColor& colour) {
    m_fill = colour;
    update();
}

void Gauge::setBackColour(const QColor& colour) {
    m_back = colour;
    update();
}

void Gauge::setPole(const QString& pole, Marked marked) {
    m_pole = pole;
    m_marked = marked;
    updateAccessibleName();
    announceLevel();
}

int Gauge::markedShare() const {
    return m_marked == Marked::Fill ? m_value : 100 - m_value;
}

void Gauge::setMarkedShare(int share) {
    setValue(m_marked == Marked::Fill ? share : 100 - share);
}

void Gauge::updateAccessibleName() {
    if (!m_pole.isEmpty())
        setAccessibleName(m_pole + QLatin1Char(' ') + QString::number(markedShare()));
}

void Gauge::announceLevel() {
    // A bar filled before its window shows has nothing to tell yet; the strip that only
    // decorates never has.
    if (!isVisible() || isDecorative(this))
        return;
    QAccessibleValueChangeEvent event(this, markedShare());
    QAccessible::updateAccessibility(&event);
}

void Gauge::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The screen clips a bar to its parent by itself; a recorded drawing (print, PDF) knows
    // only this clip, and a bar set inside another must not show beyond it there either.
    painter.setClipRegion(event->region());
    const int filled = fillWidth(width(), m_value);
    painter.fillRect(0, 0, filled, height(), m_fill);
    painter.fillRect(filled, 0, width() - filled, height(), m_back);
}

} // namespace qeva
