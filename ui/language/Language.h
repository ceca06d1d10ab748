#pragma once

#include <QString>
#include <QStringList>

#include <string>

namespace qeva {

// core/LanguageChoice.h's choice, as text.
QStringList translatedLanguages();
QString chooseLanguage(const QString& messagesLocale, const QStringList& preferred);
QString desktopLanguage();

// From now on every tr() answers in `language` ("de", "es"; empty for English): the program's
// own translation and Qt's, so that its dialogs and standard buttons speak the same language.
// Replaces the language set before. Returns false, and leaves English, for a language without a
// translation. Without the application object, the program's own translation serves
// programText() alone, and Qt's is not read.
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

// A text of the program in the language in use, as tr() in `context` gives it where the
// application object stands, and from the program's own translation where it does not.
QString programText(const char* context, const char* english);

// A text of the program in the desktop's language, for the few that are written before the
// application object stands (or when it never does).
QString translateEarly(const char* context, const char* english);

} // namespace qeva
