#include "questionnaire/AnswerFileIO.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstring>
#include <optional>
#include <string>

#include "core/AnswerFile.h"
#include "core/BoundedRead.h"
#include "ui/Language.h"
#include "ui/SafeWrite.h"
#include "ui/Warning.h"

namespace qeva {

namespace {

void saveFailed(QWidget* parent, const QString& path, const QString& reason) {
    showWarning(parent, "msgSaveFailed",
                QCoreApplication::translate("qeva::AnswerFileIO", "QEVA: Save"),
                QCoreApplication::translate(
                    "qeva::AnswerFileIO",
                    "The answers could not be saved to \"%1\":\n%2\n\nNo file was changed.")
                    .arg(QDir::toNativeSeparators(path), reason));
}

void openRefused(QWidget* parent, const QString& path, const QString& reason) {
    showWarning(parent, "msgOpenRefused",
                QCoreApplication::translate("qeva::AnswerFileIO", "QEVA: Open"),
                QCoreApplication::translate(
                    "qeva::AnswerFileIO",
                    "\"%1\" could not be opened as an answer file:\n%2\n\nNothing was loaded.")
                    .arg(QDir::toNativeSeparators(path), reason));
}

} // namespace

QString refusalText(const BoundedRead& read) {
    switch (read.fault) {
    case ReadFault::Folder:
        return QCoreApplication::translate("qeva::AnswerFileIO", "It is a folder, not a file.");
    case ReadFault::NotRegular:
        return QCoreApplication::translate("qeva::AnswerFileIO", "It is not a regular file.");
    case ReadFault::Unreadable:
        return QCoreApplication::translate("qeva::AnswerFileIO", "The file could not be read.");
    case ReadFault::System:
        // The system's own words, in its language when the program speaks one besides English.
        if (!languageInUse().isEmpty())
            return QString::fromLocal8Bit(std::strerror(read.error)) + QLatin1Char('.');
        break;
    case ReadFault::None:
        break;
    }
    return QString::fromLocal8Bit(read.reason);
}

QString refusalText(const AnswerFileReading& reading) {
    const int line = reading.faultLine;
    const QString value = QString::fromStdString(reading.faultValue);
    const QString number = value.isEmpty() ? QCoreApplication::translate("qeva::AnswerFileIO",
                                                                         "a number far too large")
                                           : value;
    switch (reading.kind) {
    case AnswerFileFault::LineTooLong:
        return QCoreApplication::translate("qeva::AnswerFileIO",
                                           "Line %1 does not end within the first %2 bytes, so "
                                           "this is not an answer file.")
            .arg(line)
            .arg(AnswerFileReadLimit);
    case AnswerFileFault::Empty:
        return QCoreApplication::translate("qeva::AnswerFileIO",
                                           "Line 1 is missing: the file is empty.");
    case AnswerFileFault::EndsEarly:
        return QCoreApplication::translate("qeva::AnswerFileIO",
                                           "Line %1 is missing: the file ends after line %2 of 71.")
            .arg(line)
            .arg(line - 1);
    case AnswerFileFault::ControlCharacter:
        return QCoreApplication::translate(
                   "qeva::AnswerFileIO",
                   "Line %1 holds the control character %2, so this is not a text file.")
            .arg(line)
            .arg(value);
    case AnswerFileFault::NotAnItem:
        return QCoreApplication::translate("qeva::AnswerFileIO",
                                           "Line 1 reads as %1, but it must hold the number of "
                                           "the question shown, 1 to 70.")
            .arg(number);
    case AnswerFileFault::NotAnAnswer:
        return QCoreApplication::translate("qeva::AnswerFileIO",
                                           "Line %1 reads as %2, but an answer line holds only 0 "
                                           "(no answer), 1 or 2.")
            .arg(line)
            .arg(number);
    case AnswerFileFault::None:
        break;
    }
    return QString::fromStdString(reading.fault);
}

bool saveAnswerFile(const SharedRecord& record, const QString& path, QWidget* parent) {
    const std::string bytes = WriteAnswerFile(record.CurrentQuestion, record.Answers);
    QString reason;
    if (writeFileSafely(path, bytes.data(), static_cast<qint64>(bytes.size()), reason))
        return true;
    saveFailed(parent, path, reason);
    return false;
}

namespace {

// The sheet that the file at `path` holds now, or nothing (after a warning) when it holds none.
std::optional<AnswerSheet> readAnswerSheet(const QString& path, QWidget* parent) {
    // One byte over the limit tells the reader that the file goes on beyond it.
    const BoundedRead read =
        ReadRegularFile(QFile::encodeName(path).toStdString(), AnswerFileReadLimit + 1);
    if (!read.ok) {
        openRefused(parent, path, refusalText(read));
        return std::nullopt;
    }
    AnswerFileReading reading = ReadAnswerFile(read.bytes);
    if (!reading.sheet)
        openRefused(parent, path, refusalText(reading));
    return std::move(reading.sheet);
}

} // namespace

bool openAnswerFile(SharedRecord& record, const QString& path, QWidget* parent,
                    const std::function<bool()>& mayReplace) {
    std::optional<AnswerSheet> sheet = readAnswerSheet(path, parent);
    if (!sheet)
        return false;
    if (mayReplace) {
        if (!mayReplace())
            return false;
        // The question may have saved the old answers over this very file, and time has
        // passed: what is loaded, and then counts as saved, is what the file holds now.
        sheet = readAnswerSheet(path, parent);
        if (!sheet)
            return false;
    }
    record.CurrentQuestion = sheet->current;
    record.Answers = sheet->answers;
    return true;
}

} // namespace qeva
