#include "dialogs/Instructions.h"

#include <QLabel>

#include "assets/Pictures.h"
#include "ui/accessibility/WindowAccessible.h"
#include "ui/kit/CommandButton.h"
#include "ui/kit/ConnectorLine.h"
#include "ui/kit/Placement.h"
#include "ui/kit/WindowStyle.h"
#include "ui/language/Language.h"
#include "ui/language/ProgramTexts.h"

namespace qeva {

using style::bgr;
using style::px;
using style::twips;

namespace {

struct Callout {
    const char* name;
    const char* text;
    int left, top, width, height; // twips
    int tabIndex;                 // the order the keyboard visits them in, after OK
    bool wraps;
};

// Front to back.
constexpr Callout Callouts[] = {
    {"Label2", QT_TRANSLATE_NOOP("qeva::Instructions", "Menus"), 720, 3480, 855, 255, 1, false},
    {"Label8", QT_TRANSLATE_NOOP("qeva::Instructions", "Tabulate"), 2760, 2760, 855, 255, 7, false},
    {"Label7", QT_TRANSLATE_NOOP("qeva::Instructions", "Jump to #1"), 3720, 3000, 855, 255, 6,
     false},
    {"Label3", QT_TRANSLATE_NOOP("qeva::Instructions", "Current Question"), 4800, 2640, 1215, 255,
     2, false},
    {"Label4", QT_TRANSLATE_NOOP("qeva::Instructions", "Jump to #70"), 6960, 2760, 1095, 255, 3,
     false},
    {"Label6", QT_TRANSLATE_NOOP("qeva::Instructions", "Back One"), 3720, 3840, 855, 255, 5, false},
    {"Label5", QT_TRANSLATE_NOOP("qeva::Instructions", "Forward One"), 6600, 3840, 1455, 255, 4,
     false},
    {"Label1", QT_TRANSLATE_NOOP("qeva::Instructions", "Choice Buttons"), 5640, 4200, 1095, 255, 0,
     true},
};

struct Connector {
    const char* name;
    int x1, y1, x2, y2; // twips, in the window
};

constexpr Connector Connectors[] = {
    {"Line1", 5160, 4080, 5400, 4080},  {"Line2", 5400, 4560, 5400, 4080},
    {"Line3", 5160, 4560, 5400, 4560},  {"Line4", 5400, 4320, 5520, 4320},
    {"Line5", 2280, 3120, 2280, 3240},  {"Line6", 240, 3240, 2280, 3240},
    {"Line7", 240, 3120, 240, 3240},    {"Line8", 960, 3480, 960, 3240},
    {"Line9", 4080, 3240, 4080, 3480},  {"Line10", 5400, 3120, 5400, 2880},
    {"Line11", 6720, 3480, 7320, 3000}, {"Line12", 6000, 3840, 6000, 3960},
    {"Line13", 6480, 3960, 6000, 3960}, {"Line14", 4920, 3840, 4920, 3960},
    {"Line15", 4560, 3960, 4920, 3960}, {"Line16", 4200, 3480, 4080, 3480},
    {"Line17", 3000, 3240, 3000, 3000},
};

} // namespace

Instructions::Instructions(QWidget* parent)
    // At start-up it is the program's one window, so it has its own task-bar entry; opened
    // from the questionnaire it belongs to that window.
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    // No close button; a close from the keyboard or the window manager closes it like OK.
    setObjectName(QStringLiteral("Instructions"));
    setWindowTitle(tr("QEVA: Instructions"));
    setWindowIcon(appIcon());
    style::setupWindow(this, 8430, 4950, 570, 1440);
    const QColor red = bgr(0x000000FF);
    Placement place(this);
    auto* cmdOK = place.button("cmdOK", twips(7080, 4440, 1215, 375), tr("OK"));
    QWidget* previous = cmdOK;
    QLabel* callouts[std::size(Callouts)] = {};
    for (const Callout& c : Callouts) {
        callouts[c.tabIndex] =
            place.label(c.name, twips(c.left, c.top, c.width, c.height), tr(c.text),
                        {std::nullopt, red, Qt::AlignLeft | Qt::AlignTop, c.wraps});
    }
    for (const Connector& l : Connectors)
        place.line(l.name, QPoint(px(l.x1), px(l.y1)), QPoint(px(l.x2), px(l.y2)), red);
    // The picture of the questionnaire window shows it in the language of the callouts.
    const QString language = languageInUse();
    QLabel* image =
        place.picture("Image1", twips(120, 2520, 6780, 2325),
                      language.isEmpty() ? QStringLiteral("instructions.bmp")
                                         : QStringLiteral("instructions_%1.bmp").arg(language),
                      tr("Picture of the questionnaire window with its parts named"));
    QLabel* paragraph =
        place.label("lblInstructions", twips(120, 840, 8175, 1575),
                    texts::translated(texts::InstructionsParagraph),
                    {std::nullopt, bgr(0x00008000), Qt::AlignLeft | Qt::AlignTop, true});
    place.label(
        "lblTitle", twips(120, 0, 8175, 735), tr("INSTRUCTIONS"),
        {style::arial(36, true, true), bgr(0x00C00000), Qt::AlignHCenter | Qt::AlignTop, false});

    QStringList named;
    for (QLabel* label : callouts) {
        setTabOrder(previous, label);
        previous = label;
        named << label->text();
    }
    // A screen reader passes over words as short as the callouts when it reads the window
    // (Orca 43 and 48; not found reported; goes when Orca reads them: docs/workarounds.md).
    setSpokenCaption(image,
                     tr("%1: %2.").arg(image->accessibleName(), named.join(QStringLiteral(", "))));
    // The paragraph and the callouts point at the questionnaire's parts; a screen reader's
    // user needs its keys, read after the paragraph.
    setSpokenCaption(
        paragraph,
        tr("The keys of the questionnaire: Space answers with the choice that has the keyboard "
           "and goes on to the next question; the arrow keys move between the two choices. "
           "Ctrl+F goes forward one question, Ctrl+B back one, Ctrl+J jumps to a question by "
           "its number. Tab reaches TABULATE RESULTS once all 70 questions are answered. "
           "Ctrl+S saves the answers, Ctrl+O opens them again, Ctrl+X exits, Ctrl+I shows "
           "these instructions again; F10 opens the menus."));
    cmdOK->setFocus();

    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace qeva
