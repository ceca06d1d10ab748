#include "ui/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <charconv>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "core/LanguageChoice.h"

namespace qeva {

namespace {

// The items as the translations give them, each beside its English, three to an item (the
// question, then its two completions), made from the translations at build time.
struct TranslatedItemText {
    const char* english;
    const char* text;
};
#include "ItemTexts_de.inc"
#include "ItemTexts_es.inc"

struct ItemTable {
    const char* language;
    const TranslatedItemText* texts;
};
constexpr ItemTable ItemTables[] = {{"de", itemTexts_de}, {"es", itemTexts_es}};

// The translators installed now, the program's own and Qt's, and their language.
struct Installed {
    std::unique_ptr<QTranslator> own;
    std::unique_ptr<QTranslator> qt;
    QString language;
    const TranslatedItemText* items = nullptr;
};

Installed& installed() {
    static Installed now;
    return now;
}

QString ownFile(const QString& language) {
    return QStringLiteral(":/i18n/qeva_") + language + QStringLiteral(".qm");
}

void removeTranslators() {
    Installed& now = installed();
    for (auto* translator : {&now.own, &now.qt}) {
        if (*translator) {
            if (QCoreApplication::instance())
                QCoreApplication::removeTranslator(translator->get());
            translator->reset();
        }
    }
    now.language.clear();
    now.items = nullptr;
}

// The text of "item N" or "item N, X" from the table, or nothing where the table does not
// hold that English under that key.
const char* fromTable(const TranslatedItemText* table, const char* english, const char* key) {
    constexpr std::string_view prefix = "item ";
    if (std::strncmp(key, prefix.data(), prefix.size()) != 0)
        return nullptr;
    const char* digits = key + prefix.size();
    int item = 0;
    const auto [end, error] = std::from_chars(digits, digits + std::strlen(digits), item);
    if (error != std::errc() || item < 1 || item > 70)
        return nullptr;
    for (int i = 3 * (item - 1); i < 3 * item; ++i) {
        if (std::strcmp(table[i].english, english) == 0)
            return table[i].text;
    }
    return nullptr;
}

} // namespace

QStringList translatedLanguages() {
    QStringList languages;
    for (const std::string& language : TranslatedLanguages())
        languages << QString::fromStdString(language);
    return languages;
}

QString chooseLanguage(const QString& messagesLocale, const QStringList& preferred) {
    std::vector<std::string> entries;
    for (const QString& entry : preferred)
        entries.push_back(entry.toStdString());
    return QString::fromStdString(ChooseLanguage(messagesLocale.toStdString(), entries));
}

QString desktopLanguage() {
    return QString::fromStdString(DesktopLanguage());
}

bool useLanguageLeavingQtForLater(const QString& language) {
    removeTranslators();
    if (language.isEmpty())
        return true;
    auto own = std::make_unique<QTranslator>();
    if (!translatedLanguages().contains(language) || !own->load(ownFile(language)))
        return false;
    // Without the application object (--score) its texts are read through programText().
    if (QCoreApplication::instance())
        QCoreApplication::installTranslator(own.get());
    installed().own = std::move(own);
    installed().language = language;
    for (const ItemTable& table : ItemTables) {
        if (language == QLatin1String(table.language))
            installed().items = table.texts;
    }
    return true;
}

void installQtTranslation() {
    Installed& now = installed();
    if (now.language.isEmpty() || now.qt || !QCoreApplication::instance())
        return;
    // Qt's own texts: the file dialogs, the standard buttons, the parser's errors. Without
    // Debian's qt6-translations-l10n they stay English.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + now.language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        now.qt = std::move(qt);
    }
}

bool useLanguage(const QString& language) {
    if (!useLanguageLeavingQtForLater(language))
        return false;
    installQtTranslation();
    return true;
}

QString languageInUse() {
    return installed().language;
}

std::string itemInLanguage(const char* english, const char* key) {
    // The 210 texts are wanted before the first window shows: from the table made of the
    // translation, else from the translation itself. In English nothing needs looking up.
    if (const TranslatedItemText* table = installed().items) {
        if (const char* text = fromTable(table, english, key))
            return text;
    }
    if (const QTranslator* own = installed().own.get()) {
        const QString text = own->translate("Items", english, key);
        if (!text.isEmpty())
            return text.toStdString();
    }
    return english;
}

QString programText(const char* context, const char* english) {
    if (QCoreApplication::instance())
        return QCoreApplication::translate(context, english);
    if (const QTranslator* own = installed().own.get()) {
        const QString text = own->translate(context, english);
        if (!text.isEmpty())
            return text;
    }
    return QString::fromUtf8(english);
}

QString translateEarly(const char* context, const char* english) {
    const QString language = desktopLanguage();
    QTranslator translator;
    if (!language.isEmpty() && translator.load(ownFile(language))) {
        const QString text = translator.translate(context, english);
        if (!text.isEmpty())
            return text;
    }
    return QString::fromUtf8(english);
}

} // namespace qeva
