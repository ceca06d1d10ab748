#include <QtTest>

#include "Main.h"
#include "Question.h"

using namespace qeva;

class QuestionTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }
    void opensAtItemOne();
};

void QuestionTest::opensAtItemOne() {
    SharedRecord r;
    r.CurrentQuestion = 1;
    LoadQuestions(r);
    Question q(r);
    QCOMPARE(q.windowTitle(), QString("QEVA : Question #1 of 70"));
}

QTEST_MAIN(QuestionTest)
#include "test_question.moc"
