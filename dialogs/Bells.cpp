#include "dialogs/Bells.h"

#include <QLabel>

#include "assets/Pictures.h"
#include "ui/kit/CommandButton.h"
#include "ui/kit/Placement.h"
#include "ui/kit/WindowStyle.h"

namespace qeva {

using style::twips;

Bells::Bells(QWidget* parent)
    // A tool window: title bar only, no window menu or close button, and no task-bar entry.
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("Bells"));
    setWindowTitle(tr("Bells"));
    setWindowIcon(appIcon());
    style::setupWindow(this, 1740, 2145, 3750, 1785);

    Placement place(this);
    QLabel* image =
        place.picture("Image1", twips(120, 120, 1500, 1410), QStringLiteral("bells.bmp"),
                      tr("Two bells tied together with a ribbon"));
    auto* cmdYeah = place.button("cmdYeah", twips(120, 1680, 1500, 375), tr("Yeah, Yeah..."));
    cmdYeah->setFocus();
    // What a screen reader reads of the picture when the window opens.
    setAccessibleDescription(image->accessibleName());

    connect(cmdYeah, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace qeva
