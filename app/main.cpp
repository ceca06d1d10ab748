#include <QApplication>

#include "app/CommandLine.h"
#include "app/DisplayConnection.h"
#include "app/LocaleNotice.h"
#include "app/Startup.h"
#include "ui/Language.h"
#include "ui/WindowStyle.h"

int main(int argc, char* argv[]) {
    qeva::leaveOutNeedlessLocaleNotice();
    QCoreApplication::setApplicationName(QStringLiteral("qeva"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QEVA_VERSION));
    // Help, version and scoring need no display, so they come before any window object.
    const qeva::CommandLine commandLine(argc, argv);
    if (commandLine.action() != qeva::CommandLine::Action::Run) {
        QCoreApplication core(argc, argv);
        qeva::useLanguage(qeva::desktopLanguage());
        // Read once more, now that its texts and Qt's can be in the person's language.
        return qeva::CommandLine(argc, argv).runWithoutDisplay();
    }
    const auto app = qeva::connectToDisplay(argc, argv);
    // Qt's own texts come with the disclaimer's first paint, which shows none of them.
    qeva::useLanguageLeavingQtForLater(qeva::desktopLanguage());
    qeva::prepareApplication();
    qeva::SharedRecord record;
    qeva::Main(record, commandLine.startFile());
    qeva::style::endReadingFontConfiguration();
    return 0;
}
