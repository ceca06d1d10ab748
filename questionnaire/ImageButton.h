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

    void setPixmap(const QPixmap& pixmap);
    QPixmap pixmap() const { return m_pixmap; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_pixmap;
};

} // namespace qeva
