// What a screen reader finds in each window: the accessibility tree, walked from the window's
// own interface, must give every control a person uses a name that says what it is or does,
// without the pictures.
#include <QtTest>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMap>

#include <functional>
#include <memory>

#include "app/Startup.h"
#include "dialogs/About.h"
#include "dialogs/Bells.h"
#include "dialogs/Disclaimer.h"
#include "dialogs/Instructions.h"
#include "dialogs/Whistles.h"
#include "questionnaire/Question.h"
#include "results/EndScreen.h"
#include "tests/support/Languages.h"
#include "tests/support/ModalHelper.h"
#include "tests/support/QuestionnaireFixture.h"
#include "ui/language/Language.h"

using namespace qeva;

namespace {

// A copy of what one node reported at the moment of the walk. It holds values, not the interface,
// so it outlives the window but does not follow it: after a change the tree has to be read again.
struct Node {
    QAccessible::Role role;
    QString name;
    QAccessible::State state;
};

// The tree below a window, by the object names of its nodes. Nodes without an object name of
// their own (a window's inner layout parts) are passed through.
QMap<QString, Node> tree(QWidget* window) {
    QMap<QString, Node> nodes;
    // The walk calls itself, so it needs a named std::function that it can capture by reference.
    // It is called only while tree() runs, so the captured locals are still there.
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        // A null or invalid node ends its own branch only; its siblings are still visited. The
        // root passes through the same test, so a window without an interface gives an empty map.
        if (!node || !node->isValid())
            return;
        // The first node of a name wins: a menu-bar entry comes before its pop-up of that name.
        if (QObject* object = node->object();
            object && !object->objectName().isEmpty() && !nodes.contains(object->objectName()))
            nodes.insert(object->objectName(),
                         {node->role(), node->text(QAccessible::Name), node->state()});
        // The children are visited whether or not the node itself was stored. A parent is stored
        // before its children, and the first-name rule above depends on that order.
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i));
    };
    walk(QAccessible::queryAccessibleInterface(window));
    return nodes;
}

// Used in failure messages. Each entry starts with its own line break, so the list can follow
// straight after a colon, and the map keeps it sorted by object name.
QString dump(const QMap<QString, Node>& nodes) {
    QString out;
    for (auto it = nodes.cbegin(); it != nodes.cend(); ++it)
        out += QString("\n  %1 (role %2): \"%3\"").arg(it.key()).arg(int(it->role)).arg(it->name);
    return out;
}

// Roles through which a person acts on a window.
bool actedOn(QAccessible::Role role) {
    // Roles not listed here, such as static text, may go unnamed unless the node turns out to be a
    // picture.
    switch (role) {
    case QAccessible::Button:
    case QAccessible::RadioButton:
    case QAccessible::CheckBox:
    case QAccessible::MenuItem:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
        return true;
    default:
        return false;
    }
}

// Every visible control that takes input, and every picture, has a name; an access-key
// marker would be spoken as an ampersand.
void verifyEveryControlNamed(QWidget* window) {
    const auto nodes = tree(window);
    // Without this an empty tree would pass, as the loop below would have nothing to check. A
    // failed QVERIFY2 leaves this helper only: the failure is recorded, but the calling test goes
    // on.
    QVERIFY2(!nodes.isEmpty(), "the window has no accessibility tree");
    for (auto it = nodes.cbegin(); it != nodes.cend(); ++it) {
        // A hidden control is left out, so the window must be shown before this is called, or its
        // controls would be skipped.
        if (it->state.invisible)
            continue;
        // A Node keeps no pointer, so the widget is looked up again by name. For a menu entry,
        // which is an action and not a widget, the lookup normally gives null, and the cast passes
        // null on.
        auto* label = qobject_cast<QLabel*>(window->findChild<QWidget*>(it.key()));
        // A label with words alone has a null pixmap and is not a picture.
        const bool picture = label && !label->pixmap().isNull();
        if (!actedOn(it->role) && !picture)
            continue;
        // Trimmed, so a name of nothing but spaces counts as missing.
        QVERIFY2(!it->name.trimmed().isEmpty(),
                 qPrintable(QString("%1 has no accessible name in %2:%3")
                                .arg(it.key(), window->objectName(), dump(nodes))));
        QVERIFY2(!it->name.contains('&'),
                 qPrintable(it.key() + " is spoken as \"" + it->name + "\""));
    }
}

// The window is shown at once because the tests read the invisible state: in a window never shown,
// every control would report it.
struct Questionnaire : test::QuestionnaireFixture {
    explicit Questionnaire(int current = 1) : QuestionnaireFixture(current) { window->show(); }
    // Walks the whole tree again on each call, so the result is the window as it is now.
    Node node(const char* name) const {
        const auto nodes = tree(window.get());
        // QVERIFY2 would not do here: it expands to a return without a value, and this method
        // returns a Node. qFail records the failure and execution carries on.
        if (!nodes.contains(name))
            QTest::qFail(qPrintable(QString("%1 is not in the questionnaire's accessibility tree")
                                        .arg(QLatin1String(name))),
                         __FILE__, __LINE__);
        return nodes.value(name, {QAccessible::NoRole, QString(), {}});
    }
};

} // namespace

// QtTest runs each private slot as a test, once for every row that the slot of the same name
// ending in _data adds.
class TestAccessibleNames : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }
    // Runs after every row, also a failed one, so that a modal window left open does not reach the
    // next row.
    void cleanup() { test::closeModal(); }

    void questionnairePictureButtonsSayWhatTheyDo_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("first") << "imgStart"
                               << "First question";
        QTest::newRow("back") << "imgPrev"
                              << "Back one question";
        QTest::newRow("forward") << "imgNext"
                                 << "Forward one question";
        QTest::newRow("last") << "imgEnd"
                              << "Last question";
    }
    void questionnairePictureButtonsSayWhatTheyDo() {
        QFETCH(QString, control);
        QFETCH(QString, spoken);
        Questionnaire q;
        const Node n = q.node(qPrintable(control));
        QCOMPARE(n.name, spoken);
        QCOMPARE(n.role, QAccessible::Button);
    }

    void questionnaireCounterAndChoicesFollowTheItem_data() {
        QTest::addColumn<int>("item");
        // The answers are stored as int because QFETCH must ask for exactly the type the column
        // was declared with.
        QTest::addColumn<int>("answer");
        QTest::newRow("first item, unanswered") << 1 << int(Unanswered);
        QTest::newRow("one digit, first choice") << 9 << int(AnswerA);
        QTest::newRow("two digits, second choice") << 10 << int(AnswerB);
        QTest::newRow("last item, second choice") << 70 << int(AnswerB);
    }
    void questionnaireCounterAndChoicesFollowTheItem() {
        QFETCH(int, item);
        QFETCH(int, answer);
        Questionnaire q;
        // Answers is indexed by question number, starting at 1. Both fields are set before
        // DrawQuestion, since the nodes read afterwards must describe this item and not the one
        // drawn first.
        q.record.Answers[item] = Int16(answer);
        q.record.CurrentQuestion = Int16(item);
        q.window->DrawQuestion();

        QCOMPARE(q.node("lblCurrent").name, QString("Question %1 of 70").arg(item));
        QCOMPARE(q.node("lblQuestion").name, QString::fromStdString(q.record.QuestionText[item]));
        const Node a = q.node("optChoiceA");
        const Node b = q.node("optChoiceB");
        QCOMPARE(a.name, QString::fromStdString(q.record.ChoiceAText[item]));
        QCOMPARE(b.name, QString::fromStdString(q.record.ChoiceBText[item]));
        QCOMPARE(a.role, QAccessible::RadioButton);
        QCOMPARE(b.role, QAccessible::RadioButton);
        // The reader also tells which choice is the recorded one.
        QCOMPARE(bool(a.state.checked), answer == AnswerA);
        // In the unanswered row both comparisons expect false, so neither choice may be reported
        // as checked.
        QCOMPARE(bool(b.state.checked), answer == AnswerB);
    }

    void questionnaireTabulateButtonIsReadOnlyWhenShown() {
        Questionnaire q;
        Node tab = q.node("cmdTabulate");
        // A hidden button still has a node; only its state tells it from a shown one.
        QVERIFY(tab.state.invisible);
        for (int i = 1; i <= QuestionCount; ++i)
            q.record.Answers[i] = AnswerA;
        q.window->DrawQuestion();
        // Read again, because the earlier copy would still say invisible.
        tab = q.node("cmdTabulate");
        QVERIFY(!tab.state.invisible);
        QCOMPARE(tab.role, QAccessible::Button);
        QCOMPARE(tab.name, QString("TABULATE RESULTS"));
    }

    void questionnaireMenusAreSpokenWithoutAccessKeys_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("spoken");
        const char* rows[][2] = {
            {"mnuFile", "File"},     {"mnuNavigate", "Navigate"},
            {"mnuStuff", "Stuff"},   {"mnuHelp", "Help"},
            {"mniFileExit", "Exit"}, {"lblFirst", "First Question"},
            {"lblJump", "Jump To"},  {"mnuStuffWhistles", "Whistles"},
            {"mniFileOpen", "Open"}, {"mnuHelpInstructions", "Instructions"},
        };
        // The object name serves as the row's name too, so a failure shows which entry it was.
        for (const auto& r : rows)
            QTest::newRow(r[0]) << r[0] << r[1];
    }
    void questionnaireMenusAreSpokenWithoutAccessKeys() {
        QFETCH(QString, item);
        QFETCH(QString, spoken);
        Questionnaire q;
        const Node n = q.node(qPrintable(item));
        // A menu and its pop-up can share an object name, so the role confirms that the entry was
        // the one found.
        QCOMPARE(n.role, QAccessible::MenuItem);
        QCOMPARE(n.name, spoken);
    }

    void jumpBoxEntryCarriesItsPrompt() {
        Questionnaire q(12);
        QString entryName;
        bool seen = false;
        // Set up before the trigger, because the box has to be read and closed while it is open.
        test::whenModal([&](QWidget* box) {
            seen = true;
            // Another kind of modal window is closed as well but leaves entryName empty, so the
            // last check fails. The seen flag tells that case from no window at all.
            auto* dialog = qobject_cast<QInputDialog*>(box);
            QLineEdit* entry = box->findChild<QLineEdit*>();
            if (dialog && entry)
                if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(entry))
                    entryName = i->text(QAccessible::Name);
            box->close();
        });
        q.action("lblJump")->trigger();
        QVERIFY(seen);
        QVERIFY2(entryName.contains("Please enter desired question number"),
                 qPrintable("the entry is spoken as \"" + entryName + "\""));
    }

    // Each bar is read as its pole and the share of it that shows the result.
    void resultsBarsNameTheirPoleAndValue_data() {
        // The rows show a score counting second choices, out of 10 for E/I and 20 for the others.
        // Low scores favour the left pole.
        QTest::addColumn<QList<int>>("scores");  // E/I, S/N, T/F, J/P
        QTest::addColumn<QStringList>("spoken"); // left and right bar of each scale
        QTest::addColumn<QString>("type");
        QTest::newRow("every first choice")
            << QList<int>{0, 0, 0, 0}
            << QStringList{"extroversion 100", "introversion 0", "sensing 100",   "intuition 0",
                           "thinking 100",     "feeling 0",      "judgement 100", "perception 0"}
            << "ESTJ";
        QTest::newRow("every second choice")
            << QList<int>{10, 20, 20, 20}
            << QStringList{"extroversion 0", "introversion 100", "sensing 0",   "intuition 100",
                           "thinking 0",     "feeling 100",      "judgement 0", "perception 100"}
            << "INFP";
        // A bar shows the lead of the winning pole. E/I 4 of 10 is 60 against 40, so extroversion
        // 20; S/N 3 of 20 is 85 against 15, so sensing 70; T/F 10 of 20 is a tie, so both read 0
        // and the letter is X; J/P 15 of 20 is 75 against 25, so perception 50.
        QTest::newRow("mixed, one balanced")
            << QList<int>{4, 3, 10, 15}
            << QStringList{"extroversion 20", "introversion 0", "sensing 70",  "intuition 0",
                           "thinking 0",      "feeling 0",      "judgement 0", "perception 50"}
            << "ESXP";
        QTest::newRow("all balanced")
            << QList<int>{5, 10, 10, 10}
            << QStringList{"extroversion 0", "introversion 0", "sensing 0",   "intuition 0",
                           "thinking 0",     "feeling 0",      "judgement 0", "perception 0"}
            << "XXXX";
    }
    void resultsBarsNameTheirPoleAndValue() {
        QFETCH(QList<int>, scores);
        QFETCH(QStringList, spoken);
        QFETCH(QString, type);
        SharedRecord record;
        record.EIScore = Int16(scores[0]);
        record.SNScore = Int16(scores[1]);
        record.TFScore = Int16(scores[2]);
        record.JPScore = Int16(scores[3]);
        EndScreen results(record);
        // Called before the tree is read, so that the names belong to this row's scores.
        results.DispResults();
        results.show();

        const auto nodes = tree(&results);
        // The order must match the spoken lists: left bar, then right bar, scale by scale.
        const char* bars[] = {"guaEguage", "guaIguage", "guaSguage", "guaNguage",
                              "guaTguage", "guaFguage", "guaJguage", "guaPguage"};
        for (int i = 0; i < 8; ++i) {
            // Checked first, because value() would give an empty name for a missing bar and hide
            // the real cause.
            QVERIFY2(nodes.contains(bars[i]), bars[i]);
            QCOMPARE(nodes.value(bars[i]).name, spoken[i]);
        }
        QVERIFY2(nodes.contains("lblQEVAType"), "the type code is not in the tree");
        const QString code = nodes.value("lblQEVAType").name;
        // Only the ending is compared, so words may come before the code.
        QVERIFY2(code.endsWith(type) && !code.contains("0"),
                 qPrintable("the type code is spoken as \"" + code + "\""));
        QCOMPARE(nodes.value("cmdEXIT").name, QString("OK"));
    }

    // The pictures of the other windows and every button in them.
    void everyWindowNamesItsControls_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("pictures");
        QTest::addColumn<QString>("language");
        const struct {
            const char* row;
            const char* window;
            QStringList pictures;
        } windows[] = {
            {"disclaimer", "Disclaimer", {"imgOrvoLogo"}},
            {"about", "About", {"imgQEVALogo"}},
            {"instructions", "Instructions", {"Image1"}},
            {"bells", "Bells", {"Image1"}},
            {"whistles", "Whistles", {"imgWhistles"}},
            {"results", "EndScreen", {}},
            {"questionnaire", "Question", {}},
        };
        // One row for each window in each language; the language in the row's name keeps the names
        // distinct.
        for (const QString& language : test::everyLanguage())
            for (const auto& w : windows)
                QTest::newRow(
                    qPrintable(QString::fromLatin1(w.row) + ' ' + test::rowName(language)))
                    << w.window << w.pictures << language;
    }
    void everyWindowNamesItsControls() {
        QFETCH(QString, window);
        QFETCH(QStringList, pictures);
        QFETCH(QString, language);
        // Made before the questions are loaded and the window is built, so both happen in the
        // row's language. Being declared first, it is also destroyed last, after the window.
        const test::InLanguage inLanguage(language);
        SharedRecord record;
        record.CurrentQuestion = 1;
        LoadQuestions(record, itemInLanguage);
        // Declared after the record, so the window goes before the record it was given.
        std::unique_ptr<QWidget> w;
        if (window == "Disclaimer")
            w = std::make_unique<Disclaimer>(record);
        else if (window == "About")
            w = std::make_unique<About>();
        else if (window == "Instructions")
            w = std::make_unique<Instructions>();
        else if (window == "Bells")
            w = std::make_unique<Bells>();
        else if (window == "Whistles")
            w = std::make_unique<Whistles>();
        else if (window == "EndScreen")
            w = std::make_unique<EndScreen>(record);
        else
            w = std::make_unique<Question>(record);
        w->show();
        verifyEveryControlNamed(w.get());
        const auto nodes = tree(w.get());
        for (const QString& p : pictures) {
            QVERIFY2(nodes.contains(p), qPrintable(p + " is not in the tree"));
            // At least four characters, which rejects an empty name or a mere stub.
            QVERIFY2(nodes.value(p).name.size() > 3, qPrintable(p + " has no telling name"));
        }
        // The window itself is announced by its title.
        QCOMPARE(QAccessible::queryAccessibleInterface(w.get())->text(QAccessible::Name),
                 w->windowTitle());
    }
};

// Supplies main() and creates the application object before any slot runs. The moc file is
// included below because the Q_OBJECT class is declared in a source file, not a header.
QTEST_MAIN(TestAccessibleNames)
#include "test_accessible_names.moc"
