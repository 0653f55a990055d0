// The words drawn in the pictures of a screen show: no control lies over them
// and the window does not cut them off.
#include <gtest/gtest.h>

#include <QFile>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include "allindia/tendrik.h"
#include "qt_harness.h"
#include "qtui/control_widgets.h"

namespace {

using qtharness::QtHarness;

// Lists the ids of the text elements in an SVG, in document order. Texts without an id are
// skipped, and a file that cannot be opened gives an empty list. Malformed XML also ends the loop,
// with the ids found so far.
std::vector<QString> wordIds(const QString& path) {
    std::vector<QString> ids;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return ids;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("text")) continue;
        const QString id = xml.attributes().value(QLatin1String("id")).toString();
        if (!id.isEmpty()) ids.push_back(id);
    }
    return ids;
}

// Every word of every drawing on show: its left end, middle and right end are
// the picture's own pixels in the window.
int expectWordsShow(QtHarness& app) {
    // Returned so that the caller can tell a pass from a run that found no words to check.
    int words = 0;
    for (const forms::Control& c : app.screen()->controls()) {
        auto* picture = qobject_cast<qtui::PictureBox*>(app.widget(c.id()));
        if (!picture || !picture->isVisible() || c.art.empty()) continue;
        const QString path = QStringLiteral(":/art/") + QString::fromStdString(c.art) + QStringLiteral(".svg");
        QSvgRenderer drawing(path);
        if (!drawing.isValid()) continue;
        const QRectF view = drawing.viewBoxF();
        // Scales drawing units to widget pixels: a view box 200 wide in a picture 100 pixels wide
        // gives 0.5, so a word starting at 40 is looked for at 20.
        const double sx = picture->width() / view.width(), sy = picture->height() / view.height();
        for (const QString& id : wordIds(path)) {
            ++words;
            const QRectF box = drawing.boundsOnElement(id);
            const QRectF seen(box.left() * sx, box.top() * sy, box.width() * sx, box.height() * sy);
            const double y = seen.center().y();
            // The end points lie two pixels inside the word, so rounding does not push them past
            // its edge.
            for (double x : {seen.left() + 2, seen.center().x(), seen.right() - 2}) {
                const QPoint at = picture->mapTo(app.window(), QPointF(x, y).toPoint());
                // childAt gives the frontmost visible child at that point. A point outside the
                // window gives null and fails the comparison too.
                QWidget* top = app.window()->rect().contains(at) ? app.window()->childAt(at) : nullptr;
                EXPECT_EQ(top, picture) << app.screen()->id() << " " << c.art << " " << id.toStdString() << " at "
                                        << at.x() << "," << at.y() << " is covered by "
                                        << (top ? top->objectName().toStdString() : "the window's edge");
            }
        }
    }
    return words;
}

TEST(DrawnWords, TheMaharashtraScreenShowsItsHeadersAndHints) {
    QtHarness app(allindia::registerTendrik);
    app.program().switchTo("Form4");
    app.settle();
    ASSERT_NE(app.window(), nullptr);
    // Without this lower limit the test would pass when no drawing loads or no text has an id.
    EXPECT_GT(expectWordsShow(app), 20);
}

}  // namespace
