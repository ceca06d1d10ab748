#pragma once

#include "core/SharedRecord.h"

class QWidget;

namespace qeva {

// The tabulate command up to the close of the results window: clears InputReady, runs the
// tally, creates EndScreen, fills it and shows it modally over `parent`. The caller redraws.
void Tabulate(SharedRecord& record, QWidget* parent);

} // namespace qeva
