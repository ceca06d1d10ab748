/*
 * These tests pin down the record that holds the questions, answers and scores: its empty state,
 * what LoadQuestions writes into it, and which scale each item belongs to. Items are numbered from
 * 1 to QuestionCount, and that number indexes the tables directly. Scales repeat in a cycle of
 * seven items, which the mapping and the counts both rely on. Each test builds its own record, so
 * their order does not matter.
 */
#include <QtTest>

#include <set>

#include "core/SharedRecord.h"

using namespace qeva;

// Lets a Scale be stored in a test data column and fetched back.
Q_DECLARE_METATYPE(qeva::Scale)

class RecordTest : public QObject {
    Q_OBJECT
private slots:
    void startsEmpty();
    void loadQuestionsFillsBankAndClearsAnswersOnly();
    void scaleOf_data();
    void scaleOf();
    void scalesPartitionTheItems();
    void bankKeepsItsForm();
    void firstItemReadsAsPublished();
    void flagsTakeAnyNonZeroAsTrue();
};

void RecordTest::startsEmpty() {
    const SharedRecord r;
    QCOMPARE(r.CurrentQuestion, 0);
    QCOMPARE(r.EIScore + r.SNScore + r.TFScore + r.JPScore, 0);
    QVERIFY(r.TypeCode.empty());
    QVERIFY(!isTrue(r.Cancelled) && !isTrue(r.AllAnswered) && !isTrue(r.InputReady));
    for (int i = 1; i <= QuestionCount; ++i)
        QVERIFY(r.QuestionText[i].empty() && r.Answers[i] == Unanswered);
}

void RecordTest::loadQuestionsFillsBankAndClearsAnswersOnly() {
    SharedRecord r;
    // The fields are set to values other than their defaults, so that a LoadQuestions that reset
    // the whole record would be noticed.
    r.CurrentQuestion = 17;
    r.JPScore = 3;
    r.TypeCode = "ENTP";
    r.InputReady = FlagTrue;
    // A fresh record already holds Unanswered, so without these answers the clearing could not be
    // seen.
    for (int i = 1; i <= QuestionCount; ++i)
        r.Answers[i] = AnswerB;
    LoadQuestions(r);
    for (int i = 1; i <= QuestionCount; ++i) {
        QCOMPARE(r.Answers[i], Unanswered);
        QVERIFY(!r.QuestionText[i].empty());
    }
    // Everything else is left as it was.
    QCOMPARE(r.CurrentQuestion, 17);
    QCOMPARE(r.JPScore, 3);
    QCOMPARE(r.TypeCode, std::string("ENTP"));
    QCOMPARE(r.InputReady, FlagTrue);
}

void RecordTest::scaleOf_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<Scale>("scale");
    // The remainder of the item number divided by 7 decides: 64 is 9 * 7 + 1, so it falls with 1
    // and 8.
    for (int i : {1, 8, 64})
        QTest::addRow("%d", i) << i << Scale::EI;
    for (int i : {2, 3, 66})
        QTest::addRow("%d", i) << i << Scale::SN;
    for (int i : {4, 5, 68})
        QTest::addRow("%d", i) << i << Scale::TF;
    // Remainder 0 belongs here together with 6, which is why 7 and 70 are J/P items.
    for (int i : {6, 7, 69, 70})
        QTest::addRow("%d", i) << i << Scale::JP;
}

void RecordTest::scaleOf() {
    QFETCH(int, item);
    QFETCH(Scale, scale);
    QCOMPARE(ScaleOf(item), scale);
}

void RecordTest::scalesPartitionTheItems() {
    std::map<Scale, int> count;
    for (int i = 1; i <= QuestionCount; ++i)
        ++count[ScaleOf(i)];
    // Seventy items make ten cycles of seven. Each cycle has one E/I item and two of each other
    // scale, hence 10 and three times 20.
    QCOMPARE(count[Scale::EI], 10);
    QCOMPARE(count[Scale::SN], 20);
    QCOMPARE(count[Scale::TF], 20);
    QCOMPARE(count[Scale::JP], 20);
    QVERIFY(!isItemNumber(0) && !isItemNumber(71) && isItemNumber(1) && isItemNumber(70));
}

void RecordTest::bankKeepsItsForm() {
    SharedRecord r;
    LoadQuestions(r);
    std::map<std::string, int> stemUses;
    for (int i = 1; i <= QuestionCount; ++i) {
        const std::string& stem = r.QuestionText[i];
        const std::string texts[] = {stem, r.ChoiceAText[i], r.ChoiceBText[i]};
        // The ending is two characters long, so a longer stem is sure to have some wording before
        // it.
        QVERIFY2(stem.size() > 2 && stem.ends_with(" :"), stem.c_str());
        QVERIFY2(stem.size() <= 58, stem.c_str());
        QVERIFY2(r.ChoiceAText[i].size() <= 43, r.ChoiceAText[i].c_str());
        QVERIFY2(r.ChoiceBText[i].size() <= 43, r.ChoiceBText[i].c_str());
        QVERIFY2(r.ChoiceAText[i] != r.ChoiceBText[i], stem.c_str());
        for (const std::string& t : texts) {
            QVERIFY2(!t.empty(), stem.c_str());
            // Text is held to printable ASCII, with '&' barred as well, so the sizes checked above
            // count characters as well as bytes.
            for (unsigned char c : t)
                QVERIFY2(c >= 0x20 && c < 0x7F && c != '&', t.c_str());
        }
        ++stemUses[stem];
    }
    // One wording serves three items and two more serve two each; every other stem is its
    // item's own.
    std::multiset<int> shared;
    // A multiset keeps both stems that are used twice, where a set would merge them into one
    // entry.
    for (const auto& [stem, uses] : stemUses)
        if (uses > 1)
            shared.insert(uses);
    QCOMPARE(shared, (std::multiset<int>{2, 2, 3}));
    // A stem may serve several items; the items then differ in their completions.
    for (int i = 1; i <= QuestionCount; ++i)
        for (int j = i + 1; j <= QuestionCount; ++j)
            if (r.QuestionText[i] == r.QuestionText[j])
                QVERIFY(r.ChoiceAText[i] != r.ChoiceAText[j] ||
                        r.ChoiceBText[i] != r.ChoiceBText[j]);
}

void RecordTest::firstItemReadsAsPublished() {
    SharedRecord r;
    LoadQuestions(r);
    // The exact wording at index 1 also shows that the bank is not shifted by one place.
    QCOMPARE(r.QuestionText[1], std::string("At a party do you :"));
    QCOMPARE(r.ChoiceAText[1], std::string("interact with many, including strangers"));
    QCOMPARE(r.ChoiceBText[1], std::string("interact with a few, known to you"));
}

void RecordTest::flagsTakeAnyNonZeroAsTrue() {
    // Comparing with FlagTrue would reject 1 and -32768. Truth has to mean any value other than
    // zero.
    QVERIFY(isTrue(FlagTrue) && isTrue(Flag(1)) && isTrue(Flag(-32768)) && !isTrue(FlagFalse));
    QCOMPARE(FlagTrue, Flag(-1));
}

QTEST_APPLESS_MAIN(RecordTest)
#include "test_record.moc"
