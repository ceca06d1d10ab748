#include "questionnaire/Question.h"

#include <algorithm>

#include <QAccessible>
#include <QApplication>
#include <QDebug>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLoggingCategory>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "assets/Pictures.h"
#include "core/NumberReading.h"
#include "dialogs/About.h"
#include "dialogs/Bells.h"
#include "dialogs/Instructions.h"
#include "dialogs/Whistles.h"
#include "questionnaire/ChoiceButton.h"
#include "questionnaire/ImageButton.h"
#include "results/Tabulate.h"
#include "ui/accessibility/LabelAccessible.h"
#include "ui/desktop/Decoration.h"
#include "ui/files/FileChooser.h"
#include "ui/kit/AccessKeys.h"
#include "ui/kit/ClosingWindow.h"
#include "ui/kit/CommandButton.h"
#include "ui/kit/Placement.h"
#include "ui/kit/QuestionKeys.h"
#include "ui/kit/WindowStyle.h"

namespace qeva {

using style::bgr;
using style::twips;

namespace {

Q_LOGGING_CATEGORY(questionLog, "qeva.question", QtWarningMsg)
constexpr int ClientWidth = 6690; // twips
constexpr int ClientHeight = 1665;
constexpr int ClientLeft = 1800;
constexpr int ClientTop = 2430;

QString fromText(const std::string& text) {
    return QString::fromStdString(text);
}
} // namespace

Question::Question(SharedRecord& record, QWidget* parent) : QDialog(parent), m_record(record) {
    setObjectName(QStringLiteral("Question"));
    // Fixed border, title bar only: no window menu and no minimise, maximise or close button.
    // The program's main window, with a task-bar entry of its own, not a dialog of nobody.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowIcon(appIcon());
    buildClientArea();
    buildMenus();

    // The window's stated size is its client area; the menu bar comes on top of it.
    const int menuHeight = m_menuBar->sizeHint().height();
    m_menuBar->setGeometry(0, 0, style::px(ClientWidth), menuHeight);
    // The controls stand at their design places in the client area, which begins under the
    // menu bar. They are the window's own children: a container of their own would reach a
    // screen reader as one more nameless object.
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (control != m_menuBar && !control->isWindow())
            control->move(control->pos() + QPoint(0, menuHeight));
    style::setupWindow(this, QSize(style::px(ClientWidth), style::px(ClientHeight) + menuHeight),
                       QPoint(style::px(ClientLeft), style::px(ClientTop) - menuHeight),
                       style::bgr(style::White));

    m_keptAnswers = m_record.Answers;
    m_optChoiceA->setFocus();
    DrawQuestion(); // the window's Load
}

void Question::buildClientArea() {
    // Front to back: the counter's number stands on its black square.
    Placement place(this);
    m_optChoiceB = place.control<ChoiceButton>("optChoiceB", twips(1920, 1245, 4695, 255));
    m_optChoiceA = place.control<ChoiceButton>("optChoiceA", twips(1920, 960, 4695, 255));
    m_lblQuestion = place.label("lblQuestion", twips(1680, 720, 4935, 255), {},
                                {std::nullopt, bgr(0x00800000)});
    m_lblCurrent =
        place.label("lblCurrent", twips(5040, 240, 495, 375), {},
                    {style::msSansSerif(9.75, true), Qt::white, Qt::AlignHCenter | Qt::AlignTop});
    place.box("shpCounterBack", twips(5040, 120, 495, 495), Qt::black);

    struct Arrow {
        const char* name;
        int left;
        const char* file;
        const char* spoken;
        void (Question::*command)();
    };
    const Arrow arrows[] = {
        {"imgEnd", 6000, "end.ico", QT_TR_NOOP("Last question"), &Question::goToLast},
        {"imgNext", 5520, "next.ico", QT_TR_NOOP("Forward one question"), &Question::goForwardOne},
        {"imgPrev", 4545, "prev.ico", QT_TR_NOOP("Back one question"), &Question::goBackOne},
        {"imgStart", 4080, "start.ico", QT_TR_NOOP("First question"), &Question::goToFirst},
    };
    for (const Arrow& a : arrows) {
        auto* button = place.control<ImageButton>(a.name, twips(a.left, 120, 480, 480));
        button->setPicture(QString::fromLatin1(a.file));
        button->setAccessibleName(tr(a.spoken));
        connect(button, &QAbstractButton::clicked, this, a.command);
    }

    // Like every button of the program: never the default, but Enter presses it when focused.
    m_cmdTabulate =
        place.button("cmdTabulate", twips(1680, 120, 2295, 495), tr("TABULATE RESULTS"));
    m_cmdTabulate->setFont(style::msSansSerif(8.25, true));
    connect(m_cmdTabulate, &QPushButton::clicked, this, &Question::tabulate);

    place.picture("imgQEVALogo", twips(120, 120, 1395, 1410), QStringLiteral("logo.bmp"),
                  tr("QEVA! logo"));

    m_optChoiceA->setPartner(m_optChoiceB);
    m_optChoiceB->setPartner(m_optChoiceA);
    m_optChoiceA->setStem(m_lblQuestion);
    m_optChoiceB->setStem(m_lblQuestion);
    // The question and its number say they go with the choices: a reader that reads them with
    // the window as it becomes active may read them from before the item changed. The choices
    // carry the question in their own texts and name no label back (ChoiceButtonAccessible.h).
    // Qt 6.4 cannot tell that a label describes a widget; there both are read with the window,
    // the number with its question.
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    setLabelFor(m_lblQuestion, {m_optChoiceA, m_optChoiceB}, QAccessible::Labelled);
    setLabelFor(m_lblCurrent, {m_optChoiceA, m_optChoiceB}, QAccessible::Described);
#endif
    connect(m_optChoiceA, &ChoiceButton::chosen, this, &Question::answerFirstChoice);
    connect(m_optChoiceB, &ChoiceButton::chosen, this, &Question::answerSecondChoice);

    setTabOrder(m_optChoiceA, m_optChoiceB);
    setTabOrder(m_optChoiceB, m_cmdTabulate);

    m_getFile = new FileChooser(this, QStringLiteral("GetFile"), QStringLiteral("answerFiles"));
    m_getFile->setTypes({{FileChooser::tr("QEVA Log Files (*.qev)"), QStringLiteral("qev")}});
}

void Question::buildMenus() {
    m_menuBar = new QMenuBar(this);
    m_menuBar->setObjectName(QStringLiteral("menuBar"));
    m_menuBar->setNativeMenuBar(false);

    struct Item {
        const char* name;
        const char* caption;
        QKeySequence shortcut;
        void (Question::*command)();
    };
    struct Menu {
        const char* name;
        const char* caption;
        std::initializer_list<Item> items;
    };
    const Menu menus[] = {
        {"mnuFile",
         QT_TR_NOOP("&File"),
         {{"mnuFileNew", QT_TR_NOOP("&New"), {}, &Question::startNew},
          {"mniFileOpen", QT_TR_NOOP("&Open"), QKeySequence(Qt::CTRL | Qt::Key_O),
           &Question::openSheet},
          {"mniFileSave", QT_TR_NOOP("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S),
           &Question::saveSheet},
          {"mniFileExit", QT_TR_NOOP("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_X),
           &Question::exitProgram}}},
        {"mnuNavigate",
         QT_TR_NOOP("&Navigate"),
         {{"lblFirst", QT_TR_NOOP("Firs&t Question"), {}, &Question::goToFirst},
          {"lblBack", QT_TR_NOOP("&Back One"), QKeySequence(Qt::CTRL | Qt::Key_B),
           &Question::goBackOne},
          {"lblJump", QT_TR_NOOP("&Jump To"), QKeySequence(Qt::CTRL | Qt::Key_J),
           &Question::jumpTo},
          {"lblForward", QT_TR_NOOP("&Forward One"), QKeySequence(Qt::CTRL | Qt::Key_F),
           &Question::goForwardOne},
          {"lblLast", QT_TR_NOOP("&Last Question"), {}, &Question::goToLast}}},
        {"mnuStuff",
         QT_TR_NOOP("&Stuff"),
         {{"mnuStuffBells", QT_TR_NOOP("&Bells"), {}, &Question::showWindow<Bells>},
          {"mnuStuffWhistles", QT_TR_NOOP("&Whistles"), {}, &Question::showWindow<Whistles>}}},
        {"mnuHelp",
         QT_TR_NOOP("&Help"),
         {{"mnuHelpInstructions", QT_TR_NOOP("&Instructions"), QKeySequence(Qt::CTRL | Qt::Key_I),
           &Question::showWindow<Instructions>},
          {"mnuHelpAbout", QT_TR_NOOP("&About"), {}, &Question::showWindow<About>}}},
    };
    m_menuBar->installEventFilter(this);
    for (const Menu& m : menus) {
        QMenu* menu = m_menuBar->addMenu(tr(m.caption));
        menu->installEventFilter(this);
        menu->setObjectName(QString::fromLatin1(m.name));
        menu->setAttribute(Qt::WA_WindowPropagation); // the pop-up keeps the window's palette
        menu->menuAction()->setObjectName(QString::fromLatin1(m.name));
        // A reader names the menu it comes into by the menu's own name, which Qt leaves empty.
        menu->setAccessibleName(withoutAccessKeys(menu->title()));
        for (const Item& i : m.items) {
            QAction* action = menu->addAction(tr(i.caption));
            action->setObjectName(QString::fromLatin1(i.name));
            action->setShortcut(i.shortcut);
            connect(action, &QAction::triggered, this, i.command);
        }
    }
    // F10 opens the first menu, as in the desktops' own programs; Qt has no such key.
    auto* menuKey = new QAction(this);
    menuKey->setObjectName(QStringLiteral("menuKey"));
    menuKey->setShortcut(QKeySequence(Qt::Key_F10));
    connect(menuKey, &QAction::triggered, this, &Question::openFirstMenu);
    addAction(menuKey);
}

void Question::openFirstMenu() {
    const QList<QAction*> menus = m_menuBar->actions();
    if (!menus.isEmpty())
        m_menuBar->setActiveAction(menus.constFirst());
}

bool Question::moveAlongMenuBar(int key) {
    // Opened with nothing active, so that a reader says the menu: Qt's own move puts the focus
    // on the menu's first entry at once, and a reader drops the menu's name for it.
    const QList<QAction*> menus = m_menuBar->actions();
    const qsizetype at = menus.indexOf(m_menuBar->activeAction());
    if (at < 0 || menus.size() < 2)
        return false;
    const qsizetype step = key == Qt::Key_Right ? 1 : menus.size() - 1;
    const auto next = int((at + step) % menus.size());
    m_menuBar->setActiveAction(menus.at(next));
    // Qt gives the focus back to the window's control as it closes the menu left, and reports
    // that after the bar's new entry: the reader is told of the entry again, last.
    if (QAccessible::isActive()) {
        QAccessibleEvent focus(m_menuBar, QAccessible::Focus);
        focus.setChild(next);
        QAccessible::updateAccessibility(&focus);
    }
    return true;
}

void Question::DrawQuestion() {
    // No command leaves the current item outside 1..70; should one ever do so, the window
    // shows the nearest item rather than read past the tables, and says so, so that the fault
    // cannot hide behind the nearest item (the tests fail on the warning).
    if (!isItemNumber(m_record.CurrentQuestion)) {
        qCWarning(questionLog, "item %d is outside 1..70", int(m_record.CurrentQuestion));
        m_record.CurrentQuestion =
            Int16(std::clamp<int>(m_record.CurrentQuestion, 1, QuestionCount));
    }
    const int current = m_record.CurrentQuestion;
    const QString number = QString::number(current);
    const QString title = tr("QEVA : Question #%1 of 70").arg(number);
    if (title != windowTitle()) {
        setWindowTitle(title);
        // Qt tells a screen reader of a new title only when it shows the window.
        QAccessibleEvent retitled(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&retitled);
    }
    m_lblQuestion->setText(fromText(m_record.QuestionText[current]));
    m_optChoiceA->showChoice(fromText(m_record.ChoiceAText[current]));
    m_optChoiceB->showChoice(fromText(m_record.ChoiceBText[current]));
    m_lblCurrent->setText(number);
    m_lblCurrent->setAccessibleName(tr("Question %1 of 70").arg(number));

    m_record.AllAnswered = AnsweredCount(m_record.Answers) == QuestionCount ? FlagTrue : FlagFalse;
    const bool tabulateAppears = isTrue(m_record.AllAnswered) && m_cmdTabulate->isHidden();
    m_cmdTabulate->setVisible(isTrue(m_record.AllAnswered));

    const Int16 answer = m_record.Answers[current];
    m_optChoiceA->setChecked(answer == AnswerA);
    m_optChoiceB->setChecked(answer != Unanswered && answer != AnswerA);
    showFocusedChoice(tabulateAppears);

    noteForRecovery(m_record.Answers != m_keptAnswers);
    m_record.InputReady = FlagTrue;
}

void Question::showFocusedChoice(bool tabulateAppears) {
    // The focus on the choices is on the recorded one, as in any group of radio buttons, and
    // on the first while there is none.
    ChoiceButton* chosen = m_optChoiceB->isChecked() ? m_optChoiceB : m_optChoiceA;
    QWidget* focused = focusWidget();
    if (focused != m_optChoiceA && focused != m_optChoiceB)
        return;
    // A screen reader hears each new item, or a new state of it, as the focus coming to it.
    const QString shown = windowTitle() + QLatin1Char('\n') + chosen->text() + QLatin1Char('\n') +
                          QString::number(m_record.Answers[m_record.CurrentQuestion]);
    if (shown != m_announced || tabulateAppears) {
        m_announced = shown;
        m_optChoiceA->retireAnnouncement();
        m_optChoiceB->retireAnnouncement();
        chosen->announce(m_lblCurrent->accessibleName(),
                         tabulateAppears ? tr("%1 has appeared.").arg(m_cmdTabulate->text())
                                         : QString());
    }
    if (focused != chosen)
        chosen->setFocus(Qt::OtherFocusReason);
}

bool Question::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        QTimer::singleShot(0, this, &Question::keepFocusOnChoice);
    return QDialog::event(event);
}

bool Question::eventFilter(QObject* watched, QEvent* event) {
    // A menu closed, or a key on the menu bar: leaving it, Qt gives the focus back to what had
    // it when the menu bar was entered, and keeps it itself when that was the menu bar (a menu
    // opened by its shortcut, then closed with Escape) or a menu since closed.
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress && watched != m_menuBar) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Right || key->key() == Qt::Key_Left) &&
            key->modifiers() == Qt::NoModifier && moveAlongMenuBar(key->key()))
            return true;
    }
    if (watched == m_menuBar ? type == QEvent::KeyPress || type == QEvent::FocusOut
                             : type == QEvent::Hide)
        QTimer::singleShot(0, this, &Question::keepFocusOnChoice);
    return QDialog::eventFilter(watched, event);
}

void Question::keepFocusOnChoice() {
    // The window's keyboard is always on something a person can use and hear: the menu bar,
    // TABULATE or an arrow while they have it, else the choice.
    if (!isActiveWindow() || QApplication::activePopupWidget())
        return;
    const QWidget* focused = QApplication::focusWidget();
    const bool onMenuBar = focused == m_menuBar && m_menuBar->activeAction();
    if (focused && focused != m_menuBar && focused->isVisible() && focused->window() == this)
        return;
    if (onMenuBar)
        return;
    (m_optChoiceB->isChecked() ? m_optChoiceB : m_optChoiceA)->setFocus(Qt::OtherFocusReason);
}

void Question::keyPressEvent(QKeyEvent* event) {
    // The window has no close button and no cancel button: Escape does not close it.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Question::goToFirst() {
    m_record.InputReady = FlagFalse;
    m_record.CurrentQuestion = 1;
    DrawQuestion();
}

void Question::goBackOne() {
    m_record.InputReady = FlagFalse;
    if (m_record.CurrentQuestion > 1)
        m_record.CurrentQuestion = Int16(m_record.CurrentQuestion - 1);
    DrawQuestion();
}

void Question::goForwardOne() {
    m_record.InputReady = FlagFalse;
    if (m_record.CurrentQuestion < QuestionCount)
        m_record.CurrentQuestion = Int16(m_record.CurrentQuestion + 1);
    DrawQuestion();
}

void Question::goToLast() {
    m_record.InputReady = FlagFalse;
    m_record.CurrentQuestion = QuestionCount;
    DrawQuestion();
}

void Question::jumpTo() {
    m_record.InputReady = FlagFalse;
    auto box = openWindow<QInputDialog>(this);
    box->setWindowTitle(tr("Jump To"));
    const QString prompt = tr("Please enter desired question number :");
    box->setLabelText(prompt);
    // Also the window's own words: Orca 48 takes the focus on to the field unread when a key
    // comes between the window's activation and its report of the focus, and then says only
    // the window and the field's value.
    box->setAccessibleDescription(prompt);
    box->setTextValue(QString::number(m_record.CurrentQuestion));
    box->setOkButtonText(standardButtonText(QMessageBox::Ok));
    box->setCancelButtonText(standardButtonText(QMessageBox::Cancel));
    // Of fixed size, as the other windows: GNOME and KDE maximise a box of free width into a
    // strip across the screen.
    // Laid out first: its layout, made then, sets the limits as the box is shown.
    box->adjustSize();
    if (box->layout())
        box->layout()->setSizeConstraint(QLayout::SetFixedSize);
    const QString entry = box->exec() == QDialog::Accepted ? box->textValue() : QString();
    if (const auto target = JumpTarget(entry.toStdString()))
        m_record.CurrentQuestion = *target;
    DrawQuestion();
}

void Question::answerFirstChoice() {
    recordAnswer(AnswerA);
}
void Question::answerSecondChoice() {
    recordAnswer(AnswerB);
}

void Question::recordAnswer(Int16 code) {
    int answered = 0;
    if (isTrue(m_record.InputReady)) {
        answered = m_record.CurrentQuestion;
        m_record.Answers[answered] = code;
        if (m_record.CurrentQuestion < QuestionCount)
            m_record.CurrentQuestion = Int16(m_record.CurrentQuestion + 1);
    }
    m_record.InputReady = FlagFalse;
    DrawQuestion();
    if (answered > 0)
        pointToOpenQuestions(answered);
}

// Forward One and Jump To pass questions by, and TABULATE RESULTS waits for all of them. Once
// no question after the one just answered is open, the person hears which ones are, and may go
// to the first.
void Question::pointToOpenQuestions(int answered) {
    // The open questions in runs: a person who went to the end at once hears one range.
    QList<std::pair<int, int>> runs;
    for (int item = 1; item <= QuestionCount; ++item) {
        if (m_record.Answers[item] != Unanswered)
            continue;
        if (item > answered)
            return;
        if (!runs.isEmpty() && runs.last().second == item - 1)
            runs.last().second = item;
        else
            runs.append({item, item});
    }
    if (runs.isEmpty())
        return;
    QStringList open;
    for (const auto& [from, to] : std::as_const(runs)) {
        if (to - from >= 2)
            open << tr("#%1 to #%2").arg(from).arg(to);
        else
            for (int item = from; item <= to; ++item)
                open << QStringLiteral("#%1").arg(item);
    }
    const int first = runs.constFirst().first;
    m_record.InputReady = FlagFalse;
    auto box = openWindow<QMessageBox>(
        QMessageBox::Information, tr("QEVA"),
        tr("Not answered yet: %1.\n\nTABULATE RESULTS appears once all 70 questions are "
           "answered.")
            .arg(open.join(QStringLiteral(", "))),
        QMessageBox::NoButton, this);
    box->setObjectName(QStringLiteral("msgOpenQuestions"));
    QPushButton* go = box->addButton(tr("&Go to #%1").arg(first), QMessageBox::AcceptRole);
    QPushButton* stay = box->addButton(tr("&Stay here"), QMessageBox::RejectRole);
    box->setDefaultButton(go);
    box->setEscapeButton(stay);
    box->exec();
    if (box->clickedButton() == go)
        m_record.CurrentQuestion = Int16(first);
    DrawQuestion();
}

void Question::startNew() {
    m_record.InputReady = FlagFalse;
    if (mayDiscardAnswers()) {
        m_record.CurrentQuestion = 1;
        for (int i = 1; i <= QuestionCount; ++i)
            m_record.Answers[i] = Unanswered;
        m_keptAnswers = m_record.Answers;
        m_sheetFile.clear(); // a later Save must not offer to replace that file with this sheet
    }
    DrawQuestion();
}

void Question::exitProgram() {
    if (mayDiscardAnswers()) {
        noteForRecovery(false); // saved or discarded: nothing is left to lose
        done(QDialog::Accepted);
    }
}

void Question::closeEvent(QCloseEvent* event) {
    // The window manager may offer a close of its own; it ends the program as Exit does.
    if (!mayDiscardAnswers()) {
        event->ignore();
        return;
    }
    noteForRecovery(false);
    QDialog::closeEvent(event);
}

void Question::tabulate() {
    Tabulate(m_record, this);
    DrawQuestion();
}

// Bells, Whistles, the instructions and the about box: shown over the window, which is then
// redrawn, as after every command.
template <typename Window> void Question::showWindow() {
    openWindow<Window>(this)->exec();
    DrawQuestion();
}

} // namespace qeva
