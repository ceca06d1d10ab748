#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRgb>
#include <QVector>

// Writers for the Windows bitmap and icon files the program ships, at exactly the depth and
// palette they are given. Bitmaps go through Qt's writer; icons are written here, since Qt
// writes no 4-bit icons.
namespace artwork {

// The standard 16-colour palette, in its usual order.
QVector<QRgb> vgaPalette();

// An uncompressed BMP of an indexed image (1 or 8 bits per pixel). The palette is written
// with `paletteSize` entries; missing entries are black.
QByteArray bmpFile(const QImage& indexed, int bitsPerPixel, int paletteSize);

// One image of an icon file: the colour indices on the 16-colour palette, and which pixels
// are transparent (alpha 0 in `mask`).
struct IconImage {
    QImage indexed;  // Format_Indexed8 holding indices 0..15 on vgaPalette()
    QImage coverage; // ARGB32; pixels with alpha 0 are transparent
};
QByteArray icoFile(const QList<IconImage>& images);

// Maps every opaque pixel to the nearest of `colours` (no dithering), keeping the index.
QImage mapToColours(const QImage& rgb, const QVector<QRgb>& colours);

// A palette of at most `count` colours for an image (median cut, weighted by pixel count).
QVector<QRgb> medianCut(const QImage& rgb, int count);

} // namespace artwork
