// The Andhra Pradesh screen under the Qt front end, opened the one way there is,
// by the program itself: its start state, the grid, the chemical panel with the
// chain, and the requirement panel, each saved as a screenshot.
#include <gtest/gtest.h>

#include <QWidget>

#include "allindia/tendrik.h"
#include "allindia/unreachable/ap_screen.h"
#include "qt_harness.h"

using qtharness::QtHarness;

TEST(UnreachableApSmoke, EachPanelRendersAsTheModelHasIt) {
    QtHarness app(allindia::registerTendrik);
    app.program().switchTo(allindia::unreachable::apScreenId);
    app.settle();
    ASSERT_NE(app.window(), nullptr);
    EXPECT_EQ(app.window()->size(), QSize(14715 / 15, 10935 / 15));
    EXPECT_TRUE(app.widget("Picture1(0)")->isVisible());
    EXPECT_FALSE(app.widget("Picture2")->isVisible());
    app.screenshot("tendrik-ap-1-scores");

    ASSERT_TRUE(app.click("Command1"));
    EXPECT_EQ(app.widgetText("Label1(2)"), "POOR");
    app.screenshot("tendrik-ap-2-grid");

    ASSERT_TRUE(app.click("Command6"));
    ASSERT_TRUE(app.click("Command5"));
    EXPECT_TRUE(app.widget("Picture3(0)")->isVisible());
    EXPECT_EQ(app.widgetText("Label2(2)"), "Loam");
    app.screenshot("tendrik-ap-3-chemical");

    // The requirement buttons come up by no step: the model shows one, as a test would.
    forms::Screen& ap = *app.screen();
    ap.type("Combo3(0)", "Rice");
    ap.show("Command40");
    app.settle();
    ASSERT_TRUE(app.click("Command40"));
    EXPECT_EQ(app.widgetText("Label3(4)"), "46.25");
    EXPECT_TRUE(app.widget("Picture1(3)")->isVisible());
    app.window()->resize(1800, 760);
    app.settle();
    app.screenshot("tendrik-ap-4-requirement");
}
