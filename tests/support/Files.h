#pragma once

#include <QByteArray>
#include <QString>

#include <string>

namespace qeva::test {

inline QByteArray bytesOf(const std::string& s) {
    return QByteArray(s.data(), qsizetype(s.size()));
}

// The whole file, or a marker that no answer file could hold when it cannot be read.
QByteArray readAll(const QString& path);

bool writeFile(const QString& path, const QByteArray& bytes);

} // namespace qeva::test
