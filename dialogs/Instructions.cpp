#include "Instructions.h"

namespace qeva {

Instructions::Instructions(QWidget* parent) : QDialog(parent) {}

} // namespace qeva
