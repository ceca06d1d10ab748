/*
 * Reads the clock before querying memory and printing, so neither adds to the reported time.
 */
#include "bench/FirstPaintMark.h"

#include <sys/resource.h>

#include <cstdio>
#include <ctime>

// Inlined, it would leave Callgrind no call to match by name.
extern "C" __attribute__((noinline)) void firstPaintReached() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("first paint at %lld ns, peak memory %ld KiB\n",
                static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec, usage.ru_maxrss);
    std::fflush(stdout);
}
