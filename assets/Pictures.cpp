#include "Pictures.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

namespace qeva {

QPixmap picture(const QString& fileName) {
    // On a high-density screen the larger rendition keeps the picture sharp at its size.
    if (qGuiApp && qGuiApp->devicePixelRatio() > 1.0) {
        const QString sharp =
            QStringLiteral(":/qeva/hidpi/") + QFileInfo(fileName).completeBaseName() + "@2x.png";
        if (QFile::exists(sharp)) {
            QPixmap pixmap(sharp);
            pixmap.setDevicePixelRatio(2.0);
            return pixmap;
        }
    }
    return QPixmap(QStringLiteral(":/qeva/") + fileName);
}

QIcon appIcon() {
    QIcon icon(QStringLiteral(":/qeva/icon.ico"));
    icon.addFile(QStringLiteral(":/qeva/hidpi/icon@2x.png"));
    icon.addFile(QStringLiteral(":/qeva/desktop/qeva.png"));
    return icon;
}

} // namespace qeva
