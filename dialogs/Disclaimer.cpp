#include "dialogs/Disclaimer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include "assets/Pictures.h"
#include "dialogs/About.h"
#include "ui/kit/ClosingWindow.h"
#include "ui/kit/CommandButton.h"
#include "ui/kit/Placement.h"
#include "ui/kit/WindowStyle.h"
#include "ui/language/Language.h"
#include "ui/language/ProgramTexts.h"

namespace qeva {

using style::bgr;
using style::twips;

Disclaimer::Disclaimer(SharedRecord& record, QWidget* parent)
    // A window of its own rather than a dialog of an owner: it is the one window of the program
    // while it is open, so it has its own task-bar entry.
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_record(record) {
    setObjectName(QStringLiteral("Disclaimer"));
    setWindowTitle(tr("QEVA Calculator Disclaimer"));
    style::setupWindow(this, 7095, 3735, 1530, 1515);

    const QColor grey = bgr(0x00808080);
    Placement place(this);
    auto* cmdAbout = place.button("cmdAbout", twips(4800, 3240, 855, 375), tr("About"));
    auto* cmdCancel = place.button("cmdCancel", twips(3120, 3240, 855, 375), tr("Cancel"));
    auto* cmdOK = place.button("cmdOK", twips(1440, 3240, 855, 375), tr("OK"));
    place.picture("imgOrvoLogo", twips(5040, 120, 1965, 2730), QStringLiteral("orvo.bmp"),
                  tr("Orvo, the publisher's mark"));
    place.label(
        "lblLegalese", twips(120, 840, 4815, 2055), texts::translated(texts::DisclaimerParagraph),
        {style::timesNewRoman(9, false, true), grey, Qt::AlignHCenter | Qt::AlignTop, true});
    place.label(
        "lblTitle", twips(120, 120, 4815, 735), texts::translated(texts::DisclaimerTitle),
        {style::arial(15.75, true), bgr(0x00800080), Qt::AlignHCenter | Qt::AlignTop, true});
    setButtonColour(cmdCancel, grey);
    setButtonColour(cmdAbout, grey);

    // The labels take no focus, so the chain runs OK, Cancel, About.
    setTabOrder(cmdOK, cmdCancel);
    setTabOrder(cmdCancel, cmdAbout);
    cmdOK->setFocus();

    connect(cmdOK, &QPushButton::clicked, this, &Disclaimer::acceptTerms);
    connect(cmdCancel, &QPushButton::clicked, this, &Disclaimer::refuseTerms);
    connect(cmdAbout, &QPushButton::clicked, this, &Disclaimer::showAbout);
}

bool Disclaimer::event(QEvent* event) {
    const bool handled = QDialog::event(event);
    // The program's icon and Qt's own translation come once the window has been painted: the
    // first window of the program shows a moment sooner for it. Every later window finds both.
    if (event->type() == QEvent::Paint && !m_painted) {
        m_painted = true;
        QTimer::singleShot(0, this, &Disclaimer::finishStart);
    }
    return handled;
}

void Disclaimer::finishStart() {
    QApplication::setWindowIcon(appIcon());
    setWindowIcon(appIcon());
    installQtTranslation();
}

void Disclaimer::keyPressEvent(QKeyEvent* event) {
    // There is no cancel button: Escape neither accepts nor refuses the terms.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Disclaimer::acceptTerms() {
    accept();
}

void Disclaimer::refuseTerms() {
    m_record.Cancelled = FlagTrue;
    reject();
}

void Disclaimer::showAbout() {
    openWindow<About>(this)->exec();
}

} // namespace qeva
