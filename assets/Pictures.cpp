#include "assets/Pictures.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <cstdint>

namespace qeva {

namespace {

#include "OrvoPixels.inc"

// Read by the format its name gives, never by guessing: a guess asks every image plug-in
// installed, and loading them all costs more at start-up than decoding the picture.
QPixmap readPicture(const QString& path) {
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

} // namespace

QPixmap picture(const QString& fileName, qreal ratio) {
    // On a high-density screen the larger rendition keeps the picture sharp at its size.
    if (ratio > 1.0) {
        const QString sharp = QStringLiteral(":/qeva/hidpi/") +
                              QFileInfo(fileName).completeBaseName() + QLatin1String("@2x.png");
        if (QFile::exists(sharp)) {
            QPixmap pixmap = readPicture(sharp);
            pixmap.setDevicePixelRatio(2.0);
            return pixmap;
        }
    }
    if (fileName == QLatin1String("orvo.bmp")) {
        // The pixels in the program file, shared, not copied: the same picture as the
        // bitmap's, with nothing to decode before the disclaimer's first paint.
        return QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(orvoPixels), orvoWidth,
                                         orvoHeight, orvoWidth * 4, QImage::Format_RGB32));
    }
    return readPicture(QStringLiteral(":/qeva/") + fileName);
}

QIcon appIcon() {
    // Loaded once for all the windows, from PNGs, which need no plug-in. The 256-pixel
    // rendition is left to the desktop entry's installed icon: handing it to every window as
    // its X11 icon costs start-up time and memory.
    static const QIcon icon = [] {
        QIcon i;
        i.addPixmap(readPicture(QStringLiteral(":/qeva/icon.png")));
        i.addPixmap(readPicture(QStringLiteral(":/qeva/hidpi/icon@2x.png")));
        return i;
    }();
    return icon;
}

} // namespace qeva
