#include "core/ItemText.h"
#include "core/SharedRecord.h"

namespace qeva {
namespace {

// The entries carry lupdate's mark, so the translations list each text under its item; the
// core has no Qt, and here the mark is just the English and its key.
#define QT_TRANSLATE_NOOP3(context, english, key)                                                  \
    { english, key }

// Item k is entry k - 1. The first completion leans to the first letter of the item's scale
// (E, S, T, J), the second to the second letter (I, N, F, P).
constexpr ItemText Items[QuestionCount] = {
#include "core/ItemBankData.inc"
};

#undef QT_TRANSLATE_NOOP3

std::string inLanguage(MarkedText text, ItemTextLookup lookup) {
    return lookup ? lookup(text.english, text.key) : std::string(text.english);
}

} // namespace

void LoadQuestions(SharedRecord& record, ItemTextLookup lookup) {
    for (int i = 1; i <= QuestionCount; ++i)
        record.QuestionText[i] = inLanguage(Items[i - 1].stem, lookup);
    for (int i = 1; i <= QuestionCount; ++i)
        record.ChoiceAText[i] = inLanguage(Items[i - 1].choiceA, lookup);
    for (int i = 1; i <= QuestionCount; ++i)
        record.ChoiceBText[i] = inLanguage(Items[i - 1].choiceB, lookup);
    for (int i = 1; i <= QuestionCount; ++i)
        record.Answers[i] = Unanswered;
}

} // namespace qeva
