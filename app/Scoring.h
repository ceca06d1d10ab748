#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qeva {

struct SheetScore;

// A command line of scoring in its plainest shape, "--score", "--json" and names that start
// with no dash, in any order: the files and whether --json was given, exactly as the program's
// option parser reads them, but read without Qt. Any other command line: nothing.
struct Scoring {
    std::vector<std::string> files;
    bool json = false;
};
std::optional<Scoring> PlainScoring(int argc, const char* const* argv);

// How the refusals and the failure to write are worded: in English, the core's own sentences.
struct ScoringTexts {
    // Why a file was refused, after its name.
    std::function<std::string(const SheetScore&)> refusal;
    // That the scores could not be written, with the system's reason: the whole line.
    std::function<std::string(int error)> notWritten;
};
ScoringTexts EnglishScoringTexts();

// Scores each file: its line on stdout (with `json`, one array for all once they are read), a
// refused one named with why on stderr. The exit status: 0, or 1 when a file was refused or
// the scores did not reach stdout.
int ScoreFiles(const std::vector<std::string>& files, bool json, const ScoringTexts& texts);

} // namespace qeva
