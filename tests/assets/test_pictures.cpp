/*
 * Checks the shipped picture files at three levels: the raw bytes of the bitmaps and icons, the
 * images Qt decodes from them, and what the program shows and the artwork tool makes. The byte
 * checks go through bytesOf, u32, u16 and paletteAt and hold the files to one plain header layout.
 * The comparison with freshly made pictures allows small differences: unmatchedPixels counts what
 * no small shift explains, noticedDifference turns the counts into a verdict, and
 * comparisonSeesWhatAPersonWould tries that verdict on pictures altered on purpose. Paths start
 * from QEVA_SOURCE_DIR, which must be set for the run.
 */
#include <QtTest>

#include <QFile>
#include <QImageReader>
#include <QMenuBar>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include <vector>

#include "app/Startup.h"
#include "assets/Pictures.h"
#include "tests/support/QuestionnaireFixture.h"
#include "tools/artwork/Screenshot.h"

using namespace qeva;

namespace {

// An unset variable reads as an empty string; the path is then "/assets/" and the checks fail on
// loading their files.
QString assetsDir() {
    return qEnvironmentVariable("QEVA_SOURCE_DIR") + "/assets/";
}

// A file that cannot be opened gives an empty array, so callers check the size before they read at
// fixed offsets.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Reads the file's byte order whatever the machine's own, and from any offset, aligned or not,
// such as 18 for a bitmap's width. The caller has to make sure that four bytes are there.
quint32 u32(const QByteArray& b, int at) {
    return qFromLittleEndian<quint32>(b.constData() + at);
}
quint16 u16(const QByteArray& b, int at) {
    return qFromLittleEndian<quint16>(b.constData() + at);
}

// The palette as the file stores it (blue, green, red, reserved).
QVector<QRgb> paletteAt(const QByteArray& b, int at, int entries) {
    QVector<QRgb> palette;
    for (int i = 0; i < entries; ++i) {
        // The bytes are read as unsigned because a plain char may be signed, and a level above 127
        // would then turn negative. The fourth byte is passed over; qRgb makes each colour opaque,
        // so the results compare equal to constants built with qRgb.
        const auto* p = reinterpret_cast<const uchar*>(b.constData()) + at + 4 * i;
        palette.append(qRgb(p[2], p[1], p[0]));
    }
    return palette;
}

// The standard 16 colours, in their usual order.
constexpr QRgb Vga[] = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};

// Window coordinates of the instructions window, in twips, into the screenshot's pixels: the
// picture lies at (120, 2520).
QPoint onShot(int xTwips, int yTwips) {
    // There are 15 twips to a pixel here, so the picture's own place, (120, 2520), is 8 and 168
    // pixels. The point (240, 3120) becomes (16 - 8, 208 - 168) = (8, 40).
    return QPoint(xTwips / 15 - 8, yTwips / 15 - 168);
}

// The larger of the horizontal and vertical gaps, and 0 for a point inside. A point 3 pixels left
// of the rectangle and 5 above it is at distance 5, not 8. QRect's right() and bottom() are the
// last pixels that still belong to it.
int distance(QPoint p, const QRect& r) {
    const int dx = std::max({r.left() - p.x(), 0, p.x() - r.right()});
    const int dy = std::max({r.top() - p.y(), 0, p.y() - r.bottom()});
    return std::max(dx, dy);
}

// Both edges of the area are included, and the area must lie within the image. The test is any
// callable that takes a QColor and says yes or no.
int countPixels(const QImage& image, const QRect& area, auto&& test) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += test(QColor(image.pixel(x, y))) ? 1 : 0;
    return n;
}

// How far two renderings of one source differ, tile by tile: the pixels of each tile of `a`
// that are off by more than `tolerance` in a channel from `b`, where the tile may lie up to
// `reach` pixels aside, as a renderer may set a line of text or an edge.
struct Unmatched {
    // The sum over all tiles of what remains at each tile's best shift.
    int total = 0;
    int densest = 0; // in a strip of four tiles side by side, as a word covers them
};

// Each tile of the first picture is tried at every shift up to the reach, and the shift with the
// fewest differing pixels counts. Tiles choose for themselves, so one line of text may have moved
// down while the next has not.
Unmatched unmatchedPixels(const QImage& a, const QImage& b, int tolerance, int reach) {
    // In this format a pixel is one 32-bit value, as the scan line casts below require, and
    // palette images compare by colour instead of by index.
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    const auto off = [tolerance](QRgb p, QRgb q) {
        return std::abs(qRed(p) - qRed(q)) > tolerance ||
               std::abs(qGreen(p) - qGreen(q)) > tolerance ||
               std::abs(qBlue(p) - qBlue(q)) > tolerance ||
               std::abs(qAlpha(p) - qAlpha(q)) > tolerance;
    };
    // The reach must be at least 1: with 0 the tile would have no size and the loops would not
    // advance.
    const int tile = 8 * reach;
    // Rounded up, so that a narrower tile at the right edge counts too: a width of 452 with tiles
    // of 8 gives 57, the last 4 pixels wide.
    const int across = (x.width() + tile - 1) / tile;
    Unmatched result;
    for (int ty = 0; ty < x.height(); ty += tile) {
        std::vector<int> row;
        for (int tx = 0; tx < x.width(); tx += tile) {
            // No tile can have more differing pixels than it has pixels, so the first shift tried
            // always replaces this or equals it.
            int least = tile * tile;
            // A reach of 1 makes 9 shifts, a reach of 2 makes 25; no shift at all is among them.
            for (int dy = -reach; dy <= reach; ++dy)
                for (int dx = -reach; dx <= reach; ++dx) {
                    int n = 0;
                    for (int py = ty; py < std::min(ty + tile, x.height()); ++py) {
                        // A shift past the border compares with the border row again, so reading
                        // stays inside the second picture. The columns are held the same way
                        // below.
                        const int qy = std::clamp(py + dy, 0, y.height() - 1);
                        const auto* from = reinterpret_cast<const QRgb*>(x.constScanLine(py));
                        const auto* in = reinterpret_cast<const QRgb*>(y.constScanLine(qy));
                        for (int px = tx; px < std::min(tx + tile, x.width()); ++px)
                            n += off(from[px], in[std::clamp(px + dx, 0, y.width() - 1)]) ? 1 : 0;
                    }
                    least = std::min(least, n);
                }
            row.push_back(least);
            result.total += least;
        }
        // A window of four tiles slides along the row one tile at a time, so a word is caught
        // wherever it begins. Near the right end the window holds fewer tiles.
        for (int i = 0; i < across; ++i) {
            int strip = 0;
            for (int j = i; j < std::min(i + 4, across); ++j)
                strip += row[j];
            result.densest = std::max(result.densest, strip);
        }
    }
    return result;
}

// Whether a person would take two renderings of one source for the same picture. Renderers
// and Qt releases move a glyph or an edge by a pixel (two on a dense rendition), and shade
// rims and choose palette entries their own way, a few pixels here and there; a changed word,
// shape or place leaves many together, and a changed colour a whole area off.
QString noticedDifference(const QImage& made, const QImage& kept, int density) {
    // The number of colours is part of the kind: an indexed picture whose palette has another
    // length is refused before any pixel is compared.
    if (made.size() != kept.size() || made.format() != kept.format() ||
        made.colorCount() != kept.colorCount())
        return QStringLiteral("a picture of another size or kind");
    // The coarse tolerance of 64 passes over shading and looks for shapes. At density 1 a strip is
    // four tiles of 8 by 8, 256 pixels, and the limit is 32; at density 2 it is 1024 pixels and
    // the limit 128. Either way an eighth of the strip may differ.
    const int shapes = unmatchedPixels(made, kept, 64, density).densest;
    if (shapes > 32 * density * density)
        return QStringLiteral("%1 pixels together of another shape or place").arg(shapes);
    // The finer tolerance of 32 finds a modest change of colour that the check above lets through,
    // and it counts over the whole picture. The limit is a twentieth of the pixels, 437 for the 93
    // by 94 logo.
    const int colours = unmatchedPixels(made, kept, 32, density).total;
    if (colours > made.width() * made.height() / 20)
        return QStringLiteral("%1 pixels of another colour").arg(colours);
    return {};
}

// Every picture in a file (an icon holds several), in the file's own format.
QList<QImage> picturesIn(const QString& path) {
    // The reader returns a null image for a file it cannot read, so such a file gives an empty
    // list, which the caller has to treat as a failure.
    QImageReader reader(path);
    QList<QImage> pictures;
    do {
        const QImage image = reader.read();
        if (image.isNull())
            break;
        pictures.append(image);
    } while (reader.jumpToNextImage());
    return pictures;
}
} // namespace

class TestPictures : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }

    void bitmaps_data();
    void bitmaps();
    void shownAsShipped_data();
    void shownAsShipped();
    void icons_data();
    void icons();
    void logoFrame();
    void screenshotShowsTheWindowWhereTheCalloutsPoint_data();
    void screenshotShowsTheWindowWhereTheCalloutsPoint();
    void screenshotAnchors();
    void renditionsForDenseScreens_data();
    void renditionsForDenseScreens();
    void regeneratingReproducesTheShippedFiles();
    void comparisonSeesWhatAPersonWould_data();
    void comparisonSeesWhatAPersonWould();
};

void TestPictures::bitmaps_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("bits");
    QTest::addColumn<QString>("palette"); // "any", "grey" or "green and white"
    QTest::newRow("logo") << "logo.bmp" << QSize(93, 94) << 8 << "any";
    QTest::newRow("mark") << "orvo.bmp" << QSize(131, 182) << 1 << "green and white";
    QTest::newRow("portrait") << "portrait.bmp" << QSize(93, 93) << 8 << "grey";
    QTest::newRow("screenshot") << "instructions.bmp" << QSize(452, 155) << 8 << "any";
    QTest::newRow("screenshot de") << "instructions_de.bmp" << QSize(452, 155) << 8 << "any";
    QTest::newRow("screenshot es") << "instructions_es.bmp" << QSize(452, 155) << 8 << "any";
    QTest::newRow("bells") << "bells.bmp" << QSize(100, 94) << 8 << "any";
    QTest::newRow("bird") << "whistles.bmp" << QSize(100, 99) << 8 << "any";
}

// The header fields are checked at their fixed offsets first, then Qt decodes the same file. The
// two must agree on size, depth and number of colours.
void TestPictures::bitmaps() {
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QFETCH(int, bits);
    QFETCH(QString, palette);

    const QByteArray b = bytesOf(assetsDir() + file);
    // 54 bytes are the 14 of the file header and the 40 of the information header. The palette
    // begins right behind them.
    QVERIFY(b.size() > 54);
    QCOMPARE(b.left(2), QByteArray("BM"));
    QCOMPARE(u32(b, 2), quint32(b.size()));
    QCOMPARE(u32(b, 14), 40u);
    QCOMPARE(int(u32(b, 18)), size.width());
    QCOMPARE(int(u32(b, 22)), size.height()); // bottom-up
    QCOMPARE(int(u16(b, 28)), bits);
    QCOMPARE(u32(b, 30), 0u); // uncompressed
    // The word at offset 10 says where the pixels start, and the palette fills the gap from 54. A
    // file of 8 bits has its pixels at 1078, which gives (1078 - 54) / 4 = 256 entries; one of 1
    // bit at 62, which gives 2.
    const int entries = int(u32(b, 10) - 54) / 4;
    QCOMPARE(entries, 1 << bits);
    const QVector<QRgb> colours = paletteAt(b, 54, entries);

    QImage image;
    QVERIFY(image.load(assetsDir() + file));
    QCOMPARE(image.size(), size);
    QCOMPARE(image.format(), bits == 1 ? QImage::Format_Mono : QImage::Format_Indexed8);
    QCOMPARE(image.colorTable().size(), entries);

    if (palette == "grey") {
        for (QRgb c : colours)
            QVERIFY2(qRed(c) == qGreen(c) && qGreen(c) == qBlue(c), "not a grey");
        // Collects the tones the pixels really use; the palette has 256 entries whether they are
        // used or not.
        QSet<QRgb> used;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                used.insert(image.pixel(x, y));
        QVERIFY(used.size() >= 32); // many tones, as a drawn portrait wants
    } else if (palette == "green and white") {
        // The order counts as well: index 0 is the green and index 1 the white.
        QCOMPARE(colours, (QVector<QRgb>{qRgb(0, 130, 103), qRgb(255, 255, 255)}));
    }
}

void TestPictures::shownAsShipped_data() {
    QTest::addColumn<QString>("file");
    for (const char* file : {"logo.bmp", "orvo.bmp", "portrait.bmp", "bells.bmp", "whistles.bmp"})
        QTest::newRow(file) << QString::fromLatin1(file);
}

void TestPictures::shownAsShipped() {
    // What a window shows is the shipped bitmap pixel for pixel, also where the pixels are
    // compiled in ready to paint rather than read from the bitmap.
    QFETCH(QString, file);
    QImage shipped;
    QVERIFY(shipped.load(assetsDir() + file));
    const QImage shown = picture(file).toImage();
    QCOMPARE(shown.size(), shipped.size());
    // Both sides go into one format first, since a pixmap need not keep the palette of the file it
    // came from.
    QCOMPARE(shown.convertToFormat(QImage::Format_RGB32),
             shipped.convertToFormat(QImage::Format_RGB32));
}

void TestPictures::icons_data() {
    QTest::addColumn<QString>("file");
    // In the order in which the file holds them, the 32-pixel picture before the 16-pixel one.
    QTest::addColumn<QList<int>>("sizes");
    QTest::addColumn<bool>("transparentCorners");
    QTest::newRow("program") << "icon.ico" << QList<int>{32} << false;
    QTest::newRow("start") << "start.ico" << QList<int>{32} << true;
    QTest::newRow("prev") << "prev.ico" << QList<int>{32, 16} << true;
    QTest::newRow("next") << "next.ico" << QList<int>{32, 16} << true;
    QTest::newRow("end") << "end.ico" << QList<int>{32} << true;
}

void TestPictures::icons() {
    QFETCH(QString, file);
    QFETCH(QList<int>, sizes);
    QFETCH(bool, transparentCorners);

    const QByteArray b = bytesOf(assetsDir() + file);
    QVERIFY(b.size() > 6);
    // An icon file opens with a zero word, the type 1 for icons and the number of pictures. One
    // directory entry of 16 bytes for each picture follows, so the second entry begins at 6 + 16 =
    // 22.
    QCOMPARE(u16(b, 0), quint16(0));
    QCOMPARE(u16(b, 2), quint16(1));
    QCOMPARE(int(u16(b, 4)), int(sizes.size()));
    for (int i = 0; i < sizes.size(); ++i) {
        const int entry = 6 + 16 * i;
        QCOMPARE(int(uchar(b[entry])), sizes[i]);
        QCOMPARE(int(uchar(b[entry + 1])), sizes[i]);
        QCOMPARE(int(uchar(b[entry + 2])), 16);
        // The entry's last field is the offset of the picture's own header, which has the 40-byte
        // form of a bitmap's without a file header before it.
        const int at = int(u32(b, entry + 12));
        QCOMPARE(u32(b, at), 40u);
        // The header gives the height of the colour rows and the mask rows together, so a 32-pixel
        // icon says 64.
        QCOMPARE(int(u32(b, at + 8)), 2 * sizes[i]); // colours and mask
        QCOMPARE(int(u16(b, at + 14)), 4);
        QCOMPARE(paletteAt(b, at + 40, 16), QVector<QRgb>(std::begin(Vga), std::end(Vga)));
    }

    // The second half decodes the same file through Qt, where the mask has become the alpha
    // channel.
    QImageReader reader(assetsDir() + file, "ico");
    QCOMPARE(reader.imageCount(), int(sizes.size()));
    for (int i = 0; i < sizes.size(); ++i) {
        QVERIFY(reader.jumpToImage(i));
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(sizes[i], sizes[i]));
        const int last = sizes[i] - 1;
        // The check works in both directions: a corner must be fully transparent where the row
        // says so, and must not be where it does not.
        for (QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
            QCOMPARE(qAlpha(image.pixel(corner)) == 0, transparentCorners);
        // The face's centre is opaque, whatever the picture.
        QCOMPARE(qAlpha(image.pixel(sizes[i] / 2, 2)), 255);
    }
}

// The green field sits in a one-pixel black frame inside a one-pixel white margin.
void TestPictures::logoFrame() {
    QImage logo;
    QVERIFY(logo.load(assetsDir() + "logo.bmp"));
    const QRect margin = logo.rect();
    // For the 93 by 94 logo the frame's outer edge runs from (1, 1) to (91, 92). The margin is
    // what lies outside it, and the frame itself what is lost when the rectangle shrinks by one
    // more pixel.
    const QRect frame = margin.adjusted(1, 1, -1, -1);
    for (int y = 0; y < logo.height(); ++y) {
        for (int x = 0; x < logo.width(); ++x) {
            const QPoint p(x, y);
            const bool onMargin = !frame.contains(p);
            const bool onFrame = frame.contains(p) && !frame.adjusted(1, 1, -1, -1).contains(p);
            if (onMargin)
                QCOMPARE(logo.pixel(p), qRgb(255, 255, 255));
            else if (onFrame)
                QCOMPARE(logo.pixel(p), qRgb(0, 0, 0));
        }
    }
    QCOMPARE(logo.pixel(10, 10), qRgb(51, 153, 102)); // the field, clear of the letters
}

// Each callout line's end meets the part of the window its label names.
void TestPictures::screenshotShowsTheWindowWhereTheCalloutsPoint_data() {
    // The ends are given in the instructions window's twips and turned into pixels of the picture
    // by onShot. The part is the object name of the widget in the questionnaire window.
    QTest::addColumn<QPoint>("end");
    QTest::addColumn<QString>("part");
    QTest::newRow("Menus, left arm") << onShot(240, 3120) << "menuBar";
    QTest::newRow("Menus, right arm") << onShot(2280, 3120) << "menuBar";
    QTest::newRow("Tabulate") << onShot(3000, 3240) << "cmdTabulate";
    QTest::newRow("Jump to #1") << onShot(4200, 3480) << "imgStart";
    QTest::newRow("Current Question") << onShot(5400, 3120) << "shpCounterBack";
    QTest::newRow("Jump to #70") << onShot(6720, 3480) << "imgEnd";
    QTest::newRow("Forward One") << onShot(6000, 3840) << "imgNext";
    QTest::newRow("Back One") << onShot(4920, 3840) << "imgPrev";
    QTest::newRow("Choices, upper arm") << onShot(5160, 4080) << "optChoiceA";
    QTest::newRow("Choices, lower arm") << onShot(5160, 4560) << "optChoiceB";
}

// The target's place comes from a live questionnaire window and not from the picture, so moving a
// control in the layout fails here until the callouts are moved too.
void TestPictures::screenshotShowsTheWindowWhereTheCalloutsPoint() {
    QFETCH(QPoint, end);
    QFETCH(QString, part);
    const test::QuestionnaireFixture f;
    const QWidget* target = f.child<QWidget>(part);
    // The client area begins under the menu bar.
    const QPoint client(0, f.child<QMenuBar>("menuBar")->height());
    // The screenshot holds the client area at a fixed place; the menu bar lies above it.
    QRect r;
    // The menu bar is placed by its own height, directly above the client origin. Any other part
    // is mapped to the window, freed of the menu bar's height and then moved to where the picture
    // has the client area.
    if (part == "menuBar")
        r = QRect(artwork::ScreenshotClientOrigin - QPoint(0, target->height()), target->size());
    else
        r = QRect(target->mapTo(f.window.get(), QPoint(0, 0)) - client +
                      artwork::ScreenshotClientOrigin,
                  target->size());
    // A line may stop a little short of its part, by up to 10 pixels; an end inside the part has
    // distance 0.
    QVERIFY2(distance(end, r) <= 10, qPrintable(QString("line end (%1, %2) is %3 px from %4")
                                                    .arg(end.x())
                                                    .arg(end.y())
                                                    .arg(distance(end, r))
                                                    .arg(part)));
}

void TestPictures::screenshotAnchors() {
    QImage shot;
    QVERIFY(shot.load(assetsDir() + "instructions.bmp"));
    // The rectangles below are in client coordinates and are moved by this origin, so they follow
    // when the client area takes another place in the picture.
    const QPoint o = artwork::ScreenshotClientOrigin;
    // Lightness runs from 0 to 255. The limits leave room for smoothed edges and for palette
    // colours close to black or white.
    const auto isBlack = [](const QColor& c) { return c.lightness() < 40; };
    const auto isWhite = [](const QColor& c) { return c.lightness() > 215; };
    const auto isDark = [](const QColor& c) { return c.lightness() < 90; };

    // The counter: a black square holding the white figures "70".
    const QRect counter = QRect(336, 8, 33, 33).translated(o);
    for (QPoint p :
         {counter.topLeft(), counter.topRight(), counter.bottomLeft(), counter.bottomRight()})
        QVERIFY(isBlack(shot.pixel(p)));
    // Drawn in from the edges, so that only the inside of the square is searched for the white
    // figures.
    const QRect figures = counter.adjusted(4, 6, -4, -6);
    QVERIFY(countPixels(shot, figures, isWhite) > 20);

    // The tabulate button: a light face with its dark caption across the middle.
    const QRect button = QRect(112, 8, 153, 33).translated(o);
    // The inner face is 145 by 25, 3625 pixels, so more than half of it has to be light even with
    // the caption on it.
    QVERIFY(countPixels(shot, button.adjusted(4, 4, -4, -4), isWhite) > 2000);
    QVERIFY(countPixels(shot, QRect(button.left() + 20, button.center().y() - 4, 110, 9), isDark) >
            150);

    // The second choice is the selected one: its indicator has the dot, the first's not.
    const QRect indicatorA = QRect(128, 64, 18, 17).translated(o);
    const QRect indicatorB = QRect(128, 83, 18, 17).translated(o);
    // The first indicator must have no dark pixel at all, so its outline has to be lighter than
    // the limit too; in the second the dot accounts for the dark ones.
    QCOMPARE(countPixels(shot, indicatorA, isDark), 0);
    QVERIFY(countPixels(shot, indicatorB, isDark) >= 4);

    // The title bar and the menu bar above the client area.
    QVERIFY(countPixels(shot, QRect(4, 4, 150, 14), isDark) > 80);
    QCOMPARE(shot.pixelColor(300, 10), QColor(212, 212, 212)); // an inactive, light title bar
    QVERIFY(countPixels(shot, QRect(4, o.y() - 18, 150, 17), isDark) > 60);
}

void TestPictures::renditionsForDenseScreens_data() {
    QTest::addColumn<QString>("file");
    for (const char* name : {"logo.bmp", "orvo.bmp", "portrait.bmp", "bells.bmp", "whistles.bmp",
                             "instructions.bmp", "instructions_de.bmp", "instructions_es.bmp",
                             "start.ico", "prev.ico", "next.ico", "end.ico", "icon.ico"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestPictures::renditionsForDenseScreens() {
    QFETCH(QString, file);
    const QImage small(assetsDir() + file);
    const QImage large(assetsDir() + "hidpi/" + QFileInfo(file).completeBaseName() + "@2x.png");
    QVERIFY(!small.isNull() && !large.isNull());
    QCOMPARE(large.size(), small.size() * 2);
    // At an ordinary density the program shows the shipped file itself.
    const QPixmap shown = picture(file);
    QCOMPARE(shown.devicePixelRatio(), 1.0);
    QCOMPARE(shown.toImage().convertToFormat(QImage::Format_ARGB32),
             small.convertToFormat(QImage::Format_ARGB32));
}

// The artwork tool draws everything anew into a scratch directory, and each shipped picture is
// then compared with its new counterpart. The comparison is by appearance and not by bytes, since
// renderers differ in small ways.
void TestPictures::regeneratingReproducesTheShippedFiles() {
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    QProcess tool;
    tool.start(QStringLiteral(QEVA_ARTWORK), {scratch.path()});
    QVERIFY(tool.waitForFinished(60000));
    QCOMPARE(tool.exitCode(), 0);

    QStringList shipped = {"icon.ico",           "logo.bmp",  "start.ico",    "prev.ico",
                           "next.ico",           "end.ico",   "orvo.bmp",     "portrait.bmp",
                           "instructions.bmp",   "bells.bmp", "whistles.bmp", "instructions_de.bmp",
                           "instructions_es.bmp"};
    // The dense renditions are listed from the directory itself, so a new one is compared without
    // being named here.
    for (const QString& name : QDir(assetsDir() + "hidpi").entryList({"*.png"}))
        shipped.append("hidpi/" + name);
    shipped.append("desktop/qeva.png");
    for (const QString& name : shipped) {
        const QList<QImage> made = picturesIn(scratch.path() + "/" + name);
        const QList<QImage> kept = picturesIn(assetsDir() + name);
        // Equal counts let the pictures be compared by index below, and the check for an empty
        // list keeps two unreadable files from passing as equal.
        QVERIFY2(!made.isEmpty() && made.size() == kept.size(),
                 qPrintable(name + ": its source makes another number of pictures"));
        for (int i = 0; i < made.size(); ++i) {
            const QString difference =
                noticedDifference(made[i], kept[i], name.contains("@2x") ? 2 : 1);
            QVERIFY2(difference.isEmpty(),
                     qPrintable(name + " differs from what its source makes: " + difference));
        }
    }
}

// The rows stand on both sides of the limits in noticedDifference: a shift of one pixel must pass,
// while another word, a shift of three pixels and another green must not.
void TestPictures::comparisonSeesWhatAPersonWould_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("noticed");
    QTest::newRow("unchanged") << "instructions.bmp"
                               << "none" << false;
    QTest::newRow("text a pixel lower") << "instructions.bmp"
                                        << "text lower" << false;
    QTest::newRow("another word") << "instructions.bmp"
                                  << "word" << true;
    QTest::newRow("logo three pixels aside") << "logo.bmp"
                                             << "aside" << true;
    QTest::newRow("logo in another green") << "logo.bmp"
                                           << "green" << true;
}

void TestPictures::comparisonSeesWhatAPersonWould() {
    QFETCH(QString, file);
    QFETCH(QString, change);
    QFETCH(bool, noticed);
    const QImage kept(assetsDir() + file);
    QVERIFY(!kept.isNull());
    // QPainter cannot draw on an image with an 8-bit palette, so the changes are made on a 32-bit
    // copy.
    QImage other = kept.convertToFormat(QImage::Format_ARGB32);
    if (change == "text lower") {
        // The radio buttons' texts, as another release lays out their line.
        const QRect texts(140, 104, 170, 40);
        // The strip is copied out before it is drawn back one pixel lower, because source and
        // target overlap.
        const QImage line = other.copy(texts);
        // The painter is a temporary that ends with the statement, so the image is free again
        // before it is compared.
        QPainter(&other).drawImage(texts.topLeft() + QPoint(0, 1), line);
    } else if (change == "word") {
        // "still open" says "still shut".
        const QRect open(282, 124, 26, 16);
        QPainter painter(&other);
        painter.fillRect(open, Qt::white);
        painter.setPen(Qt::black);
        painter.drawText(open, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("shut"));
    } else if (change == "aside") {
        // The white fill gives the three columns on the left that the moved logo no longer covers
        // the colour of its margin. The reach at density 1 is one pixel, too little to make up for
        // three.
        other.fill(Qt::white);
        QPainter(&other).drawImage(QPoint(3, 0), kept);
    } else if (change == "green") {
        for (int y = 0; y < other.height(); ++y)
            for (int x = 0; x < other.width(); ++x) {
                const QRgb p = other.pixel(x, y);
                // Only pixels clearly greener than red are changed, which also keeps the lowered
                // level from going below zero. The logo's field of (51, 153, 102) becomes (51,
                // 113, 102): a difference of 40 stays under the tolerance of 64 for shapes but
                // exceeds the 32 for colours.
                if (qGreen(p) > qRed(p) + 40)
                    other.setPixel(x, y, qRgb(qRed(p), qGreen(p) - 40, qBlue(p)));
            }
    }
    // The unchanged picture takes the same format as the altered one. Otherwise the comparison
    // would stop at the difference in kind and never reach the pixels.
    const QImage shown = kept.convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(!noticedDifference(other, shown, 1).isEmpty(), noticed);
}

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
