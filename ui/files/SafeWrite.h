#pragma once

#include <QtGlobal>

#include <functional>

class QIODevice;
class QString;

namespace qeva {

// Writes `size` bytes to a file that replaces the one at `path` only once it is complete, so
// that a failure leaves the old file as it was and no partial file behind. On failure,
// `reason` says why. Only a regular file, or none, is replaced: never a folder, pipe, device
// or socket. Safe to call from any thread.
bool writeFileSafely(const QString& path, const char* data, qint64 size, QString& reason);

// The same for what `write` puts on the device it is handed (the file still to be put in
// place); it returns false when it could not write it all.
bool writeFileSafely(const QString& path, const std::function<bool(QIODevice&)>& write,
                     QString& reason);

} // namespace qeva
