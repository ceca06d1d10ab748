/*
 * Keeps the longer English passages as constants, apart from the code that lays them out. The
 * disclaimer, about and instructions windows pass them through texts::translated before they show
 * them.
 */
#pragma once

// The program's own prose, shown by its windows.
namespace qeva::texts {

inline constexpr const char* DisclaimerTitle = "PLACEHOLDER (QEVA) CALCULATOR";

// Adjacent literals are joined with nothing between them, so each piece has to end in its own
// space or two words run together. The button named here is the one the disclaimer window captions
// OK.
inline constexpr const char* DisclaimerParagraph =
    "Placeholder first sentence.  Placeholder second sentence.  "
    "The Author of this program does not imply any knowledge of the field of personality typing "
    "of any kind, and does not guarantee the accuracy of the results of the QEVA typing system.  "
    "This program is intended for personal entertainment only, and by clicking the \"OK\" button "
    "below, you disavow the author of this program from any liability which may ensue from its "
    "use.";

inline constexpr const char* AboutParagraph = "Placeholder about text.";

// The 70 is typed into the prose and doesn't follow QuestionCount. The text wraps inside a label
// of fixed size, so a longer one may not fit.
inline constexpr const char* InstructionsParagraph =
    "Simply answer the questions with the first thing that comes to mind, by selecting the "
    "appropriate button.  The program will automatically advance to the next question.  If you "
    "have made a mistake, you can move from question to question using the navigation buttons, "
    "as outlined below, or by using the Navigate menu options.  The Menus allow you to save your "
    "questionnaire, re-load saved questionairres, start over, quit, and access this help screen, "
    "among other things.  There are 70 questions.  When you've answered all of the questions, a "
    "button will appear allowing you to tabulate your results.  Descriptions of each type are "
    "not included with this program.  Placeholder book sentence.  The results page also "
    "mentions a WWW address where you can find additional type information.";

// An X comes from a score exactly at its scale's midpoint, such as 5 on EI.
inline constexpr const char* ResultsNote =
    "NOTE: placeholder.  If your type includes one or more X values, read the types for each "
    "combination of the remaining letters and blend the concepts therein.";

} // namespace qeva::texts
