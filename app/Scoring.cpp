#include "app/Scoring.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "core/ScoreReport.h"

namespace qeva {

std::optional<Scoring> PlainScoring(int argc, const char* const* argv) {
    Scoring scoring;
    bool score = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--score")
            score = true;
        else if (argument == "--json")
            scoring.json = true;
        else if (argument.starts_with('-'))
            return std::nullopt;
        else
            scoring.files.emplace_back(argument);
    }
    if (!score || scoring.files.empty())
        return std::nullopt;
    return scoring;
}

ScoringTexts EnglishScoringTexts() {
    return {[](const SheetScore& score) { return score.refusal; },
            [](int error) {
                return "qeva: the scores could not be written: " +
                       std::string(std::strerror(error)) + ".";
            }};
}

int ScoreFiles(const std::vector<std::string>& files, bool json, const ScoringTexts& texts) {
    std::vector<SheetScore> scores;
    bool refused = false;
    for (const std::string& file : files) {
        SheetScore score = ScoreAnswerFile(file);
        if (score.scored()) {
            if (!json)
                std::fputs((ScoreLine(score) + '\n').c_str(), stdout);
        } else {
            refused = true;
            // The name as the score line shows it, then why, in the person's language.
            const std::string line = ScoreLine(score);
            const std::string named = line.substr(0, line.size() - score.refusal.size());
            std::fputs(("qeva: " + named + texts.refusal(score) + '\n').c_str(), stderr);
        }
        if (json) // the scores wait for the one array; the lines went out one by one
            scores.push_back(std::move(score));
    }
    if (json)
        std::fputs(ScoreJson(scores).c_str(), stdout);
    // Scores that never reached their reader (a full disk, a closed pipe) are no success.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fputs((texts.notWritten(errno) + '\n').c_str(), stderr);
        return 1;
    }
    return refused ? 1 : 0;
}

} // namespace qeva
