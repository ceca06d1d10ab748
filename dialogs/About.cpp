#include "About.h"

namespace qeva {

About::About(QWidget* parent) : QDialog(parent) {}

} // namespace qeva
