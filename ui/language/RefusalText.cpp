/*
 * Turns the core's fault codes into sentences in the language in use. The overload for a score
 * builds on the other two: it looks first at the reading of the bytes, then at the parsing of the
 * lines, and last at unanswered questions. A fault with no sentence here falls back to the core's
 * own text, so it is still reported, though untranslated.
 */
#include "ui/language/RefusalText.h"

#include <QCoreApplication>

#include "core/AnswerFile.h"
#include "core/BoundedRead.h"
#include "core/ScoreReport.h"
#include "ui/language/Language.h"
#include "ui/language/SystemError.h"

namespace qeva {

namespace {

// A text of the context "qeva::RefusalText" in the language in use, with or without the
// application object: --score makes none.
QString said(const char* english) {
    // The context is the one written in each QT_TRANSLATE_NOOP of this file; the two have to
    // change together, or the lookup misses and English comes back.
    return programText("qeva::RefusalText", english);
}

} // namespace

QString refusalText(const BoundedRead& read) {
    switch (read.fault) {
    case ReadFault::Folder:
        return said(QT_TRANSLATE_NOOP("qeva::RefusalText", "It is a folder, not a file."));
    case ReadFault::NotRegular:
        return said(QT_TRANSLATE_NOOP("qeva::RefusalText", "It is not a regular file."));
    case ReadFault::Unreadable:
        return said(QT_TRANSLATE_NOOP("qeva::RefusalText", "The file could not be read."));
    case ReadFault::System:
        // The system's reason comes without a full stop, unlike the sentences of the other cases.
        return systemErrorText(read.error) + QLatin1Char('.');
    case ReadFault::None:
        // Leaves the switch for the core's own reason. With no default label, a compiler can warn
        // when a new fault has no case here.
        break;
    }
    return QString::fromLocal8Bit(read.reason);
}

QString refusalText(const AnswerFileReading& reading) {
    const int line = reading.faultLine;
    const QString value = QString::fromStdString(reading.faultValue);
    const QString number =
        value.isEmpty() ? said(QT_TRANSLATE_NOOP("qeva::RefusalText", "a number far too large"))
                        : value;
    switch (reading.kind) {
    case AnswerFileFault::LineTooLong:
        return said(QT_TRANSLATE_NOOP("qeva::RefusalText",
                                      "Line %1 does not end within the first %2 bytes, so "
                                      "this is not an answer file."))
            .arg(line)
            .arg(AnswerFileReadLimit);
    case AnswerFileFault::Empty:
        return said(
            QT_TRANSLATE_NOOP("qeva::RefusalText", "Line 1 is missing: the file is empty."));
    case AnswerFileFault::EndsEarly:
        return said(QT_TRANSLATE_NOOP("qeva::RefusalText",
                                      "Line %1 is missing: the file ends after line %2 of 71."))
            .arg(line)
            .arg(line - 1);
    case AnswerFileFault::ControlCharacter:
        // The line number is filled in before the value: each arg() searches the text made so far,
        // so a percent sign and digit in a value put in first could be taken for a place marker.
        return said(QT_TRANSLATE_NOOP(
                        "qeva::RefusalText",
                        "Line %1 holds the control character %2, so this is not a text file."))
            .arg(line)
            .arg(value);
    case AnswerFileFault::NotAnItem:
        return said(QT_TRANSLATE_NOOP("qeva::RefusalText",
                                      "Line 1 reads as %1, but it must hold the number of "
                                      "the question shown, 1 to 70."))
            .arg(number);
    case AnswerFileFault::NotAnAnswer:
        return said(QT_TRANSLATE_NOOP("qeva::RefusalText",
                                      "Line %1 reads as %2, but an answer line holds only 0 "
                                      "(no answer), 1 or 2."))
            .arg(line)
            .arg(number);
    case AnswerFileFault::None:
        break;
    }
    return QString::fromStdString(reading.fault);
}

QString refusalText(const SheetScore& score) {
    if (score.scored())
        return {};
    QString reason;
    // The order matters: the lines are blamed only if the bytes could be read. If neither step has
    // a fault, the reason stays empty and the unanswered questions are looked at next.
    if (score.read.fault != ReadFault::None)
        reason = refusalText(score.read);
    else if (score.reading.kind != AnswerFileFault::None)
        reason = refusalText(score.reading);
    if (!reason.isEmpty())
        return said(QT_TRANSLATE_NOOP("qeva::RefusalText",
                                      "could not be opened as an answer file: %1"))
            .arg(reason);
    const QString items = QString::fromStdString(ItemList(score.unanswered));
    // One and several are separate whole sentences, so that a translation can inflect each freely.
    if (score.unanswered.size() == 1)
        return said(QT_TRANSLATE_NOOP(
                        "qeva::RefusalText",
                        "cannot be scored: 1 of the 70 questions has no answer (question %1)."))
            .arg(items);
    if (!score.unanswered.empty())
        return said(QT_TRANSLATE_NOOP("qeva::RefusalText",
                                      "cannot be scored: %1 of the 70 questions "
                                      "have no answer (questions %2)."))
            .arg(score.unanswered.size())
            .arg(items);
    return QString::fromStdString(score.refusal);
}

} // namespace qeva
