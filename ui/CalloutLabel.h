#pragma once

#include <QColor>
#include <QLabel>

namespace qeva {

// A label that sets its text on a patch of ground, just big enough for the text: a callout
// that stands over a picture stays clear of the edges and lines the picture draws beneath it.
class CalloutLabel : public QLabel {
    Q_OBJECT
public:
    CalloutLabel(const QColor& ground, QWidget* parent);

    // Where the text lies, in the label's own coordinates.
    QRect textRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_ground;
};

} // namespace qeva
