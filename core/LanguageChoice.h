#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qeva {

// The languages QEVA speaks besides English, by their ISO 639-1 names.
const std::vector<std::string>& TranslatedLanguages();

// The language a person reads, chosen as gettext programs choose it. `messagesLocale` is the
// first of LC_ALL, LC_MESSAGES and LANG that is set: when it is empty, C or POSIX, the answer
// is English whatever else is asked for. Otherwise the first of `preferred` (LANGUAGE's list, or
// the messages locale: "de_AT.UTF-8", "es-MX", "fr") that is English or one of the translated
// languages decides. The answer is the language's name, empty for English.
std::string ChooseLanguage(std::string_view messagesLocale,
                           const std::vector<std::string>& preferred);

// ChooseLanguage() for this process's environment: LANGUAGE's list, or the messages locale
// when LANGUAGE is empty, as Qt's QLocale::system().uiLanguages() reads them. As with gettext,
// a LANGUAGE list of languages QEVA does not speak means English, not the locale's.
std::string DesktopLanguage();

} // namespace qeva
