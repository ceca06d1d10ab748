#include "Disclaimer.h"

namespace qeva {

Disclaimer::Disclaimer(SharedRecord& record, QWidget* parent) : QDialog(parent), m_record(record) {}

} // namespace qeva
