#include "ui/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace qeva {

namespace {

// The translators installed now, the program's own and Qt's, and their language.
struct Installed {
    std::unique_ptr<QTranslator> own;
    std::unique_ptr<QTranslator> qt;
    QString language;
};

Installed& installed() {
    static Installed now;
    return now;
}

// "de_AT.UTF-8@euro", "de-AT" and "DE" all name German.
QString languageOf(const QString& locale) {
    QString name = locale.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    name = name.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0);
    return name.toLower();
}

QString ownFile(const QString& language) {
    return QStringLiteral(":/i18n/qeva_") + language + QStringLiteral(".qm");
}

void removeTranslators() {
    Installed& now = installed();
    for (auto* translator : {&now.own, &now.qt}) {
        if (*translator) {
            QCoreApplication::removeTranslator(translator->get());
            translator->reset();
        }
    }
    now.language.clear();
}

} // namespace

QStringList translatedLanguages() {
    return {QStringLiteral("de"), QStringLiteral("es")};
}

QString chooseLanguage(const QString& messagesLocale, const QStringList& preferred) {
    const QString messages = languageOf(messagesLocale);
    if (messages.isEmpty() || messages == QLatin1String("c") || messages == QLatin1String("posix"))
        return {};
    for (const QString& entry : preferred) {
        const QString language = languageOf(entry);
        if (language == QLatin1String("en"))
            return {};
        if (translatedLanguages().contains(language))
            return language;
    }
    return {};
}

QString desktopLanguage() {
    QString messages;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = qEnvironmentVariable(name);
        if (!messages.isEmpty())
            break;
    }
    // Qt's list is LANGUAGE's, or the messages locale when LANGUAGE is empty; as with gettext,
    // a LANGUAGE list of languages QEVA does not speak means English, not the locale's.
    return chooseLanguage(messages, QLocale::system().uiLanguages());
}

bool useLanguageLeavingQtForLater(const QString& language) {
    removeTranslators();
    if (language.isEmpty())
        return true;
    auto own = std::make_unique<QTranslator>();
    if (!translatedLanguages().contains(language) || !own->load(ownFile(language)))
        return false;
    QCoreApplication::installTranslator(own.get());
    installed().own = std::move(own);
    installed().language = language;
    return true;
}

void installQtTranslation() {
    Installed& now = installed();
    if (now.language.isEmpty() || now.qt)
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
    // Straight from the program's own translation, which holds every item: the 210 texts are
    // looked up before the first window shows, and in English nothing needs looking up.
    if (const QTranslator* own = installed().own.get()) {
        const QString text = own->translate("Items", english, key);
        if (!text.isEmpty())
            return text.toStdString();
    }
    return english;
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
