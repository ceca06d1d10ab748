#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/AnswerFile.h"
#include "core/BoundedRead.h"

namespace qeva {

// The green part of one results bar: the pole it leans to and its share of the bar, 0..100.
struct BarShare {
    std::string pole;
    int share = 0;
    bool operator==(const BarShare&) const = default;
};

// One answer file scored as the results window would show it, or the reason it cannot be.
struct SheetScore {
    std::string file;    // the name the file was given by, as bytes
    std::string refusal; // empty when scored; else why not, in English
    // What refused it, for a message in the person's language: the file could not be read,
    // or is no answer file, or some questions have no answer.
    BoundedRead read;
    AnswerFileReading reading;
    std::vector<int> unanswered;
    std::string typeCode;
    // Row by row, left bar then right bar, as the results window lays them out.
    std::array<BarShare, 8> shares;
    bool scored() const { return refusal.empty(); }
};

// The bytes an answer file holds, read as Open reads them and, once all 70 items are
// answered, tallied as the tabulate command tallies them.
SheetScore ScoreAnswerBytes(std::string file, std::string_view bytes);

// Reads the file at `path` with the same checks and limits as Open, then scores it.
SheetScore ScoreAnswerFile(const std::string& path);

// "FILE: TYPE pole share pole share ..." for a scored file, "FILE: reason" for a refused one.
// Control characters in the name show as '?', so that every file takes exactly one line.
std::string ScoreLine(const SheetScore& score);

// Every score as one JSON array, a file to an element; names that are not UTF-8 have their
// stray bytes replaced by U+FFFD.
std::string ScoreJson(const std::vector<SheetScore>& scores);

// Item numbers as a short list: "12", "12, 40", "3-5, 9".
std::string ItemList(const std::vector<int>& items);

} // namespace qeva
