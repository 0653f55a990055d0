// The main state screen's card as the window shows it: below the card panel,
// where the card container's own template shows through, no grey footnote ink
// shows, so the footnote reads once, inside the fertilizer table.
#include <gtest/gtest.h>

#include <algorithm>

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QWidget>

#include "allindia/tendrik.h"
#include "qt_harness.h"

namespace {

using qtharness::QtHarness;

// The footnote is set in grey (#555555): a dark pixel whose three channels
// nearly agree. The template's lines and the window's grounds are green or light.
bool greyInk(const QColor& c) {
    const int r = c.red(), g = c.green(), b = c.blue();
    const int hi = std::max({r, g, b}), lo = std::min({r, g, b});
    return hi < 200 && hi - lo < 24;
}

}  // namespace

TEST(TendrikCardFoot, NoFootnoteShowsBelowTheCardPanel) {
    QtHarness app(allindia::registerTendrik);
    app.start("Form3");
    QWidget* panel = app.widget("Picture4(5)");
    ASSERT_NE(panel, nullptr);
    QWidget* window = panel->window();
    const QImage shot = window->grab().toImage();
    const int below = panel->mapTo(window, QPoint(0, panel->height())).y();
    ASSERT_LT(below, shot.height()) << "the card panel reaches the window's foot; nothing to look at";
    int inked = 0;
    for (int y = below; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (greyInk(shot.pixelColor(x, y))) ++inked;
    EXPECT_EQ(inked, 0) << "grey ink in the " << shot.height() - below << " rows below the card panel";
}
