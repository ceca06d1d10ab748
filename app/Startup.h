#pragma once

#include <QString>

#include "core/SharedRecord.h"

namespace qeva {

// The start-up sequence: initialises the record (the items in the language in use), then
// shows the disclaimer, the instructions and the questionnaire one after another, each
// modally. Returns when the program is to end.
// A `startFile` (from the command line) is opened by the questionnaire as its Open would,
// once it shows.
void Main(SharedRecord& record, const QString& startFile = {});

// What the program sets up before its first window: the style and the font substitutions.
void prepareApplication();

} // namespace qeva
