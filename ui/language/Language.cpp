#include "ui/language/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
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

// Qt's texts in its file and print dialogs that the program's translations say in the
// program's own names and register (a folder is "Ordner", a file "archivo"; du and tú), or
// where Qt's translation has none. The program's translation is asked before Qt's.
[[maybe_unused]] constexpr const char* QtTextsSaidOtherwise[] = {
    QT_TRANSLATE_NOOP("QFileDialog", "File &name:"),
    QT_TRANSLATE_NOOP("QFileDialog", "Files of type:"),
    QT_TRANSLATE_NOOP("QFileDialog", "All Files (*)"),
    QT_TRANSLATE_NOOP("QFileDialog", "Directory:"),
    QT_TRANSLATE_NOOP("QFileDialog", "Directories"),
    QT_TRANSLATE_NOOP("QFileDialog", "Find Directory"),
    QT_TRANSLATE_NOOP("QFileDialog", "New Folder"),
    QT_TRANSLATE_NOOP("QFileDialog", "&New Folder"),
    QT_TRANSLATE_NOOP("QFileDialog", "Parent Directory"),
    QT_TRANSLATE_NOOP("QFileDialog", "Go to the parent directory"),
    QT_TRANSLATE_NOOP("QFileDialog", "Could not delete directory."),
    QT_TRANSLATE_NOOP("QFileDialog", "Are you sure you want to delete '%1'?"),
    QT_TRANSLATE_NOOP("QFileDialog", "'%1' is write protected.\nDo you want to delete it anyway?"),
    QT_TRANSLATE_NOOP("QFileDialog",
                      "%1\nDirectory not found.\nPlease verify the correct directory name was "
                      "given."),
    QT_TRANSLATE_NOOP("QFileDialog", "%1 already exists.\nDo you want to replace it?"),
    QT_TRANSLATE_NOOP("QFileDialog",
                      "%1\nFile not found.\nPlease verify the correct file name was given."),
    // The types in the file dialog the print dialog opens, which is Qt's own.
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Folder"),
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "File"),
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Drive"),
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Shortcut"),
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Unknown"),
    QT_TRANSLATE_NOOP("QFileSystemModel", "Invalid filename"),
    QT_TRANSLATE_NOOP("QFileSystemModel",
                      "<b>The name \"%1\" can not be used.</b><p>Try using another name, with "
                      "fewer characters or no punctuations marks."),
    QT_TRANSLATE_NOOP("QPrintDialog", "Print To File ..."),
    QT_TRANSLATE_NOOP("QPrintDialog", "%1 already exists.\nDo you want to overwrite it?"),
    QT_TRANSLATE_NOOP("QPrintDialog", "%1 is a directory.\nPlease choose a different file name."),
    QT_TRANSLATE_NOOP("QPrintDialog",
                      "File %1 is not writable.\nPlease choose a different file name."),
    QT_TRANSLATE_NOOP("QPrintWidget", "Output &file:"),
    QT_TRANSLATE_NOOP("QPrintDialog",
                      "There are conflicts in duplex settings. Do you want to fix them?"),
    QT_TRANSLATE_NOOP("QPrintPropertiesWidget",
                      "There are conflicts in some options. Please fix them."),
    QT_TRANSLATE_NOOP("QPrintPropertiesDialog",
                      "There are conflicts in some advanced options. Do you want to fix them?"),
    QT_TRANSLATE_NOOP("QPrintPropertiesDialog",
                      "There are conflicts in page setup options. Do you want to fix them?"),
    // The page range, its tooltip and its refusal.
    QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Pages"),
    QT_TRANSLATE_NOOP("QPrintSettingsOutput",
                      "Specify pages or ranges separated by commas. Ranges are specified by two "
                      "numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9."),
    QT_TRANSLATE_NOOP("QPrintDialog", "Invalid Pages Definition"),
    QT_TRANSLATE_NOOP("QPrintDialog",
                      "%1 does not follow the correct syntax. Please use ',' to separate ranges "
                      "and pages, '-' to define ranges and make sure ranges do not intersect with "
                      "each other."),
    QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Page Set:"),
    QT_TRANSLATE_NOOP("QPrintDialog", "Options 'Pages Per Sheet' and 'Page Set' cannot be used "
                                      "together.\nPlease turn one of those options off."),
    // Double-sided printing, which Qt's Spanish knows under the texts of an older Qt only.
    QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Double Sided Printing"),
    QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Off"),
    QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Long side binding"),
    QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Short side binding"),
    QT_TRANSLATE_NOOP("QPrintDialog", "Duplex Settings Conflicts"),
    QT_TRANSLATE_NOOP("QPrintPropertiesDialog", "Advanced Option Conflicts"),
    QT_TRANSLATE_NOOP("QPrintPropertiesDialog", "Page Setup Conflicts"),
    QT_TRANSLATE_NOOP("QPrintPropertiesWidget", "Advanced"),
    // A printer that asks who prints.
    QT_TRANSLATE_NOOP("QCupsPrinterSupport", "Authentication Needed"),
    QT_TRANSLATE_NOOP("QCupsPrinterSupport", "Authentication needed to use %1."),
    QT_TRANSLATE_NOOP("QCupsPrinterSupport", "Authentication needed to use %1 on %2."),
    QT_TRANSLATE_NOOP("QCupsPrinterSupport", "Username:"),
    QT_TRANSLATE_NOOP("QCupsPrinterSupport", "Password:"),
    // Qt's reasons for a file that could not be written, in the words of qeva::SystemError.
    QT_TRANSLATE_NOOP("QIODevice", "No such file or directory"),
    QT_TRANSLATE_NOOP("QIODevice", "Permission denied"),
    QT_TRANSLATE_NOOP("QIODevice", "No space left on device"),
    QT_TRANSLATE_NOOP("QIODevice", "Too many open files"),
    QT_TRANSLATE_NOOP("QSaveFile", "Filename refers to a directory"),
};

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

// The program's language is its locale too: Qt names it to a screen reader (the application's
// locale on the accessibility bus) and writes dates and numbers of its dialogs in it. The
// desktop's own locale stays where it speaks that language, for its country's ways.
void useLocaleOf(const QString& language) {
    const QLocale::Language wanted =
        language.isEmpty() ? QLocale::English : QLocale(language).language();
    const QLocale desktop = QLocale::system();
    QLocale::setDefault(desktop.language() == wanted ? desktop : QLocale(wanted));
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
    useLocaleOf({});
    if (language.isEmpty())
        return true;
    auto own = std::make_unique<QTranslator>();
    if (!translatedLanguages().contains(language) || !own->load(ownFile(language)))
        return false;
    useLocaleOf(language);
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
        // The last installed is asked first: the program's own again, for the texts above.
        QCoreApplication::removeTranslator(now.own.get());
        QCoreApplication::installTranslator(now.own.get());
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
