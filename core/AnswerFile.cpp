#include "core/AnswerFile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/NumberReading.h"

namespace qeva {

namespace {

constexpr int LineCount = QuestionCount + 1;

// The number a line reads as; empty for one far too large to write out.
std::string numberRead(double value) {
    if (value == 0)
        return "0"; // also -0, from a line such as "-0.2"
    if (!(std::fabs(value) < 1e15))
        return {};
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

std::string describe(const std::string& number) {
    return number.empty() ? "a number far too large" : number;
}

AnswerFileReading refuse(int line, AnswerFileFault kind, std::string why, std::string value = {}) {
    AnswerFileReading result;
    result.faultLine = line;
    result.fault = "Line " + std::to_string(line) + " " + std::move(why) + ".";
    result.kind = kind;
    result.faultValue = std::move(value);
    return result;
}

// A control character (other than the tab) never stands in a file that a person or this
// program writes, but in nearly every binary one.
int firstControlCharacter(std::string_view line) {
    for (char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && byte != '\t') || byte == 0x7F)
            return byte;
    }
    return -1;
}

} // namespace

std::string WriteAnswerFile(Int16 current, const ItemTable<Int16>& answers) {
    std::string bytes = std::to_string(current) + "\r\n";
    for (int item = 1; item <= QuestionCount; ++item)
        bytes += std::to_string(answers[item]) + "\r\n";
    return bytes;
}

std::string WriteAnswerFile(const AnswerSheet& sheet) {
    return WriteAnswerFile(sheet.current, sheet.answers);
}

AnswerFileReading ReadAnswerFile(std::string_view bytes) {
    const bool cutShort = bytes.size() > AnswerFileReadLimit;
    const std::size_t window = cutShort ? AnswerFileReadLimit : bytes.size();
    AnswerSheet sheet;
    // Editors that mark a file as UTF-8 put three bytes in front of it; they are no part of
    // the first line.
    constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
    std::size_t pos = bytes.substr(0, window).starts_with(Utf8Mark) ? Utf8Mark.size() : 0;
    for (int line = 1; line <= LineCount; ++line) {
        // A line ends at CR, CR LF or a lone LF; the last one may also end with the file.
        pos = std::min(pos, window); // past a CR LF whose LF lies just beyond the window
        std::size_t end = pos;
        while (end < window && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        std::size_t next = end + 1;
        if (end == window) {
            next = end;
            if (cutShort)
                return refuse(line, AnswerFileFault::LineTooLong,
                              "does not end within the first " +
                                  std::to_string(AnswerFileReadLimit) +
                                  " bytes, so this is not an answer file");
            if (pos == end) {
                if (line == 1)
                    return refuse(1, AnswerFileFault::Empty, "is missing: the file is empty");
                return refuse(line, AnswerFileFault::EndsEarly,
                              "is missing: the file ends after line " + std::to_string(line - 1) +
                                  " of 71");
            }
        } else if (bytes[end] == '\r' && next < bytes.size() && bytes[next] == '\n') {
            ++next;
        }
        const std::string_view text = bytes.substr(pos, end - pos);
        pos = next;

        if (const int control = firstControlCharacter(text); control >= 0) {
            char hex[16];
            std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned>(control));
            return refuse(line, AnswerFileFault::ControlCharacter,
                          std::string("holds the control character ") + hex +
                              ", so this is not a text file",
                          hex);
        }
        const double value = RoundHalfEven(ReadNumber(text));
        if (line == 1) {
            if (!(value >= 1 && value <= QuestionCount))
                return refuse(1, AnswerFileFault::NotAnItem,
                              "reads as " + describe(numberRead(value)) +
                                  ", but it must hold the number of the question shown, 1 to 70",
                              numberRead(value));
            sheet.current = static_cast<Int16>(value);
        } else {
            if (value != Unanswered && value != AnswerA && value != AnswerB)
                return refuse(line, AnswerFileFault::NotAnAnswer,
                              "reads as " + describe(numberRead(value)) +
                                  ", but an answer line holds only 0 (no answer), 1 or 2",
                              numberRead(value));
            sheet.answers[line - 1] = static_cast<Int16>(value);
        }
    }
    AnswerFileReading result;
    result.sheet = sheet;
    return result;
}

AnswerFileOnDisk ReadAnswerFileAt(const std::string& path) {
    AnswerFileOnDisk file;
    // One byte over the limit tells the reader that the file goes on beyond it.
    file.read = ReadRegularFile(path, AnswerFileReadLimit + 1);
    if (file.read.ok)
        file.reading = ReadAnswerFile(file.read.bytes);
    return file;
}

} // namespace qeva
