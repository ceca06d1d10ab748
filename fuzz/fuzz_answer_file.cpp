// Any bytes: the reader never crashes, refuses with a line and a reason, and every file it
// accepts writes back to a file that reads as the same sheet.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/AnswerFile.h"

namespace {
void check(bool ok) {
    if (!ok)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const qeva::AnswerFileReading read = qeva::ReadAnswerFile(bytes);
    if (!read.sheet) {
        check(read.faultLine >= 1 && read.faultLine <= 71 && !read.fault.empty());
        return 0;
    }
    const qeva::AnswerSheet& sheet = *read.sheet;
    check(sheet.current >= 1 && sheet.current <= qeva::QuestionCount);
    for (int item = 1; item <= qeva::QuestionCount; ++item)
        check(sheet.answers[item] >= 0 && sheet.answers[item] <= 2);

    const std::string written = qeva::WriteAnswerFile(sheet);
    check(written.size() == (sheet.current < 10 ? 213u : 214u));
    const qeva::AnswerFileReading again = qeva::ReadAnswerFile(written);
    check(again.sheet && *again.sheet == sheet);

    // Whoever reads a file may stop one byte past the limit and get the same answer.
    if (size > qeva::AnswerFileReadLimit + 1) {
        const auto prefix = qeva::ReadAnswerFile(bytes.substr(0, qeva::AnswerFileReadLimit + 1));
        check(prefix.sheet && *prefix.sheet == sheet);
    }
    return 0;
}
