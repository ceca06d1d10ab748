#include <QtTest>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>

#include "core/ItemText.h"
#include "core/SharedRecord.h"

using namespace qeva;

namespace {

// The bank as its source lists it, with the key that each text carries for the translators
// (the mark as the core reads it, not Qt's own).
#undef QT_TRANSLATE_NOOP3
#define QT_TRANSLATE_NOOP3(context, english, key)                                                  \
    { english, key }
constexpr ItemText Listed[] = {
#include "core/ItemBankData.inc"
};
#undef QT_TRANSLATE_NOOP3

std::string letters(Scale scale) {
    switch (scale) {
    case Scale::EI:
        return "EI";
    case Scale::SN:
        return "SN";
    case Scale::TF:
        return "TF";
    case Scale::JP:
        return "JP";
    }
    return {};
}

const SharedRecord& bank() {
    static const SharedRecord record = [] {
        SharedRecord r;
        LoadQuestions(r);
        return r;
    }();
    return record;
}

} // namespace

class ItemBankTest : public QObject {
    Q_OBJECT
private slots:
    void listedAsLoaded();
    void keysFollowTheScaleKey();
    void completionsAreAlike_data();
    void completionsAreAlike();
    void sharedStemsServeDifferentScales();
    void noCompletionRepeatsWithinAScale();
};

// What the checks below read is what the program loads, item for item.
void ItemBankTest::listedAsLoaded() {
    QCOMPARE(int(std::size(Listed)), QuestionCount);
    for (int i = 1; i <= QuestionCount; ++i) {
        QCOMPARE(bank().QuestionText[i], std::string(Listed[i - 1].stem.english));
        QCOMPARE(bank().ChoiceAText[i], std::string(Listed[i - 1].choiceA.english));
        QCOMPARE(bank().ChoiceBText[i], std::string(Listed[i - 1].choiceB.english));
    }
}

// The key of a completion names the pole it is scored for; a completion moved to another item,
// or the pair swapped, shows here before it shows in anyone's type.
void ItemBankTest::keysFollowTheScaleKey() {
    for (int i = 1; i <= QuestionCount; ++i) {
        const std::string item = "item " + std::to_string(i);
        const std::string poles = letters(ScaleOf(i));
        QCOMPARE(std::string(Listed[i - 1].stem.key), item);
        QCOMPARE(std::string(Listed[i - 1].choiceA.key), item + ", " + poles[0]);
        QCOMPARE(std::string(Listed[i - 1].choiceB.key), item + ", " + poles[1]);
    }
}

void ItemBankTest::completionsAreAlike_data() {
    QTest::addColumn<int>("item");
    for (int i = 1; i <= QuestionCount; ++i)
        QTest::addRow("item %d", i) << i;
}

// A completion that is much longer, or dressed differently, than its partner draws the eye
// whatever it says: both are phrases of about the same size that continue the stem alike.
void ItemBankTest::completionsAreAlike() {
    QFETCH(int, item);
    const std::string& a = bank().ChoiceAText[item];
    const std::string& b = bank().ChoiceBText[item];
    const auto words = [](const std::string& s) { return 1 + std::count(s.begin(), s.end(), ' '); };
    const std::size_t shorter = std::min(a.size(), b.size());
    const std::size_t longer = std::max(a.size(), b.size());
    QVERIFY2(3 * shorter >= 2 * longer, "one completion is over half as long again as the other");
    QVERIFY2(2 * std::min(words(a), words(b)) >= std::max(words(a), words(b)),
             "one completion has over twice the words of the other");
    for (const std::string& c : {a, b}) {
        QVERIFY2(std::islower(static_cast<unsigned char>(c.front())),
                 "a completion goes on with the stem's sentence");
        QVERIFY2(std::isalpha(static_cast<unsigned char>(c.back())),
                 "the window ends the sentence, not the completion");
        QVERIFY2(c.find("  ") == std::string::npos, c.c_str());
    }
    // Neither says the other and then some more.
    QVERIFY(a.find(b) == std::string::npos && b.find(a) == std::string::npos);
}

// A stem that serves several items must be general enough for each to carry a contrast of its
// own; on one scale, a later item would be read as asking the earlier one again.
void ItemBankTest::sharedStemsServeDifferentScales() {
    std::map<std::string, std::set<Scale>> scales;
    std::map<std::string, int> uses;
    for (int i = 1; i <= QuestionCount; ++i) {
        scales[bank().QuestionText[i]].insert(ScaleOf(i));
        ++uses[bank().QuestionText[i]];
    }
    for (const auto& [stem, count] : uses)
        QVERIFY2(int(scales[stem].size()) == count, stem.c_str());
}

void ItemBankTest::noCompletionRepeatsWithinAScale() {
    std::map<std::pair<Scale, std::string>, int> seen;
    for (int i = 1; i <= QuestionCount; ++i)
        for (const std::string& c : {bank().ChoiceAText[i], bank().ChoiceBText[i]}) {
            const auto [at, fresh] = seen.try_emplace({ScaleOf(i), c}, i);
            QVERIFY2(fresh, qPrintable(QStringLiteral("items %1 and %2: \"%3\"")
                                           .arg(at->second)
                                           .arg(i)
                                           .arg(QString::fromStdString(c))));
        }
}

QTEST_APPLESS_MAIN(ItemBankTest)
#include "test_item_bank.moc"
