#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "AnswerFile.h"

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

} // namespace
