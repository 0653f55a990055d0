// Build-time helper: paints a drawing into a picture at the size and on the ground
// its window shows it with, so that the window copies the picture instead of
// rendering the drawing.
// Usage: shc_rasterise <drawing.svg> <picture.pixels> <width>x<height> <rrggbb>
// The picture is painted exactly as the front end paints a drawing on an opaque
// ground, and written as its width and height (two 32-bit numbers) and its pixels
// (premultiplied ARGB, all opaque): the resource compiler packs it, and unpacking it
// is quicker than reading a PNG.
#include <QColor>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s <drawing.svg> <picture.pixels> <width>x<height> <rrggbb>\n", argv[0]);
        return 2;
    }
    QSvgRenderer drawing(QString::fromLocal8Bit(argv[1]));
    if (!drawing.isValid()) {
        std::fprintf(stderr, "%s: not a drawing\n", argv[1]);
        return 1;
    }
    int width = 0, height = 0;
    if (std::sscanf(argv[3], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
        std::fprintf(stderr, "%s: not a size\n", argv[3]);
        return 2;
    }
    const QColor ground(QStringLiteral("#") + QString::fromLatin1(argv[4]));
    if (!ground.isValid()) {
        std::fprintf(stderr, "%s: not a colour\n", argv[4]);
        return 2;
    }
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(ground);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        drawing.render(&painter, QRectF(0, 0, width, height));
    }
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly)) return 1;
    const qint32 header[2] = {width, height};
    out.write(reinterpret_cast<const char*>(header), sizeof header);
    for (int y = 0; y < height; ++y) out.write(reinterpret_cast<const char*>(picture.constScanLine(y)), qint64(width) * 4);
    return out.error() == QFileDevice::NoError ? 0 : 1;
}
