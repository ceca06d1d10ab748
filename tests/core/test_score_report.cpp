/*
 * Answer files are built as bytes in memory, scored by ScoreAnswerBytes, and compared by type
 * code, bar shares and printed form. A result is either scored or carries a refusal, and ScoreLine
 * and ScoreJson have to print both kinds. Sheets come from WriteAnswerFile, so the scores wanted
 * by a row are turned into answers first and counted back by the code under test. Refusals are
 * provoked by overwriting single digits in such a sheet or by handing over malformed bytes.
 */
#include <QtTest>

#include <QJsonDocument>

#include <string>
#include <vector>

#include "core/AnswerFile.h"
#include "core/ScoreReport.h"

using namespace qeva;

using Scores = std::array<int, 4>;
// The alias is needed because the comma in std::array<int, 4> would split the macro's argument in
// two.
Q_DECLARE_METATYPE(Scores)
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

// A complete sheet: the second choice on the first `scores[s]` items of each scale s (in the
// order E/I, S/N, T/F, J/P), the first choice everywhere else.
std::string sheetWith(std::array<int, 4> scores) {
    ItemTable<Int16> answers;
    for (int i = 1; i <= QuestionCount; ++i) {
        // The array was passed by value, so this counts down a private copy. With 4 for E/I, items
        // 1, 8, 15 and 22 take the second choice, and item 29 finds 0 left and takes the first.
        int& left = scores[static_cast<std::size_t>(ScaleOf(i))];
        answers[i] = left > 0 ? AnswerB : AnswerA;
        if (left > 0)
            --left;
    }
    // The 7 goes on the first line as the current question, and the answers follow one to a line.
    // Tests that patch bytes by offset rely on it being a single digit.
    return WriteAnswerFile(7, answers);
}

std::vector<int> sharesOf(const SheetScore& score) {
    std::vector<int> shares;
    for (const BarShare& bar : score.shares)
        shares.push_back(bar.share);
    return shares;
}

} // namespace

// The test bodies sit inside the class, each next to the rows that feed it.
class TestScoreReport : public QObject {
    Q_OBJECT
private slots:
    void scoresAsTheResultsWindowShows_data() {
        QTest::addColumn<Scores>("scores");
        QTest::addColumn<QString>("type");
        // Green share per bar, row by row, left bar then right bar.
        QTest::addColumn<std::vector<int>>("shares");
        QTest::newRow("all first")
            << Scores{0, 0, 0, 0} << "ESTJ" << std::vector{100, 0, 100, 0, 100, 0, 100, 0};
        // These are the highest scores possible, as E/I has 10 items and the other scales have 20
        // each.
        QTest::newRow("all second")
            << Scores{10, 20, 20, 20} << "INFP" << std::vector{0, 100, 0, 100, 0, 100, 0, 100};
        // A score exactly at the midpoint gives the letter X and no green on either side.
        QTest::newRow("balanced") << Scores{5, 10, 10, 10} << "XXXX"
                                  << std::vector{0, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("E/I 6") << Scores{6, 0, 0, 0} << "ISTJ"
                               << std::vector{0, 20, 100, 0, 100, 0, 100, 0};
        // E/I has its midpoint at 5 and moves 20 per point, the others at 10 and move 10. So 4
        // gives (5 - 4) * 20 = 20 on the left, 3 gives 70 on the left, 11 gives 10 on the right
        // and 19 gives 90 on the right.
        QTest::newRow("E/I 4, S/N 3, T/F 11, J/P 19")
            << Scores{4, 3, 11, 19} << "ESFP" << std::vector{20, 0, 70, 0, 0, 10, 0, 90};
    }
    void scoresAsTheResultsWindowShows() {
        QFETCH(Scores, scores);
        QFETCH(QString, type);
        QFETCH(std::vector<int>, shares);
        const SheetScore score = ScoreAnswerBytes("sheet.qev", sheetWith(scores));
        // Checked first, with the refusal as the message, so that a sheet refused by mistake says
        // why.
        QVERIFY2(score.scored(), score.refusal.c_str());
        QCOMPARE(QString::fromStdString(score.typeCode), type);
        // The expected lists hold eight shares, so a match here also makes indexes 0 to 7 valid in
        // the loop below.
        QCOMPARE(sharesOf(score), shares);
        const char* poles[] = {"extroversion", "introversion", "sensing",   "intuition",
                               "thinking",     "feeling",      "judgement", "perception"};
        for (std::size_t i = 0; i < 8; ++i)
            QCOMPARE(score.shares[i].pole, std::string(poles[i]));
    }

    void linesAndJson() {
        const SheetScore scored = ScoreAnswerBytes("a.qev", sheetWith({4, 3, 11, 19}));
        QCOMPARE(ScoreLine(scored),
                 std::string("a.qev: ESFP extroversion 20 introversion 0 sensing 70 intuition 0 "
                             "thinking 0 feeling 10 judgement 0 perception 90"));
        // Empty bytes are the shortest way to a refusal. Its wording is taken from the result
        // itself, so this test depends on the layout alone.
        const SheetScore refused = ScoreAnswerBytes("b.qev", "");
        QCOMPARE(ScoreJson({scored, refused}),
                 std::string("[\n"
                             "  {\"file\": \"a.qev\", \"type\": \"ESFP\", \"shares\": "
                             "{\"extroversion\": 20, \"introversion\": 0, \"sensing\": 70, "
                             "\"intuition\": 0, \"thinking\": 0, \"feeling\": 10, "
                             "\"judgement\": 0, \"perception\": 90}},\n"
                             "  {\"file\": \"b.qev\", \"refused\": \"" +
                             refused.refusal + "\"}\n]\n"));
        // An empty list closes on the same line, without the line breaks that surround entries.
        QCOMPARE(ScoreJson({}), std::string("[]\n"));
    }

    // Whatever a file name holds, the line stays one line and the JSON stays valid UTF-8.
    void awkwardNames_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("quote and backslash")
            << QByteArray("a\"b\\c") << QByteArray("a\"b\\c") << QByteArray("\"a\\\"b\\\\c\"");
        QTest::newRow("newline and tab")
            << QByteArray("a\nb\tc") << QByteArray("a?b?c") << QByteArray("\"a\\u000ab\\u0009c\"");
        QTest::newRow("UTF-8") << QByteArray("r\xC3\xA9sum\xC3\xA9")
                               << QByteArray("r\xC3\xA9sum\xC3\xA9")
                               << QByteArray("\"r\xC3\xA9sum\xC3\xA9\"");
        // E9 would open a three-byte sequence, but a full stop cannot continue one. JSON gets the
        // replacement character, and the line keeps the raw byte.
        QTest::newRow("Latin-1 byte") << QByteArray("caf\xE9.qev") << QByteArray("caf\xE9.qev")
                                      << QByteArray("\"caf\\ufffd.qev\"");
        // Two bytes of a three-byte sequence are left at the end, and each one is replaced
        // separately.
        QTest::newRow("cut sequence") << QByteArray("x\xE2\x82") << QByteArray("x\xE2\x82")
                                      << QByteArray("\"x\\ufffd\\ufffd\"");
        // These two bytes spell '/' in a longer form than needed, which UTF-8 forbids, so they
        // must not be decoded to a slash.
        QTest::newRow("overlong slash")
            << QByteArray("\xC0\xAF") << QByteArray("\xC0\xAF") << QByteArray("\"\\ufffd\\ufffd\"");
    }
    void awkwardNames() {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, json);
        const SheetScore score = ScoreAnswerBytes(name.toStdString(), "");
        QCOMPARE(QByteArray::fromStdString(ScoreLine(score)), line + ": " + score.refusal.c_str());
        const std::string array = ScoreJson({score});
        // The search includes the opening brace and the comma after the name, so a partly matching
        // name is not enough.
        QVERIFY2(array.find("{\"file\": " + json.toStdString() + ",") != std::string::npos,
                 array.c_str());
        QJsonParseError error;
        // Qt's own parser judges the whole text, independently of the expected strings written
        // above.
        QJsonDocument::fromJson(QByteArray::fromStdString(array), &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
    }

    void refusals_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("refusal");
        std::string fresh = WriteAnswerFile(AnswerSheet{});
        std::string allButThree = sheetWith({0, 0, 0, 0});
        // For item 12 the offset is 3 + 3 * 11 = 36. One digit replaces another, so the offsets of
        // the other items stay put.
        for (int item : {12, 40, 41}) // after "7\r\n", item k on "1\r\n" at 3k
            allButThree[std::size_t(3 + 3 * (item - 1))] = '0';
        // Files that Open refuses are refused for Open's reason; the rest for what is missing.
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("code 3 on line 9")
            << QByteArray("1\r\n" + QByteArray("1\r\n").repeated(7) + "3\r\n") << QString();
        QTest::newRow("line 1 out of range") << QByteArray("71\r\n") << QString();
        QTest::newRow("fresh sheet") << QByteArray::fromStdString(fresh)
                                     << "cannot be scored: 70 of the 70 questions have no answer "
                                        "(questions 1-70).";
        QTest::newRow("three unanswered")
            << QByteArray::fromStdString(allButThree)
            << "cannot be scored: 3 of the 70 questions have no answer (questions 12, 40, 41).";
    }
    void refusals() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, refusal);
        const SheetScore score = ScoreAnswerBytes("f.qev", bytes.toStdString());
        QVERIFY(!score.scored());
        const AnswerFileReading reading = ReadAnswerFile(bytes.toStdString());
        // The reader must agree with the row: it yields no sheet exactly when the row gives no
        // refusal text.
        QCOMPARE(!reading.sheet, refusal.isEmpty());
        if (!reading.sheet) {
            QCOMPARE(QString::fromStdString(score.refusal),
                     "could not be opened as an answer file: " +
                         QString::fromStdString(reading.fault));
            // A reader's fault has to name the line it was found on.
            QVERIFY(score.refusal.find("Line ") != std::string::npos);
        } else {
            QCOMPARE(QString::fromStdString(score.refusal), refusal);
        }
    }

    void oneUnansweredItem() {
        std::string sheet = sheetWith({0, 0, 0, 0});
        // The offset is 210, three times the item number. A single gap switches the sentence to
        // "has" and "question".
        sheet[std::size_t(3 + 3 * 69)] = '0'; // item 70
        QCOMPARE(
            ScoreAnswerBytes("f", sheet).refusal,
            std::string("cannot be scored: 1 of the 70 questions has no answer (question 70)."));
    }

    void itemLists_data() {
        QTest::addColumn<std::vector<int>>("items");
        QTest::addColumn<QString>("list");
        QTest::newRow("one") << std::vector{5} << "5";
        QTest::newRow("two apart") << std::vector{5, 9} << "5, 9";
        // Two neighbours are still listed separately; a dash needs a run of at least three.
        QTest::newRow("two together") << std::vector{5, 6} << "5, 6";
        QTest::newRow("runs") << std::vector{1, 2, 3, 7, 9, 10, 11, 70} << "1-3, 7, 9-11, 70";
    }
    void itemLists() {
        QFETCH(std::vector<int>, items);
        QFETCH(QString, list);
        QCOMPARE(QString::fromStdString(ItemList(items)), list);
    }
};

QTEST_APPLESS_MAIN(TestScoreReport)
#include "test_score_report.moc"
