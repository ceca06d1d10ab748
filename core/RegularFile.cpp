/*
 * Reads up to a fixed number of bytes of a regular file through POSIX descriptors. The path is
 * used once, to open; the type check and the reads then work on the descriptor, which its holder
 * closes on every way out. A false return always comes with `reason` set.
 */
#include "core/RegularFile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qeva {

namespace {

std::string systemError(int error) {
    return std::string(std::strerror(error)) + ".";
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // A copy would close the same descriptor number twice, and by then the number could belong to
    // another file.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

} // namespace

bool ReadRegularFile(const std::string& path, std::size_t limit, std::string& bytes,
                     std::string& reason) {
    const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        reason = systemError(errno);
        return false;
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        reason = systemError(errno);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        reason = S_ISDIR(info.st_mode) ? "It is a folder, not a file." : "It is not a regular file.";
        return false;
    }
    bytes.resize(limit);
    std::size_t got = 0;
    while (got < limit) {
        const ssize_t n = ::read(fd.get(), bytes.data() + got, limit - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            // The errno value is turned into text before the return, since the closing destructor
            // may overwrite it.
            reason = systemError(errno);
            bytes.clear();
            return false;
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    // The buffer was sized to the limit in advance, so a shorter file leaves a tail of zeros to
    // cut off.
    bytes.resize(got);
    return true;
}

} // namespace qeva
