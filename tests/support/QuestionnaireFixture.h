#pragma once

#include <QString>

#include <memory>

#include "core/SharedRecord.h"
#include "questionnaire/FileChooser.h"
#include "questionnaire/Question.h"

namespace qeva::test {

// A record as Main leaves it, at the given item, and the questionnaire window over it.
struct QuestionnaireFixture {
    SharedRecord record;
    std::unique_ptr<Question> window;

    explicit QuestionnaireFixture(int current = 1) {
        record.CurrentQuestion = Int16(current);
        LoadQuestions(record);
        window = std::make_unique<Question>(record);
    }

    // A control of the window by its object name; a missing one ends the test at once.
    template <typename T> T* child(const char* name) const {
        T* w = window->findChild<T*>(QString::fromLatin1(name));
        if (!w)
            qFatal("no child %s", name);
        return w;
    }
};

} // namespace qeva::test
