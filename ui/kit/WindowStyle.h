#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// What every window of the program shares: twips, 0x00BBGGRR colours, the classic fonts
// mapped onto installed faces, and palettes that no desktop theme can change.
namespace qeva::style {

inline constexpr int TwipsPerPixel = 15;

constexpr int px(int twips) {
    return (twips + TwipsPerPixel / 2) / TwipsPerPixel;
}
inline QRect twips(int left, int top, int width, int height) {
    return QRect(px(left), px(top), px(width), px(height));
}
inline QColor bgr(unsigned value) {
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

inline constexpr unsigned White = 0x00FFFFFF;

// The system's font configuration (its files of rules, and the lists of installed fonts) is
// read on a thread of its own from the first call on, so that the reading goes on beside the
// connection to the display; the second waits for it, before the first font is asked for, as
// long as it gets on. A reader that a busy machine starved is joined by the third, before the
// program ends: a thread still inside fontconfig then would be working on while the libraries
// are taken down.
void startReadingFontConfiguration();
void finishReadingFontConfiguration();
void endReadingFontConfiguration();

// Must run before the first window is made.
void installFontSubstitutions();

// The classic families, each as the installed face the substitutions map it to.

QFont msSansSerif(qreal points, bool bold = false);
QFont arial(qreal points, bool bold = false, bool italic = false);
QFont timesNewRoman(qreal points, bool bold = false, bool italic = false);

// Makes `font` the application's font and keeps it so: a platform theme (qt6ct's) sets the
// desktop's font once the program runs, and again whenever its settings change, which would
// set the windows' texts in a face and size they were not laid out for.
void keepApplicationFont(const QFont& font);

// A light palette on the given background, with black text, whatever the desktop's theme.
QPalette fixedPalette(const QColor& background);

// Sets the explicit palette on a widget and asks that windows it parents (menus) inherit it.
void applyFixedPalette(QWidget* widget, const QColor& background);

// Gives a top-level window its fixed client size, its palette, and places its client area at
// the design position in twips, moved onto the screen where the screen is too small for it.
void setupWindow(QWidget* window, int clientWidthTwips, int clientHeightTwips, int leftTwips,
                 int topTwips, const QColor& background = bgr(White));

// The same in pixels, for a window whose widget is larger than its stated client area (one
// with a menu bar): `position` is where the widget's top-left corner goes.
void setupWindow(QWidget* window, QSize size, QPoint position, const QColor& background);

// Where a window of the given client size goes when its design position is (x, y) in pixels.
QRect onScreen(QRect wanted, QRect available);

} // namespace qeva::style
