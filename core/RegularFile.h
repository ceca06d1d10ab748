#pragma once

#include <cstddef>
#include <string>

namespace qeva {

// Reads at most `limit` bytes of the regular file at `path` into `bytes`. Opening without
// blocking and checking the opened file, not the name, means a pipe or device can neither
// stall the reader nor be swapped in after the check. On failure `reason` says why, as a
// sentence, and false is returned.
bool ReadRegularFile(const std::string& path, std::size_t limit, std::string& bytes,
                     std::string& reason);

} // namespace qeva
