#include "Whistles.h"

namespace qeva {

Whistles::Whistles(QWidget* parent) : QDialog(parent) {}

} // namespace qeva
