#include <clocale>

#include "app/ProgramModule.h"
#include "app/Scoring.h"
#include "core/LanguageChoice.h"

int main(int argc, char* argv[]) {
    // Scoring in English in its plainest shape is done here, with no Qt library loaded: that
    // would cost more time and memory than scoring a thousand files. The locale is the
    // person's, as Qt would set it, for the system's words in the refusals. All else is the
    // module's.
    if (const auto scoring = qeva::PlainScoring(argc, argv);
        scoring && qeva::DesktopLanguage().empty()) {
        std::setlocale(LC_ALL, "");
        return qeva::ScoreFiles(scoring->files, scoring->json, qeva::EnglishScoringTexts());
    }
    return qeva::runProgramModule(argc, argv);
}
