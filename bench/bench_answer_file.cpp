// The BENCHMARK registrations are statics by design.
// clazy:excludeall=non-pod-global-static
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <QDir>
#include <QFile>

#include "core/AnswerFile.h"
#include "questionnaire/AnswerFileIO.h"

namespace {

using namespace qeva;

AnswerSheet halfAnswered() {
    AnswerSheet sheet;
    sheet.current = 35;
    for (int i = 1; i <= 35; ++i)
        sheet.answers[i] = i % 2 ? AnswerA : AnswerB;
    return sheet;
}

// The answer file's text made from a sheet and read back into one.
void BM_AnswerFileWriteRead(benchmark::State& state) {
    const AnswerSheet sheet = halfAnswered();
    for (auto _ : state) {
        const std::string bytes = WriteAnswerFile(sheet);
        AnswerFileReading back = ReadAnswerFile(bytes);
        benchmark::DoNotOptimize(back);
    }
}
BENCHMARK(BM_AnswerFileWriteRead);

// The same through a real file: created, written, closed, opened, read and closed again.
void BM_AnswerFileOnDisk(benchmark::State& state) {
    const AnswerSheet sheet = halfAnswered();
    const auto path = std::filesystem::temp_directory_path() / "qeva-bench-sheet.qev";
    for (auto _ : state) {
        {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out << WriteAnswerFile(sheet);
        }
        std::ifstream in(path, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        AnswerFileReading back = ReadAnswerFile(bytes);
        benchmark::DoNotOptimize(back);
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_AnswerFileOnDisk)->Unit(benchmark::kMicrosecond);

// What Save and Open do once the file dialog has given a path: the record written through a
// file that replaces the old one only when complete, then read back into the record.
void BM_SaveAndOpenCommands(benchmark::State& state) {
    SharedRecord record;
    record.CurrentQuestion = 35;
    for (int i = 1; i <= 35; ++i)
        record.Answers[i] = i % 2 ? AnswerA : AnswerB;
    const QString path = QDir::temp().filePath("qeva-bench-commands.qev");
    for (auto _ : state) {
        if (!saveAnswerFile(record, path, nullptr) || !openAnswerFile(record, path, nullptr)) {
            state.SkipWithError("the answer file could not be saved and opened");
            break;
        }
    }
    QFile::remove(path);
}
BENCHMARK(BM_SaveAndOpenCommands)->Unit(benchmark::kMicrosecond);

} // namespace
