// Makes every picture the program ships from its source: the SVG drawings in assets/src, the
// button routine in Arrows.cpp and, for the instructions window, the questionnaire window
// itself. Usage: qeva_artwork [output folder]; without one it rewrites the files in assets/.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>

#include <cstdio>
#include <map>

#include "app/Startup.h"
#include "tools/artwork/Arrows.h"
#include "tools/artwork/ImageFiles.h"
#include "tools/artwork/Screenshot.h"
#include "ui/language/Language.h"

using namespace artwork;

namespace {

QString sourceDir() {
    return QStringLiteral(QEVA_SOURCE_DIR "/assets/src/");
}

bool save(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

bool savePng(const QString& path, const QImage& image) {
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// The drawing at `scale` times its pixel size, on `ground` (transparent if none).
QImage render(const QString& svg, QSize size, int scale = 1, QColor ground = Qt::transparent) {
    QSvgRenderer renderer(sourceDir() + svg);
    if (!renderer.isValid())
        qFatal("cannot read %s", qPrintable(svg));
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(ground);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size * scale)));
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QVector<QRgb> padded(QVector<QRgb> palette, int entries) {
    while (palette.size() < entries)
        palette.append(qRgb(0, 0, 0));
    return palette;
}

// An 8-bit picture: its own colours where it has no more than 256, else the best 256.
QByteArray colourBitmap(const QImage& drawing, int colours = 256) {
    const QImage indexed = mapToColours(drawing, padded(medianCut(drawing, colours), 256));
    return bmpFile(indexed, 8, 256);
}

// Grey tones only: each pixel's brightness, reduced to `levels` tones, on a grey ramp.
QByteArray greyBitmap(const QImage& drawing, int levels) {
    QImage grey(drawing.size(), QImage::Format_RGB32);
    for (int y = 0; y < drawing.height(); ++y)
        for (int x = 0; x < drawing.width(); ++x) {
            const int v = qGray(drawing.pixel(x, y));
            grey.setPixel(x, y, qRgb(v, v, v));
        }
    const QVector<QRgb> tones = medianCut(grey, levels);
    QImage indexed(drawing.size(), QImage::Format_Indexed8);
    QVector<QRgb> ramp;
    for (int i = 0; i < 256; ++i)
        ramp.append(qRgb(i, i, i));
    indexed.setColorTable(ramp);
    const QImage nearest = mapToColours(grey, tones);
    for (int y = 0; y < drawing.height(); ++y)
        for (int x = 0; x < drawing.width(); ++x)
            indexed.scanLine(y)[x] = uchar(qRed(tones[nearest.constScanLine(y)[x]]));
    return bmpFile(indexed, 8, 256);
}

// Two colours: ink where the drawing is nearer the ink's brightness, paper elsewhere.
QByteArray twoColourBitmap(const QImage& drawing, QRgb ink, QRgb paper) {
    QImage indexed(drawing.size(), QImage::Format_Indexed8);
    indexed.setColorTable({ink, paper});
    const int half = (qGray(ink) + qGray(paper)) / 2;
    for (int y = 0; y < drawing.height(); ++y)
        for (int x = 0; x < drawing.width(); ++x)
            indexed.scanLine(y)[x] = qGray(drawing.pixel(x, y)) < half ? 0 : 1;
    return bmpFile(indexed, 1, 2);
}

// An icon image on the 16-colour palette, using only the given entries of it.
IconImage iconImage(const QImage& drawing, const QVector<int>& entries) {
    const QVector<QRgb> vga = vgaPalette();
    QVector<QRgb> allowed;
    for (int i : entries)
        allowed.append(vga[i]);
    const QImage nearest = mapToColours(drawing, allowed);
    QImage indexed(drawing.size(), QImage::Format_Indexed8);
    indexed.setColorTable(vga);
    for (int y = 0; y < drawing.height(); ++y)
        for (int x = 0; x < drawing.width(); ++x)
            indexed.scanLine(y)[x] = uchar(entries[nearest.constScanLine(y)[x]]);
    return {indexed, drawing};
}

// A lone pixel of the ground caught between a letter and its edge reads as a hole in the
// letter: it takes the colour most of its neighbours have (the darker one on a tie).
void fillSpecks(IconImage& icon, uchar ground) {
    QImage& image = icon.indexed;
    const QImage before = image.copy();
    const QVector<QRgb> vga = vgaPalette();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (before.pixelIndex(x, y) != ground)
                continue;
            std::map<int, int> around;
            bool alone = true;
            for (QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                const QPoint n(x + d.x(), y + d.y());
                if (!before.rect().contains(n))
                    continue;
                const int index = before.pixelIndex(n);
                alone &= index != ground;
                ++around[index];
            }
            if (!alone || around.empty())
                continue;
            int best = -1;
            for (const auto& [index, count] : around)
                if (best < 0 || count > around[best] ||
                    (count == around[best] && qGray(vga[index]) < qGray(vga[best])))
                    best = index;
            image.scanLine(y)[x] = uchar(best);
        }
    }
}

struct Drawing {
    const char* source; // in assets/src
    const char* shipped;
    QSize size;
    QColor ground;
};

} // namespace

int main(int argc, char* argv[]) {
    // The screenshot must not depend on the desktop it is made on. Its larger rendition is
    // made by a second run of this tool on a screen of twice the density, so that the window
    // lays itself out and picks its own pictures as it would there.
    const bool dense = argc > 2 && QByteArray(argv[1]) == "--dense-screenshot";
    // --dense-screenshot PATH [LANGUAGE]
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", dense ? "2" : "1");
    QApplication app(argc, argv);
    // The drawings are rendered before the program's own fonts and their hinting are set up:
    // those are for its windows, of which the screenshot below is one.
    if (dense) {
        qeva::prepareApplication();
        qeva::useLanguage(argc > 3 ? QString::fromLatin1(argv[3]) : QString());
        return savePng(QString::fromLocal8Bit(argv[2]), questionnaireScreenshot()) ? 0 : 1;
    }

    const QString out =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(QEVA_SOURCE_DIR "/assets");
    QDir().mkpath(out + "/hidpi");
    QDir().mkpath(out + "/desktop");
    bool ok = true;

    // The program's icon: teal, yellow and black only, so it stays crisp at 16 colours.
    const QImage icon = render("icon.svg", {32, 32});
    IconImage programIcon = iconImage(icon, {6, 11, 0});
    fillSpecks(programIcon, 6);
    ok &= save(out + "/icon.ico", icoFile({programIcon}));
    ok &= savePng(out + "/hidpi/icon@2x.png", render("icon.svg", {32, 32}, 2));
    ok &= savePng(out + "/desktop/qeva.png", render("icon.svg", {32, 32}, 8));

    const QVector<int> buttonColours = {0, 7, 8, 15};
    const struct {
        Arrow arrow;
        const char* name;
        bool small;
    } arrows[] = {{Arrow::Start, "start", false},
                  {Arrow::Prev, "prev", true},
                  {Arrow::Next, "next", true},
                  {Arrow::End, "end", false}};
    for (const auto& a : arrows) {
        QList<IconImage> images{iconImage(drawArrow(a.arrow, 32), buttonColours)};
        if (a.small)
            images.append(iconImage(drawArrow(a.arrow, 16), buttonColours));
        ok &= save(out + "/" + a.name + ".ico", icoFile(images));
        ok &= savePng(out + "/hidpi/" + a.name + "@2x.png", drawArrow(a.arrow, 32, 2));
    }

    const Drawing drawings[] = {
        {"logo.svg", "logo.bmp", {93, 94}, Qt::white},
        {"portrait.svg", "portrait.bmp", {93, 93}, Qt::white},
        {"orvo.svg", "orvo.bmp", {131, 182}, Qt::white},
        {"bells.svg", "bells.bmp", {100, 94}, QColor(255, 214, 160)},
        {"whistles.svg", "whistles.bmp", {100, 99}, Qt::white},
    };
    for (const Drawing& d : drawings) {
        const QImage image = render(d.source, d.size, 1, d.ground);
        const QString name = QString::fromLatin1(d.shipped);
        QByteArray bytes;
        if (name == "portrait.bmp")
            bytes = greyBitmap(image, 48);
        else if (name == "orvo.bmp")
            bytes = twoColourBitmap(image, qRgb(0, 130, 103), qRgb(255, 255, 255));
        else
            bytes = colourBitmap(image);
        ok &= save(out + "/" + name, bytes);
        ok &= savePng(out + "/hidpi/" + QString(name).replace(".bmp", "@2x.png"),
                      render(d.source, d.size, 2, d.ground));
    }

    // The screenshot shows the questionnaire window with the pictures built into this tool.
    qeva::prepareApplication();
    ok &= save(out + "/instructions.bmp", colourBitmap(questionnaireScreenshot()));
    ok &= QProcess::execute(QCoreApplication::applicationFilePath(),
                            {"--dense-screenshot", out + "/hidpi/instructions@2x.png"}) == 0;
    // And in each language the program speaks, beneath that language's callouts.
    for (const QString& language : qeva::translatedLanguages()) {
        qeva::useLanguage(language);
        ok &= save(out + "/instructions_" + language + ".bmp",
                   colourBitmap(questionnaireScreenshot()));
        ok &=
            QProcess::execute(QCoreApplication::applicationFilePath(),
                              {"--dense-screenshot",
                               out + "/hidpi/instructions_" + language + "@2x.png", language}) == 0;
    }
    qeva::useLanguage({});
    for (const char* name : {"logo.bmp", "start.ico", "prev.ico", "next.ico", "end.ico"}) {
        QFile made(out + "/" + name);
        QFile built(QStringLiteral(":/qeva/") + name);
        if (made.open(QIODevice::ReadOnly) && built.open(QIODevice::ReadOnly) &&
            made.readAll() != built.readAll())
            std::fprintf(stderr,
                         "%s changed: rebuild qeva_artwork and run it again, so that "
                         "instructions.bmp shows it\n",
                         name);
    }
    return ok ? 0 : 1;
}
