// Any text as a "Jump To" entry: reading never crashes, a target is always an item number,
// and the rounding keeps its promises for every double, whatever bits the input holds.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "core/NumberReading.h"

namespace {
void check(bool ok) {
    if (!ok)
        std::abort();
}

void checkRounding(double x) {
    const double r = qeva::RoundHalfEven(x);
    if (std::isnan(x)) {
        check(std::isnan(r));
        return;
    }
    if (std::isinf(x)) {
        check(r == x);
        return;
    }
    check(r == std::floor(r));
    const double off = std::fabs(r - x);
    check(off <= 0.5);
    if (off == 0.5)
        check(std::fmod(r, 2.0) == 0);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view entry(reinterpret_cast<const char*>(data), size);
    const double value = qeva::ReadNumber(entry);
    check(!std::isnan(value));
    checkRounding(value);

    const auto target = qeva::JumpTarget(entry);
    if (target) {
        check(*target >= 1 && *target <= qeva::QuestionCount);
        check(value > 0 && value < 71);
        check(*target == qeva::RoundHalfEven(value));
    }

    if (size >= sizeof(double)) {
        double bits = 0;
        std::memcpy(&bits, data, sizeof bits);
        checkRounding(bits);
    }
    return 0;
}
