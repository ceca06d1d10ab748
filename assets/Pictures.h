#pragma once

#include <QIcon>
#include <QPixmap>

// The program's pictures, compiled in as resources under ":/qeva/".
namespace qeva {

// A picture by its file name ("logo.bmp", "start.ico", ...), at its natural size, for a
// screen of `ratio` device pixels to the pixel: above 1, the larger rendition where there is
// one. A window's pictures follow its own screen (ui/kit/ScreenPicture.h).
QPixmap picture(const QString& fileName, qreal ratio = 1.0);
inline QPixmap picture(const char* fileName, qreal ratio = 1.0) {
    return picture(QString::fromLatin1(fileName), ratio);
}

// The program's icon, shared by the program file and most of its windows.
QIcon appIcon();

} // namespace qeva
