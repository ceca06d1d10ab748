/*
 * Reads the start of a file into memory, up to the caller's limit, and reports a failure as a
 * ReadFault with a sentence for it. The POSIX branch opens first and then checks the descriptor it
 * holds; the other checks the path and then opens a stream. Both size the buffer to the limit
 * beforehand and shrink it to the count read.
 */
#include "core/BoundedRead.h"

#include <cerrno>
#include <cstring>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>
#define QEVA_POSIX_READ 1
#else
#include <filesystem>
#include <fstream>
#endif

namespace qeva {

namespace {

BoundedRead failure(ReadFault fault) {
    const char* reason = fault == ReadFault::Folder       ? "It is a folder, not a file."
                         : fault == ReadFault::NotRegular ? "It is not a regular file."
                                                          : "The file could not be read.";
    return {false, {}, reason, fault, 0};
}

// In English, as the reason is machine output too (--score).
BoundedRead systemError(int error) {
    return {false, {}, SystemErrorInEnglish(error) + ".", ReadFault::System, error};
}

} // namespace

std::string SystemErrorInEnglish(int error) {
#ifdef QEVA_POSIX_READ
    // Created at the first call and kept for the rest of the process; if newlocale fails, strerror
    // below answers in the program's current locale.
    static const locale_t c = ::newlocale(LC_ALL_MASK, "C", locale_t(0));
    if (c)
        return ::strerror_l(error, c);
#endif
    return std::strerror(error);
}

#ifdef QEVA_POSIX_READ

// Opening without blocking and checking the opened file, not the name, means a pipe or device
// can neither stall the read nor be swapped in after the check.
BoundedRead ReadRegularFile(const std::string& path, std::size_t limit) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return systemError(errno);
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        // close() may overwrite errno, so the value is saved first.
        const int error = errno;
        ::close(fd);
        return systemError(error);
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return failure(S_ISDIR(info.st_mode) ? ReadFault::Folder : ReadFault::NotRegular);
    }
    BoundedRead result{true, std::string(limit, '\0'), {}};
    std::size_t got = 0;
    // read() may return fewer bytes than asked for, so it is repeated until the limit or the end
    // of the file: with a limit of 4097, a 214-byte file gives 214, then 0, and the buffer shrinks
    // to 214.
    while (got < limit) {
        const ssize_t n = ::read(fd, result.bytes.data() + got, limit - got);
        // A signal that arrives before any byte was read is no failure; the same request is made
        // again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            return systemError(error);
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    result.bytes.resize(got);
    return result;
}

#else

// Without POSIX descriptors the type is checked by name just before opening.
BoundedRead ReadRegularFile(const std::string& path, std::size_t limit) {
    std::error_code error;
    const auto status = std::filesystem::status(std::filesystem::u8path(path), error);
    if (error)
        return {false, {}, error.message() + ".", ReadFault::System, error.value()};
    if (std::filesystem::is_directory(status))
        return failure(ReadFault::Folder);
    if (!std::filesystem::is_regular_file(status))
        return failure(ReadFault::NotRegular);
    std::ifstream in(std::filesystem::u8path(path), std::ios::binary);
    if (!in)
        return systemError(errno);
    BoundedRead result{true, std::string(limit, '\0'), {}};
    in.read(result.bytes.data(), static_cast<std::streamsize>(limit));
    // A file shorter than the limit sets eofbit and failbit but not badbit, so reaching its end
    // does not count as an error here.
    if (in.bad())
        return failure(ReadFault::Unreadable);
    result.bytes.resize(static_cast<std::size_t>(in.gcount()));
    return result;
}

#endif

} // namespace qeva
