#include "Bells.h"

namespace qeva {

Bells::Bells(QWidget* parent) : QDialog(parent) {}

} // namespace qeva
