// Loaded into qeva by LD_PRELOAD in the slow-disk session: every sync of a file to the disk
// takes QEVA_SYNC_DELAY_MS milliseconds first, as on a slow or busy disk. Everything else is
// the system's own.
#include <cerrno>
#include <cstdlib>

#include <dlfcn.h>
#include <time.h>

namespace {

void delay() {
    const char* text = std::getenv("QEVA_SYNC_DELAY_MS");
    const long ms = text ? std::strtol(text, nullptr, 10) : 0;
    timespec left{ms / 1000, (ms % 1000) * 1000000};
    while (nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

template <typename Function> Function next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int fsync(int fd) {
    static const auto real = next<int (*)(int)>("fsync");
    delay();
    return real(fd);
}

extern "C" int fdatasync(int fd) {
    static const auto real = next<int (*)(int)>("fdatasync");
    delay();
    return real(fd);
}
