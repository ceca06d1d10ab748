#include <QApplication>

#include <clocale>

#include "app/CommandLine.h"
#include "app/DisplayConnection.h"
#include "app/LocaleNotice.h"
#include "app/ProgramModule.h"
#include "app/Startup.h"
#include "ui/kit/WindowStyle.h"
#include "ui/language/Language.h"

extern "C" __attribute__((visibility("default"))) int
qevaProgramMain(int argc, char** argv, qeva::ApplicationReady ready) {
    qeva::leaveOutNeedlessLocaleNotice();
    QCoreApplication::setApplicationName(QStringLiteral("qeva"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QEVA_VERSION));
    // Help, version and scoring need no display, so they come before any window object.
    const qeva::CommandLine commandLine(argc, argv);
    switch (commandLine.action()) {
    case qeva::CommandLine::Action::Run: {
        const auto app = qeva::connectToDisplay(argc, argv);
        if (ready)
            ready(app.get());
        // Qt's own texts come with the disclaimer's first paint, which shows none of them.
        qeva::useLanguageLeavingQtForLater(qeva::desktopLanguage());
        qeva::prepareApplication();
        qeva::SharedRecord record;
        qeva::Main(record, commandLine.startFile());
        qeva::style::endReadingFontConfiguration();
        return 0;
    }
    case qeva::CommandLine::Action::Score:
        // Scoring prints only the program's own texts: no application object, whose start
        // would cost more than scoring a thousand files. The locale is the person's, as the
        // application object would set it, for the system's words in the refusals.
        std::setlocale(LC_ALL, "");
        qeva::useLanguage(qeva::desktopLanguage());
        return commandLine.runWithoutDisplay();
    default: {
        QCoreApplication core(argc, argv);
        qeva::useLanguage(qeva::desktopLanguage());
        // Read once more, now that its texts and Qt's can be in the person's language.
        return qeva::CommandLine(argc, argv).runWithoutDisplay();
    }
    }
}
