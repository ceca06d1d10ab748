#pragma once

#include <QString>

#include <string>

namespace qeva {

// Names (of files, and arguments) as text without losing a byte: each byte that is not part of
// valid UTF-8 becomes the lone surrogate U+DC80 + byte, which no valid text holds. So two
// different names never read as the same text, and textAsBytes() gives back exactly the bytes.
// A name in valid UTF-8 reads as QFile::decodeName() reads it.
QString bytesAsText(const char* bytes);
std::string textAsBytes(const QString& text);

// Whether `text` holds no such byte, so that Qt's own file functions can name it.
bool isPlainText(const QString& text);

} // namespace qeva
