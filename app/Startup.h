#pragma once

#include "core/SharedRecord.h"

namespace qeva {

// The start-up sequence: initialises the record, then shows the disclaimer, the instructions
// and the questionnaire one after another, each modally. Returns when the program is to end.
void Main(SharedRecord& record);

// What the program sets up before its first window: the style and the font substitutions.
void prepareApplication();

} // namespace qeva
