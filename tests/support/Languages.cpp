/*
 * Lists the languages to test and switches the program between them, the empty string standing for
 * English.
 */
#include "tests/support/Languages.h"

#include <QtTest>

#include "ui/language/Language.h"

namespace qeva::test {

QStringList everyLanguage() {
    return QStringList{QString()} + translatedLanguages();
}

QString rowName(const QString& language) {
    return language.isEmpty() ? QStringLiteral("en") : language;
}

InLanguage::InLanguage(const QString& language) {
    if (!useLanguage(language))
        QTest::qFail(qPrintable("no translation for " + language), __FILE__, __LINE__);
}

// Returns to English, not to the language before, so these objects do not nest.
InLanguage::~InLanguage() {
    useLanguage({});
}

} // namespace qeva::test
