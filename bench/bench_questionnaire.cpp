// The BENCHMARK registrations are statics by design.
// clazy:excludeall=non-pod-global-static
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QRadioButton>
#include <QTest>

#include "questionnaire/Question.h"

namespace {

using namespace qeva;

struct Shown {
    SharedRecord record;
    Question window{initialised(record)};

    static SharedRecord& initialised(SharedRecord& r) {
        r.CurrentQuestion = 1;
        LoadQuestions(r);
        return r;
    }
    Shown() {
        window.show();
        QApplication::processEvents();
    }
};

// One redraw of the questionnaire window, going through the items as a person does; every
// third item has an answer, so the choices change state too.
void BM_DrawQuestion(benchmark::State& state) {
    Shown q;
    for (int i = 1; i <= QuestionCount; i += 3)
        q.record.Answers[i] = AnswerB;
    int item = 1;
    for (auto _ : state) {
        q.record.CurrentQuestion = Int16(item);
        q.window.DrawQuestion();
        item = item % QuestionCount + 1;
    }
    // What has been drawn is painted once per event-loop turn, outside the measured call.
    QApplication::processEvents();
}
BENCHMARK(BM_DrawQuestion);

// The same redraw followed by painting the whole window, as the screen would get it.
void BM_DrawQuestionAndPaint(benchmark::State& state) {
    Shown q;
    int item = 1;
    for (auto _ : state) {
        q.record.CurrentQuestion = Int16(item);
        q.window.DrawQuestion();
        q.window.repaint();
        item = item % QuestionCount + 1;
    }
}
BENCHMARK(BM_DrawQuestionAndPaint)->Unit(benchmark::kMicrosecond);

// A whole questionnaire answered through the real window: 70 mouse clicks on the choices,
// each recorded, moving on and redrawing, with the window's events processed in between.
void BM_SeventyAnswers(benchmark::State& state) {
    Shown q;
    auto* a = q.window.findChild<QRadioButton*>("optChoiceA");
    auto* b = q.window.findChild<QRadioButton*>("optChoiceB");
    if (!a || !b) {
        state.SkipWithError("the questionnaire has no choices");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        q.record.CurrentQuestion = 1;
        for (int i = 1; i <= QuestionCount; ++i)
            q.record.Answers[i] = Unanswered;
        q.window.DrawQuestion();
        state.ResumeTiming();
        for (int i = 1; i <= QuestionCount; ++i) {
            QTest::mouseClick(i % 2 ? a : b, Qt::LeftButton);
            QApplication::processEvents();
        }
    }
    if (!isTrue(q.record.AllAnswered) || q.record.Answers[70] != AnswerB)
        state.SkipWithError("the clicks did not answer the questionnaire");
}
BENCHMARK(BM_SeventyAnswers)->Unit(benchmark::kMillisecond);

} // namespace
