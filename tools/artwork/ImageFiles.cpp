/*
 * Turns indexed images into the bytes of BMP and ICO files, and supplies the colour reduction that
 * produces such images. A picture's colours can be cut down with medianCut, each pixel is then
 * matched to a palette entry by mapToColours, and the resulting indices go to bmpFile or icoFile.
 * The icon path assembles its headers, palette and packed rows by hand through the small put
 * helpers, while the bitmap path prepares an image for Qt. Results are returned as byte arrays or
 * images, with no state shared between calls.
 */
#include "tools/artwork/ImageFiles.h"

#include <QBuffer>
#include <QImageWriter>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <map>

namespace artwork {

namespace {

// Both formats store their numbers little-endian, so the bytes are converted explicitly instead of
// copied in the host's order.
void put16(QByteArray& out, quint16 v) {
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}
void put32(QByteArray& out, quint32 v) {
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

// BITMAPINFOHEADER; an icon's image header counts the mask's rows in its height.
void putInfoHeader(QByteArray& out, int width, int height, int bits, int colours,
                   quint32 imageBytes) {
    put32(out, 40);
    put32(out, quint32(width));
    put32(out, quint32(height));
    put16(out, 1);
    put16(out, quint16(bits));
    put32(out, 0); // BI_RGB
    put32(out, imageBytes);
    put32(out, 3780); // 96 dpi
    put32(out, 3780);
    put32(out, quint32(colours));
    put32(out, 0);
}

// Entries are stored blue, green, red, then a zero byte, the reverse of how QRgb is usually read.
// Exactly `entries` of them are written, since the pixel data is expected straight after.
void putPalette(QByteArray& out, const QVector<QRgb>& palette, int entries) {
    for (int i = 0; i < entries; ++i) {
        const QRgb c = i < palette.size() ? palette[i] : qRgb(0, 0, 0);
        out.append(char(qBlue(c)));
        out.append(char(qGreen(c)));
        out.append(char(qRed(c)));
        out.append(char(0));
    }
}

// Rows are padded to a multiple of four bytes. At 1 bit, a row 16 pixels wide gives (16 + 31) / 32
// = 1 unit, so 4 bytes although 2 would hold it.
int stride(int width, int bits) {
    return ((width * bits + 31) / 32) * 4;
}

// Packs indexed rows bottom-up, as bitmaps keep them.
QByteArray packRows(const QImage& indexed, int bits) {
    // The source is read as one byte per pixel, so it must be Format_Indexed8 even when the output
    // has 1 bit per pixel.
    const int w = indexed.width();
    const int h = indexed.height();
    const int rowBytes = stride(w, bits);
    QByteArray rows(rowBytes * h, '\0');
    for (int y = 0; y < h; ++y) {
        auto* dst = reinterpret_cast<uchar*>(rows.data()) + (h - 1 - y) * rowBytes;
        const uchar* src = indexed.constScanLine(y);
        for (int x = 0; x < w; ++x) {
            const int bit = x * bits;
            // The leftmost pixel takes the highest bits of its byte. With 4 bits, x = 0 is shifted
            // by 4 and x = 1 by 0; with 1 bit, x = 10 lands in byte 1 shifted by 5.
            const int shift = 8 - bits - bit % 8;
            // Pixels are merged with OR, which relies on the buffer starting out zeroed. The mask
            // keeps an index too large for the depth from spilling into its neighbour.
            dst[bit / 8] |= uchar((src[x] & ((1 << bits) - 1)) << shift);
        }
    }
    return rows;
}

} // namespace

// The order matters as much as the colours: icon pixels store positions in this list, and icoFile
// counts on entry 0 being black.
QVector<QRgb> vgaPalette() {
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

QByteArray bmpFile(const QImage& indexed, int bits, int paletteSize) {
    // Qt's writer keeps the depth of the image it is given (1 or 8 bits) and writes its
    // whole colour table, so the image is brought to exactly that depth and palette first.
    QVector<QRgb> palette = indexed.colorTable();
    palette.resize(paletteSize, qRgb(0, 0, 0));
    QImage image(indexed.size(), bits == 1 ? QImage::Format_Mono : QImage::Format_Indexed8);
    image.setColorTable(palette);
    // The writer copies whole rows, padding included, which fill() would leave as it was.
    std::memset(image.bits(), 0, size_t(image.sizeInBytes()));
    image.setDotsPerMeterX(3780); // 96 dpi
    image.setDotsPerMeterY(3780);
    for (int y = 0; y < indexed.height(); ++y) {
        const uchar* src = indexed.constScanLine(y);
        // On an indexed or mono image setPixel takes a colour index, not a colour, so the source
        // bytes pass through unchanged and the bits are packed for the mono case.
        for (int x = 0; x < indexed.width(); ++x)
            image.setPixel(x, y, src[x]);
    }
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    // The format is named outright because a buffer has no file suffix to derive it from. A failed
    // write yields an empty array.
    QImageWriter writer(&buffer, "bmp");
    if (!writer.write(image))
        return {};
    return out;
}

// An icon file is a 6-byte header, one 16-byte directory entry per image, then the image bodies.
// The bodies are built first because each directory entry needs its body's size and offset.
QByteArray icoFile(const QList<IconImage>& images) {
    QList<QByteArray> bodies;
    for (const IconImage& image : images) {
        const int w = image.indexed.width();
        const int h = image.indexed.height();
        QImage masked = image.indexed.copy();
        QImage andMask(w, h, QImage::Format_Indexed8);
        andMask.setColorCount(2);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const bool clear = qAlpha(image.coverage.pixel(x, y)) == 0;
                andMask.scanLine(y)[x] = clear ? 1 : 0;
                if (clear)
                    masked.scanLine(y)[x] = 0; // black under the mask, so it vanishes
            }
        }
        const QByteArray colour = packRows(masked, 4);
        const QByteArray mask = packRows(andMask, 1);
        QByteArray body;
        // The height is doubled for the colour rows plus the mask rows, and a colour count of 0
        // means the full 16 entries of a 4-bit image. For 32 x 32 the colours take 16 * 32 = 512
        // bytes and the mask 4 * 32 = 128, so 640 in all.
        putInfoHeader(body, w, h * 2, 4, 0, quint32(colour.size() + mask.size()));
        putPalette(body, vgaPalette(), 16);
        body.append(colour);
        body.append(mask);
        bodies.append(body);
    }
    QByteArray out;
    put16(out, 0);
    put16(out, 1); // icon
    put16(out, quint16(images.size()));
    // The first body follows the whole directory: at byte 22 for one image, at 38 for two.
    quint32 offset = 6 + 16 * quint32(images.size());
    for (int i = 0; i < images.size(); ++i) {
        // Width and height have one byte each; 256 wraps to 0, which is how the format expresses
        // 256.
        out.append(char(images[i].indexed.width() & 0xFF));
        out.append(char(images[i].indexed.height() & 0xFF));
        out.append(char(16)); // colours
        out.append(char(0));
        put16(out, 1);
        put16(out, 4);
        put32(out, quint32(bodies[i].size()));
        put32(out, offset);
        offset += quint32(bodies[i].size());
    }
    // Bodies must be appended in the order of the directory, or the offsets above point at the
    // wrong image.
    for (const QByteArray& body : bodies)
        out.append(body);
    return out;
}

QImage mapToColours(const QImage& source, const QVector<QRgb>& colours) {
    const QImage rgb = source.convertToFormat(QImage::Format_ARGB32);
    QImage out(rgb.size(), QImage::Format_Indexed8);
    out.setColorTable(colours);
    std::map<QRgb, int> cache;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* dst = out.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x) {
            // Alpha is forced to opaque, so pixels differing only in transparency share one cache
            // entry and match by colour alone.
            const QRgb c = src[x] | 0xFF000000u;
            auto found = cache.find(c);
            if (found == cache.end()) {
                int best = 0;
                long bestDistance = -1;
                for (int i = 0; i < colours.size(); ++i) {
                    const long dr = qRed(c) - qRed(colours[i]);
                    const long dg = qGreen(c) - qGreen(colours[i]);
                    const long db = qBlue(c) - qBlue(colours[i]);
                    // Green weighs most in how bright a colour looks.
                    const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
                    // The strict comparison lets the earliest entry win a tie, so black padding at
                    // the end of a palette is not chosen over an equal colour before it.
                    if (bestDistance < 0 || d < bestDistance) {
                        bestDistance = d;
                        best = i;
                    }
                }
                found = cache.emplace(c, best).first;
            }
            dst[x] = uchar(found->second);
        }
    }
    return out;
}

// Starts with all distinct colours in one box, splits boxes until there are `count`, then averages
// each into a palette entry. The ordered histogram makes the result the same on every run.
QVector<QRgb> medianCut(const QImage& source, int count) {
    const QImage rgb = source.convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, long> histogram;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            ++histogram[line[x] | 0xFF000000u];
    }
    struct Entry {
        QRgb colour;
        long weight;
    };
    using Box = std::vector<Entry>;
    std::vector<Box> boxes(1);
    for (const auto& [colour, weight] : histogram)
        boxes[0].push_back({colour, weight});
    if (int(histogram.size()) <= count) {
        QVector<QRgb> exact;
        for (const auto& entry : boxes[0])
            exact.append(entry.colour);
        return exact;
    }
    auto channel = [](QRgb c, int k) { return k == 0 ? qRed(c) : k == 1 ? qGreen(c) : qBlue(c); };
    auto range = [&](const Box& box, int k) {
        int lo = 255, hi = 0;
        for (const Entry& e : box) {
            lo = std::min(lo, channel(e.colour, k));
            hi = std::max(hi, channel(e.colour, k));
        }
        return hi - lo;
    };
    while (int(boxes.size()) < count) {
        // Split the box with the widest spread, weighted by how many pixels it holds.
        int pick = -1, pickChannel = 0;
        double pickScore = 0;
        for (int i = 0; i < int(boxes.size()); ++i) {
            if (boxes[i].size() < 2)
                continue;
            long weight = 0;
            for (const Entry& e : boxes[i])
                weight += e.weight;
            for (int k = 0; k < 3; ++k) {
                // The square root damps the pixel count: a spread of 100 over 400 pixels scores
                // 2000 and beats a spread of 200 over 64 pixels, which scores 1600.
                const double score = double(range(boxes[i], k)) * std::sqrt(double(weight));
                if (score > pickScore) {
                    pickScore = score;
                    pick = i;
                    pickChannel = k;
                }
            }
        }
        if (pick < 0)
            break;
        Box& box = boxes[pick];
        std::stable_sort(box.begin(), box.end(), [&](const Entry& a, const Entry& b) {
            return channel(a.colour, pickChannel) < channel(b.colour, pickChannel);
        });
        long total = 0;
        for (const Entry& e : box)
            total += e.weight;
        long running = 0;
        size_t cut = 1;
        // Cuts after the entry that brings the running weight to half the total. Stopping one
        // short of the end leaves the upper part at least one entry: weights 1, 1, 8 are cut after
        // the second.
        for (size_t i = 0; i + 1 < box.size(); ++i) {
            running += box[i].weight;
            cut = i + 1;
            if (running * 2 >= total)
                break;
        }
        // The upper part is copied out and the box shortened before push_back, which may
        // reallocate `boxes` and leave the reference `box` dangling.
        Box upper(box.begin() + long(cut), box.end());
        box.resize(cut);
        boxes.push_back(std::move(upper));
    }
    QVector<QRgb> palette;
    for (const Box& box : boxes) {
        double r = 0, g = 0, b = 0, w = 0;
        for (const Entry& e : box) {
            r += qRed(e.colour) * double(e.weight);
            g += qGreen(e.colour) * double(e.weight);
            b += qBlue(e.colour) * double(e.weight);
            w += double(e.weight);
        }
        // Weighted mean, rounded to nearest: value 10 on three pixels and 20 on one gives 12.5,
        // stored as 13.
        palette.append(qRgb(int(r / w + 0.5), int(g / w + 0.5), int(b / w + 0.5)));
    }
    // Two boxes can average to the same colour. Sorting puts such duplicates side by side, as
    // std::unique needs, so the palette may end up shorter than `count`.
    std::sort(palette.begin(), palette.end());
    palette.resize(std::unique(palette.begin(), palette.end()) - palette.begin());
    return palette;
}

} // namespace artwork
