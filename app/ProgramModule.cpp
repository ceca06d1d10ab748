#include "app/ProgramModule.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include <dlfcn.h>

namespace qeva {

namespace {

// Beside the program as installed (and as built): the folder of libraries next to the folder
// of programs, which the loader's own search does not look into.
std::string modulePath() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return (program.parent_path() / QEVA_PROGRAM_MODULE).string();
}

} // namespace

int runProgramModule(int argc, char** argv, ApplicationReady ready) {
    const std::string path = modulePath();
    // Kept open for the process's life: Qt's objects and threads live in it to the end.
    void* module = ::dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
    const auto entry =
        module ? reinterpret_cast<decltype(&qevaProgramMain)>(::dlsym(module, "qevaProgramMain"))
               : nullptr;
    if (!entry) {
        // Without the module there are no translations either: a broken installation is
        // told in English.
        const char* why = ::dlerror();
        std::fprintf(stderr, "qeva: the program's module could not be opened: %s\n",
                     why ? why : path.c_str());
        return 1;
    }
    return entry(argc, argv, ready);
}

} // namespace qeva
