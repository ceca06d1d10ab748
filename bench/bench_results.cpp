// The BENCHMARK registrations are statics by design.
// clazy:excludeall=non-pod-global-static
#include <benchmark/benchmark.h>

#include <QApplication>

#include "core/Tally.h"
#include "results/EndScreen.h"

namespace {

using namespace qeva;

SharedRecord answered() {
    SharedRecord r;
    r.CurrentQuestion = 70;
    LoadQuestions(r);
    for (int i = 1; i <= QuestionCount; ++i)
        r.Answers[i] = i % 3 ? AnswerA : AnswerB;
    return r;
}

void BM_Sweep(benchmark::State& state) {
    SharedRecord r = answered();
    for (auto _ : state) {
        Sweep(r);
        benchmark::DoNotOptimize(r.JPScore);
    }
}
BENCHMARK(BM_Sweep);

// What the tabulate command does before it shows the window: the tally, the results window
// created with all its controls, and DispResults filling its bars and type code.
void BM_SweepAndResultsWindow(benchmark::State& state) {
    SharedRecord r = answered();
    for (auto _ : state) {
        Sweep(r);
        EndScreen results(r);
        results.DispResults();
        benchmark::DoNotOptimize(r.TypeCode.data());
    }
}
BENCHMARK(BM_SweepAndResultsWindow)->Unit(benchmark::kMicrosecond);

// The same, up to the window shown and painted once.
void BM_SweepAndResultsWindowShown(benchmark::State& state) {
    SharedRecord r = answered();
    for (auto _ : state) {
        Sweep(r);
        EndScreen results(r);
        results.DispResults();
        results.show();
        results.repaint();
    }
    QApplication::processEvents();
}
BENCHMARK(BM_SweepAndResultsWindowShown)->Unit(benchmark::kMicrosecond);

} // namespace
