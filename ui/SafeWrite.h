#pragma once

#include <QtGlobal>

class QString;

namespace qeva {

// Writes `size` bytes to a file that replaces the one at `path` only once it is complete, so
// that a failure leaves the old file as it was and no partial file behind. On failure,
// `reason` says why. Safe to call from any thread.
bool writeFileSafely(const QString& path, const char* data, qint64 size, QString& reason);

} // namespace qeva
