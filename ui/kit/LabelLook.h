#pragma once

#include <QColor>
#include <QFont>

#include <optional>

namespace qeva {

// How a label of a window looks, where it differs from the window's own font and black text.
struct LabelLook {
    std::optional<QFont> font; // the window's font when not given
    QColor colour = Qt::black;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool wordWrap = false;
};

} // namespace qeva
