#pragma once

#include <QString>
#include <QStringList>

#include <string>

namespace qeva {

// The languages QEVA speaks besides English, by their ISO 639-1 names.
QStringList translatedLanguages();

// The language a person reads, chosen as gettext programs choose it. `messagesLocale` is the
// first of LC_ALL, LC_MESSAGES and LANG that is set: when it is empty, C or POSIX, the answer
// is English whatever else is asked for. Otherwise the first of `preferred` (LANGUAGE's list, or
// the messages locale: "de_AT.UTF-8", "es-MX", "fr") that is English or one of the translated
// languages decides. The answer is the language's name, empty for English.
QString chooseLanguage(const QString& messagesLocale, const QStringList& preferred);

// chooseLanguage() for this process's environment and QLocale::system().uiLanguages().
QString desktopLanguage();

// From now on every tr() answers in `language` ("de", "es"; empty for English): the program's
// own translation and Qt's, so that its dialogs and standard buttons speak the same language.
// Replaces the language set before. Needs the application object; returns false, and leaves
// English, for a language without a translation.
bool useLanguage(const QString& language);

// As useLanguage(), but Qt's own translation waits for installQtTranslation(): the first window
// of the program shows none of Qt's texts, and reading Qt's file would delay it.
bool useLanguageLeavingQtForLater(const QString& language);
// Qt's own translation for the language in use, if it is not installed yet.
void installQtTranslation();

// The language set by useLanguage(), empty for English.
QString languageInUse();

// For LoadQuestions: an item text in the language in use.
std::string itemInLanguage(const char* english, const char* key);

// A text of the program in the desktop's language, for the few that are written before the
// application object stands (or when it never does).
QString translateEarly(const char* context, const char* english);

} // namespace qeva
