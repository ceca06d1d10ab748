#include "NumberReading.h"

#include <cmath>
#include <string>

namespace qeva {

// Placeholder until the full reader lands.
double ReadNumber(std::string_view text) {
    std::string digits;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            digits += c;
    return std::atof(digits.c_str());
}

double RoundHalfEven(double value) { return std::nearbyint(value); }

std::optional<Int16> JumpTarget(std::string_view entry) {
    const double v = ReadNumber(entry);
    if (!(v > 0 && v < 71))
        return std::nullopt;
    const double r = RoundHalfEven(v);
    if (r < 1 || r > QuestionCount)
        return std::nullopt;
    return static_cast<Int16>(r);
}

} // namespace qeva
