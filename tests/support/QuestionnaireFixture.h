#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "core/SharedRecord.h"
#include "questionnaire/Question.h"
#include "tests/support/Child.h"
#include "ui/files/FileChooser.h"

class QAction;
class QPushButton;
class QRadioButton;

namespace qeva::test {

// A record as Main leaves it, at the given item and in the language in use, and the
// questionnaire window over it, with the program's own file dialog in place of the desktop's.
struct QuestionnaireFixture {
    SharedRecord record;
    std::unique_ptr<Question> window;

    explicit QuestionnaireFixture(int current = 1);

    // A control of the window by its object name; a missing one fails the test.
    template <typename T>
    T* child(const QString& name, const char* file = __builtin_FILE(),
             int line = __builtin_LINE()) const {
        return test::child<T>(window.get(), name, file, line);
    }
    QRadioButton* choiceA() const;
    QRadioButton* choiceB() const;
    QPushButton* tabulate() const;
    QAction* action(const QString& name) const;

    QString counter() const;
    bool tabulateShown() const;
    // The choice shown as selected: "none", "A", "B" or "both".
    QString selected() const;
    // What the window shows, for checking that a command left it as it was.
    QStringList shown() const;

    // Fills the answer sheet (the window shows it at its next redraw).
    void answerAll(Int16 code);
    void answerEach(const std::function<Int16(int item)>& answer);
    // Every fifth item unanswered, the others alternating between the two choices; redrawn.
    void answerSome();

    // Shows the window and makes it the active one, so that its shortcuts work; false when it
    // did not become active.
    [[nodiscard]] bool showActive();
};

} // namespace qeva::test
