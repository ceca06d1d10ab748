#pragma once

#include <cstddef>
#include <string>

namespace qeva {

// Why a file could not be read, for a message in the person's language.
enum class ReadFault { None, Folder, NotRegular, Unreadable, System };

struct BoundedRead {
    bool ok = false;
    std::string bytes;  // the first bytes of the file, at most the limit asked for
    std::string reason; // why it could not be read, as an English sentence, when not ok
    ReadFault fault = ReadFault::None;
    int error = 0; // System: the errno value, whose text `reason` is
};

// Reads at most `limit` bytes of the regular file at `path` (in the file system's encoding).
// A folder, pipe or device is refused without being read, so it can neither stall the caller
// nor hand it endless bytes.
BoundedRead ReadRegularFile(const std::string& path, std::size_t limit);

// The system's words for an errno value in English, whatever locale the program runs in.
std::string SystemErrorInEnglish(int error);

} // namespace qeva
