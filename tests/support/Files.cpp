/*
 * Reads and writes whole files for the tests, reporting failure through the return value.
 */
#include "tests/support/Files.h"

#include <QFile>

namespace qeva::test {

QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return file.readAll();
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // Flushing makes buffered write errors count.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

} // namespace qeva::test
