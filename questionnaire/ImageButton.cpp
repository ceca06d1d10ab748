/*
 * Holds whichever pixmap followScreen last handed over and repaints from it; pressing and clicking
 * are left to QAbstractButton.
 */
#include "questionnaire/ImageButton.h"

#include <QPainter>

#include "ui/kit/ScreenPicture.h"

namespace qeva {

ImageButton::ImageButton(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

void ImageButton::setPicture(const QString& fileName) {
    followScreen(this, fileName, [this](const QPixmap& pixmap) {
        m_pixmap = pixmap;
        update();
    });
}

void ImageButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Until a picture has arrived the pixmap is null and nothing is drawn.
    painter.drawPixmap(QPoint(0, 0), m_pixmap);
}

} // namespace qeva
