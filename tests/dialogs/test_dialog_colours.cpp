// The five windows keep their own colours under a dark desktop theme, and the instructions'
// callouts and connector lines lie in front of the screenshot.
#include <QtTest>

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "app/Startup.h"
#include "tests/dialogs/DialogWindow.h"
#include "tests/support/DarkTheme.h"
#include "ui/kit/ConnectorLine.h"
#include "ui/kit/WindowStyle.h"

using namespace qeva;
using namespace qeva::test;
using style::bgr;

namespace {

// The pixels of an axis-parallel line, both ends included.
QList<QPoint> pixelsOf(const Line& l) {
    QList<QPoint> points;
    const QPoint a = l.from, b = l.to;
    // A line of no length has steps == 0 and yields its one point; the max() below keeps that case
    // from dividing by zero.
    const int steps = std::max(std::abs(b.x() - a.x()), std::abs(b.y() - a.y()));
    for (int i = 0; i <= steps; ++i)
        points << a + (b - a) * i / std::max(steps, 1);
    return points;
}

// True when every pixel of `area` is `paper`, `ink` or a blend of the two (antialiased text),
// and some pixels are mostly ink: the text is drawn in that colour on that background.
bool inkOnPaper(const QImage& image, const QRect& area, QColor ink, QColor paper, QString* why) {
    // The channel in which ink and paper differ most serves to measure how much ink a pixel holds,
    // as it gives the finest scale. For red on blue, the red and blue channels tie at 255 and the
    // first, red, is kept. Ink and paper must differ in some channel, since span is a divisor.
    const int channelsInk[] = {ink.red(), ink.green(), ink.blue()};
    const int channelsPaper[] = {paper.red(), paper.green(), paper.blue()};
    int strongest = 0;
    for (int c = 1; c < 3; ++c) {
        if (std::abs(channelsInk[c] - channelsPaper[c]) >
            std::abs(channelsInk[strongest] - channelsPaper[strongest]))
            strongest = c;
    }
    // Negative when the ink is darker than the paper in this channel; the share below still comes
    // out positive, as both differences change sign.
    const double span = channelsInk[strongest] - channelsPaper[strongest];
    double most = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor p = image.pixelColor(x, y);
            const int got[] = {p.red(), p.green(), p.blue()};
            // The share of ink, from 0 for paper to 1 for ink, is read from one channel and then
            // has to explain all three within 12. For red on blue, (128, 0, 127) gives about 0.5
            // and fits; white gives 1, which calls for (255, 0, 0), and fails on green.
            const double a =
                std::clamp((got[strongest] - channelsPaper[strongest]) / span, 0.0, 1.0);
            for (int c = 0; c < 3; ++c) {
                const double want = channelsPaper[c] + a * (channelsInk[c] - channelsPaper[c]);
                if (std::abs(got[c] - want) > 12) {
                    *why = QString("pixel (%1, %2) is %3, no blend of %4 and %5")
                               .arg(x)
                               .arg(y)
                               .arg(p.name(), ink.name(), paper.name());
                    return false;
                }
            }
            most = std::max(most, a);
        }
    }
    // Bare paper is a perfect blend at share 0, so missing text would pass without this test. One
    // pixel of at least 60% ink is enough; an empty area has none and fails here.
    if (most < 0.6) {
        *why = QString("hardly any ink of %1 in the area").arg(ink.name());
        return false;
    }
    return true;
}

} // namespace

// Each test builds its window under DarkTheme, grabs it and reads single pixels. Widget geometry
// is used directly as image coordinates, so the grab has to hold one pixel per logical unit.
class DialogColoursTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }

    void coloursUnderDarkTheme_data();
    void coloursUnderDarkTheme();
    void connectorLinesInFrontOfPicture_data();
    void connectorLinesInFrontOfPicture();
    void calloutsInFrontOfPicture();
};

void DialogColoursTest::coloursUnderDarkTheme_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QColor>("ink");

    QTest::newRow("Disclaimer title purple") << "Disclaimer"
                                             << "lblTitle" << bgr(0x00800080);
    QTest::newRow("Disclaimer legalese grey") << "Disclaimer"
                                              << "lblLegalese" << bgr(0x00808080);
    QTest::newRow("About text black") << "About"
                                      << "lblAboutInfo" << QColor(Qt::black);
    QTest::newRow("Instructions title blue") << "Instructions"
                                             << "lblTitle" << bgr(0x00C00000);
    QTest::newRow("Instructions text green") << "Instructions"
                                             << "lblInstructions" << bgr(0x00008000);
    QTest::newRow("Whistles caption black") << "Whistles"
                                            << "Label1" << QColor(Qt::black);
    // An empty control name makes the test skip the text check, so the invalid colour is never
    // compared with anything.
    QTest::newRow("Bells") << "Bells"
                           << "" << QColor(); // background and button only
}

void DialogColoursTest::coloursUnderDarkTheme() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QColor, ink);

    // Has to come before the window, so that the dialog is built and shown with the dark theme
    // already in force; being declared first, it is also destroyed last.
    const test::DarkTheme theme;
    DialogWindow w(window);
    w.dialog->show();
    const QImage image = w.grab();
    // Two pixels in from the top left and bottom right corners, where the background should show
    // rather than a control.
    QCOMPARE(image.pixelColor(2, 2), QColor(Qt::white));
    QCOMPARE(image.pixelColor(image.width() - 3, image.height() - 3), QColor(Qt::white));

    QString why;
    if (!control.isEmpty())
        QVERIFY2(inkOnPaper(image, w.child(control)->geometry(), ink, Qt::white, &why),
                 qPrintable(why));

    // The buttons keep light faces (grey where stated) with dark captions.
    for (QPushButton* b : w.dialog->findChildren<QPushButton*>()) {
        // The two grey buttons are told apart by object name; any other button is held to the
        // light face.
        const bool grey = b->objectName() == "cmdCancel" || b->objectName() == "cmdAbout";
        QCOMPARE(b->palette().color(QPalette::Button),
                 grey ? bgr(0x00808080) : QColor(240, 240, 240));
        // The palette alone doesn't prove what is painted, so a pixel of the face is read as well:
        // near the left edge at half height, inside the border and ahead of a centred caption.
        const QColor face = image.pixelColor(b->geometry().left() + 4, b->geometry().center().y());
        // Red and blue close together mean a neutral face, without a tint from the theme. The
        // brightness limits that follow are wide, leaving room for the style's shading: 101 to 169
        // around the stated grey of 128, and above 200 for the light faces.
        QVERIFY2(std::abs(face.red() - face.blue()) < 8, qPrintable(face.name()));
        if (grey)
            QVERIFY2(face.red() > 100 && face.red() < 170, qPrintable(face.name()));
        else
            QVERIFY2(face.red() > 200, qPrintable(face.name()));
        QCOMPARE(b->palette().color(QPalette::ButtonText), QColor(Qt::black));
    }
}

void DialogColoursTest::connectorLinesInFrontOfPicture_data() {
    QTest::addColumn<int>("index");
    // The row carries only an index; the test reads the line itself from Lines.
    for (int i = 0; i < int(std::size(Lines)); ++i)
        QTest::newRow(Lines[i].name) << i;
}

void DialogColoursTest::connectorLinesInFrontOfPicture() {
    QFETCH(int, index);
    const Line& line = Lines[index];

    const test::DarkTheme theme;
    DialogWindow w("Instructions");
    // Whatever the screenshot shows, the lines lie on top of it: fill it with blue.
    auto* image1 = w.child<QLabel>("Image1");
    // The fill is as large as the label and has no red in it, so a red pixel over the picture
    // can't come from the picture.
    image1->setPixmap(solid(image1->size(), Qt::blue));
    w.dialog->show();
    const QImage image = w.grab();
    const QColor red(Qt::red);

    auto* widget = w.child<ConnectorLine>(line.name);
    const QPoint a = line.from, b = line.to;
    // The pixel checks below work from the table's end points, so these must first be shown to be
    // the widget's own.
    QCOMPARE(widget->from(), a);
    QCOMPARE(widget->to(), b);

    // Pixels that may rightly be red because some straight line passes there. Where lines meet or
    // run side by side, a neighbour of this line can belong to another. Slanted lines are left
    // out, as pixelsOf() is meant for axis-parallel ones.
    QSet<QPoint> onSomeLine;
    for (const Line& l : Lines) {
        if (axisParallel(l)) {
            for (QPoint p : pixelsOf(l))
                onSomeLine.insert(p);
        }
    }

    if (axisParallel(line)) {
        const QList<QPoint> points = pixelsOf(line);
        for (QPoint p : points)
            QVERIFY2(image.pixelColor(p) == red, qPrintable(QString("(%1, %2) is %3")
                                                                .arg(p.x())
                                                                .arg(p.y())
                                                                .arg(image.pixelColor(p).name())));
        // One pixel wide, and not a pixel longer than its end points.
        const QPoint across = a.x() == b.x() ? QPoint(1, 0) : QPoint(0, 1);
        const QPoint along = a.x() == b.x() ? QPoint(0, 1) : QPoint(1, 0);
        // For a line from (10, 20) to (10, 60), the middle is (10, 40), and the points that must
        // not be red are (11, 40), (9, 40), (10, 19) and (10, 61).
        const QPoint middle = points.at(points.size() / 2);
        QList<QPoint> outside{middle + across, middle - across};
        // Only one coordinate varies along the line, so the smaller sum of x and y is its top or
        // left end, whichever way the line was drawn.
        const QPoint first =
            std::min(a, b, [](QPoint p, QPoint q) { return p.x() + p.y() < q.x() + q.y(); });
        const QPoint last =
            std::max(a, b, [](QPoint p, QPoint q) { return p.x() + p.y() < q.x() + q.y(); });
        outside << first - along << last + along;
        for (QPoint p : outside) {
            if (!onSomeLine.contains(p))
                QVERIFY2(image.pixelColor(p) != red,
                         qPrintable(QString("(%1, %2) is red").arg(p.x()).arg(p.y())));
        }
    } else {
        // The diagonal: both ends, and one red pixel in each column near the ideal line.
        QCOMPARE(image.pixelColor(a), red);
        QCOMPARE(image.pixelColor(b), red);
        for (int x = std::min(a.x(), b.x()); x <= std::max(a.x(), b.x()); ++x) {
            // Four rows around the ideal height allow for rounding either way: from (10, 10) to
            // (14, 12), column 11 has its ideal at 10.5 and rows 9 to 12 are searched. The
            // division is sound because a line that isn't axis-parallel has ends in different
            // columns.
            const double ideal = a.y() + double(b.y() - a.y()) * (x - a.x()) / (b.x() - a.x());
            int reds = 0;
            for (int y = int(ideal) - 1; y <= int(ideal) + 2; ++y)
                reds += image.pixelColor(x, y) == red;
            QVERIFY2(reds >= 1, qPrintable(QString("column %1").arg(x)));
        }
    }
}

void DialogColoursTest::calloutsInFrontOfPicture() {
    const test::DarkTheme theme;
    DialogWindow w("Instructions");
    auto* image1 = w.child<QLabel>("Image1");
    image1->setPixmap(solid(image1->size(), Qt::blue));
    w.dialog->show();
    const QImage image = w.grab();
    for (int i = 1; i <= 8; ++i) {
        QWidget* label = w.child(QString("Label%1").arg(i));
        // Where the label lies over the picture, its red text is drawn straight onto it.
        const QRect overPicture = label->geometry() & image1->geometry();
        // A callout wholly beside the picture has nothing to prove here.
        if (overPicture.isEmpty())
            continue;
        QString why;
        QRect area = overPicture;
        // The connector lines that end on a label's edge are red, too; leave them out.
        for (const Line& l : Lines) {
            // Only a one-pixel-high line on the area's top row is cut away: with the top at 100
            // and a line at 100, the area starts at 101. A second line on that same row no longer
            // meets the area, so the row is cut only once.
            const QRect box = boxOf(l);
            if (area.intersects(box) && box.height() == 1 && box.top() == area.top())
                area.setTop(area.top() + 1);
        }
        // Blue as the paper also shows that the label paints no background of its own: a white one
        // would be no blend of red and blue.
        QVERIFY2(inkOnPaper(image, area, Qt::red, Qt::blue, &why),
                 qPrintable(label->objectName() + ": " + why));
    }
}

QTEST_MAIN(DialogColoursTest)
#include "test_dialog_colours.moc"
