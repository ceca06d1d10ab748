#include "ui/files/SafeWrite.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

#include "ui/language/SystemError.h"

namespace qeva {

bool writeFileSafely(const QString& path, const char* data, qint64 size, QString& reason) {
    return writeFileSafely(
        path, [data, size](QIODevice& file) { return file.write(data, size) == size; }, reason);
}

bool writeFileSafely(const QString& path, const std::function<bool(QIODevice&)>& write,
                     QString& reason) {
    // The file put in place would replace a pipe, a device or a socket (as root /dev/null
    // itself): only a regular file, or none, is replaced.
    const QFileInfo existing(path);
    if (existing.exists() && !existing.isFile()) {
        // In the words Open uses for such a file.
        reason =
            existing.isDir()
                ? QCoreApplication::translate("qeva::RefusalText", "It is a folder, not a file.")
                : QCoreApplication::translate("qeva::RefusalText", "It is not a regular file.");
        return false;
    }
    QSaveFile file(path);
    // commit() can rename over the old file although its own final flush failed (a full
    // disk), so the data must be out before it is called. A writer may not check every
    // write, so the file's own error counts too.
    if (file.open(QIODevice::WriteOnly) && write(file) && file.error() == QFileDevice::NoError &&
        file.flush() && file.commit())
        return true;
    reason = systemErrorText(file.errorString());
    if (reason.isEmpty())
        reason = QCoreApplication::translate("qeva::SafeWrite", "Unknown error.");
    file.cancelWriting();
    return false;
}

} // namespace qeva
