/*
 * Takes one record from tally to results window in a single blocking call.
 */
#include "results/Tabulate.h"

#include "core/Tally.h"
#include "results/EndScreen.h"
#include "ui/kit/ClosingWindow.h"

namespace qeva {

void Tabulate(SharedRecord& record, QWidget* parent) {
    record.InputReady = FlagFalse;
    Sweep(record);
    auto endScreen = openWindow<EndScreen>(record, parent);
    // Filled before exec, which returns only once the window has closed.
    endScreen->DispResults();
    endScreen->exec();
}

} // namespace qeva
