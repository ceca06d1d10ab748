/*
 * Makes a window's controls as children of m_window, then names, positions and stacks them. Most
 * go through place(), whose lower() puts the new control behind its siblings, so the order of the
 * calls is the stacking order. A label's caption is measured and condensed once its look is set,
 * while a picture is filled by followScreen(), at once and again when the screen's density
 * changes.
 */
#include "ui/kit/Placement.h"

#include "ui/desktop/Decoration.h"
#include "ui/kit/CommandButton.h"
#include "ui/kit/ConnectorLine.h"
#include "ui/kit/ScreenPicture.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>

namespace qeva {

namespace {

// The faces installed in place of the classic ones run a little wider than those the windows
// were laid out with. A label with room for only one line is condensed just enough to show
// its caption whole, rather than having the caption's end cut off or wrapped out of sight.
void condenseToFit(QLabel* label) {
    QFont font = label->font();
    // With a line spacing of 16, a label 32 pixels high or more keeps its font as it is.
    if (label->height() >= 2 * QFontMetrics(font).lineSpacing())
        return;
    const int room = label->contentsRect().width();
    if (QFontMetrics(font).horizontalAdvance(label->text()) <= room)
        return;
    // The stretch is a percentage of the normal width, so a caption of 200 pixels in a room of 190
    // settles at about 95. The search ends at 85: a caption still too wide then keeps that
    // stretch.
    for (int stretch = 99; stretch >= 85; --stretch) {
        font.setStretch(stretch);
        if (QFontMetrics(font).horizontalAdvance(label->text()) <= room)
            break;
    }
    label->setFont(font);
}

} // namespace

void Placement::place(QWidget* control, const char* name, QRect rect) {
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(rect);
    control->lower();
}

CommandButton* Placement::button(const char* name, QRect rect, const QString& caption) {
    auto* button = new CommandButton(caption, m_window);
    place(button, name, rect);
    button->setAccessibleName(caption);
    return button;
}

QLabel* Placement::label(const char* name, QRect rect, const QString& text, const LabelLook& look) {
    auto* label = new QLabel(m_window);
    place(label, name, rect);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    if (look.font)
        label->setFont(*look.font);
    label->setAlignment(look.alignment);
    label->setWordWrap(look.wordWrap);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, look.colour);
    label->setPalette(palette);
    // Comes after the geometry, the text and the font, because it measures all three.
    condenseToFit(label);
    return label;
}

QLabel* Placement::picture(const char* name, QRect rect, const QString& fileName,
                           const QString& spoken) {
    auto* picture = new QLabel(m_window);
    place(picture, name, rect);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setScaledContents(false);
    // The follower is a child of the picture and goes with it, so the captured pointer stays valid
    // for as long as it can be called.
    followScreen(picture, fileName,
                 [picture](const QPixmap& pixmap) { picture->setPixmap(pixmap); });
    picture->setAccessibleName(spoken);
    return picture;
}

QWidget* Placement::box(const char* name, QRect rect, const QColor& colour) {
    auto* box = new QWidget(m_window);
    place(box, name, rect);
    // A plain child widget does not fill its background unless told to; the fill takes the Window
    // colour set below.
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, colour);
    box->setPalette(palette);
    setDecorative(box);
    return box;
}

ConnectorLine* Placement::line(const char* name, QPoint from, QPoint to, const QColor& colour) {
    // The constructor works out the geometry from the two points, so place(), which needs a
    // rectangle, is not used.
    auto* line = new ConnectorLine(from, to, colour, m_window);
    line->setObjectName(QString::fromLatin1(name));
    line->lower();
    return line;
}

} // namespace qeva
