#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/BoundedRead.h"
#include "core/SharedRecord.h"

namespace qeva {

// What an answer file holds: the item on screen and the 70 answer codes.
struct AnswerSheet {
    Int16 current = 1;
    ItemTable<Int16> answers;
    bool operator==(const AnswerSheet&) const = default;
};

// The reader looks at no more than this many bytes: 71 lines of a file we write take 214, so
// this leaves generous room for hand-edited blanks while bounding every line and the whole.
inline constexpr std::size_t AnswerFileReadLimit = 4096;

// The file's 71 lines: the current item, then the codes of items 1 to 70, each a bare decimal
// integer followed by CR LF.
std::string WriteAnswerFile(Int16 current, const ItemTable<Int16>& answers);
std::string WriteAnswerFile(const AnswerSheet& sheet);

// Why a file is refused, for a message in the person's language.
enum class AnswerFileFault {
    None,
    LineTooLong,      // a line does not end within AnswerFileReadLimit bytes
    Empty,            // line 1 is missing
    EndsEarly,        // a later line is missing
    ControlCharacter, // faultValue: the character, as "0x07"
    NotAnItem,        // line 1; faultValue: the number read, empty when far too large
    NotAnAnswer,      // an answer line; faultValue as for NotAnItem
};

struct AnswerFileReading {
    std::optional<AnswerSheet> sheet; // set when the file is accepted
    int faultLine = 0;                // otherwise the first line at fault, from 1
    std::string fault;                // and why, as an English sentence
    AnswerFileFault kind = AnswerFileFault::None;
    std::string faultValue;
};

// Reads an answer file's bytes. The file is taken whole or not at all: one that has fewer
// than 71 lines, is not text, whose line 1 is not an item number or whose answer lines hold
// other codes than 0, 1 and 2 is refused. Lines after line 71 are never looked at.
AnswerFileReading ReadAnswerFile(std::string_view bytes);

// An answer file read from disk: the file, a regular one, read up to one byte past the reader's
// limit (so that the reader sees a file go on beyond it), and, when it could be read, what its
// bytes hold.
struct AnswerFileOnDisk {
    BoundedRead read;          // read.ok false: the file could not be read, and why
    AnswerFileReading reading; // when read.ok: the sheet, or why the bytes are refused
    const std::optional<AnswerSheet>& sheet() const { return reading.sheet; }
};

// `path` in the file system's encoding.
AnswerFileOnDisk ReadAnswerFileAt(const std::string& path);

} // namespace qeva
