/*
 * Words the reasons why a file was refused. The overloads for a read and for an answer file switch
 * on the kind of fault, so a translation hangs on that kind and not on the core's English
 * sentence, which they return when no case has a text of its own. The overload for a score asks
 * those two first, the read before the content, and only then turns to unanswered questions.
 */
#include "ui/RefusalText.h"

#include <QCoreApplication>

#include <cstring>

#include "core/AnswerFile.h"
#include "core/BoundedRead.h"
#include "core/ScoreReport.h"
#include "ui/Language.h"

namespace qeva {

// The context the texts below are translated in.
class RefusalText {
    // Gives the class a static tr() without making it a QObject, so plain functions can call it.
    Q_DECLARE_TR_FUNCTIONS(qeva::RefusalText)
};

QString refusalText(const BoundedRead& read) {
    switch (read.fault) {
    case ReadFault::Folder:
        return RefusalText::tr("It is a folder, not a file.");
    case ReadFault::NotRegular:
        return RefusalText::tr("It is not a regular file.");
    case ReadFault::Unreadable:
        return RefusalText::tr("The file could not be read.");
    case ReadFault::System:
        // The system's own words, in its language when the program speaks one besides English.
        if (!languageInUse().isEmpty())
            return QString::fromLocal8Bit(std::strerror(read.error)) + QLatin1Char('.');
        break;
    case ReadFault::None:
        break;
    }
    // Reached for a system error while the program speaks English, and when there is no fault.
    return QString::fromLocal8Bit(read.reason);
}

QString refusalText(const AnswerFileReading& reading) {
    const int line = reading.faultLine;
    const QString value = QString::fromStdString(reading.faultValue);
    // An empty value stands for a number too large to quote, so words take its place in the
    // sentence.
    const QString number = value.isEmpty() ? RefusalText::tr("a number far too large") : value;
    switch (reading.kind) {
    case AnswerFileFault::LineTooLong:
        return RefusalText::tr("Line %1 does not end within the first %2 bytes, so "
                               "this is not an answer file.")
            .arg(line)
            .arg(AnswerFileReadLimit);
    case AnswerFileFault::Empty:
        return RefusalText::tr("Line 1 is missing: the file is empty.");
    case AnswerFileFault::EndsEarly:
        return RefusalText::tr("Line %1 is missing: the file ends after line %2 of 71.")
            .arg(line)
            .arg(line - 1);
    case AnswerFileFault::ControlCharacter:
        return RefusalText::tr(
                   "Line %1 holds the control character %2, so this is not a text file.")
            .arg(line)
            .arg(value);
    case AnswerFileFault::NotAnItem:
        return RefusalText::tr("Line 1 reads as %1, but it must hold the number of "
                               "the question shown, 1 to 70.")
            .arg(number);
    case AnswerFileFault::NotAnAnswer:
        // Each arg() fills the lowest marker left, so the line must go in before the number.
        return RefusalText::tr("Line %1 reads as %2, but an answer line holds only 0 "
                               "(no answer), 1 or 2.")
            .arg(line)
            .arg(number);
    case AnswerFileFault::None:
        break;
    }
    return QString::fromStdString(reading.fault);
}

QString refusalText(const SheetScore& score) {
    // An empty result means that the file was scored.
    if (score.scored())
        return {};
    QString reason;
    if (score.read.fault != ReadFault::None)
        reason = refusalText(score.read);
    else if (score.reading.kind != AnswerFileFault::None)
        reason = refusalText(score.reading);
    if (!reason.isEmpty())
        return RefusalText::tr("could not be opened as an answer file: %1").arg(reason);
    const QString items = QString::fromStdString(ItemList(score.unanswered));
    // One question has its own sentence because the verb and noun change with the count.
    if (score.unanswered.size() == 1)
        return RefusalText::tr(
                   "cannot be scored: 1 of the 70 questions has no answer (question %1).")
            .arg(items);
    if (!score.unanswered.empty())
        return RefusalText::tr("cannot be scored: %1 of the 70 questions "
                               "have no answer (questions %2).")
            .arg(score.unanswered.size())
            .arg(items);
    // Nothing above applied, so the core's own refusal is passed on.
    return QString::fromStdString(score.refusal);
}

} // namespace qeva
