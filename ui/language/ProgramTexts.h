/*
 * Keeps the long paragraphs of the windows as English literals and fetches their translation when
 * a window asks. QT_TRANSLATE_NOOP leaves the literal as it is and only marks it for lupdate, so
 * nothing is translated while the constants are set up. translated() then uses the whole English
 * paragraph as its key, so a changed letter or space misses the existing translation and English
 * is shown.
 */
#pragma once

#include <QCoreApplication>
#include <QString>

// The program's own prose, shown by its windows.
namespace qeva::texts {

// Must equal the string in each QT_TRANSLATE_NOOP below: lupdate reads that literal from the
// source and cannot follow this constant, and a lookup under another context finds nothing.
inline constexpr char Context[] = "qeva::texts";

inline constexpr const char* DisclaimerTitle =
    QT_TRANSLATE_NOOP("qeva::texts", "QUICK EGO VALUE ANALYSIS (QEVA) CALCULATOR");

inline constexpr const char* DisclaimerParagraph = QT_TRANSLATE_NOOP(
    "qeva::texts",
    "The Quick Ego Value Analysis (QEVA) is a popular personality profiling system.  This "
    "test is taken from the book Sixteen Ways to Be You, by Marisa Kettlewell-Doane (Orvo).  "
    "The Author of this program does not imply any knowledge of the field of personality typing "
    "of any kind, and does not guarantee the accuracy of the results of the QEVA typing system.  "
    "This program is intended for personal entertainment only, and by clicking the \"OK\" button "
    "below, you disavow the author of this program from any liability which may ensue from its "
    "use.");

inline constexpr const char* AboutParagraph = QT_TRANSLATE_NOOP(
    "qeva::texts",
    "QEVA was written by Tobias Wrenfield in December 2026 and is published by Orvo.  Please "
    "send your questions, comments and suggestions by e-mail to qeva@example.org.  This is "
    "likely to be the first and only version of the program, and this address may no longer "
    "be valid after December 2027.");

// The count of 70 is plain prose here, as it is in the refusal sentences, so a change of the
// number of questions has to reach each place by hand.
inline constexpr const char* InstructionsParagraph = QT_TRANSLATE_NOOP(
    "qeva::texts",
    "Simply answer the questions with the first thing that comes to mind, by selecting the "
    "appropriate button.  The program will automatically advance to the next question.  If you "
    "have made a mistake, you can move from question to question using the navigation buttons, "
    "as outlined below, or by using the Navigate menu options.  The Menus allow you to save your "
    "questionnaire, re-load saved questionairres, start over, quit, and access this help screen, "
    "among other things.  There are 70 questions.  When you've answered all of the questions, a "
    "button will appear allowing you to tabulate your results.  Descriptions of each type are "
    "not included with this program.  Anyone interested in a thorough analysis should read "
    "The Sixteen Type Companion by A. Brody-Faircloth.  The results page also mentions a WWW "
    "address where you can find additional type information.");

inline constexpr const char* ResultsNote = QT_TRANSLATE_NOOP(
    "qeva::texts",
    "NOTE: Besides The Sixteen Type Companion, descriptions of the sixteen personality types "
    "can be found at www.example.org/types.  If your type includes one or more X values, read "
    "the types for each combination of the remaining letters and blend the concepts therein.");

// One of the texts above in the language in use.
inline QString translated(const char* text) {
    // Without an application object or a matching translation this gives the English text. The
    // result does not follow a later change of language, so the caller has to ask again then.
    return QCoreApplication::translate(Context, text);
}

} // namespace qeva::texts
