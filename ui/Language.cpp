#include "ui/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace qeva {

namespace {

std::unique_ptr<QTranslator> g_own;
std::unique_ptr<QTranslator> g_qt;
QString g_language;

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
    for (auto* translator : {&g_own, &g_qt}) {
        if (*translator) {
            QCoreApplication::removeTranslator(translator->get());
            translator->reset();
        }
    }
    g_language.clear();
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
    // Qt's list is LANGUAGE's, or the messages locale when LANGUAGE is empty.
    QStringList preferred = QLocale::system().uiLanguages();
    preferred << messages;
    return chooseLanguage(messages, preferred);
}

bool useLanguage(const QString& language) {
    removeTranslators();
    if (language.isEmpty())
        return true;
    auto own = std::make_unique<QTranslator>();
    if (!translatedLanguages().contains(language) || !own->load(ownFile(language)))
        return false;
    QCoreApplication::installTranslator(own.get());
    g_own = std::move(own);
    // Qt's own texts: the file dialogs, the standard buttons, the parser's errors. Without
    // Debian's qt6-translations-l10n they stay English.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        g_qt = std::move(qt);
    }
    g_language = language;
    return true;
}

QString languageInUse() {
    return g_language;
}

std::string itemInLanguage(const char* english, const char* key) {
    return QCoreApplication::translate("Items", english, key).toStdString();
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
