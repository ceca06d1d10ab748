#include "app/LocaleNotice.h"

#include <QString>
#include <QtGlobal>

#include <cstdlib>
#include <string_view>

namespace qeva {

namespace {

QtMessageHandler g_previous = nullptr;

// Whether the person's character type setting asks for UTF-8, or names no locale at all.
bool asksForUtf8OrNothing() {
    std::string_view ctype;
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) {
            ctype = value;
            break;
        }
    }
    if (ctype.empty() || ctype == "C" || ctype == "POSIX")
        return true;
    const auto dot = ctype.find('.');
    if (dot == std::string_view::npos)
        return false; // the language's own default, which for most is not UTF-8
    const QString codeset =
        QString::fromLatin1(ctype.substr(dot + 1, ctype.find('@', dot) - dot - 1)).toLower();
    return codeset == QLatin1String("utf-8") || codeset == QLatin1String("utf8");
}

void passOn(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg && text.startsWith(QLatin1String("Detected locale \"")) &&
        text.contains(QLatin1String("has switched to")) && asksForUtf8OrNothing())
        return;
    g_previous(type, context, text);
}

} // namespace

void leaveOutNeedlessLocaleNotice() {
    // Qt hands back its default handler when none was installed.
    g_previous = qInstallMessageHandler(passOn);
}

} // namespace qeva
