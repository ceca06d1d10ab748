#pragma once

class QWidget;

namespace qeva {

// A widget that only adorns its window (a line, a backing square) is kept out of what a screen
// reader is told about the window: it has nothing to say and nothing to press.
void setDecorative(QWidget* widget);
bool isDecorative(const QWidget* widget);

} // namespace qeva
