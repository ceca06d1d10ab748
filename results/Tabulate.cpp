/*
 * Tallies the record first, then fills the results window from it and blocks until that closes.
 */
#include "results/Tabulate.h"

#include "core/Tally.h"
#include "results/EndScreen.h"

namespace qeva {

void Tabulate(SharedRecord& record, QWidget* parent) {
    record.InputReady = FlagFalse;
    Sweep(record);
    EndScreen endScreen(record, parent);
    endScreen.DispResults();
    endScreen.exec();
}

} // namespace qeva
