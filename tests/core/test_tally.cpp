/*
 * The tally runs in two steps: Sweep counts the AnswerB codes of each scale into the record's four
 * scores, and DeriveTypeCode turns those scores into four letters. Sweep must come first, because
 * the second step takes the scores as they stand and ignores the answers. ReadScale gives the
 * letter and the two bar positions for one score, and ScaleShares turns those positions into the
 * green part of the bar. The helpers build answer lists that lead to known scores, and the tests
 * check each step alone and both together.
 */
#include <QtTest>

#include <string>
#include <vector>

#include "core/SharedRecord.h"
#include "core/Tally.h"

using namespace qeva;

namespace {

// 70 answer codes, all `base`, with `second` answered AnswerB.
QList<int> sheet(int base, std::initializer_list<int> second = {}) {
    // The list counts from 0, so item n sits at n - 1, while the record's answer table is indexed
    // by the item number itself.
    QList<int> codes(QuestionCount, base);
    for (int item : second)
        codes[item - 1] = AnswerB;
    return codes;
}

// AnswerB on the first `n` items of each scale, in the order E/I, S/N, T/F, J/P; AnswerA else.
QList<int> sheetWithScores(std::array<int, 4> n) {
    QList<int> codes(QuestionCount, AnswerA);
    for (int i = 1; i <= QuestionCount; ++i) {
        // A reference into the by-value copy of the wanted scores: each AnswerB uses one up, and
        // the scale's remaining items keep AnswerA.
        int& left = n[static_cast<std::size_t>(ScaleOf(i))];
        if (left > 0) {
            codes[i - 1] = AnswerB;
            --left;
        }
    }
    return codes;
}

// Moves the codes one place up into the record's numbering from 1. The list must hold
// QuestionCount codes.
void fill(SharedRecord& record, const QList<int>& codes) {
    for (int i = 1; i <= QuestionCount; ++i)
        record.Answers[i] = Int16(codes[i - 1]);
}

// The order matches the expected lists in the rows: E/I, S/N, T/F, J/P.
QList<int> scoresOf(const SharedRecord& r) {
    return {r.EIScore, r.SNScore, r.TFScore, r.JPScore};
}

} // namespace

class TallyTest : public QObject {
    Q_OBJECT
private slots:
    void readScale_data();
    void readScale();
    void sharesAreGreenOnOneSide_data();
    void sharesAreGreenOnOneSide();
    void sweepAndTypeCode_data();
    void sweepAndTypeCode();
    void tallyTwiceGivesTheSameScores();
    void sweepWritesTheScoresOnly();
    void typeCodeReadsTheScoresNotTheAnswers_data();
    void typeCodeReadsTheScoresNotTheAnswers();
};

void TallyTest::readScale_data() {
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");

    // One expected result per score, kept apart from the scale so that a table can serve several
    // scales.
    struct Reading {
        int score;
        char which; // 'a' first letter, 'b' second letter, 'X'
        int left;
        int right;
    };
    // The left bar fills first, by 20 per point up to 100 at the midpoint of 5, and only then does
    // the right bar start. A score of 7 gives 100 on the left and (7 - 5) * 20 = 40 on the right.
    const Reading ei[] = {{0, 'a', 0, 0},    {1, 'a', 20, 0},    {2, 'a', 40, 0},
                          {3, 'a', 60, 0},   {4, 'a', 80, 0},    {5, 'X', 100, 0},
                          {6, 'b', 100, 20}, {7, 'b', 100, 40},  {8, 'b', 100, 60},
                          {9, 'b', 100, 80}, {10, 'b', 100, 100}};
    // The same rule with a midpoint of 10 and 10 per point: 13 gives 100 on the left and 30 on the
    // right.
    const Reading twenty[] = {{0, 'a', 0, 0},     {1, 'a', 10, 0},    {2, 'a', 20, 0},
                              {3, 'a', 30, 0},    {4, 'a', 40, 0},    {5, 'a', 50, 0},
                              {6, 'a', 60, 0},    {7, 'a', 70, 0},    {8, 'a', 80, 0},
                              {9, 'a', 90, 0},    {10, 'X', 100, 0},  {11, 'b', 100, 10},
                              {12, 'b', 100, 20}, {13, 'b', 100, 30}, {14, 'b', 100, 40},
                              {15, 'b', 100, 50}, {16, 'b', 100, 60}, {17, 'b', 100, 70},
                              {18, 'b', 100, 80}, {19, 'b', 100, 90}, {20, 'b', 100, 100}};
    const char* letters[] = {"EI", "SN", "TF", "JP"};
    // Adds one row named after the pair and the score, such as "EI 7", and picks the expected
    // letter out of the two-letter pair.
    auto add = [&](int scale, const Reading& r) {
        const QString pair = QString::fromLatin1(letters[scale]);
        const QString letter = r.which == 'a' ? pair.left(1) : r.which == 'b' ? pair.right(1) : "X";
        QTest::addRow("%s %d", letters[scale], r.score)
            << scale << r.score << letter << r.left << r.right;
    };
    for (const Reading& r : ei)
        add(0, r);
    // The three scales with twenty items share one table and differ in their letters alone.
    for (int scale = 1; scale < 4; ++scale)
        for (const Reading& r : twenty)
            add(scale, r);
}

void TallyTest::readScale() {
    QFETCH(int, scale);
    QFETCH(int, score);
    QFETCH(QString, letter);
    QFETCH(int, left);
    QFETCH(int, right);
    const ScaleKey& key = ScaleKeys[static_cast<std::size_t>(scale)];
    // ScaleKeys is indexed by the scale's number here, so its order has to follow the enumeration.
    QCOMPARE(int(key.scale), scale);
    SharedRecord record;
    // The key holds a pointer to the score member of its scale, so this writes EIScore, SNScore,
    // TFScore or JPScore. The other three stay at 0.
    record.*key.score = Int16(score);
    const ScaleReading reading = ReadScale(key, record);
    QCOMPARE(QString::fromStdString(reading.letter), letter);
    QCOMPARE(int(reading.left), left);
    QCOMPARE(int(reading.right), right);
    // The plain form reads the same.
    QCOMPARE(ReadScale(Int16(score), key.midpoint, key.step, key.firstLetter, key.secondLetter),
             reading);
}

// The one rule for what a bar shows green, from 0 at the centre line to 100 at its end, which
// the results window and --score both take.
void TallyTest::sharesAreGreenOnOneSide_data() {
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::addColumn<bool>("onRight");
    // The green part on the left is what the left bar still lacks: a score of 0 leaves it at 0, so
    // 100 is green, and a score of 4 fills it to 80, so 20 is green. The right side is taken as it
    // reads.
    QTest::newRow("E, full") << 0 << 0 << 100 << 0 << false;
    QTest::newRow("E, by one") << 0 << 4 << 20 << 0 << false;
    // At the midpoint the left bar is full and the right one has not started, so nothing is green
    // and the side counts as left.
    QTest::newRow("E/I balanced") << 0 << 5 << 0 << 0 << false;
    QTest::newRow("I, by one") << 0 << 6 << 0 << 20 << true;
    QTest::newRow("I, full") << 0 << 10 << 0 << 100 << true;
    QTest::newRow("S, by nine") << 1 << 1 << 90 << 0 << false;
    QTest::newRow("N, by nine") << 1 << 19 << 0 << 90 << true;
    QTest::newRow("T/F balanced") << 2 << 10 << 0 << 0 << false;
}

void TallyTest::sharesAreGreenOnOneSide() {
    QFETCH(int, scale);
    QFETCH(int, score);
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(bool, onRight);
    const ScaleKey& key = ScaleKeys[static_cast<std::size_t>(scale)];
    SharedRecord record;
    record.*key.score = Int16(score);
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    QCOMPARE(ScaleShares(key, ReadScale(key, record)), (BarShares{left, right, onRight}));
}

void TallyTest::sweepAndTypeCode_data() {
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<QList<int>>("scores");
    QTest::addColumn<QString>("typeCode");
    // These are plain bar positions, not green shares, so a sheet with all first choices has 0
    // throughout.
    QTest::addColumn<QList<int>>("bars"); // left, right of E/I, S/N, T/F, J/P

    QTest::newRow("all first") << sheet(AnswerA) << QList<int>{0, 0, 0, 0} << "ESTJ"
                               << QList<int>{0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("all second") << sheet(AnswerB) << QList<int>{10, 20, 20, 20} << "INFP"
                                << QList<int>{100, 100, 100, 100, 100, 100, 100, 100};
    QTest::newRow("half of every scale")
        << sheetWithScores({5, 10, 10, 10}) << QList<int>{5, 10, 10, 10} << "XXXX"
        << QList<int>{100, 0, 100, 0, 100, 0, 100, 0};
    QTest::newRow("E/I items 1 to 36")
        << sheet(AnswerA, {1, 8, 15, 22, 29, 36}) << QList<int>{6, 0, 0, 0} << "ISTJ"
        << QList<int>{100, 20, 0, 0, 0, 0, 0, 0};
    QTest::newRow("items 5 and 12") << sheet(AnswerA, {5, 12}) << QList<int>{0, 0, 2, 0} << "ESTJ"
                                    << QList<int>{0, 0, 0, 0, 20, 0, 0, 0};
    // Both items divide by 7 without remainder and must land on J/P rather than on no scale.
    QTest::newRow("items 7 and 70 (remainder 0)")
        << sheet(AnswerA, {7, 70}) << QList<int>{0, 0, 0, 2} << "ESTJ"
        << QList<int>{0, 0, 0, 0, 0, 0, 20, 0};
    // Item 2 alone carries AnswerB. The other items hold a code that is neither choice and adds to
    // no score.
    QTest::newRow("code 3 counts nothing")
        << sheet(3, {2}) << QList<int>{0, 1, 0, 0} << "ESTJ" << QList<int>{0, 0, 10, 0, 0, 0, 0, 0};
    QTest::newRow("code 0 counts nothing") << sheet(Unanswered, {64}) << QList<int>{1, 0, 0, 0}
                                           << "ESTJ" << QList<int>{20, 0, 0, 0, 0, 0, 0, 0};
    // The lambda is called on the spot to build the list. One item of each scale gets a stray
    // code, so each score ends one below its maximum: 9, 19, 19 and 19.
    QTest::newRow("odd codes count nothing") <<
        [] {
            QList<int> codes = sheet(AnswerB);
            for (int item : {1, 3, 4, 6})
                codes[item - 1] = item % 2 ? -2 : 32767;
            return codes;
        }() << QList<int>{9, 19, 19, 19} << "INFP"
                                             << QList<int>{100, 80, 100, 90, 100, 90, 100, 90};
    QTest::newRow("mixed") << sheetWithScores({4, 13, 10, 9}) << QList<int>{4, 13, 10, 9} << "ENXJ"
                           << QList<int>{80, 0, 100, 30, 100, 0, 90, 0};
}

void TallyTest::sweepAndTypeCode() {
    QFETCH(QList<int>, codes);
    QFETCH(QList<int>, scores);
    QFETCH(QString, typeCode);
    QFETCH(QList<int>, bars);

    SharedRecord record;
    fill(record, codes);
    record.TypeCode = "QQQQQQ"; // a leftover, to be replaced whole
    Sweep(record);
    QCOMPARE(scoresOf(record), scores);

    QList<int> seen;
    std::string order;
    // The callback receives each scale's key and reading while the type code is being built.
    DeriveTypeCode(record, [&](const ScaleKey& key, const ScaleReading& reading) {
        // The first letter is taken from the key, not from the result, so the string comes to ESTJ
        // for every row and shows the order in which the scales were visited.
        order += key.firstLetter;
        seen << reading.left << reading.right;
    });
    QCOMPARE(QString::fromStdString(record.TypeCode), typeCode);
    QCOMPARE(record.TypeCode.size(), std::size_t(4));
    QCOMPARE(order, std::string("ESTJ"));
    QCOMPARE(seen, bars);
}

void TallyTest::tallyTwiceGivesTheSameScores() {
    SharedRecord record;
    fill(record, sheetWithScores({7, 2, 18, 11}));
    // Sweep has to start from zero. Adding to what is there would make E/I 9 + 7 = 16.
    record.EIScore = 9; // left over from an earlier tabulation
    record.JPScore = 20;
    Sweep(record);
    const QList<int> once = scoresOf(record);
    DeriveTypeCode(record);
    const std::string code = record.TypeCode;
    // A second pass over the same answers must not double the scores to 14, 4, 36 and 22.
    Sweep(record);
    DeriveTypeCode(record);
    QCOMPARE(once, (QList<int>{7, 2, 18, 11}));
    QCOMPARE(scoresOf(record), once);
    QCOMPARE(record.TypeCode, code);
    QCOMPARE(record.TypeCode, std::string("ISFP"));
}

void TallyTest::sweepWritesTheScoresOnly() {
    SharedRecord record;
    // The texts are loaded so that the later comparison has something to lose. This has to precede
    // fill, because LoadQuestions clears the answers.
    LoadQuestions(record);
    fill(record, sheet(AnswerA, {2, 3, 40}));
    record.CurrentQuestion = 33;
    // This code does not match the scores that follow, which would read ESTJ, so a Sweep that
    // rewrote it would show.
    record.TypeCode = "ENTP";
    record.InputReady = FlagTrue;
    record.AllAnswered = FlagTrue;
    SharedRecord before = record;
    Sweep(record);
    // Items 2 and 3 count for S/N, and item 40, with remainder 5, counts for T/F.
    QCOMPARE(scoresOf(record), (QList<int>{0, 2, 1, 0}));
    before.SNScore = 2;
    before.TFScore = 1;
    QVERIFY(record.Answers == before.Answers);
    QVERIFY(record.QuestionText == before.QuestionText);
    QCOMPARE(record.CurrentQuestion, before.CurrentQuestion);
    QCOMPARE(record.TypeCode, before.TypeCode);
    QCOMPARE(record.InputReady, before.InputReady);
    QCOMPARE(record.AllAnswered, before.AllAnswered);
}

void TallyTest::typeCodeReadsTheScoresNotTheAnswers_data() {
    QTest::addColumn<QList<int>>("scores");
    QTest::addColumn<QString>("typeCode");
    QTest::newRow("ENXP") << QList<int>{4, 11, 10, 20} << "ENXP";
    // The scores 5 and 10 sit on their midpoints and give X at both ends, 9 stays below 10 for S,
    // and 19 lies above it for F.
    QTest::newRow("XSFX") << QList<int>{5, 9, 19, 10} << "XSFX";
    QTest::newRow("ISTP") << QList<int>{6, 0, 1, 12} << "ISTP";
}

void TallyTest::typeCodeReadsTheScoresNotTheAnswers() {
    QFETCH(QList<int>, scores);
    QFETCH(QString, typeCode);
    SharedRecord record;
    fill(record, sheet(AnswerB)); // would read INFP if the answers were looked at
    record.EIScore = Int16(scores[0]);
    record.SNScore = Int16(scores[1]);
    record.TFScore = Int16(scores[2]);
    record.JPScore = Int16(scores[3]);
    DeriveTypeCode(record);
    QCOMPARE(QString::fromStdString(record.TypeCode), typeCode);
    // Deriving the code leaves the scores as they were.
    QCOMPARE(scoresOf(record), scores);
}

QTEST_APPLESS_MAIN(TallyTest)
#include "test_tally.moc"
