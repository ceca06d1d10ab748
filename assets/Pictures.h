#pragma once

#include <QIcon>
#include <QPixmap>

// The program's pictures, compiled in as resources under ":/qeva/".
namespace qeva {

// A picture by its file name ("logo.bmp", "start.ico", ...), at its natural size.
QPixmap picture(const QString& fileName);
inline QPixmap picture(const char* fileName) {
    return picture(QString::fromLatin1(fileName));
}

// The program's icon, shared by the program file and most of its windows.
QIcon appIcon();

} // namespace qeva
