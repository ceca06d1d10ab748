#include "dialogs/Whistles.h"

#include <QIcon>
#include <QLabel>

#include "assets/Pictures.h"
#include "ui/kit/CommandButton.h"
#include "ui/kit/Placement.h"
#include "ui/kit/WindowStyle.h"

namespace qeva {

using style::twips;

Whistles::Whistles(QWidget* parent)
    // A plain top-level window rather than a dialog of the questionnaire, so that it gets a
    // task-bar entry of its own; title bar only, no window menu or close button.
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("Whistles"));
    setWindowTitle(tr("Whistles"));
    setWindowIcon(QIcon()); // an icon of its own, an empty one, so the program's isn't taken
    style::setupWindow(this, 1800, 2520, 2730, 2670);

    Placement place(this);
    QLabel* image = place.picture("imgWhistles", twips(120, 120, 1500, 1485),
                                  QStringLiteral("whistles.bmp"), tr("A duck in flight"));
    QLabel* words = place.label("Label1", twips(0, 1680, 1695, 255), tr("(don't ask)"),
                                {std::nullopt, Qt::black, Qt::AlignHCenter | Qt::AlignTop, false});
    auto* cmdWhatever = place.button("cmdWhatever", twips(120, 2040, 1575, 375), tr("Whatever"));
    cmdWhatever->setFocus();
    // What a screen reader reads when the window opens: it passes over words as few as these
    // (Orca 43 and 48; not found reported; goes when Orca reads them: docs/workarounds.md).
    setAccessibleDescription(tr("%1. %2").arg(image->accessibleName(), words->text()));

    connect(cmdWhatever, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace qeva
