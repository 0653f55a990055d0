// The drawings painted at build time: a window that copies one shows exactly the
// pixels the drawing renders to at that size on that ground.
#include <gtest/gtest.h>

#include <QColor>
#include <QDirIterator>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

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

TEST(PreparedDrawings, EachIsThePixelsItsDrawingRendersTo) {
    // ":/drawn/<key>@<width>x<height>@<ground>.pixels"
    const QRegularExpression name(QStringLiteral("^:/drawn/(.+)@(\\d+)x(\\d+)@([0-9a-f]{6})\\.pixels$"));
    int pictures = 0;
    for (QDirIterator it(QStringLiteral(":/drawn"), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        const QRegularExpressionMatch m = name.match(path);
        ASSERT_TRUE(m.hasMatch()) << path.toStdString();
        ++pictures;
        const std::string key = m.captured(1).toStdString();
        const QSize size(m.captured(2).toInt(), m.captured(3).toInt());
        const QColor ground(QStringLiteral("#") + m.captured(4));

        const QString svg = QStringLiteral(":/art/") + m.captured(1) + QStringLiteral(".svg");
        ASSERT_TRUE(QSvgRenderer(svg).isValid()) << key;
        EXPECT_TRUE(shownArt(key, size, ground) == renderedDrawing(svg, size, ground))
            << key << " at " << size.width() << "x" << size.height();
    }
    // The start screens' and the card's drawings at least.
    EXPECT_GE(pictures, 10);
}

// A drawing shown at a size the build did not paint it at is rendered as before.
TEST(PreparedDrawings, AnotherSizeRendersTheDrawing) {
    const QSize size(400, 300);
    EXPECT_TRUE(shownArt("card/template", size, Qt::white) ==
                renderedDrawing(QStringLiteral(":/art/card/template.svg"), size, Qt::white));
}

}  // namespace
