/*
 * Measures the texts of a window's controls in their own fonts and reports those that need more
 * room than they have. cutTexts gathers the labels, buttons and menu bars at any depth below the
 * window and hands them to one helper per kind. The helpers for single texts return an empty
 * string when the text fits, and cutTexts drops those at the end.
 */
#include "tests/support/TextFit.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace qeva::test {

namespace {

QString cut(const QWidget* control, const QString& text, QSize needed, QSize room) {
    return QStringLiteral("%1: \"%2\" needs %3 x %4 px, has %5 x %6 px")
        .arg(control->objectName(), text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

QString labelCut(const QLabel* l) {
    const QFontMetrics metrics(l->font());
    const QRect box = l->contentsRect();
    if (l->wordWrap()) {
        // The width is fixed and the height practically unbounded, so the result tells how tall
        // the wrapped text grows. A single word wider than the box still shows up in the width.
        const QRect needed = metrics.boundingRect(
            QRect(0, 0, box.width(), 10000), int(l->alignment()) | Qt::TextWordWrap, l->text());
        if (needed.height() <= box.height() && needed.width() <= box.width())
            return {};
        return cut(l, l->text(), needed.size(), box.size());
    }
    // The ink rectangle is relative to the baseline, so ascent plus its bottom is the lowest inked
    // row. With ascent 12 and bottom 2 that is row 14, which needs a box 15 high.
    const QRect ink = metrics.tightBoundingRect(l->text());
    const int width = metrics.horizontalAdvance(l->text());
    if (width <= box.width() && metrics.ascent() + ink.bottom() < box.height())
        return {};
    return cut(l, l->text(), QSize(width, metrics.ascent() + ink.bottom() + 1), box.size());
}

// A push button's caption keeps a few pixels of the button's face on either side.
QString pushButtonCut(const QPushButton* b) {
    // Only the width is checked, so the report gives a needed height of 0.
    const int width = QFontMetrics(b->font()).horizontalAdvance(b->text()) + 8;
    return width <= b->width() ? QString() : cut(b, b->text(), QSize(width, 0), b->size());
}

// An option button's caption has the room beside the round indicator.
QString optionButtonCut(const QRadioButton* b) {
    QStyleOptionButton option;
    option.initFrom(b);
    option.text = b->text();
    const QRect room = b->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, b);
    const QFontMetrics metrics(b->font());
    const QSize needed(metrics.horizontalAdvance(b->text()) + 2, metrics.height());
    if (needed.width() <= room.width() && needed.height() <= room.height())
        return {};
    return cut(b, b->text(), needed, room.size());
}

// A menu bar shows every title within its width, none in the overflow button.
QStringList menuBarCuts(const QMenuBar* bar) {
    QStringList cuts;
    for (QAction* action : bar->actions()) {
        const QRect place = bar->actionGeometry(action);
        // right() is the last pixel inside: in a bar 200 wide, 199 fits and 200 does not.
        if (place.isEmpty() || place.right() >= bar->width())
            cuts << QStringLiteral("%1: menu \"%2\" lies outside the bar")
                        .arg(bar->objectName(), action->text());
    }
    return cuts;
}

} // namespace

QStringList cutTexts(const QWidget* window) {
    QStringList cuts;
    for (const QLabel* l : window->findChildren<QLabel*>())
        if (!l->text().isEmpty() && l->pixmap().isNull())
            cuts << labelCut(l);
    for (const QPushButton* b : window->findChildren<QPushButton*>())
        cuts << pushButtonCut(b);
    for (const QRadioButton* b : window->findChildren<QRadioButton*>())
        cuts << optionButtonCut(b);
    for (const QMenuBar* bar : window->findChildren<QMenuBar*>())
        cuts << menuBarCuts(bar);
    // A null string equals an empty one, so this removes the entries of texts that fit.
    cuts.removeAll(QString());
    return cuts;
}

} // namespace qeva::test
