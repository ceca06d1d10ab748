#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <string>
#include <vector>

namespace qeva {

// Every item number, answer code, score and flag of the program is a 16-bit signed value.
using Int16 = std::int16_t;

inline constexpr Int16 QuestionCount = 70;

// Answer codes.
inline constexpr Int16 Unanswered = 0;
inline constexpr Int16 AnswerA = 1; // the item's first completion
inline constexpr Int16 AnswerB = 2; // the item's second completion

// Flags hold 0 or -1; every test takes any non-zero value as true.
using Flag = Int16;
inline constexpr Flag FlagFalse = 0;
inline constexpr Flag FlagTrue = -1;
constexpr bool isTrue(Flag f) {
    return f != 0;
}

constexpr bool isItemNumber(int n) {
    return n >= 1 && n <= QuestionCount;
}

// A table indexed by item number: entries 1..70 exist, there is no entry 0 and no entry 71.
template <typename T> class ItemTable {
public:
    T& operator[](int item) {
        assert(isItemNumber(item));
        return m_entries[static_cast<std::size_t>(item - 1)];
    }
    const T& operator[](int item) const {
        assert(isItemNumber(item));
        return m_entries[static_cast<std::size_t>(item - 1)];
    }
    bool operator==(const ItemTable&) const = default;

private:
    std::array<T, QuestionCount> m_entries{};
};

// The items that have no answer yet, in order: none once all 70 are answered.
inline std::vector<int> UnansweredItems(const ItemTable<Int16>& answers) {
    std::vector<int> items;
    for (int i = 1; i <= QuestionCount; ++i)
        if (answers[i] == Unanswered)
            items.push_back(i);
    return items;
}

inline int AnsweredCount(const ItemTable<Int16>& answers) {
    return QuestionCount - static_cast<int>(UnansweredItems(answers).size());
}

// The one record that holds the whole state of the program. The windows are handed a reference
// to it when they are created and read and write its fields directly.
struct SharedRecord {
    ItemTable<std::string> QuestionText;
    ItemTable<std::string> ChoiceAText;
    ItemTable<std::string> ChoiceBText;
    ItemTable<Int16> Answers;
    Int16 EIScore = 0;
    Int16 SNScore = 0;
    Int16 TFScore = 0;
    Int16 JPScore = 0;
    Int16 CurrentQuestion = 0; // Main makes it 1 before any window opens
    Flag Cancelled = FlagFalse;
    Flag AllAnswered = FlagFalse;
    std::string TypeCode;
    Flag InputReady = FlagFalse;
};

enum class Scale { EI, SN, TF, JP };

// The scale an item belongs to, by the remainder of its number divided by 7. Its first
// completion stands for the scale's first letter (E, S, T, J), its second for the second one.
constexpr Scale ScaleOf(int item) {
    const int r = item % 7;
    if (r == 1)
        return Scale::EI;
    if (r == 2 || r == 3)
        return Scale::SN;
    if (r == 4 || r == 5)
        return Scale::TF;
    return Scale::JP;
}

// An item text in the person's language, from its English (UTF-8 in, UTF-8 out) and the key
// the translations list it by ("item 12" for the stem, "item 12, T" and "item 12, F" for the
// completions).
using ItemTextLookup = std::string (*)(const char* english, const char* key);

// Fills the item bank, in the language `lookup` gives (English without one), and clears every
// answer; touches nothing else.
void LoadQuestions(SharedRecord& record, ItemTextLookup lookup = nullptr);

} // namespace qeva
