/*
 * Text goes in and numbers come out: the tests give ReadNumber raw text, RoundHalfEven raw
 * doubles, and JumpTarget text that has to survive both steps. A jump entry is read as a number,
 * rounded to a whole one with ties going to the even neighbour, and accepted from 1 to 70. Text
 * without a number reads as 0 rather than failing, so it is refused as a target. The cases share
 * no state, apart from the floating-point rounding mode, which one test changes and puts back.
 */
#include <QtTest>

#include <cfenv>
#include <cmath>
#include <limits>
#include <optional>

#include "core/NumberReading.h"

using namespace qeva;

// Qt Test runs each private slot as a test, except that a slot ending in _data supplies rows to
// the slot of the same name, which then runs once per row.
class NumberReadingTest : public QObject {
    Q_OBJECT
private slots:
    void readNumber_data();
    void readNumber();
    void readNumberExtremes();
    void roundHalfEven_data();
    void roundHalfEven();
    void roundHalfEvenSpecialValues();
    void jumpTarget_data();
    void jumpTarget();
};

void NumberReadingTest::readNumber_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("plain") << QByteArray("12") << 12.0;
    QTest::newRow("blanks around") << QByteArray(" 2 ") << 2.0;
    // Blanks and tabs are dropped between digits too, so the three groups join into 123 instead of
    // the reading ending at 1.
    QTest::newRow("blanks and tabs inside digits") << QByteArray("1 \t2\t 3") << 123.0;
    QTest::newRow("line breaks anywhere") << QByteArray("\r\n1\n2\r") << 12.0;
    QTest::newRow("blank between sign and digits") << QByteArray("- 3") << -3.0;
    QTest::newRow("plus sign") << QByteArray("+1") << 1.0;
    QTest::newRow("minus sign") << QByteArray("-7") << -7.0;
    QTest::newRow("fraction") << QByteArray("1.5") << 1.5;
    QTest::newRow("point first") << QByteArray(".25") << 0.25;
    QTest::newRow("point last") << QByteArray("5.") << 5.0;
    QTest::newRow("blank inside fraction") << QByteArray("2. 5") << 2.5;
    QTest::newRow("second point ends it") << QByteArray("1.2.3") << 1.2;
    QTest::newRow("exponent") << QByteArray("2E0") << 2.0;
    QTest::newRow("small e, signed exponent") << QByteArray("25e-1") << 2.5;
    QTest::newRow("D exponent") << QByteArray("3D2") << 300.0;
    // An exponent mark with no digits after it adds nothing, and the digits before it still count.
    QTest::newRow("exponent without digits") << QByteArray("2E") << 2.0;
    QTest::newRow("exponent sign without digits") << QByteArray("2E+x") << 2.0;
    QTest::newRow("blank inside exponent") << QByteArray("1 E 2") << 100.0;
    QTest::newRow("hex") << QByteArray("&H2") << 2.0;
    QTest::newRow("hex letters, any case") << QByteArray("&hfF") << 255.0;
    QTest::newRow("hex stops at non-digit") << QByteArray("&H1G") << 1.0;
    QTest::newRow("octal") << QByteArray("&O2") << 2.0;
    QTest::newRow("octal, small o") << QByteArray("&o17") << 15.0;
    // 8 is not an octal digit, so the reading ends after the 1.
    QTest::newRow("octal stops at 8") << QByteArray("&O18") << 1.0;
    QTest::newRow("ampersand alone") << QByteArray("&") << 0.0;
    QTest::newRow("unknown radix") << QByteArray("&B1") << 0.0;
    QTest::newRow("hex without digits") << QByteArray("&H") << 0.0;
    QTest::newRow("letters") << QByteArray("abc") << 0.0;
    QTest::newRow("empty") << QByteArray("") << 0.0;
    QTest::newRow("blanks only") << QByteArray(" \t ") << 0.0;
    QTest::newRow("point alone") << QByteArray(".") << 0.0;
    QTest::newRow("sign alone") << QByteArray("-") << 0.0;
    QTest::newRow("leading number") << QByteArray("12abc") << 12.0;
    QTest::newRow("decimal comma stops") << QByteArray("1,5") << 1.0;
    QTest::newRow("leading zeros") << QByteArray("007") << 7.0;
    // The length of 3 keeps the NUL and the 5 in the array. The literal is split because "\05"
    // would be a single octal escape.
    QTest::newRow("NUL ends it") << QByteArray("4\0"
                                               "5",
                                               3)
                                 << 4.0;
}

void NumberReadingTest::readNumber() {
    QFETCH(QByteArray, text);
    QFETCH(double, value);
    // The view takes its length from the array. Built from the pointer alone it would end at the
    // first NUL, and the last row would pass without ReadNumber ever meeting that byte.
    QCOMPARE(ReadNumber(std::string_view(text.constData(), std::size_t(text.size()))), value);
}

void NumberReadingTest::readNumberExtremes() {
    const double inf = std::numeric_limits<double>::infinity();
    QCOMPARE(ReadNumber("1e400"), inf);
    QCOMPARE(ReadNumber("-1e400"), -inf);
    // Twenty exponent digits exceed what a 64-bit integer holds, so the exponent must not wrap
    // round to a small or negative one.
    QCOMPARE(ReadNumber("1e99999999999999999999"), inf);
    QCOMPARE(ReadNumber("1e-400"), 0.0);
    QCOMPARE(ReadNumber("0.000001e-99999999999"), 0.0);
    QCOMPARE(ReadNumber(std::string(400, '9')), inf);
    // Many digits that the exponent brings back into range are read, not refused.
    QCOMPARE(ReadNumber(std::string(400, '1') + "e-399"), 1.1111111111111111);
    // Taken alone, the part before the exponent is 5e-401, which a double can only hold as 0. The
    // exponent has to be applied before the value is narrowed to a double.
    QCOMPARE(ReadNumber("0." + std::string(400, '0') + "5e400"), 0.5);
    // 300 hex digits come to about 2^1200, past the double range that ends just below 2^1024.
    QCOMPARE(ReadNumber("&H" + std::string(300, 'F')), inf);
    QCOMPARE(ReadNumber("&HFFFFFFFFFFFFFFFF"), 18446744073709551615.0);
    // Minus zero equals zero in a comparison, so the sign bit is looked at directly.
    QVERIFY(std::signbit(ReadNumber("-0")));
}

void NumberReadingTest::roundHalfEven_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("rounded");
    // A tie goes to the even neighbour: 0.5 falls to 0 and 1.5 rises to 2, but 2.5 falls to 2.
    QTest::newRow("0.5") << 0.5 << 0.0;
    QTest::newRow("1.5") << 1.5 << 2.0;
    QTest::newRow("2.5") << 2.5 << 2.0;
    QTest::newRow("3.5") << 3.5 << 4.0;
    QTest::newRow("70.5") << 70.5 << 70.0;
    QTest::newRow("-0.5") << -0.5 << 0.0;
    QTest::newRow("-1.5") << -1.5 << -2.0;
    QTest::newRow("-2.5") << -2.5 << -2.0;
    // This is the largest double below 0.5. Adding 0.5 and cutting off the fraction would give 1,
    // because the sum itself rounds up to 1.0.
    QTest::newRow("just below half") << 0.49999999999999994 << 0.0;
    QTest::newRow("just above half") << 2.5000000000000004 << 3.0;
    QTest::newRow("0.3") << 0.3 << 0.0;
    QTest::newRow("70.7") << 70.7 << 71.0;
    QTest::newRow("-2.7") << -2.7 << -3.0;
    QTest::newRow("whole") << 42.0 << 42.0;
    // Between 2^51 and 2^52 doubles lie 0.5 apart, so this is the last range in which ties occur.
    // From 2^52 on every double is whole.
    QTest::newRow("below 2^52, half") << 4503599627370495.5 << 4503599627370496.0;
    QTest::newRow("below 2^52, odd half") << 4503599627370494.5 << 4503599627370494.0;
    QTest::newRow("2^53 + 2") << 9007199254740994.0 << 9007199254740994.0;
    QTest::newRow("1e300") << 1e300 << 1e300;
    QTest::newRow("-1e300") << -1e300 << -1e300;
    QTest::newRow("largest") << std::numeric_limits<double>::max()
                             << std::numeric_limits<double>::max();
    QTest::newRow("smallest subnormal") << std::numeric_limits<double>::denorm_min() << 0.0;
    // The result is one past the largest signed 16-bit number, so rounding must not pass through
    // that type.
    QTest::newRow("32767.5") << 32767.5 << 32768.0;
    QTest::newRow("-32768.5") << -32768.5 << -32768.0;
}

void NumberReadingTest::roundHalfEven() {
    QFETCH(double, value);
    QFETCH(double, rounded);
    QCOMPARE(RoundHalfEven(value), rounded);
}

void NumberReadingTest::roundHalfEvenSpecialValues() {
    const double inf = std::numeric_limits<double>::infinity();
    QCOMPARE(RoundHalfEven(inf), inf);
    QCOMPARE(RoundHalfEven(-inf), -inf);
    QVERIFY(std::isnan(RoundHalfEven(std::numeric_limits<double>::quiet_NaN())));
    // A negative value that rounds to zero keeps its sign and gives minus zero.
    QVERIFY(std::signbit(RoundHalfEven(-0.3)));
    // Independent of the floating-point rounding mode someone else may have set.
    const int mode = std::fegetround();
    // Rounding that followed the current mode would now give 3 for 2.5 and -3 for -3.5.
    std::fesetround(FE_UPWARD);
    const double a = RoundHalfEven(2.5), b = RoundHalfEven(-3.5);
    // The mode is restored before the comparisons, because a failing QCOMPARE leaves the function
    // at once and would pass the changed mode on to later tests.
    std::fesetround(mode);
    QCOMPARE(a, 2.0);
    QCOMPARE(b, -4.0);
}

void NumberReadingTest::jumpTarget_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("target"); // 0: refused
    QTest::newRow("cancel or empty") << "" << 0;
    QTest::newRow("0") << "0" << 0;
    QTest::newRow("-3") << "-3" << 0;
    QTest::newRow("71") << "71" << 0;
    QTest::newRow("letters") << "abc" << 0;
    QTest::newRow("blanks around") << " 12 " << 12;
    // The range applies to the rounded value: 70.5 becomes 70 and is accepted, while 70.7 further
    // down becomes 71 and is refused.
    QTest::newRow("70.5 to even") << "70.5" << 70;
    QTest::newRow("2.5 to even") << "2.5" << 2;
    QTest::newRow("3.5 to even") << "3.5" << 4;
    QTest::newRow("0.3 rounds to 0") << "0.3" << 0;
    QTest::newRow("0.5 rounds to 0") << "0.5" << 0;
    QTest::newRow("0.51") << "0.51" << 1;
    QTest::newRow("70.7 rounds to 71") << "70.7" << 0;
    QTest::newRow("70.9999") << "70.9999" << 0;
    QTest::newRow("leading number") << "12abc" << 12;
    QTest::newRow("blank inside") << "1 2" << 12;
    QTest::newRow("line break inside") << "3\n4" << 34;
    QTest::newRow("first") << "1" << 1;
    QTest::newRow("last") << "70" << 70;
    QTest::newRow("exponent") << "1.2e1" << 12;
    QTest::newRow("hex") << "&H1F" << 31;
    QTest::newRow("octal") << "&O17" << 15;
    // This reads as infinity, which has to be refused before any conversion to an integer, since
    // that conversion is undefined in C++.
    QTest::newRow("huge") << "1e999" << 0;
    QTest::newRow("tiny") << "1e-999" << 0;
    // A no-break space is two bytes in UTF-8 and is not skipped as a blank is, so the reading ends
    // before the 12 and gives 0.
    QTest::newRow("non-ASCII blank") << QString::fromUtf8("\u00A012") << 0;
}

void NumberReadingTest::jumpTarget() {
    QFETCH(QString, entry);
    QFETCH(int, target);
    const std::optional<Int16> got = JumpTarget(entry.toStdString());
    // A refusal becomes 0, the mark the rows use for it.
    QCOMPARE(got.value_or(0), target);
}

// No application object is created. The moc output is included below because a class with Q_OBJECT
// is declared in a .cpp file.
QTEST_APPLESS_MAIN(NumberReadingTest)
#include "test_number_reading.moc"
