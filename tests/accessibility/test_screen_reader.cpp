// What a screen reader can do with the windows through Qt's accessibility interfaces: a press
// acts only where a click could and is answered before it is carried out; the choices are tied
// to their question; the bars are levels; decorations stay out. (What a reader hears as
// events needs the accessibility bus: tests/e2e/atspi_session.py listens for those.)
#include <QtTest>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <memory>

#include "app/Startup.h"
#include "dialogs/Disclaimer.h"
#include "dialogs/Instructions.h"
#include "questionnaire/ChoiceButton.h"
#include "results/EndScreen.h"
#include "tests/support/ModalHelper.h"
#include "tests/support/QuestionnaireFixture.h"
#include "ui/kit/ConnectorLine.h"

using namespace qeva;

namespace {

QAccessibleInterface* accessible(QObject* object) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(object);
    if (!i)
        qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return i;
}

// The interface of a menu entry, found as a reader finds it: through the menu bar.
QAccessibleInterface* menuEntry(QWidget* window, const QString& name) {
    std::function<QAccessibleInterface*(QAccessibleInterface*)> find =
        [&](QAccessibleInterface* node) -> QAccessibleInterface* {
        if (!node)
            return nullptr;
        if (node->role() == QAccessible::MenuItem && node->object() &&
            node->object()->objectName() == name)
            return node;
        for (int i = 0; i < node->childCount(); ++i)
            if (QAccessibleInterface* hit = find(node->child(i)))
                return hit;
        return nullptr;
    };
    QAccessibleInterface* hit = find(accessible(window->findChild<QMenuBar*>("menuBar")));
    if (!hit)
        qFatal("no menu entry %s", qPrintable(name));
    return hit;
}

void press(QAccessibleInterface* control, const QString& action = {}) {
    QVERIFY(control && control->actionInterface());
    const QStringList names = control->actionInterface()->actionNames();
    const QString chosen = action.isEmpty() ? names.value(0) : action;
    QVERIFY2(names.contains(chosen), qPrintable(names.join(',')));
    control->actionInterface()->doAction(chosen);
}

// Everything that has been asked of the event loop so far, done.
void settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

QStringList childNames(QAccessibleInterface* node) {
    QStringList names;
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface* c = node->child(i))
            names << (c->object() ? c->object()->objectName() : QString());
    return names;
}

// The text a window has for a screen reader alone (no widget's own) that begins with `start`;
// empty unless it is where the window lists it among its children.
QString spokenCaption(QWidget* window, const QString& start) {
    QAccessibleInterface* w = accessible(window);
    for (int i = 0; i < w->childCount(); ++i)
        if (QAccessibleInterface* c = w->child(i); c && !c->object() &&
                                                   c->role() == QAccessible::StaticText &&
                                                   c->text(QAccessible::Name).startsWith(start)) {
            return w->indexOfChild(c) == i ? c->text(QAccessible::Name) : QString();
        }
    return {};
}

struct Questionnaire : test::QuestionnaireFixture {
    explicit Questionnaire(int current = 1) : QuestionnaireFixture(current) {
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get()))
            qWarning("the questionnaire did not become active");
    }
};

} // namespace

class TestScreenReader : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }
    void cleanup() { test::closeModal(); }

    // A press through the accessibility interface returns before the command runs, so one that
    // opens a modal window is answered at once; the command follows from the event loop.
    void menuPressIsAnsweredBeforeItsWindowOpens_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("opens");
        QTest::newRow("jump") << "lblJump"
                              << "QInputDialog";
        QTest::newRow("bells") << "mnuStuffBells"
                               << "qeva::Bells";
        QTest::newRow("about") << "mnuHelpAbout"
                               << "qeva::About";
        QTest::newRow("save") << "mniFileSave"
                              << "QFileDialog";
        QTest::newRow("exit, unsaved") << "mniFileExit"
                                       << "QMessageBox";
    }
    void menuPressIsAnsweredBeforeItsWindowOpens() {
        QFETCH(QString, entry);
        QFETCH(QString, opens);
        Questionnaire q(5);
        q.record.Answers[3] = AnswerB; // something unsaved for Exit to ask about
        press(menuEntry(q.window.get(), entry));
        QVERIFY2(!QApplication::activeModalWidget() ||
                     QApplication::activeModalWidget() == q.window.get(),
                 "the command ran inside the press");
        QString opened;
        test::whenModal(
            [&](QWidget* w) {
                opened = QString::fromLatin1(w->metaObject()->className());
                w->close();
            },
            q.window.get());
        QTRY_COMPARE(opened, opens);
        QTRY_VERIFY(!QApplication::activeModalWidget() ||
                    QApplication::activeModalWidget() == q.window.get());
        QVERIFY(q.window->isVisible());
    }

    // While a modal window is open, presses on the questionnaire behind it do nothing, as
    // clicks on it do: no item changes, no answer is recorded, no window opens on top. A press
    // is carried out from the event loop, so this holds too for one made before the modal
    // window opened whose turn comes while it is open.
    void blockedQuestionnaireIgnoresPresses_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("beforeItOpened");
        const struct {
            const char* row;
            const char* control;
            QString action;
        } presses[] = {
            {"first question", "imgStart", {}},
            {"forward one", "imgNext", {}},
            {"first choice", "optChoiceA", {}},
            {"second choice", "optChoiceB", {}},
            {"tabulate", "cmdTabulate", {}},
            {"menu: last question", "lblLast", {}},
            {"menu: new", "mnuFileNew", {}},
            {"menu: whistles", "mnuStuffWhistles", {}},
            {"menu: navigate opened", "mnuNavigate", QAccessibleActionInterface::showMenuAction()},
            {"focus to a choice", "optChoiceB", QAccessibleActionInterface::setFocusAction()},
        };
        for (const auto& p : presses) {
            QTest::newRow(p.row) << p.control << p.action << false;
            // The focus moves at once, not from the event loop.
            if (p.action != QAccessibleActionInterface::setFocusAction())
                QTest::addRow("%s, pressed before it opened", p.row)
                    << p.control << p.action << true;
        }
    }
    void blockedQuestionnaireIgnoresPresses() {
        QFETCH(QString, control);
        QFETCH(QString, action);
        QFETCH(bool, beforeItOpened);
        Questionnaire q(7);
        q.answerAll(AnswerA);
        q.window->DrawQuestion(); // TABULATE shows, so only the modal window keeps it from acting
        const auto answers = q.record.Answers;
        QWidget* focused = q.window->focusWidget();
        // A menu entry, or else a control of the window.
        QAccessibleInterface* target = q.window->findChild<QAction*>(control)
                                           ? menuEntry(q.window.get(), control)
                                           : accessible(q.window->findChild<QWidget*>(control));
        bool checked = false;
        test::whenModal(
            [&](QWidget* bells) {
                if (!beforeItOpened)
                    press(target, action);
                settle(); // the press's turn, with Bells up
                checked = true;
                QCOMPARE(QApplication::activeModalWidget(), bells);
                QVERIFY(!QApplication::activePopupWidget());
                bells->close();
            },
            q.window.get());
        // Any other window a press opened is noted and closed, so that the test goes on.
        test::ModalWatcher others([](QWidget* w) { w->close(); },
                                  [](const QWidget* w) { return !w->inherits("qeva::Bells"); });
        if (beforeItOpened)
            press(target, action);
        q.window->findChild<QAction*>("mnuStuffBells")->trigger();
        QVERIFY(checked);
        settle();
        QCOMPARE(others.names(), QStringList());
        QCOMPARE(q.record.CurrentQuestion, 7);
        QVERIFY(q.record.Answers == answers);
        QCOMPARE(q.window->focusWidget(), focused);
        QVERIFY(!QApplication::activePopupWidget());
        QVERIFY(!QApplication::activeModalWidget() ||
                QApplication::activeModalWidget() == q.window.get());
    }

    // The disclaimer's Cancel does not end the run under the about box, which stays open.
    void disclaimerButtonsWaitForTheAboutBox() {
        SharedRecord record;
        Disclaimer disclaimer(record);
        bool checked = false;
        test::whenModal(
            [&](QWidget* about) {
                press(accessible(disclaimer.findChild<QPushButton*>("cmdCancel")));
                press(accessible(disclaimer.findChild<QPushButton*>("cmdOK")));
                settle();
                QVERIFY(about->isVisible());
                QVERIFY(disclaimer.isVisible());
                QVERIFY(!isTrue(record.Cancelled));
                checked = true;
                // Once the about box has closed, the disclaimer's buttons work again.
                press(accessible(about->findChild<QPushButton*>("cmdOK")));
                QTRY_VERIFY(!about->isVisible());
                press(accessible(disclaimer.findChild<QPushButton*>("cmdOK")));
            },
            &disclaimer);
        test::whenModal(
            [&](QWidget*) { press(accessible(disclaimer.findChild<QPushButton*>("cmdAbout"))); });
        QCOMPARE(disclaimer.exec(), int(QDialog::Accepted));
        QVERIFY(checked);
        QVERIFY(!isTrue(record.Cancelled));
    }

    // What a mouse cannot click, a press cannot reach either: TABULATE while it is hidden.
    void hiddenTabulateIgnoresPresses() {
        Questionnaire q(3);
        QVERIFY(!q.window->findChild<QPushButton*>("cmdTabulate")->isVisible());
        press(accessible(q.window->findChild<QPushButton*>("cmdTabulate")));
        settle();
        QVERIFY(!QApplication::activeModalWidget() ||
                QApplication::activeModalWidget() == q.window.get());
    }

    // Each choice is described by the stem on every item, and has no label: a reader that keeps
    // a label by where an object was in its memory reads it with the next object there. The stem
    // and the number say they go with the choices.
    void choicesCarryTheirQuestion_data() {
        QTest::addColumn<int>("item");
        QTest::newRow("1") << 1;
        QTest::newRow("35") << 35;
        QTest::newRow("70") << 70;
    }
    void choicesCarryTheirQuestion() {
        QFETCH(int, item);
        Questionnaire q(item);
        const QString stem = QString::fromStdString(q.record.QuestionText[item]);
        for (QRadioButton* button : {q.choiceA(), q.choiceB()}) {
            QAccessibleInterface* choice = accessible(button);
            QCOMPARE(choice->text(QAccessible::Description), stem);
            QVERIFY(choice->relations(QAccessible::Label).isEmpty());
        }
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        // The question, and where it stands, go with the choices, not with the window alone.
        const QList<QObject*> choices{q.choiceA(), q.choiceB()};
        const auto relatedTo = [](QAccessibleInterface* label, QAccessible::Relation related) {
            QList<QObject*> found;
            for (const auto& r : label->relations(related))
                found.append(r.first->object());
            return found;
        };
        QAccessibleInterface* question = accessible(q.window->findChild<QLabel*>("lblQuestion"));
        QCOMPARE(question->text(QAccessible::Name), stem);
        QCOMPARE(relatedTo(question, QAccessible::Labelled), choices);
        QAccessibleInterface* where = accessible(q.window->findChild<QLabel*>("lblCurrent"));
        QCOMPARE(where->text(QAccessible::Name), QString("Question %1 of 70").arg(item));
        QCOMPARE(relatedTo(where, QAccessible::Described), choices);
#endif
    }

    // A menu entry's key binding is the bus's "access key;keys from the window;shortcut",
    // which a reader speaks the shortcut from; its access key is the one that chooses it
    // where it is shown.
    void menuEntriesCarryTheirKeys_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("binding");
        QTest::addColumn<QString>("accessKey");
        QTest::newRow("new, no shortcut") << "mnuFileNew"
                                          << "n;<Alt>f:n;"
                                          << "N";
        QTest::newRow("open") << "mniFileOpen"
                              << "o;<Alt>f:o;<Control>o"
                              << "Ctrl+O";
        QTest::newRow("exit") << "mniFileExit"
                              << "x;<Alt>f:x;<Control>x"
                              << "Ctrl+X";
        QTest::newRow("jump to") << "lblJump"
                                 << "j;<Alt>n:j;<Control>j"
                                 << "Ctrl+J";
        QTest::newRow("whistles") << "mnuStuffWhistles"
                                  << "w;<Alt>s:w;"
                                  << "W";
        QTest::newRow("the navigate menu") << "mnuNavigate"
                                           << "<Alt>n;<Alt>n;"
                                           << "Alt+N";
    }
    void menuEntriesCarryTheirKeys() {
        QFETCH(QString, entry);
        QFETCH(QString, binding);
        QFETCH(QString, accessKey);
        Questionnaire q;
        QAccessibleInterface* item = menuEntry(q.window.get(), entry);
        QVERIFY(item->actionInterface());
        const QStringList actions = item->actionInterface()->actionNames();
        QVERIFY(!actions.isEmpty());
        QCOMPARE(item->actionInterface()->keyBindingsForAction(actions.first()),
                 QStringList{binding});
        QCOMPARE(item->text(QAccessible::Accelerator), accessKey);
    }

    // Each change of the item gives the focused choice a fresh object for a reader, at the
    // choice's place, read as that choice with its state and where the item stands; the focus
    // itself is on the recorded choice. The object of the item before is out of the window
    // from then on, and answers as the choice it was. (That the reader is told of the focus on
    // it needs the bus: tests/e2e/orca_session.py hears Orca say it.)
    void itemChangesGiveAFreshObject() {
        Questionnaire q(5);
        q.record.Answers[6] = AnswerB;
        q.window->DrawQuestion();
        q.choiceA()->setFocus();
        auto* a = qobject_cast<ChoiceButton*>(q.choiceA());
        auto* b = qobject_cast<ChoiceButton*>(q.choiceB());
        QVERIFY(a && b);

        QTest::keyClick(q.choiceA(), Qt::Key_Space); // answers 5, shows the answered 6
        QCOMPARE(q.window->focusWidget(), q.choiceB());
        QAccessibleInterface* fresh = b->announcement();
        QVERIFY2(fresh && !fresh->object(), "no fresh object for the focused choice");
        // Named by the question and the choice, with no label (see choicesCarryTheirQuestion).
        const QString secondChoice =
            QString::fromStdString(q.record.QuestionText[6] + ' ' + q.record.ChoiceBText[6]);
        QCOMPARE(fresh->role(), QAccessible::RadioButton);
        QCOMPARE(fresh->text(QAccessible::Name), secondChoice);
        QCOMPARE(fresh->text(QAccessible::Description), QString("Question 6 of 70"));
        QVERIFY(fresh->relations(QAccessible::Label).isEmpty());
        QVERIFY(fresh->state().checked && fresh->state().focused);
        QAccessibleInterface* window = accessible(q.window.get());
        QCOMPARE(fresh->parent(), window);
        QCOMPARE(window->indexOfChild(fresh), window->indexOfChild(accessible(q.choiceB())));
        // The window still lists the choice itself, described by its question.
        QCOMPARE(window->child(window->indexOfChild(fresh)), accessible(q.choiceB()));

        // On to the unanswered 7: the first choice's fresh object; item 6's is gone from the
        // window and the screen, and still names the choice it was.
        QTest::keyClick(q.choiceB(), Qt::Key_Space);
        QCOMPARE(q.window->focusWidget(), q.choiceA());
        QAccessibleInterface* next = a->announcement();
        QVERIFY(next && next != fresh && !b->announcement());
        QCOMPARE(next->text(QAccessible::Name),
                 QString::fromStdString(q.record.QuestionText[7] + ' ' + q.record.ChoiceAText[7]));
        QCOMPARE(next->text(QAccessible::Description), QString("Question 7 of 70"));
        QVERIFY(!next->state().checked);
        QCOMPARE(fresh->text(QAccessible::Name), secondChoice);
        QVERIFY(!fresh->parent() && fresh->rect().isEmpty() && fresh->state().invisible);
        QCOMPARE(window->indexOfChild(fresh), -1);

        // The last answer: the news of TABULATE RESULTS, until the focus moves on.
        q.answerAll(AnswerA);
        q.record.Answers[70] = Unanswered;
        q.record.CurrentQuestion = 70;
        q.window->DrawQuestion();
        QTest::keyClick(q.window->focusWidget(), Qt::Key_Space);
        QAccessibleInterface* last =
            qobject_cast<ChoiceButton*>(q.window->focusWidget())->announcement();
        QVERIFY(last);
        QCOMPARE(last->text(QAccessible::Description),
                 QString("Question 70 of 70. TABULATE RESULTS has appeared."));
        q.tabulate()->setFocus();
        QCOMPARE(last->text(QAccessible::Description), QString("Question 70 of 70"));
    }

    // A reader passes over short texts when it reads a window as it opens: the results' words
    // carry their bar's share; the instructions' picture has a caption naming every callout.
    void shortTextsAreReadWithTheWindow() {
        SharedRecord record;
        record.SNScore = Int16(3);
        EndScreen results(record);
        results.DispResults();
        results.show();
        QCOMPARE(accessible(results.findChild<QLabel*>("lblExtrovert"))->text(QAccessible::Name),
                 QString("extroversion 100 percent"));
        QCOMPARE(accessible(results.findChild<QLabel*>("lblIntuition"))->text(QAccessible::Name),
                 QString("intuition 0 percent"));
        QCOMPARE(accessible(results.findChild<QLabel*>("lblSensing"))->text(QAccessible::Name),
                 QString("sensing 70 percent"));

        Instructions instructions;
        instructions.show();
        const QString caption = spokenCaption(&instructions, "Picture");
        QVERIFY2(caption.startsWith("Picture of the questionnaire window with its parts named: "),
                 qPrintable(caption));
        for (const QLabel* callout :
             instructions.findChildren<QLabel*>(QRegularExpression(QStringLiteral("^Label[1-8]$"))))
            QVERIFY2(caption.contains(callout->text()), qPrintable(callout->text()));
    }

    // A message box's words are its label's text as well, as Qt's own label offers it.
    void messageWordsAreAText() {
        QMessageBox box(QMessageBox::Question, "QEVA", "Some words", QMessageBox::Ok);
        box.show();
        QAccessibleInterface* words = accessible(box.findChild<QLabel*>("qt_msgbox_label"));
        QAccessibleTextInterface* text = words->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), QString("Some words"));
        QCOMPARE(words->text(QAccessible::Name), QString("Some words"));
    }

    // Each bar is a progress bar from 0 to 100 at the green share its name says.
    void barsAreLevels_data() {
        QTest::addColumn<QList<int>>("scores");
        QTest::newRow("every first choice") << QList<int>{0, 0, 0, 0};
        QTest::newRow("mixed, one balanced") << QList<int>{4, 3, 10, 15};
        QTest::newRow("every second choice") << QList<int>{10, 20, 20, 20};
    }
    void barsAreLevels() {
        QFETCH(QList<int>, scores);
        SharedRecord record;
        record.EIScore = Int16(scores[0]);
        record.SNScore = Int16(scores[1]);
        record.TFScore = Int16(scores[2]);
        record.JPScore = Int16(scores[3]);
        EndScreen results(record);
        results.DispResults();
        results.show();
        int bars = 0;
        QAccessibleInterface* window = accessible(&results);
        for (int i = 0; i < window->childCount(); ++i) {
            QAccessibleInterface* c = window->child(i);
            if (c->role() != QAccessible::ProgressBar)
                continue;
            ++bars;
            QAccessibleValueInterface* value = c->valueInterface();
            QVERIFY(value);
            const QString name = c->text(QAccessible::Name);
            QCOMPARE(value->minimumValue().toInt(), 0);
            QCOMPARE(value->maximumValue().toInt(), 100);
            QCOMPARE(QString::number(value->currentValue().toInt()), name.section(' ', -1));
            QCOMPARE(c->childCount(), 0); // the strip inside the sensing bar is not a part
        }
        QCOMPARE(bars, 8);
    }

    // Jump To is read as a person meets it: its prompt, the field it names, then the buttons.
    void jumpToReadsPromptFieldButtons() {
        Questionnaire q(12);
        QStringList order;
        test::whenModal([&](QWidget* box) {
            QAccessibleInterface* window = accessible(box);
            for (int i = 0; i < window->childCount(); ++i) {
                QAccessibleInterface* c = window->child(i);
                if (!c || c->state().invisible)
                    continue;
                const QAccessible::Role role = c->role();
                if (role == QAccessible::StaticText || role == QAccessible::EditableText ||
                    role == QAccessible::PushButton)
                    order << c->text(QAccessible::Name);
                for (int j = 0; role != QAccessible::PushButton && j < c->childCount(); ++j)
                    if (QAccessibleInterface* b = c->child(j);
                        b && b->role() == QAccessible::PushButton)
                        order << b->text(QAccessible::Name);
            }
            box->close();
        });
        q.action("lblJump")->trigger();
        const QString prompt = "Please enter desired question number :";
        QCOMPARE(order, (QStringList{prompt, prompt, "OK", "Cancel"}));
    }

    // The instructions tell a screen reader's user the questionnaire's keys, and every key
    // they name is one the questionnaire answers to.
    void instructionsNameTheKeys() {
        Instructions instructions;
        instructions.show();
        const QString keys = spokenCaption(&instructions, "The keys");
        Questionnaire q;
        QStringList shortcuts;
        for (const QAction* a : q.window->findChildren<QAction*>())
            if (!a->shortcut().isEmpty())
                shortcuts << a->shortcut().toString();
        const QRegularExpression named(QStringLiteral("\\b(Ctrl\\+[A-Z]|F\\d+)\\b"));
        QStringList found;
        for (const QRegularExpressionMatch& m : named.globalMatch(keys))
            found << m.captured(1);
        QVERIFY2(found.size() >= 7, qPrintable(keys));
        for (const QString& key : std::as_const(found))
            QVERIFY2(shortcuts.contains(key), qPrintable(key + " is no key of the questionnaire"));
        for (const char* key :
             {"Space", "arrow keys", "Tab", "TABULATE RESULTS", "Ctrl+F", "Ctrl+B", "Ctrl+J"})
            QVERIFY2(keys.contains(key), key);
    }

    // Lines, the strip, the centre line and the counter's square say nothing and are not
    // in the tree; the counter's number is.
    void decorationsStayOutOfTheTree() {
        Instructions instructions;
        instructions.show();
        const QStringList shown = childNames(accessible(&instructions));
        QVERIFY(!instructions.findChildren<ConnectorLine*>().isEmpty());
        for (const ConnectorLine* line : instructions.findChildren<ConnectorLine*>())
            QVERIFY2(!shown.contains(line->objectName()), qPrintable(line->objectName()));
        QVERIFY(shown.contains("Image1") && shown.contains("cmdOK"));

        SharedRecord record;
        EndScreen results(record);
        results.show();
        const QStringList inResults = childNames(accessible(&results));
        QVERIFY(!inResults.contains("Line1"));
        QVERIFY(inResults.contains("guaSguage") && inResults.contains("cmdEXIT"));

        Questionnaire q;
        const QStringList inQuestion = childNames(accessible(q.window.get()));
        QVERIFY(!inQuestion.contains("shpCounterBack"));
        for (const char* name : {"lblCurrent", "lblQuestion", "optChoiceA", "optChoiceB",
                                 "imgStart", "cmdTabulate", "menuBar"})
            QVERIFY2(inQuestion.contains(name), name);
    }
};

QTEST_MAIN(TestScreenReader)
#include "test_screen_reader.moc"
