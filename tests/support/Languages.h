#pragma once

#include <QString>
#include <QStringList>

namespace qeva::test {

// English (empty) and every language the program is translated into.
QStringList everyLanguage();
// "en" for English, else the language's own name: a data row's name.
QString rowName(const QString& language);

// The program's texts and Qt's in `language` while it lives; English again afterwards.
class InLanguage {
public:
    explicit InLanguage(const QString& language);
    ~InLanguage();
    InLanguage(const InLanguage&) = delete;
    InLanguage& operator=(const InLanguage&) = delete;
};

} // namespace qeva::test
