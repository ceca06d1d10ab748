#pragma once

#include <QImage>

// The four picture buttons of the questionnaire window, drawn pixel by pixel: a raised
// light-grey face with an engraved symbol.
namespace artwork {

enum class Arrow { Start, Prev, Next, End };

// `size` is 32 or 16 (the icon's images); `scale` 2 draws the same button twice as large
// with smooth lines, for high-density screens. Transparent outside the button.
QImage drawArrow(Arrow arrow, int size, int scale = 1);

} // namespace artwork
