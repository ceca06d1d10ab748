#include "app/Startup.h"

#include <QApplication>

#include "assets/Pictures.h"
#include "dialogs/Disclaimer.h"
#include "dialogs/Instructions.h"
#include "questionnaire/Question.h"
#include "ui/Accessibility.h"
#include "ui/WindowStyle.h"

namespace qeva {

void prepareApplication() {
    // One look everywhere; each window sets its own palette, so a dark theme changes nothing.
    QApplication::setStyle("Fusion");
    style::installFontSubstitutions();
    QApplication::setFont(style::msSansSerif(8.25));
    QApplication::setWindowIcon(appIcon());
    // Main runs one modal window after another; the gap between two is not the end.
    QApplication::setQuitOnLastWindowClosed(false);
    installAccessibleInterfaces();
}

void Main(SharedRecord& record) {
    record.CurrentQuestion = 1;
    LoadQuestions(record);
    record.Cancelled = FlagFalse;
    record.InputReady = FlagFalse;
    {
        Disclaimer disclaimer(record);
        disclaimer.exec();
    }
    if (isTrue(record.Cancelled))
        return;
    {
        Instructions instructions;
        instructions.exec();
    }
    {
        Question question(record);
        question.exec();
    }
}

} // namespace qeva
