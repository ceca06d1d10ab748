#include "assets/Pictures.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

namespace qeva {

QPixmap picture(const QString& fileName) {
    // On a high-density screen the larger rendition keeps the picture sharp at its size.
    if (qGuiApp && qGuiApp->devicePixelRatio() > 1.0) {
        const QString sharp = QStringLiteral(":/qeva/hidpi/") +
                              QFileInfo(fileName).completeBaseName() + QLatin1String("@2x.png");
        if (QFile::exists(sharp)) {
            QPixmap pixmap(sharp);
            pixmap.setDevicePixelRatio(2.0);
            return pixmap;
        }
    }
    return QPixmap(QStringLiteral(":/qeva/") + fileName);
}

QIcon appIcon() {
    // Loaded once for all the windows. The 256-pixel rendition is left to the desktop entry's
    // installed icon: handing it to every window as its X11 icon costs start-up time and memory.
    static const QIcon icon = [] {
        QIcon i(QStringLiteral(":/qeva/icon.ico"));
        i.addFile(QStringLiteral(":/qeva/hidpi/icon@2x.png"));
        return i;
    }();
    return icon;
}

} // namespace qeva
