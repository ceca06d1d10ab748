#include "core/SharedRecord.h"

namespace qeva {
namespace {

struct ItemText {
    const char* stem;
    const char* choiceA;
    const char* choiceB;
};

// Item k is entry k - 1. The first completion leans to the first letter of the item's scale
// (E, S, T, J), the second to the second letter (I, N, F, P).
constexpr ItemText Items[QuestionCount] = {
#include "core/ItemBankData.inc"
};

} // namespace

void LoadQuestions(SharedRecord& record) {
    for (int i = 1; i <= QuestionCount; ++i)
        record.QuestionText[i] = Items[i - 1].stem;
    for (int i = 1; i <= QuestionCount; ++i)
        record.ChoiceAText[i] = Items[i - 1].choiceA;
    for (int i = 1; i <= QuestionCount; ++i)
        record.ChoiceBText[i] = Items[i - 1].choiceB;
    for (int i = 1; i <= QuestionCount; ++i)
        record.Answers[i] = Unanswered;
}

} // namespace qeva
