#include "ui/SafeWrite.h"

#include <QCoreApplication>
#include <QSaveFile>

namespace qeva {

bool writeFileSafely(const QString& path, const char* data, qint64 size, QString& reason) {
    QSaveFile file(path);
    // commit() can rename over the old file although its own final flush failed (a full
    // disk), so the data must be out before it is called.
    if (file.open(QIODevice::WriteOnly) && file.write(data, size) == size && file.flush() &&
        file.commit())
        return true;
    reason = file.errorString();
    if (reason.isEmpty())
        reason = QCoreApplication::translate("qeva::SafeWrite", "Unknown error.");
    file.cancelWriting();
    return false;
}

} // namespace qeva
