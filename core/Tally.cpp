/*
 * Turns the answers into a type code in two steps: Sweep counts them into the record's four
 * scores, then DeriveTypeCode reads those scores and spells the letters. DeriveTypeCode doesn't
 * call Sweep, so Sweep has to run first whenever an answer has changed.
 */
#include "core/Tally.h"

namespace qeva {

namespace {
const ScaleKey& keyOf(Scale scale) {
    for (const ScaleKey& key : ScaleKeys)
        if (key.scale == scale)
            return key;
    return ScaleKeys.back(); // not reached: every scale has a key
}
} // namespace

void Sweep(SharedRecord& record) {
    // Zeroed first, so that a repeated sweep doesn't add to the counts of the last one.
    for (const ScaleKey& key : ScaleKeys)
        record.*key.score = 0;
    for (int i = 1; i <= QuestionCount; ++i) {
        if (record.Answers[i] == AnswerB) {
            Int16& score = record.*keyOf(ScaleOf(i)).score;
            score = Int16(score + 1);
        }
    }
}

ScaleReading ReadScale(Int16 score, Int16 midpoint, Int16 step, char firstLetter,
                       char secondLetter) {
    if (score > midpoint)
        return {std::string(1, secondLetter), 100, Int16((score - midpoint) * step)};
    if (score < midpoint)
        return {std::string(1, firstLetter), Int16(score * step), 0};
    return {"X", 100, 0};
}

ScaleReading ReadScale(const ScaleKey& key, const SharedRecord& record) {
    return ReadScale(record.*key.score, key.midpoint, key.step, key.firstLetter, key.secondLetter);
}

void DeriveTypeCode(SharedRecord& record,
                    const std::function<void(const ScaleKey&, const ScaleReading&)>& onScale) {
    bool first = true;
    for (const ScaleKey& key : ScaleKeys) {
        const ScaleReading reading = ReadScale(key, record);
        if (onScale)
            onScale(key, reading);
        if (first)
            record.TypeCode = reading.letter;
        else
            record.TypeCode += reading.letter;
        first = false;
    }
}

BarShares ScaleShares(const ScaleKey& key, const ScaleReading& reading) {
    // The left value reads inverted: the green of a left bar is the part its value leaves over.
    if (reading.letter == std::string(1, key.secondLetter))
        return {0, reading.right, true};
    return {100 - reading.left, 0, false};
}

} // namespace qeva
