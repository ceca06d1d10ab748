/*
 * Copies a caption in one pass and drops the marks, so "&Save && exit" comes out as "Save & exit".
 */
#include "ui/kit/AccessKeys.h"

namespace qeva {

QString withoutAccessKeys(const QString& caption) {
    QString spoken;
    spoken.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&')) {
            spoken += caption.at(i);
        } else if (i + 1 < caption.size() && caption.at(i + 1) == QLatin1Char('&')) {
            spoken += QLatin1Char('&');
            // Skips the second "&", which would otherwise be read as a mark itself.
            ++i;
        }
    }
    return spoken;
}

} // namespace qeva
