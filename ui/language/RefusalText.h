#pragma once

#include <QString>

namespace qeva {

struct AnswerFileReading;
struct BoundedRead;
struct SheetScore;

// Why the core refused a file, in the language in use; in English, the core's own sentence.
QString refusalText(const BoundedRead& read);
QString refusalText(const AnswerFileReading& reading);
// Why --score refused a file, as its line on stderr goes on after the file's name.
QString refusalText(const SheetScore& score);

} // namespace qeva
