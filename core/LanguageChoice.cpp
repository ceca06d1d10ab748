/*
 * Picks the program's language from the environment's locale variables. DesktopLanguage collects
 * the messages locale and the preference list and hands both to ChooseLanguage, which cuts each
 * name down to its lower-case language part and takes the first that is English or translated. An
 * empty result means English, whether asked for or fallen back to.
 */
#include "core/LanguageChoice.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace qeva {

namespace {

// "de_AT.UTF-8@euro", "de-AT" and "DE" all name German.
std::string languageOf(std::string_view locale) {
    // Without the separator, find gives npos and substr keeps the whole text.
    locale = locale.substr(0, locale.find('.'));
    locale = locale.substr(0, locale.find('@'));
    locale = locale.substr(0, locale.find('_'));
    locale = locale.substr(0, locale.find('-'));
    std::string name(locale);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return name;
}

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

const std::vector<std::string>& TranslatedLanguages() {
    static const std::vector<std::string> languages{"de", "es"};
    return languages;
}

std::string ChooseLanguage(std::string_view messagesLocale,
                           const std::vector<std::string>& preferred) {
    const std::string messages = languageOf(messagesLocale);
    if (messages.empty() || messages == "c" || messages == "posix")
        return {};
    const std::vector<std::string>& translated = TranslatedLanguages();
    for (const std::string& entry : preferred) {
        const std::string language = languageOf(entry);
        if (language == "en")
            return {};
        if (std::find(translated.begin(), translated.end(), language) != translated.end())
            return language;
    }
    return {};
}

std::string DesktopLanguage() {
    std::string messages;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = variable(name);
        if (!messages.empty())
            break;
    }
    std::vector<std::string> preferred;
    const std::string list = variable("LANGUAGE");
    // Empty entries are skipped: "de::es" gives de and es. After the last entry find gives npos,
    // so end is the list's size and start moves one past it, which ends the loop.
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t end = std::min(list.find(':', start), list.size());
        if (end > start)
            preferred.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    // Also reached when LANGUAGE holds nothing but colons.
    if (preferred.empty())
        preferred.push_back(messages);
    return ChooseLanguage(messages, preferred);
}

} // namespace qeva
