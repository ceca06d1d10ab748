#include "ui/kit/AccessKeys.h"

#include <QLabel>

namespace qeva {

QString withoutAccessKeys(const QString& caption) {
    QString spoken;
    spoken.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&')) {
            spoken += caption.at(i);
        } else if (i + 1 < caption.size() && caption.at(i + 1) == QLatin1Char('&')) {
            spoken += QLatin1Char('&');
            ++i;
        }
    }
    return spoken;
}

void nameFieldsByTheirLabels(QWidget* window) {
    static const QLatin1String handOverName("qevaFocusHandOver");
    const QList<QLabel*> labels = window->findChildren<QLabel*>();
    for (QLabel* label : labels) {
        QWidget* field = label->buddy();
        if (!field || field->objectName() == handOverName)
            continue;
        if (field->accessibleName().isEmpty())
            field->setAccessibleName(withoutAccessKeys(label->text()));
        auto* handOver = new QWidget(label->parentWidget());
        handOver->setObjectName(handOverName);
        handOver->hide();
        // A label passes its access key only to a buddy that takes the focus.
        handOver->setFocusPolicy(Qt::StrongFocus);
        handOver->setFocusProxy(field);
        label->setBuddy(handOver);
    }
}

} // namespace qeva
