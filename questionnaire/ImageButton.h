#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace qeva {

// A picture that reports clicks: a button that draws only its picture, at natural size from
// its top-left corner, and takes no keyboard focus.
class ImageButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit ImageButton(QWidget* parent = nullptr);

    // The program's picture of that name, at the density of the screen the button is on.
    void setPicture(const QString& fileName);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_pixmap;
};

} // namespace qeva
