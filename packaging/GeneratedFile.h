#pragma once

#include <QFileInfo>
#include <QString>

#include <cstdio>

// Opens a source file that a build tool writes and heads it with what it was made from; null,
// with the reason on stderr, where it cannot be written.
inline std::FILE* openGeneratedFile(const char* tool, const char* path, const char* madeFrom) {
    std::FILE* out = std::fopen(path, "w");
    if (!out) {
        std::fprintf(stderr, "%s: cannot write %s\n", tool, path);
        return nullptr;
    }
    std::fprintf(out, "// Made from %s at build time.\n",
                 qPrintable(QFileInfo(QString::fromLocal8Bit(madeFrom)).fileName()));
    return out;
}
