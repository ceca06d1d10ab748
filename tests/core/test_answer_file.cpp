/*
 * Checks the writer and the reader of the answer file against hand-built bytes and against each
 * other. The file has 71 lines: the current item, then one code for each of the 70 items. Most
 * rows alter one line of a fresh file, so that a failure points at one rule of the reader, which
 * gives back either a sheet or a fault text with the number of the line at fault. The last test
 * pins down where the reader stops when a file is longer than its limit.
 */
#include <QtTest>

#include <string>
#include <vector>

#include "core/AnswerFile.h"

using namespace qeva;

namespace {

using Lines = std::vector<std::string>;

// The last line gets its end too, as the writer does it: 71 lines of one character with CR LF make
// 213 bytes.
std::string join(const Lines& lines, const std::string& end = "\r\n") {
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + end;
    return bytes;
}

// The 71 lines of a fresh sheet at `current`, with `line` (1..71) replaced by `text`.
Lines freshLines(const std::string& current = "1") {
    Lines lines(71, "0");
    lines[0] = current;
    return lines;
}
Lines withLine(int line, const std::string& text) {
    Lines lines = freshLines();
    lines[std::size_t(line - 1)] = text;
    return lines;
}

AnswerSheet sheetAt(int current, Int16 code = Unanswered) {
    AnswerSheet sheet;
    sheet.current = Int16(current);
    // Answers are indexed from 1 up to QuestionCount, so the loop starts at 1 and includes the
    // end.
    for (int i = 1; i <= QuestionCount; ++i)
        sheet.answers[i] = code;
    return sheet;
}

AnswerSheet mixedSheet() {
    AnswerSheet sheet = sheetAt(37);
    // The codes run 1, 2, 0 and over again, so neighbours differ and a reader that slips by one
    // line is found out.
    for (int i = 1; i <= QuestionCount; ++i)
        sheet.answers[i] = Int16(i % 3);
    return sheet;
}

// The length is passed along, so a NUL inside the string does not cut it short.
QByteArray bytesOf(const std::string& s) {
    return QByteArray(s.data(), qsizetype(s.size()));
}
// The view owns nothing: the array has to outlive it and stay unchanged.
std::string_view view(const QByteArray& b) {
    return std::string_view(b.constData(), std::size_t(b.size()));
}

} // namespace

// Lets AnswerSheet serve as a test data column. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(AnswerSheet)

class AnswerFileTest : public QObject {
    Q_OBJECT
private slots:
    void writer_data();
    void writer();
    void roundTrip_data();
    void roundTrip();
    void answerLine_data();
    void answerLine();
    void currentLine_data();
    void currentLine();
    void lineEnds_data();
    void lineEnds();
    void onlyFirst71LinesAreRead_data();
    void onlyFirst71LinesAreRead();
    void refused_data();
    void refused();
    void readLimit();
};

void AnswerFileTest::writer_data() {
    QTest::addColumn<AnswerSheet>("sheet");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("fresh sheet at item 1: 213 bytes") << sheetAt(1) << bytesOf(join(freshLines()));
    AnswerSheet example = sheetAt(12);
    example.answers[1] = AnswerA;
    example.answers[2] = AnswerB;
    QByteArray exampleBytes = "12\r\n1\r\n2\r\n";
    for (int i = 4; i <= 71; ++i)
        exampleBytes += "0\r\n";
    QTest::newRow("item 12, item 1 first choice, item 2 second") << example << exampleBytes;
    QByteArray full = "70\r\n";
    for (int i = 1; i <= 70; ++i)
        full += "2\r\n";
    // One byte more than the fresh sheet, because the current item has two digits.
    QTest::newRow("item 70, all answered: 214 bytes") << sheetAt(70, AnswerB) << full;
}

void AnswerFileTest::writer() {
    QFETCH(AnswerSheet, sheet);
    QFETCH(QByteArray, bytes);
    QVERIFY(bytes.size() == 213 || bytes.size() == 214);
    QCOMPARE(bytesOf(WriteAnswerFile(sheet)), bytes);
    // The overload that takes the item and the answers separately has to give the same bytes.
    QCOMPARE(bytesOf(WriteAnswerFile(sheet.current, sheet.answers)), bytes);
}

void AnswerFileTest::roundTrip_data() {
    QTest::addColumn<AnswerSheet>("sheet");
    QTest::newRow("fresh") << sheetAt(1);
    QTest::newRow("item 9, all first choice") << sheetAt(9, AnswerA);
    QTest::newRow("item 70, all second choice") << sheetAt(70, AnswerB);
    QTest::newRow("mixed at 37") << mixedSheet();
}

void AnswerFileTest::roundTrip() {
    QFETCH(AnswerSheet, sheet);
    const AnswerFileReading read = ReadAnswerFile(WriteAnswerFile(sheet));
    // The sheet is tested before it is dereferenced, and the reader's own fault text becomes the
    // failure message.
    QVERIFY2(read.sheet, read.fault.c_str());
    QVERIFY(*read.sheet == sheet);
}

void AnswerFileTest::answerLine_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("code");
    QTest::newRow("2 between blanks") << QByteArray(" 2 ") << 2;
    QTest::newRow("tabs around") << QByteArray("\t1\t") << 1;
    // Blanks and tabs are dropped even between digits, so this reads as 002.
    QTest::newRow("blanks and tabs inside the digits") << QByteArray("0 \t 0 2") << 2;
    // Halves go to the even neighbour: 1.5 and 2.5 both give 2, and 0.5 gives 0.
    QTest::newRow("1.5 to 2") << QByteArray("1.5") << 2;
    QTest::newRow("2.5 to 2") << QByteArray("2.5") << 2;
    QTest::newRow("0.5 to 0") << QByteArray("0.5") << 0;
    QTest::newRow("-0.4 to 0") << QByteArray("-0.4") << 0;
    QTest::newRow("letters read as unanswered") << QByteArray("abc") << 0;
    QTest::newRow("non-ASCII letters too") << QByteArray("\xC3\xA9t\xC3\xA9") << 0;
    QTest::newRow("empty") << QByteArray("") << 0;
    QTest::newRow("hex") << QByteArray("&H2") << 2;
    QTest::newRow("octal") << QByteArray("&O2") << 2;
    QTest::newRow("exponent") << QByteArray("2E0") << 2;
    QTest::newRow("exponent, fraction") << QByteArray("0.1e1") << 1;
    QTest::newRow("plus sign") << QByteArray("+1") << 1;
    QTest::newRow("text after the number") << QByteArray("2 (second)") << 2;
}

void AnswerFileTest::answerLine() {
    QFETCH(QByteArray, text);
    QFETCH(int, code);
    // Item 5 is line 6; its neighbours keep their codes.
    Lines lines = freshLines("3");
    lines[4] = "1";
    lines[5] = text.toStdString();
    lines[6] = "2";
    const AnswerFileReading read = ReadAnswerFile(join(lines));
    QVERIFY2(read.sheet, read.fault.c_str());
    QCOMPARE(read.sheet->answers[5], code);
    QCOMPARE(read.sheet->answers[4], 1);
    QCOMPARE(read.sheet->answers[6], 2);
    QCOMPARE(read.sheet->current, 3);
}

void AnswerFileTest::currentLine_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("current");
    QTest::newRow("plain") << QByteArray("12") << 12;
    QTest::newRow("blanks") << QByteArray("  7 ") << 7;
    QTest::newRow("1.5 to 2") << QByteArray("1.5") << 2;
    // The range is checked after rounding: 70.5 goes to the even 70 and is accepted, while 70.6
    // would be 71 and is refused. At the lower end 0.6 becomes 1, but 0.5 becomes 0 and is
    // refused.
    QTest::newRow("70.5 to 70") << QByteArray("70.5") << 70;
    QTest::newRow("0.6 to 1") << QByteArray("0.6") << 1;
    // Hexadecimal 46 is 4 * 16 + 6 = 70, the highest item allowed.
    QTest::newRow("hex 70") << QByteArray("&h46") << 70;
    QTest::newRow("digits split by a blank") << QByteArray("1 2") << 12;
}

void AnswerFileTest::currentLine() {
    QFETCH(QByteArray, text);
    QFETCH(int, current);
    const AnswerFileReading read = ReadAnswerFile(join(withLine(1, text.toStdString())));
    QVERIFY2(read.sheet, read.fault.c_str());
    QCOMPARE(read.sheet->current, current);
}

void AnswerFileTest::lineEnds_data() {
    QTest::addColumn<QByteArray>("bytes");
    const AnswerSheet mixed = mixedSheet();
    Lines lines;
    lines.push_back(std::to_string(mixed.current));
    for (int i = 1; i <= QuestionCount; ++i)
        lines.push_back(std::to_string(mixed.answers[i]));
    QTest::newRow("CR LF") << bytesOf(join(lines, "\r\n"));
    QTest::newRow("CR only") << bytesOf(join(lines, "\r"));
    QTest::newRow("LF only") << bytesOf(join(lines, "\n"));
    std::string mixedEnds;
    const char* ends[] = {"\r\n", "\r", "\n"};
    for (std::size_t i = 0; i < lines.size(); ++i)
        mixedEnds += lines[i] + ends[i % 3];
    QTest::newRow("mixed ends") << bytesOf(mixedEnds);
    std::string unterminated = join(lines);
    unterminated.resize(unterminated.size() - 2);
    QTest::newRow("last line without its end") << bytesOf(unterminated);
    QTest::newRow("UTF-8 mark in front") << bytesOf("\xEF\xBB\xBF" + join(lines, "\r\n"));
}

void AnswerFileTest::lineEnds() {
    QFETCH(QByteArray, bytes);
    const AnswerFileReading read = ReadAnswerFile(view(bytes));
    QVERIFY2(read.sheet, read.fault.c_str());
    QVERIFY(*read.sheet == mixedSheet());
}

void AnswerFileTest::onlyFirst71LinesAreRead_data() {
    QTest::addColumn<QByteArray>("tail");
    QTest::newRow("a 72nd line with a bad code") << QByteArray("5\r\n");
    QTest::newRow("many more lines") << QByteArray(10000, '\n');
    // The length is given because the text starts with a NUL, at which the plain constructor would
    // stop.
    QTest::newRow("binary") << QByteArray("\0\x01\xFF\x7F garbage", 13);
    QTest::newRow("one huge line") << QByteArray(100000, '9');
}

void AnswerFileTest::onlyFirst71LinesAreRead() {
    QFETCH(QByteArray, tail);
    const QByteArray bytes = bytesOf(WriteAnswerFile(mixedSheet())) + tail;
    const AnswerFileReading read = ReadAnswerFile(view(bytes));
    QVERIFY2(read.sheet, read.fault.c_str());
    QVERIFY(*read.sheet == mixedSheet());
}

void AnswerFileTest::refused_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("faultLine");
    QTest::newRow("empty") << QByteArray() << 1;
    // A file that stops early is at fault in the first line it lacks: one line gives 2, and 70
    // lines give 71.
    QTest::newRow("one line") << QByteArray("1\r\n") << 2;
    Lines short70 = freshLines();
    short70.pop_back();
    QTest::newRow("70 lines") << bytesOf(join(short70)) << 71;
    QTest::newRow("line 1 = 0") << bytesOf(join(withLine(1, "0"))) << 1;
    QTest::newRow("line 1 = 71") << bytesOf(join(withLine(1, "71"))) << 1;
    QTest::newRow("line 1 = 1e9") << bytesOf(join(withLine(1, "1e9"))) << 1;
    QTest::newRow("line 1 = 40000") << bytesOf(join(withLine(1, "40000"))) << 1;
    QTest::newRow("line 1 letters") << bytesOf(join(withLine(1, "abc"))) << 1;
    QTest::newRow("line 1 empty") << bytesOf(join(withLine(1, ""))) << 1;
    QTest::newRow("line 1 = 0.5") << bytesOf(join(withLine(1, "0.5"))) << 1;
    QTest::newRow("line 1 = 70.6") << bytesOf(join(withLine(1, "70.6"))) << 1;
    QTest::newRow("line 1 = -5") << bytesOf(join(withLine(1, "-5"))) << 1;
    QTest::newRow("code 3") << bytesOf(join(withLine(9, "3"))) << 9;
    QTest::newRow("code -1") << bytesOf(join(withLine(2, "-1"))) << 2;
    QTest::newRow("code 2.6 rounds to 3") << bytesOf(join(withLine(71, "2.6"))) << 71;
    // This and the next two rows go beyond 16 bits, 1e400 even beyond a double. They have to be
    // refused with a line number like an ordinary bad code.
    QTest::newRow("code 40000") << bytesOf(join(withLine(30, "40000"))) << 30;
    QTest::newRow("code -32769") << bytesOf(join(withLine(30, "-32769"))) << 30;
    QTest::newRow("code 1e400") << bytesOf(join(withLine(30, "1e400"))) << 30;
    QTest::newRow("code &HFFFF") << bytesOf(join(withLine(30, "&HFFFF"))) << 30;
    // Built with its length, as the NUL would otherwise end the string after the 1.
    QTest::newRow("NUL in a line") << bytesOf(join(withLine(4, std::string("1\0", 2)))) << 4;
    QTest::newRow("escape in a line") << bytesOf(join(withLine(50, "\x1b[0m"))) << 50;
    QByteArray binary(3000, '\0');
    // A fixed pattern, so the row is the same in each run; its first byte is 11, a control
    // character.
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = char((i * 37 + 11) % 256);
    QTest::newRow("binary") << binary << 1;
    QTest::newRow("UTF-16 text") << QByteArray("1\0\r\0\n\0", 6) << 1;
    QTest::newRow("the first fault counts") << bytesOf(join(withLine(1, "0")) + "junk") << 1;
    Lines both = withLine(10, "3");
    both.resize(50);
    QTest::newRow("bad code before the end") << bytesOf(join(both)) << 10;
    QTest::newRow("no line end at all") << QByteArray(100000, '1') << 1;
    Lines padded = freshLines();
    padded[40] = std::string(5000, ' ') + "1";
    QTest::newRow("a line running past the limit") << bytesOf(join(padded)) << 41;
}

void AnswerFileTest::refused() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, faultLine);
    const AnswerFileReading read = ReadAnswerFile(view(bytes));
    QVERIFY(!read.sheet);
    QCOMPARE(read.faultLine, faultLine);
    const std::string line = "Line " + std::to_string(faultLine) + " ";
    QVERIFY2(read.fault.rfind(line, 0) == 0, read.fault.c_str());
}

void AnswerFileTest::readLimit() {
    // The reader decides on the first AnswerFileReadLimit bytes and one more; whoever reads
    // the file may stop there.
    const auto decide = [](const std::string& bytes) {
        // Reads the bytes whole and cut to one past the limit, and insists on the same verdict and
        // fault line for both. qFatal ends the run, since the Qt Test macros return without a
        // value and cannot be used in a lambda that has to return one.
        const AnswerFileReading whole = ReadAnswerFile(bytes);
        const AnswerFileReading prefix =
            ReadAnswerFile(std::string_view(bytes).substr(0, AnswerFileReadLimit + 1));
        if (bool(whole.sheet) != bool(prefix.sheet) || whole.faultLine != prefix.faultLine)
            qFatal("prefix and whole file read differently");
        return whole;
    };
    const std::string file = WriteAnswerFile(mixedSheet());
    const std::size_t room = AnswerFileReadLimit - file.size();
    const std::string blanks(room, ' ');

    // Blanks up to the limit are accepted, one more is refused.
    std::string atLimit = blanks + file;
    QCOMPARE(atLimit.size(), AnswerFileReadLimit);
    QVERIFY(decide(atLimit).sheet);
    QVERIFY(decide(atLimit + "trailing lines\r\n").sheet);
    QVERIFY(decide(" " + atLimit).sheet); // its CR is the last byte read
    QCOMPARE(decide("  " + atLimit).faultLine, 71);

    // A CR at the limit ends line 71, whatever comes after it.
    std::string crAtLimit = blanks + file;
    // Dropping the final LF and adding one blank keeps the length at the limit, with the CR as the
    // last byte inside it.
    crAtLimit.resize(crAtLimit.size() - 1);
    crAtLimit.insert(0, " ");
    QCOMPARE(crAtLimit[AnswerFileReadLimit - 1], '\r');
    QVERIFY(decide(crAtLimit + "\n").sheet);
    QVERIFY(decide(crAtLimit + "\nmore").sheet);

    // Line 70's CR LF split across the limit, with line 71 beyond it.
    const std::string split = "    " + atLimit;
    QCOMPARE(split.substr(AnswerFileReadLimit - 1, 2), std::string("\r\n"));
    QCOMPARE(decide(split).faultLine, 71);
}

QTEST_APPLESS_MAIN(AnswerFileTest)
#include "test_answer_file.moc"
