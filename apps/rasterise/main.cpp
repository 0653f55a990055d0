// Build-time helper: paints a drawing into a picture at the size its window shows
// it, so that the window copies the picture instead of rendering the drawing.
// Usage: shc_rasterise <drawing.svg> <picture.pixels> [<width>x<height>]
// Without a size the drawing keeps the size it declares. The picture is painted on
// a transparent ground, with the front end's settings, and written as its width and
// height (two 32-bit numbers) and its premultiplied ARGB pixels: the resource
// compiler packs it, and unpacking it is quicker than reading a PNG.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s <drawing.svg> <picture.png> [<width>x<height>]\n", argv[0]);
        return 2;
    }
    QSvgRenderer drawing(QString::fromLocal8Bit(argv[1]));
    if (!drawing.isValid()) {
        std::fprintf(stderr, "%s: not a drawing\n", argv[1]);
        return 1;
    }
    QSize size = drawing.defaultSize();
    if (argc == 4) {
        int width = 0, height = 0;
        if (std::sscanf(argv[3], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
            std::fprintf(stderr, "%s: not a size\n", argv[3]);
            return 2;
        }
        size = QSize(width, height);
    }
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        drawing.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly)) return 1;
    const qint32 header[2] = {size.width(), size.height()};
    out.write(reinterpret_cast<const char*>(header), sizeof header);
    for (int y = 0; y < size.height(); ++y)
        out.write(reinterpret_cast<const char*>(picture.constScanLine(y)), qint64(size.width()) * 4);
    return out.error() == QFileDevice::NoError ? 0 : 1;
}
