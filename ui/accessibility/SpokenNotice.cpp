#include "ui/accessibility/SpokenNotice.h"

#include <QApplication>

#include "ui/desktop/Decoration.h"

namespace qeva {

SpokenNotice::SpokenNotice(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("spokenNotice"));
    setFocusPolicy(Qt::NoFocus);
    // It paints nothing, and takes no click from what it stands on.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 1, 1);
    setDecorative(this); // not one of the window's parts
    hide();
}

void SpokenNotice::say(const QString& notice) {
    hide();
    setAccessibleName(notice);
    show();
}

SpokenNoticeAccessible::SpokenNoticeAccessible(SpokenNotice* notice)
    : QAccessibleWidget(notice, QAccessible::Notification) {}

QAccessibleInterface* SpokenNoticeAccessible::parent() const {
    return QAccessible::queryAccessibleInterface(qApp);
}

} // namespace qeva
