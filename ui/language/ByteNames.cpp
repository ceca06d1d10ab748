#include "ui/language/ByteNames.h"

#include <cstring>

namespace qeva {

namespace {

// The length of the valid UTF-8 sequence at `s`, or 0 when it is none (a stray byte, an
// overlong form, a surrogate, beyond U+10FFFF).
int utf8Length(const unsigned char* s, const unsigned char* end) {
    const unsigned char lead = *s;
    if (lead < 0x80)
        return 1;
    int length = 0;
    unsigned char low = 0x80, high = 0xBF; // the second byte's allowed range
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // E0 80 would begin an overlong form, and ED A0 a surrogate (ED A0 80 is U+D800), so these
        // two leads narrow the second byte's range.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        // F4 90 would begin at U+110000, just past the last code point.
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The length is tested first, so that a sequence cut short is not read past the end.
    if (end - s < length || s[1] < low || s[1] > high)
        return 0;
    for (int i = 2; i < length; ++i)
        if (s[i] < 0x80 || s[i] > 0xBF)
            return 0;
    return length;
}

} // namespace

QString bytesAsText(const char* bytes) {
    const auto* s = reinterpret_cast<const unsigned char*>(bytes);
    const unsigned char* end = s + std::strlen(bytes);
    QString text;
    while (s < end) {
        const int length = utf8Length(s, end);
        if (length == 0) {
            // A stray E9 becomes U+DCE9. ASCII bytes never come here, so the result is at least
            // U+DC80; only one byte is consumed, and the next may start a valid sequence.
            text += QChar(char16_t(0xDC00 + *s));
            ++s;
        } else {
            text += QString::fromUtf8(reinterpret_cast<const char*>(s), length);
            s += length;
        }
    }
    return text;
}

std::string textAsBytes(const QString& text) {
    std::string bytes;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Pairs are tested first, since the low half of a real character can lie in the same
        // range: U+1F480 is D83D DC80, and its second half is no stray byte.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            bytes += text.mid(i, 2).toUtf8().toStdString();
            ++i;
        } else if (c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF) {
            bytes += char(c.unicode() - 0xDC00);
        } else {
            bytes += QString(c).toUtf8().toStdString();
        }
    }
    return bytes;
}

bool isPlainText(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Skips a whole pair, for the same reason as in textAsBytes().
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF)
            return false;
    }
    return true;
}

} // namespace qeva
