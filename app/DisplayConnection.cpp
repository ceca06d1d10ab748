#include "app/DisplayConnection.h"

#include <QApplication>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ui/kit/WindowStyle.h"
#include "ui/language/Language.h"

namespace qeva {

namespace {

struct HeldMessage {
    QtMsgType type;
    std::string file, function, category;
    int line;
    QString text;
};

// A copy of the command line: by the time Qt reports that no display answers, it has taken its
// own options out of argv and ended the shortened list early.
std::vector<std::string>* g_arguments = nullptr;
std::vector<HeldMessage>* g_held = nullptr;

// The value of Qt's option `-name value` on the command line, or of the variable `env`.
std::string chosen(const char* option, const char* env) {
    const std::vector<std::string>& args = *g_arguments;
    for (std::size_t i = 1; i + 1 < args.size(); ++i)
        if (args[i] == option || (args[i].starts_with("--") && args[i].substr(1) == option))
            return args[i + 1];
    const char* value = std::getenv(env);
    return value ? value : "";
}

// What was tried, for a person to recognise: the display's name if there was one.
std::string noDisplaySentence() {
    const std::string platform = chosen("-platform", "QT_QPA_PLATFORM");
    const std::string x11 = chosen("-display", "DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const auto said = [](const char* english, const std::string& name = {}) {
        QString text = translateEarly("qeva::DisplayConnection", english);
        if (!name.empty())
            text = text.arg(QString::fromLocal8Bit(name));
        return (text + QLatin1Char('\n')).toLocal8Bit().toStdString();
    };
    if (platform.starts_with("wayland"))
        return said(QT_TRANSLATE_NOOP("qeva::DisplayConnection",
                                      "qeva: no display could be opened: the Wayland display "
                                      "\"%1\" did not answer."),
                    wayland ? wayland : "wayland-0");
    if (!platform.empty() && !platform.starts_with("xcb"))
        return said(QT_TRANSLATE_NOOP("qeva::DisplayConnection",
                                      "qeva: no display could be opened: the \"%1\" platform did "
                                      "not answer."),
                    platform);
    if (!x11.empty())
        return said(QT_TRANSLATE_NOOP("qeva::DisplayConnection",
                                      "qeva: no display could be opened: the X display \"%1\" "
                                      "did not answer."),
                    x11);
    return said(QT_TRANSLATE_NOOP("qeva::DisplayConnection",
                                  "qeva: no display could be opened, as neither DISPLAY nor "
                                  "WAYLAND_DISPLAY is set."));
}

// Qt 6.4 and 6.8 end the program by qFatal when no display answers; not found reported; goes
// when Qt reports the failure to the caller (docs/workarounds.md).
void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        const std::string sentence = noDisplaySentence();
        std::fputs(sentence.c_str(), stderr);
        std::fflush(stderr);
        // Qt would abort next; nothing that was built so far needs tearing down.
        std::_Exit(1);
    }
    g_held->push_back({type, context.file ? context.file : "",
                       context.function ? context.function : "",
                       context.category ? context.category : "", context.line, text});
}

} // namespace

std::unique_ptr<QApplication> connectToDisplay(int& argc, char** argv) {
    std::vector<HeldMessage> held;
    std::vector<std::string> arguments(argv, argv + argc);
    g_arguments = &arguments;
    g_held = &held;
    const QtMessageHandler previous = qInstallMessageHandler(holdMessage);
    // The program's few threads share one allocation arena: they never compete for it, and
    // each arena of its own would hold memory apart.
    mallopt(M_ARENA_MAX, 1);
    // Connecting is mostly waiting for the display server; the fonts' configuration is read
    // meanwhile.
    style::startReadingFontConfiguration();
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    g_held = nullptr;
    g_arguments = nullptr;
    for (const HeldMessage& m : held) {
        const QMessageLogContext context(m.file.empty() ? nullptr : m.file.c_str(), m.line,
                                         m.function.empty() ? nullptr : m.function.c_str(),
                                         m.category.empty() ? nullptr : m.category.c_str());
        if (previous)
            previous(m.type, context, m.text);
        else
            qt_message_output(m.type, context, m.text);
    }
    return app;
}

} // namespace qeva
