#include "questionnaire/AnswerFileIO.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>

#include <optional>
#include <string>

#include "core/AnswerFile.h"
#include "core/BoundedRead.h"
#include "ui/files/SafeWrite.h"
#include "ui/kit/Warning.h"
#include "ui/language/ByteNames.h"
#include "ui/language/RefusalText.h"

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
    // By its bytes: a start file's name need not be UTF-8.
    AnswerFileOnDisk file = ReadAnswerFileAt(textAsBytes(path));
    if (!file.read.ok)
        openRefused(parent, path, refusalText(file.read));
    else if (!file.sheet())
        openRefused(parent, path, refusalText(file.reading));
    return std::move(file.reading.sheet);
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
