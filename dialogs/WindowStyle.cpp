/*
 * Gives windows a look of their own: fonts by family name with substitutes, a palette with fixed
 * colours, and a fixed size and position. Measures given in twips are converted once, in the first
 * setupWindow, which hands over to the pixel version. That one applies the palette, fixes the size
 * and then moves the window so that it lies within the primary screen's free area.
 */
#include "WindowStyle.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

namespace qeva::style {

// Qt turns to a substitute only when the named family isn't installed, and tries the list in
// order. The table belongs to the whole application, and the names must match those the font
// functions below ask for.
void installFontSubstitutions() {
    // Metric-compatible faces first, so that texts fit the controls they were laid out for.
    QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "DejaVu Sans"});
    QFont::insertSubstitutions("Arial", {"Liberation Sans", "DejaVu Sans"});
    QFont::insertSubstitutions("Times New Roman", {"Liberation Serif", "DejaVu Serif"});
}

static QFont makeFont(const char* family, qreal points, bool bold, bool italic) {
    QFont f(QString::fromLatin1(family));
    // Takes a fraction, as the disclaimer title's 15.75 points needs.
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

QFont msSansSerif(qreal points, bool bold) {
    return makeFont("MS Sans Serif", points, bold, false);
}
QFont arial(qreal points, bool bold, bool italic) {
    return makeFont("Arial", points, bold, italic);
}
QFont timesNewRoman(qreal points, bool bold, bool italic) {
    return makeFont("Times New Roman", points, bold, italic);
}

QPalette fixedPalette(const QColor& background) {
    const QColor button(240, 240, 240);
    // This constructor works out the remaining roles, such as the bevel shades, from the two
    // colours; the loop then sets the roles that must not depend on them.
    QPalette p(button, background);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // Only the disabled group differs, with grey text.
        const QColor text = group == QPalette::Disabled ? QColor(120, 120, 120) : Qt::black;
        p.setColor(group, QPalette::WindowText, text);
        p.setColor(group, QPalette::Text, text);
        p.setColor(group, QPalette::ButtonText, text);
        p.setColor(group, QPalette::Base, Qt::white);
        p.setColor(group, QPalette::AlternateBase, QColor(245, 245, 245));
        p.setColor(group, QPalette::Highlight, QColor(0, 0, 128));
        p.setColor(group, QPalette::HighlightedText, Qt::white);
        p.setColor(group, QPalette::ToolTipBase, QColor(255, 255, 225));
        p.setColor(group, QPalette::ToolTipText, Qt::black);
        p.setColor(group, QPalette::PlaceholderText, QColor(120, 120, 120));
        p.setColor(group, QPalette::BrightText, Qt::white);
        p.setColor(group, QPalette::Link, QColor(0, 0, 238));
    }
    return p;
}

void applyFixedPalette(QWidget* widget, const QColor& background) {
    widget->setPalette(fixedPalette(background));
    // A top-level widget doesn't take its parent's font and palette unless this is set; roles set
    // explicitly on the widget still win.
    widget->setAttribute(Qt::WA_WindowPropagation);
}

// Moves the rectangle without resizing it. Left and top are checked last, so a window too large
// for the area keeps its top-left corner in view: 2000 wide on 0..1919, it is first moved to left
// -80 and then back to 0.
QRect onScreen(const QRect& wanted, const QRect& available) {
    QRect r = wanted;
    if (r.right() > available.right())
        r.moveRight(available.right());
    if (r.bottom() > available.bottom())
        r.moveBottom(available.bottom());
    if (r.left() < available.left())
        r.moveLeft(available.left());
    if (r.top() < available.top())
        r.moveTop(available.top());
    return r;
}

void setupWindow(QWidget* window, int clientWidthTwips, int clientHeightTwips, int leftTwips,
                 int topTwips, const QColor& background) {
    setupWindow(window, QSize(px(clientWidthTwips), px(clientHeightTwips)),
                QPoint(px(leftTwips), px(topTwips)), background);
}

void setupWindow(QWidget* window, QSize size, QPoint position, const QColor& background) {
    applyFixedPalette(window, background);
    window->setFixedSize(size);
    QRect wanted(position, size);
    // Without a primary screen the wanted position is used as it is.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        wanted = onScreen(wanted, screen->availableGeometry());
    // A top-level widget's geometry is its client area, so this places the client area itself.
    window->setGeometry(wanted);
}

} // namespace qeva::style
