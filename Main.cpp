#include "Main.h"

#include <QApplication>

#include "Disclaimer.h"
#include "Instructions.h"
#include "KeyboardReturn.h"
#include "Pictures.h"
#include "Question.h"
#include "WindowStyle.h"

namespace qeva {

void prepareApplication() {
    // One look everywhere; each window sets its own palette, so a dark theme changes nothing.
    QApplication::setStyle("Fusion");
    style::installFontSubstitutions();
    QApplication::setFont(style::msSansSerif(8.25));
    QApplication::setWindowIcon(appIcon());
    // Main runs one modal window after another; the gap between two is not the end.
    QApplication::setQuitOnLastWindowClosed(false);
    KeyboardReturn::install();
}

void Main(SharedRecord& record) {
    record.CurrentQuestion = 1;
    LoadQuestions(record);
    record.Cancelled = False;
    record.InputReady = False;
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
