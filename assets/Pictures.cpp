#include "Pictures.h"

namespace qeva {

QPixmap picture(const QString& fileName) { return QPixmap(QStringLiteral(":/qeva/") + fileName); }

QIcon appIcon() { return QIcon(QStringLiteral(":/qeva/icon.ico")); }

} // namespace qeva
