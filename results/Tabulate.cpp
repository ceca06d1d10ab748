#include "Tabulate.h"

#include "EndScreen.h"
#include "Tally.h"

namespace qeva {

void Tabulate(SharedRecord& record, QWidget* parent) {
    record.InputReady = False;
    Sweep(record);
    EndScreen endScreen(record, parent);
    endScreen.DispResults();
    endScreen.exec();
}

} // namespace qeva
