// Writes a picture's pixels as a C++ array in the layout the screen's images use (32 bits a
// pixel, opaque), so that the program can paint it straight from where it lies in the
// program file, with nothing to decode or convert at start-up.
#include <QImage>
#include <QImageReader>

#include <cstdio>

#include "packaging/GeneratedFile.h"

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s PICTURE.bmp OUT.inc NAME\n", argv[0]);
        return 2;
    }
    QImageReader reader(QString::fromLocal8Bit(argv[1]), "BMP");
    reader.setAutoDetectImageFormat(false);
    const QImage read = reader.read();
    if (read.isNull() || read.hasAlphaChannel()) {
        std::fprintf(stderr, "%s: no opaque picture in %s\n", argv[0], argv[1]);
        return 1;
    }
    // The conversion a pixmap makes of an opaque picture on a 24- or 32-bit screen.
    const QImage image = read.convertToFormat(QImage::Format_RGB32);
    std::FILE* out = openGeneratedFile(argv[0], argv[2], argv[1]);
    if (!out)
        return 1;
    std::fprintf(out, "constexpr int %sWidth = %d;\nconstexpr int %sHeight = %d;\n", argv[3],
                 image.width(), argv[3], image.height());
    std::fprintf(out, "alignas(16) constexpr std::uint32_t %sPixels[] = {", argv[3]);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            std::fprintf(out, "%s0x%08xu,", x % 8 == 0 ? "\n    " : " ", line[x]);
    }
    std::fprintf(out, "\n};\n");
    return std::fclose(out) == 0 ? 0 : 1;
}
