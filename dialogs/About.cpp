/*
 * Builds a fixed set of controls, a picture, a wrapped paragraph and an OK button, whose click
 * ends the dialog through accept.
 */
#include "dialogs/About.h"

#include "assets/Pictures.h"
#include "ui/kit/CommandButton.h"
#include "ui/kit/Placement.h"
#include "ui/kit/WindowStyle.h"
#include "ui/language/ProgramTexts.h"

namespace qeva {

using style::twips;

About::About(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("About"));
    setWindowTitle(tr("About QEVA"));
    setWindowIcon(appIcon());
    // The label ends at 1680 + 3255 = 4935 across and 120 + 1935 = 2055 down, so 5055 by 2175
    // leaves a margin of 120.
    style::setupWindow(this, 5055, 2175, 1260, 2520);

    Placement place(this);
    auto* cmdOK = place.button("cmdOK", twips(480, 1680, 975, 375), tr("OK"));
    place.picture("imgQEVALogo", twips(120, 120, 1395, 1395), QStringLiteral("portrait.bmp"),
                  tr("Portrait of the author"));
    place.label("lblAboutInfo", twips(1680, 120, 3255, 1935),
                texts::translated(texts::AboutParagraph),
                {std::nullopt, Qt::black, Qt::AlignLeft | Qt::AlignTop, true});
    // A CommandButton is never the default button, so Enter presses OK only while it has the
    // focus.
    cmdOK->setFocus();

    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace qeva
