/*
 * Turns the bytes of an answer file into a type code with eight bar shares, or into a refusal, and
 * writes the results as text lines or JSON. Bytes in memory and files on disk meet in scoreReading
 * once they have been parsed. The two writers tell the outcomes apart by whether the refusal is
 * empty, so every refusal needs some text.
 */
#include "core/ScoreReport.h"

#include <cstdio>

#include "core/AnswerFile.h"
#include "core/BoundedRead.h"
#include "core/SharedRecord.h"
#include "core/Tally.h"

namespace qeva {

namespace {

SheetScore refused(std::string file, std::string why) {
    SheetScore score;
    score.file = std::move(file);
    score.refusal = std::move(why);
    return score;
}

std::string openRefusal(const std::string& reason) {
    return "could not be opened as an answer file: " + reason;
}

// Length of the UTF-8 sequence at `i`, or 0 when the bytes there are not one.
std::size_t utf8Length(std::string_view s, std::size_t i) {
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b = at(i);
    std::size_t n = 0;
    unsigned min = 0;
    if (b < 0x80)
        return 1;
    // 0xC0 and 0xC1 could only start overlong forms, and bytes above 0xF4 only codes past
    // U+10FFFF, so neither is a valid first byte.
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2;
        min = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        min = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        min = 0x10000;
    } else {
        return 0;
    }
    if (i + n > s.size())
        return 0;
    // The mask keeps the payload bits of the first byte: for 0xE2 0x82 0xAC, n is 3, the mask is
    // 0x0F and the code grows from 2 to 0x20AC.
    unsigned code = b & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) {
        if ((at(i + k) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (at(i + k) & 0x3F);
    }
    // Refuses overlong forms, such as 0xE0 0x80 0x80, which decodes to 0 though three bytes start
    // at 0x800, and also surrogates and codes beyond Unicode.
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return n;
}

std::string jsonString(std::string_view s) {
    std::string out = "\"";
    for (std::size_t i = 0; i < s.size();) {
        const auto byte = static_cast<unsigned char>(s[i]);
        const std::size_t n = utf8Length(s, i);
        if (n == 0) {
            // Only one byte is given up, so valid text right after a stray byte is still kept.
            out += "\\ufffd";
            ++i;
            continue;
        }
        if (byte == '"' || byte == '\\') {
            out += '\\';
            out += s[i];
        } else if (byte < 0x20 || byte == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(byte));
            out += escaped;
        } else {
            out.append(s.substr(i, n));
        }
        i += n;
    }
    return out + "\"";
}

// Works byte by byte; bytes from 0x80 up pass unchanged, which keeps UTF-8 names whole.
std::string printable(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F)
            c = '?';
    }
    return out;
}

} // namespace

namespace {

SheetScore scoreReading(std::string file, const AnswerFileReading& reading) {
    if (!reading.sheet) {
        SheetScore score = refused(std::move(file), openRefusal(reading.fault));
        // The structured fault goes along with the English sentence, so a caller can word it in
        // another language.
        score.reading = reading;
        return score;
    }

    const std::vector<int> unanswered = UnansweredItems(reading.sheet->answers);
    if (!unanswered.empty()) {
        const std::size_t count = unanswered.size();
        SheetScore score =
            refused(std::move(file),
                    "cannot be scored: " + std::to_string(count) + " of the 70 questions " +
                        (count == 1 ? "has" : "have") + " no answer (" +
                        (count == 1 ? "question " : "questions ") + ItemList(unanswered) + ").");
        score.unanswered = std::move(unanswered);
        return score;
    }

    SharedRecord record;
    record.Answers = reading.sheet->answers;
    Sweep(record);
    SheetScore score;
    score.file = std::move(file);
    std::size_t bar = 0;
    // Each call fills two slots, left pole then right, so the eight shares have room for exactly
    // four scales; a fifth call would write past the array.
    DeriveTypeCode(record, [&](const ScaleKey& key, const ScaleReading& reading) {
        const BarShares shares = ScaleShares(key, reading);
        score.shares[bar++] = {key.firstPole, shares.left};
        score.shares[bar++] = {key.secondPole, shares.right};
    });
    score.typeCode = record.TypeCode;
    return score;
}

} // namespace

SheetScore ScoreAnswerBytes(std::string file, std::string_view bytes) {
    return scoreReading(std::move(file), ReadAnswerFile(bytes));
}

SheetScore ScoreAnswerFile(const std::string& path) {
    const AnswerFileOnDisk file = ReadAnswerFileAt(path);
    if (!file.read.ok) {
        SheetScore score = refused(path, openRefusal(file.read.reason));
        score.read = file.read;
        return score;
    }
    return scoreReading(path, file.reading);
}

std::string ScoreLine(const SheetScore& score) {
    std::string line = printable(score.file) + ": ";
    if (!score.scored())
        return line + score.refusal;
    line += score.typeCode;
    for (const BarShare& bar : score.shares)
        line += ' ' + bar.pole + ' ' + std::to_string(bar.share);
    return line;
}

std::string ScoreJson(const std::vector<SheetScore>& scores) {
    std::string out = "[";
    // Starting with a bare line break and switching to a comma afterwards leaves no trailing
    // comma, which JSON forbids. With no scores the result is "[]" and a line break.
    const char* separator = "\n";
    for (const SheetScore& score : scores) {
        out += separator;
        separator = ",\n";
        out += "  {\"file\": " + jsonString(score.file);
        if (!score.scored()) {
            out += ", \"refused\": " + jsonString(score.refusal) + "}";
            continue;
        }
        out += ", \"type\": " + jsonString(score.typeCode) + ", \"shares\": {";
        const char* comma = "";
        for (const BarShare& bar : score.shares) {
            out += comma + jsonString(bar.pole) + ": " + std::to_string(bar.share);
            comma = ", ";
        }
        out += "}}";
    }
    return out + (scores.empty() ? "]\n" : "\n]\n");
}

// Runs are found by comparing neighbours, so the items must be in ascending order to be joined.
// For 3, 4, 5, 9 the first run stretches to 5 and gives "3-5", then 9 stands alone.
std::string ItemList(const std::vector<int>& items) {
    std::string out;
    for (std::size_t i = 0; i < items.size();) {
        std::size_t j = i;
        while (j + 1 < items.size() && items[j + 1] == items[j] + 1)
            ++j;
        if (!out.empty())
            out += ", ";
        out += std::to_string(items[i]);
        // A run of just two is written "3, 4"; the dash starts at three.
        if (j > i)
            out += (j == i + 1 ? ", " : "-") + std::to_string(items[j]);
        i = j + 1;
    }
    return out;
}

} // namespace qeva
