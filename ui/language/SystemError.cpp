/*
 * Says why a file operation failed, starting from an errno value or from a text Qt has already
 * made of one. Both ways meet in one table: the number is looked up directly, while Qt's text is
 * compared with the wordings an entry may have had, which gives the number back. Errors outside
 * the table keep the system's words or Qt's.
 */
#include "ui/language/SystemError.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>
#include <iterator>

#include "core/BoundedRead.h"
#include "ui/language/Language.h"

namespace qeva {

namespace {

// The English text serves twice, as the key of the translation and as the wording Qt's reason is
// compared with, so rewording an entry affects both.
struct SaidError {
    int error;
    const char* english; // as the C library says it
};

// The reasons a person can meet for the program's own reading and writing of files.
constexpr SaidError SaidErrors[] = {
    {ENOENT, QT_TRANSLATE_NOOP("qeva::SystemError", "No such file or directory")},
    {EACCES, QT_TRANSLATE_NOOP("qeva::SystemError", "Permission denied")},
    {EPERM, QT_TRANSLATE_NOOP("qeva::SystemError", "Operation not permitted")},
    {ENOSPC, QT_TRANSLATE_NOOP("qeva::SystemError", "No space left on device")},
    {EDQUOT, QT_TRANSLATE_NOOP("qeva::SystemError", "Disk quota exceeded")},
    {EROFS, QT_TRANSLATE_NOOP("qeva::SystemError", "Read-only file system")},
    {EISDIR, QT_TRANSLATE_NOOP("qeva::SystemError", "Is a directory")},
    {ENOTDIR, QT_TRANSLATE_NOOP("qeva::SystemError", "Not a directory")},
    {ENOTEMPTY, QT_TRANSLATE_NOOP("qeva::SystemError", "Directory not empty")},
    {EEXIST, QT_TRANSLATE_NOOP("qeva::SystemError", "File exists")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("qeva::SystemError", "File name too long")},
    {ELOOP, QT_TRANSLATE_NOOP("qeva::SystemError", "Too many levels of symbolic links")},
    {EMFILE, QT_TRANSLATE_NOOP("qeva::SystemError", "Too many open files")},
    {ENFILE, QT_TRANSLATE_NOOP("qeva::SystemError", "Too many open files in system")},
    {EFBIG, QT_TRANSLATE_NOOP("qeva::SystemError", "File too large")},
    {EIO, QT_TRANSLATE_NOOP("qeva::SystemError", "Input/output error")},
    {EBUSY, QT_TRANSLATE_NOOP("qeva::SystemError", "Device or resource busy")},
    {ETXTBSY, QT_TRANSLATE_NOOP("qeva::SystemError", "Text file busy")},
    {EINVAL, QT_TRANSLATE_NOOP("qeva::SystemError", "Invalid argument")},
    {EXDEV, QT_TRANSLATE_NOOP("qeva::SystemError", "Invalid cross-device link")},
    {ENXIO, QT_TRANSLATE_NOOP("qeva::SystemError", "No such device or address")},
    {EWOULDBLOCK, QT_TRANSLATE_NOOP("qeva::SystemError", "Resource temporarily unavailable")},
    {EPIPE, QT_TRANSLATE_NOOP("qeva::SystemError", "Broken pipe")},
};

} // namespace

QString systemErrorText(int error) {
    for (const SaidError& said : SaidErrors)
        if (said.error == error)
            return programText("qeva::SystemError", said.english);
    // In English the program says nothing in the locale's language.
    if (languageInUse().isEmpty())
        return QString::fromStdString(SystemErrorInEnglish(error));
    // strerror() follows the locale of the process and not the language chosen in the program, so
    // its bytes are decoded as the locale's.
    return QString::fromLocal8Bit(std::strerror(error));
}

// Works back from the wording to the errno value. "Permission denied", for example, matches the
// EACCES entry, and the overload above then gives the program's own text for EACCES.
QString systemErrorText(const QString& qtReason) {
    const QString reason = qtReason.trimmed();
    for (const SaidError& said : SaidErrors) {
        // Qt words an errno value in English, in its own translation or in the C library's.
        const QString english = QString::fromLatin1(said.english);
        // Where Qt has no translation, translate() returns the English again and the second test
        // merely repeats the first. The third catches a reason in the locale's language, even if
        // the program speaks another.
        if (reason == english || reason == QCoreApplication::translate("QIODevice", said.english) ||
            reason == QString::fromLocal8Bit(std::strerror(said.error)).trimmed())
            return systemErrorText(said.error);
    }
    // Trimming was for the comparison only; an unmatched reason goes back exactly as it came.
    return qtReason;
}

} // namespace qeva
