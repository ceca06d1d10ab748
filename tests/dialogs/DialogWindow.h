/*
 * Gives the dialog tests one way to build any of the five windows by name, together with the
 * expected geometry of the instructions window's connector lines. A test makes a DialogWindow,
 * shows its dialog, reaches controls through child() and reads pixels from grab(). The record
 * lives beside the dialog, so a test can still look at it after the window has closed. The table
 * of lines and its small geometry helpers stand apart from any window and hold what the drawn
 * lines are compared with.
 */
#pragma once

#include <QColor>
#include <QDialog>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QtTest>

#include <memory>

#include "core/SharedRecord.h"
#include "dialogs/About.h"
#include "dialogs/Bells.h"
#include "dialogs/Disclaimer.h"
#include "dialogs/Instructions.h"
#include "dialogs/Whistles.h"
#include "tests/support/Child.h"

namespace qeva::test {

// One of the five windows, made as its caller makes it.
struct DialogWindow {
    // Declared ahead of the dialog, so it is built before the disclaimer is handed it and
    // destroyed after the dialog has gone.
    SharedRecord record;
    std::unique_ptr<QDialog> dialog;

    explicit DialogWindow(const QString& name, QWidget* parent = nullptr) {
        if (name == "Disclaimer") {
            dialog = std::make_unique<Disclaimer>(record, parent);
        } else if (name == "About") {
            dialog = std::make_unique<About>(parent);
        } else if (name == "Instructions") {
            dialog = std::make_unique<Instructions>(parent);
        } else if (name == "Bells") {
            dialog = std::make_unique<Bells>(parent);
        } else if (name == "Whistles") {
            dialog = std::make_unique<Whistles>(parent);
        } else {
            // qFail records the failure without leaving the constructor, so a plain dialog follows
            // to keep the pointer from being null.
            QTest::qFail(qPrintable("no window " + name), __FILE__, __LINE__);
            dialog = std::make_unique<QDialog>(parent);
        }
    }
    // The defaults for file and line are evaluated at the call, so a failure is reported at the
    // test's own line.
    template <typename T = QWidget>
    T* child(const QString& name, const char* file = __builtin_FILE(),
             int line = __builtin_LINE()) const {
        return test::child<T>(dialog.get(), name, file, line);
    }
    QImage grab() const { return dialog->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

inline const QStringList AllWindows = {"Disclaimer", "About", "Instructions", "Bells", "Whistles"};

// The connector lines of the instructions window: end points in pixels of the window, the
// stated twips at 15 to a pixel.
struct Line {
    const char* name;
    QPoint from, to;
};
inline constexpr Line Lines[] = {
    {"Line1", {344, 272}, {360, 272}},  // 5160, 4080 to 5400, 4080
    {"Line2", {360, 304}, {360, 272}},  // 5400, 4560 to 5400, 4080
    {"Line3", {344, 304}, {360, 304}},  // 5160, 4560 to 5400, 4560
    {"Line4", {360, 288}, {368, 288}},  // 5400, 4320 to 5520, 4320
    {"Line5", {152, 208}, {152, 216}},  // 2280, 3120 to 2280, 3240
    {"Line6", {16, 216}, {152, 216}},   // 240, 3240 to 2280, 3240
    {"Line7", {16, 208}, {16, 216}},    // 240, 3120 to 240, 3240
    {"Line8", {64, 232}, {64, 216}},    // 960, 3480 to 960, 3240
    {"Line9", {272, 216}, {272, 232}},  // 4080, 3240 to 4080, 3480
    {"Line10", {360, 208}, {360, 192}}, // 5400, 3120 to 5400, 2880
    {"Line11", {448, 232}, {488, 200}}, // 6720, 3480 to 7320, 3000
    {"Line12", {400, 256}, {400, 264}}, // 6000, 3840 to 6000, 3960
    {"Line13", {432, 264}, {400, 264}}, // 6480, 3960 to 6000, 3960
    {"Line14", {328, 256}, {328, 264}}, // 4920, 3840 to 4920, 3960
    {"Line15", {304, 264}, {328, 264}}, // 4560, 3960 to 4920, 3960
    {"Line16", {280, 232}, {272, 232}}, // 4200, 3480 to 4080, 3480
    {"Line17", {200, 216}, {200, 200}}, // 3000, 3240 to 3000, 3000
};

// The box a line covers, both end points included.
inline QRect boxOf(const Line& l) {
    // QRect built from two points wants the upper left one first, but Line2 runs upwards from 304
    // to 272; sorting gives a box 1 wide and 33 high.
    return QRect(QPoint(std::min(l.from.x(), l.to.x()), std::min(l.from.y(), l.to.y())),
                 QPoint(std::max(l.from.x(), l.to.x()), std::max(l.from.y(), l.to.y())));
}

inline bool axisParallel(const Line& l) {
    // Line11 is the one entry of the table for which this is false.
    return l.from.x() == l.to.x() || l.from.y() == l.to.y();
}

inline QPixmap solid(QSize size, const QColor& colour) {
    QPixmap p(size);
    p.fill(colour);
    return p;
}

} // namespace qeva::test
