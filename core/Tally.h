#pragma once

#include <array>
#include <functional>
#include <string>

#include "core/SharedRecord.h"

namespace qeva {

// One two-ended scale: where its score lives and how a score reads as a letter and two bars.
// The midpoint is half the scale's item count and the step is 100 / midpoint, so every bar
// value lies in 0..100.
struct ScaleKey {
    Scale scale;
    Int16 SharedRecord::*score;
    Int16 midpoint;
    Int16 step;
    char firstLetter;
    char secondLetter;
    const char* firstPole;
    const char* secondPole;
};

// In the order the type code spells them.
inline constexpr std::array<ScaleKey, 4> ScaleKeys{{
    {Scale::EI, &SharedRecord::EIScore, 5, 20, 'E', 'I', "extroversion", "introversion"},
    {Scale::SN, &SharedRecord::SNScore, 10, 10, 'S', 'N', "sensing", "intuition"},
    {Scale::TF, &SharedRecord::TFScore, 10, 10, 'T', 'F', "thinking", "feeling"},
    {Scale::JP, &SharedRecord::JPScore, 10, 10, 'J', 'P', "judgement", "perception"},
}};

// A scale's letter and the values of its two bars. The left value reads inverted: 100 is an
// empty left bar and 0 a full one.
struct ScaleReading {
    std::string letter;
    Int16 left = 0;
    Int16 right = 0;
    bool operator==(const ScaleReading&) const = default;
};

// The green shares of a scale's two bars, each from 0 at the centre line to 100 at the bar's
// end: what the results window shows and --score prints. Only one side of a scale is ever
// green: the right bar on a second-letter result, else the left one (at the midpoint neither).
struct BarShares {
    int left = 0;
    int right = 0;
    bool onRight = false; // a second-letter result
    bool operator==(const BarShares&) const = default;
};
BarShares ScaleShares(const ScaleKey& key, const ScaleReading& reading);

// Counts the second-choice answers of each scale into the four scores; every other code,
// whatever it is, counts for nothing.
void Sweep(SharedRecord& record);

// A score above the midpoint reads as the second letter, below it as the first, at it as "X".
ScaleReading ReadScale(Int16 score, Int16 midpoint, Int16 step, char firstLetter,
                       char secondLetter);
ScaleReading ReadScale(const ScaleKey& key, const SharedRecord& record);

// Reads the four scales in order and spells TypeCode from their letters, replacing what it
// held. `onScale`, if given, sees each reading as soon as it is made.
void DeriveTypeCode(SharedRecord& record,
                    const std::function<void(const ScaleKey&, const ScaleReading&)>& onScale = {});

} // namespace qeva
