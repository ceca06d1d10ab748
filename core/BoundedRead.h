#pragma once

#include <cstddef>
#include <string>

namespace qeva {

struct BoundedRead {
    bool ok = false;
    std::string bytes;  // the first bytes of the file, at most the limit asked for
    std::string reason; // why it could not be read, as a sentence, when not ok
};

// Reads at most `limit` bytes of the regular file at `path` (in the file system's encoding).
// A folder, pipe or device is refused without being read, so it can neither stall the caller
// nor hand it endless bytes.
BoundedRead ReadRegularFile(const std::string& path, std::size_t limit);

} // namespace qeva
