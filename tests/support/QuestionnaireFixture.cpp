/*
 * Builds a record and the questionnaire window over it, then gives tests short ways to read the
 * controls and fill in answers. The answer helpers write straight to the record, past the window's
 * controls, so the window shows the change only after DrawQuestion(), which only answerSome()
 * calls itself.
 */
#include "tests/support/QuestionnaireFixture.h"

#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "ui/language/Language.h"

namespace qeva::test {

// Qt Test drops the warning pattern when a test function ends, so each function needs a fixture of
// its own. The item and the texts are set before the window is made from the record.
QuestionnaireFixture::QuestionnaireFixture(int current) {
    // A command that moves past either end must fail the test, not hide behind the nearest item.
    QTest::failOnWarning(QRegularExpression("item -?\\d+ is outside 1\\.\\.70"));
    record.CurrentQuestion = Int16(current);
    LoadQuestions(record, itemInLanguage);
    window = std::make_unique<Question>(record);
}

QRadioButton* QuestionnaireFixture::choiceA() const {
    return child<QRadioButton>("optChoiceA");
}

QRadioButton* QuestionnaireFixture::choiceB() const {
    return child<QRadioButton>("optChoiceB");
}

QPushButton* QuestionnaireFixture::tabulate() const {
    return child<QPushButton>("cmdTabulate");
}

QAction* QuestionnaireFixture::action(const QString& name) const {
    return child<QAction>(name);
}

QString QuestionnaireFixture::counter() const {
    return child<QLabel>("lblCurrent")->text();
}

bool QuestionnaireFixture::tabulateShown() const {
    return tabulate()->isVisible();
}

// A missing button is replaced by a blank, unchecked one, so it reads as not selected while the
// test is marked failed.
QString QuestionnaireFixture::selected() const {
    const bool a = choiceA()->isChecked();
    const bool b = choiceB()->isChecked();
    return a && b ? "both" : a ? "A" : b ? "B" : "none";
}

QStringList QuestionnaireFixture::shown() const {
    return {window->windowTitle(), counter(), child<QLabel>("lblQuestion")->text(), selected(),
            tabulateShown() ? "tabulate" : "-"};
}

void QuestionnaireFixture::answerAll(Int16 code) {
    answerEach([code](int) { return code; });
}

// Items count from 1, and so does the index into Answers.
void QuestionnaireFixture::answerEach(const std::function<Int16(int item)>& answer) {
    for (int i = 1; i <= QuestionCount; ++i)
        record.Answers[i] = answer(i);
}

void QuestionnaireFixture::answerSome() {
    // Items 1 to 6 become A, B, A, B, unanswered, B: the choice follows odd and even, so it does
    // not shift after a gap.
    answerEach([](int i) { return Int16(i % 5 == 0 ? Unanswered : i % 2 ? AnswerA : AnswerB); });
    window->DrawQuestion();
}

bool QuestionnaireFixture::showActive() {
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window.get());
}

} // namespace qeva::test
