#include "core/NumberReading.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace qeva {

namespace {

bool isSkipped(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Hands out the characters of a text one by one, passing over the blanks, tabs and line
// breaks wherever they stand.
class Scanner {
public:
    explicit Scanner(std::string_view text) : m_text(text) { skip(); }

    bool atEnd() const { return m_pos >= m_text.size(); }
    char peek() const { return atEnd() ? '\0' : m_text[m_pos]; }
    void next() {
        ++m_pos;
        skip();
    }

private:
    void skip() {
        while (m_pos < m_text.size() && isSkipped(m_text[m_pos]))
            ++m_pos;
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
};

int digitValue(char c, int radix) {
    int value = radix;
    if (isDigit(c))
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    return value < radix ? value : -1;
}

// "&H" / "&O" integers, read after the '&'. Kept as a double, so that very long ones end at
// infinity rather than wrapping round.
double readRadixInteger(Scanner& in) {
    const char marker = in.peek();
    int radix = 0;
    if (marker == 'H' || marker == 'h')
        radix = 16;
    else if (marker == 'O' || marker == 'o')
        radix = 8;
    else
        return 0;
    in.next();
    double value = 0;
    for (int d = digitValue(in.peek(), radix); d >= 0; d = digitValue(in.peek(), radix)) {
        value = value * radix + d;
        in.next();
    }
    return value;
}

// The value that from_chars refused as out of range: an overflow or an underflow, told apart
// by the decimal position of the leading significant digit.
double outOfRangeValue(const std::string& mantissa, long long exponent) {
    const auto point = std::min(mantissa.find('.'), mantissa.size());
    const auto first = mantissa.find_first_not_of("0.");
    if (first == std::string::npos)
        return 0;
    const long long position =
        first < point ? static_cast<long long>(point - first)
                      : static_cast<long long>(point) - static_cast<long long>(first) + 1;
    return position + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
}

double readDecimal(Scanner& in) {
    std::string mantissa;
    bool anyDigit = false;
    while (isDigit(in.peek())) {
        mantissa += in.peek();
        anyDigit = true;
        in.next();
    }
    if (in.peek() == '.') {
        mantissa += '.';
        in.next();
        while (isDigit(in.peek())) {
            mantissa += in.peek();
            anyDigit = true;
            in.next();
        }
    }
    if (!anyDigit)
        return 0;

    // The exponent counts only when a digit follows its letter (and sign): "2E" reads as 2.
    // Its size is capped far beyond any double, which keeps the text short and the result
    // the same.
    long long exponent = 0;
    const char e = in.peek();
    if (e == 'E' || e == 'e' || e == 'D' || e == 'd') {
        Scanner ahead = in;
        ahead.next();
        bool negative = false;
        if (ahead.peek() == '+' || ahead.peek() == '-') {
            negative = ahead.peek() == '-';
            ahead.next();
        }
        if (isDigit(ahead.peek())) {
            constexpr long long cap = 999'999'999;
            while (isDigit(ahead.peek())) {
                exponent = std::min(cap, exponent * 10 + (ahead.peek() - '0'));
                ahead.next();
            }
            if (negative)
                exponent = -exponent;
            in = ahead;
        }
    }

    std::string text = mantissa;
    if (text.front() == '.')
        text.insert(text.begin(), '0');
    text += 'e';
    text += std::to_string(exponent);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    (void)end;
    if (error == std::errc::result_out_of_range)
        return outOfRangeValue(mantissa, exponent);
    return error == std::errc() ? value : 0;
}

} // namespace

double ReadNumber(std::string_view text) {
    Scanner in(text);
    if (in.peek() == '&') {
        in.next();
        return readRadixInteger(in);
    }
    bool negative = false;
    if (in.peek() == '+' || in.peek() == '-') {
        negative = in.peek() == '-';
        in.next();
    }
    const double value = readDecimal(in);
    return negative ? -value : value;
}

double RoundHalfEven(double value) {
    // From 2^52 on every double is a whole number already; NaN and the infinities stay.
    constexpr double wholeFrom = 4503599627370496.0;
    if (!(std::fabs(value) < wholeFrom))
        return value;
    const double below = std::floor(value);
    const double fraction = value - below; // exact below 2^52
    double result = below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0))
        result = below + 1;
    return result == 0 ? std::copysign(0.0, value) : result;
}

std::optional<Int16> JumpTarget(std::string_view entry) {
    const double v = ReadNumber(entry);
    if (!(v > 0 && v < 71))
        return std::nullopt;
    // Entries that pass but round to 0 or 71 ("0.3", "70.7") are refused like the rest.
    const double r = RoundHalfEven(v);
    if (r < 1 || r > QuestionCount)
        return std::nullopt;
    return static_cast<Int16>(r);
}

} // namespace qeva
