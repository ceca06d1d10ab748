#include "app/Startup.h"

#include <QAccessible>
#include <QApplication>
#include <QLoggingCategory>

#include "dialogs/Disclaimer.h"
#include "dialogs/Instructions.h"
#include "questionnaire/ChoiceButton.h"
#include "questionnaire/Question.h"
#include "questionnaire/Recovery.h"
#include "results/Gauge.h"
#include "ui/accessibility/Accessibility.h"
#include "ui/accessibility/WindowLeave.h"
#include "ui/desktop/KeyboardReturn.h"
#include "ui/desktop/KeysInOrder.h"
#include "ui/desktop/ModalReturn.h"
#include "ui/desktop/TitleBarRefresh.h"
#include "ui/kit/WindowStyle.h"
#include "ui/language/Language.h"

namespace qeva {

void prepareApplication() {
    // One look everywhere; each window sets its own palette, so a dark theme changes nothing.
    QApplication::setStyle(QStringLiteral("Fusion"));
    style::finishReadingFontConfiguration();
    style::installFontSubstitutions();
    style::keepApplicationFont(style::msSansSerif(8.25));
    // Wayland shells find the desktop entry, and with it the name and icon, by this id.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.qeva"));
    // What a screen reader meets: the program's own accessible interfaces before Qt's, every
    // one of them installed here.
    for (const QAccessible::InterfaceFactory factory :
         {&accessibleFactory, &ChoiceButton::accessibleFactory, &Gauge::accessibleFactory})
        QAccessible::installFactory(factory);
    // Main runs one modal window after another; the gap between two is not the end.
    QApplication::setQuitOnLastWindowClosed(false);
    KeyboardReturn::install();
    KeysInOrder::install();
    ModalReturn::install();
    TitleBarRefresh::install();
    WindowLeave::install();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Qt's text input on Wayland warns of every keyboard leave that names a surface already
    // gone, which mutter 48 sends as each window closes: nothing is wrong, and nothing the
    // program could do otherwise. A rule of the person's own (QT_LOGGING_RULES) still shows it.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.qpa.wayland.textinput.warning=false"));
#endif
}

void Main(SharedRecord& record, const QString& startFile) {
    record.CurrentQuestion = 1;
    LoadQuestions(record, itemInLanguage);
    record.Cancelled = FlagFalse;
    record.InputReady = FlagFalse;
    // The opening windows stay, hidden, until the end: they close at the first keys, and a
    // screen reader still busy with the key that closed one asks about it after it has gone.
    Disclaimer disclaimer(record);
    disclaimer.exec();
    if (isTrue(record.Cancelled))
        return;
    Instructions instructions;
    instructions.exec();
    Question question(record);
    // Answers a crashed program left are offered first; a file named at start opens after.
    question.keepForRecovery(Recovery::standardFolder(), /*offerLeft=*/true);
    if (!startFile.isEmpty())
        question.openOnShow(startFile);
    question.exec();
}

} // namespace qeva
