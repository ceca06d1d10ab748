/*
 * Runs one message box and returns when it is dismissed; the deleter of ClosingWindow then hides
 * the box, and deletes it later if it has a parent.
 */
#include "ui/kit/Warning.h"

#include <QMessageBox>

#include "assets/Pictures.h"
#include "ui/kit/ClosingWindow.h"
#include "ui/kit/QuestionKeys.h"

namespace qeva {

void showWarning(QWidget* parent, const char* objectName, const QString& title,
                 const QString& text) {
    auto box = openWindow<QMessageBox>(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box->setObjectName(QString::fromLatin1(objectName));
    box->setWindowIcon(appIcon());
    // OK was added by the constructor, so its text can be replaced now.
    giveAccessKeys(*box);
    box->exec();
}

} // namespace qeva
