#include "Tabulate.h"

namespace qeva {

void Tabulate(SharedRecord& record, QWidget*) { record.InputReady = False; }

} // namespace qeva
