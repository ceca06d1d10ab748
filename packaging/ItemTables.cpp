// Writes the 70 items in one language, as the program's translation gives them, as a C++
// table beside their English. The program fills its item bank from the table at start-up,
// which is far cheaper than 210 lookups in the translation before the first window shows.
#include <QString>
#include <QTranslator>

#include <cstdio>
#include <string>

#include "core/ItemText.h"
#include "packaging/GeneratedFile.h"

namespace {

using qeva::ItemText;
using qeva::MarkedText;

#undef QT_TRANSLATE_NOOP3 // Qt's own, which gives the English alone
#define QT_TRANSLATE_NOOP3(context, english, key)                                                  \
    { english, key }

constexpr ItemText Items[] = {
#include "core/ItemBankData.inc"
};

#undef QT_TRANSLATE_NOOP3

// A C string literal of the text's UTF-8; every byte outside printable ASCII as an octal
// escape, which, unlike a hex one, never runs on into the next character.
std::string literal(const QByteArray& utf8) {
    std::string out = "\"";
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && c != '"' && c != '\\') {
            out += c;
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\%03o", byte);
            out += escaped;
        }
    }
    return out + "\"";
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s TRANSLATION.qm OUT.inc NAME\n", argv[0]);
        return 2;
    }
    QTranslator translator;
    if (!translator.load(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "%s: cannot read the translation %s\n", argv[0], argv[1]);
        return 1;
    }
    std::FILE* out = openGeneratedFile(argv[0], argv[2], argv[1]);
    if (!out)
        return 1;
    std::fprintf(out, "constexpr TranslatedItemText %s[] = {\n", argv[3]);
    for (const ItemText& item : Items) {
        for (const MarkedText& text : {item.stem, item.choiceA, item.choiceB}) {
            // An untranslated text stays English, as it does with the translation itself.
            QString translated = translator.translate("Items", text.english, text.key);
            if (translated.isEmpty())
                translated = QString::fromUtf8(text.english);
            std::fprintf(out, "    {%s,\n     %s},\n", literal(text.english).c_str(),
                         literal(translated.toUtf8()).c_str());
        }
    }
    std::fprintf(out, "};\n");
    return std::fclose(out) == 0 ? 0 : 1;
}
