// First, Back one, Forward one and Last, by picture button, menu and shortcut.
#include <QtTest>

#include <QAction>
#include <QRadioButton>

#include "app/Startup.h"
#include "tests/support/QuestionnaireFixture.h"

using namespace qeva;
using Fixture = test::QuestionnaireFixture;

namespace {

// The order matters: navigation() uses the number of the enumerator as an index into its picture
// and menu names.
enum class Command { First, Back, Forward, Last };
enum class Via { Picture, Menu, Shortcut };

} // namespace

// Test data columns are stored as QVariant, which needs both enums declared as metatypes.
Q_DECLARE_METATYPE(Command)
Q_DECLARE_METATYPE(Via)

class NavigationTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }

    void navigation_data();
    void navigation();
};

void NavigationTest::navigation_data() {
    QTest::addColumn<Command>("command");
    QTest::addColumn<Via>("via");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    struct Move {
        Command command;
        const char* name;
        // Expected items, in the order of the starting items in froms; Back from 35 is to[1],
        // which is 34.
        int to[3]; // from 1, 35, 70
    };
    const Move moves[] = {{Command::First, "first", {1, 1, 1}},
                          {Command::Back, "back", {1, 34, 69}},
                          {Command::Forward, "forward", {2, 36, 70}},
                          {Command::Last, "last", {70, 70, 70}}};
    const int froms[] = {1, 35, 70};
    for (const Move& m : moves)
        for (Via via : {Via::Picture, Via::Menu, Via::Shortcut}) {
            // First and Last have no shortcut, so their key rows are left out: 4 commands by 3
            // ways by 3 starts, less 6, makes 30 rows.
            const bool hasShortcut = m.command == Command::Back || m.command == Command::Forward;
            if (via == Via::Shortcut && !hasShortcut)
                continue;
            const char* how = via == Via::Picture ? "picture" : via == Via::Menu ? "menu" : "key";
            for (int i = 0; i < 3; ++i)
                QTest::addRow("%s by %s from %d", m.name, how, froms[i])
                    << m.command << via << froms[i] << m.to[i];
        }
}

void NavigationTest::navigation() {
    QFETCH(Command, command);
    QFETCH(Via, via);
    QFETCH(int, from);
    QFETCH(int, to);
    Fixture f(from);
    QVERIFY(f.showActive());
    // Marks the starting item, so that the display tells whether the window moved: the other items
    // are unanswered and show no choice.
    f.record.Answers[from] = AnswerA;
    const char* picture[] = {"imgStart", "imgPrev", "imgNext", "imgEnd"};
    const char* menu[] = {"lblFirst", "lblBack", "lblForward", "lblLast"};
    const int index = int(command);
    switch (via) {
    case Via::Picture:
        QTest::mouseClick(f.child<QWidget>(picture[index]), Qt::LeftButton);
        break;
    case Via::Menu:
        f.action(menu[index])->trigger();
        break;
    case Via::Shortcut:
        QTest::keyClick(f.window.get(), command == Command::Back ? Qt::Key_B : Qt::Key_F,
                        Qt::ControlModifier);
        break;
    }
    QCOMPARE(f.record.CurrentQuestion, to);
    QCOMPARE(f.window->windowTitle(), QString("QEVA : Question #%1 of 70").arg(to));
    // At either end a move may lead nowhere, as Back from 1 does; the item then stays and its
    // answer A must show after the redraw.
    QCOMPARE(f.selected(), QString(to == from ? "A" : "none"));
    QCOMPARE(f.record.InputReady, FlagTrue);
    // Moving about must not change a recorded answer.
    QCOMPARE(f.record.Answers[from], AnswerA);
}

QTEST_MAIN(NavigationTest)
#include "test_navigation.moc"
