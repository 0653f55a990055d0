// The drawings painted at build time: a window that copies one shows exactly the
// pixels the drawing renders to at that size on that ground.
//
// Qt keeps the glyphs a process has drawn and draws later text from them, so the
// anti-aliasing of a drawing's words depends on the text its process drew
// before. The build paints each drawing in a process that has drawn nothing, so
// the drawing is rendered for comparison in a process of its own too (a death
// test's child, which runs this test program afresh), while what a window shows
// is taken in this process, after whatever the tests before this one drew.
#include <gtest/gtest.h>

#include <QColor>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "qtui/art.h"

namespace {

// The drawing rendered straight onto its ground, as a window without the build's picture would.
QImage renderedDrawing(const QString& svg, QSize size, const QColor& ground) {
    QSvgRenderer drawing(svg);
    QImage rendered(size, QImage::Format_RGB32);
    rendered.fill(ground);
    QPainter painter(&rendered);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    drawing.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return rendered;
}

// The area as the front end paints it.
QImage shownArt(const std::string& key, QSize size, const QColor& ground) {
    QImage shown(size, QImage::Format_RGB32);
    QPainter painter(&shown);
    qtui::paintArt(painter, QRect(QPoint(0, 0), size), key, ground);
    return shown;
}

// A fingerprint of the image's size and the colour of every pixel, row by row.
std::string fingerprint(const QImage& image) {
    const QImage colours = image.convertToFormat(QImage::Format_RGB888);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (int y = 0; y < colours.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(colours.constScanLine(y)), qsizetype(colours.width()) * 3));
    return "pixels " + std::to_string(colours.width()) + "x" + std::to_string(colours.height()) + " " +
           hash.result().toHex().toStdString() + "\n";
}

// In a death test's child: tells the parent the fingerprint and ends at once,
// before the program's exit handlers (the leak check among them) can speak.
[[noreturn]] void tellAndEnd(const std::string& said, bool ok = true) {
    std::fputs(said.c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(ok ? 0 : 1);
}

struct Prepared {
    std::string key;
    QSize size;
    QColor ground;
    QString svg() const { return QStringLiteral(":/art/") + QString::fromStdString(key) + QStringLiteral(".svg"); }
};

// Every picture the build painted, from its name:
// ":/drawn/<key>@<width>x<height>@<ground>.pixels".
std::vector<Prepared> everyPreparedPicture() {
    const QRegularExpression name(QStringLiteral("^:/drawn/(.+)@(\\d+)x(\\d+)@([0-9a-f]{6})\\.pixels$"));
    std::vector<Prepared> pictures;
    for (QDirIterator it(QStringLiteral(":/drawn"), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        const QRegularExpressionMatch m = name.match(path);
        EXPECT_TRUE(m.hasMatch()) << path.toStdString();
        if (!m.hasMatch()) continue;
        pictures.push_back({m.captured(1).toStdString(), QSize(m.captured(2).toInt(), m.captured(3).toInt()),
                            QColor(QStringLiteral("#") + m.captured(4))});
    }
    return pictures;
}

TEST(PreparedDrawings, EachIsThePixelsItsDrawingRendersTo) {
    const std::vector<Prepared> pictures = everyPreparedPicture();
    // The start screens' and the card's drawings at least.
    EXPECT_GE(pictures.size(), 10u);
    for (const Prepared& p : pictures) {
        ASSERT_TRUE(QSvgRenderer(p.svg()).isValid()) << p.key;
        const std::string shown = fingerprint(shownArt(p.key, p.size, p.ground));
        EXPECT_EXIT(tellAndEnd(fingerprint(renderedDrawing(p.svg(), p.size, p.ground))), ::testing::ExitedWithCode(0),
                    shown)
            << p.key << " at " << p.size.width() << "x" << p.size.height();
    }
}

// A drawing shown at a size the build did not paint it at is rendered as before.
TEST(PreparedDrawings, AnotherSizeRendersTheDrawing) {
    const QSize size(400, 300);
    const QString svg = QStringLiteral(":/art/card/template.svg");
    // Both in a process that has drawn nothing before, so that the two meet the same glyphs.
    EXPECT_EXIT(
        {
            const std::string shown = fingerprint(shownArt("card/template", size, Qt::white));
            const std::string rendered = fingerprint(renderedDrawing(svg, size, Qt::white));
            tellAndEnd("shown " + shown + "rendered " + rendered, shown == rendered);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
