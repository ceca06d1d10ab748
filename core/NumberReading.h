#pragma once

#include <optional>
#include <string_view>

#include "core/SharedRecord.h"

namespace qeva {

// Reads the number at the start of a text, the way the program reads every number typed or
// stored: blanks, tabs and line breaks are skipped wherever they stand; an optional sign,
// digits with an optional '.' and fraction, an optional exponent; "&H" or "&O" introduce a
// hexadecimal or octal integer instead. Reading stops at the first character that cannot
// continue the number. A text with no number at its start reads as 0.
double ReadNumber(std::string_view text);

// Nearest whole number; a value exactly halfway goes to the even neighbour.
double RoundHalfEven(double value);

// The item that a "Jump To" entry names, or nothing when the entry is refused.
std::optional<Int16> JumpTarget(std::string_view entry);

} // namespace qeva
