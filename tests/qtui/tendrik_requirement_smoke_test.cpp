// Tendrik's requirement in real windows: the Maharashtra screen clicked from
// its physical health through the selection chain to the summer requirement,
// and the main state screen's earlier requirement button and requirement table
// pressed from the keyboard beneath its card. Screenshots go to SHC_SCREENSHOT_DIR.
#include <gtest/gtest.h>

#include <QWidget>

#include "allindia/tendrik.h"
#include "qt_harness.h"

namespace {

using qtharness::QtHarness;

void expectWidgetShowsModel(QtHarness& app, const char* id) {
    EXPECT_EQ(app.widgetText(id), app.screen()->text(id)) << id;
}

}  // namespace

TEST(TendrikRequirementSmoke, MaharashtraSummerChainToItsRequirement) {
    QtHarness app(allindia::registerTendrik);
    app.start("Form4");
    // The assessment's steps up to the chemical input panel, then DETERMINE SOIL HEALTH.
    for (const char* step : {"Command1", "Command37", "Command38", "Command6", "Command5"})
        ASSERT_TRUE(app.click(step)) << step;
    ASSERT_TRUE(app.widget("Combo3(0)")->isVisible());
    ASSERT_TRUE(app.widget("Command69")->isVisible());
    app.screenshot("tendrik-requirement-1-chain-open");

    ASSERT_TRUE(app.pick("Combo3(0)", 20));  // Pune
    ASSERT_TRUE(app.pick("Combo3(1)", 2));   // Summer
    ASSERT_TRUE(app.click("Command69"));     // MAHA
    ASSERT_TRUE(app.widget("Combo3(5)")->isVisible());
    ASSERT_TRUE(app.widget("Command12")->isVisible());
    ASSERT_TRUE(app.pick("Combo3(5)", 1));   // Okra
    ASSERT_TRUE(app.click("Command12"));     // 12
    ASSERT_TRUE(app.widget("Command13")->isVisible());
    ASSERT_TRUE(app.pick("Combo3(4)", 0));   // Haplusterts
    ASSERT_TRUE(app.type("Text4", "100"));
    ASSERT_TRUE(app.type("Text3(7)", "150"));
    ASSERT_TRUE(app.type("Text3(8)", "10"));
    ASSERT_TRUE(app.type("Text3(9)", "150"));
    ASSERT_TRUE(app.type("Text1(4)", "5"));
    app.screenshot("tendrik-requirement-2-summer-inputs");
    const std::size_t boxesBefore = app.messages().size();
    ASSERT_TRUE(app.click("Command13"));     // 13
    EXPECT_EQ(app.messages().size(), boxesBefore) << "no box for a list crop";

    forms::Screen& s = *app.screen();
    EXPECT_EQ(s.text("Label3(4)"), "80.8");
    EXPECT_EQ(s.text("Label3(5)"), "66.75");
    EXPECT_EQ(s.text("Label3(6)"), "82.3");
    EXPECT_EQ(s.text("Label3(39)"), "Okra");
    EXPECT_EQ(s.text("Label3(17)"), "Pune");
    for (const char* id : {"Label3(4)", "Label3(5)", "Label3(6)", "Label3(17)", "Label3(19)", "Label3(39)", "Label3(33)"})
        expectWidgetShowsModel(app, id);
    EXPECT_TRUE(app.widget("Picture1(3)")->isVisible());
    EXPECT_TRUE(app.widget("Command9")->isVisible());
    EXPECT_FALSE(app.widget("Picture3(1)")->isVisible());
    app.screenshot("tendrik-requirement-3-summer-requirement");
}

TEST(TendrikRequirementSmoke, MainStateScreenFromTheKeyboardBeneathTheCard) {
    QtHarness app(allindia::registerTendrik);
    app.start("Form3");
    forms::Screen& s = *app.screen();
    // Command17 lies beneath the card panel: the keyboard focus reaches it and presses it.
    s.setText("Combo3(2)", "Maize");
    s.setText("Combo3(4)", "Alluvial");
    app.settle();
    QWidget* earlier = app.widget("Command17");
    ASSERT_NE(earlier, nullptr);
    earlier->setFocus(Qt::TabFocusReason);
    app.settle();
    app.pressEnter();
    EXPECT_EQ(s.text("Label3(4)"), "57.6");
    EXPECT_EQ(s.text("Label5(0)"), "57.6");
    EXPECT_EQ(s.items("Combo3(5)").size(), 17u);

    // The requirement table, as DETERMINE SOIL HEALTH leaves its button.
    s.show("Picture3(1)");
    s.show("Command12");
    app.settle();
    QWidget* table = app.widget("Command12");
    ASSERT_NE(table, nullptr);
    table->setFocus(Qt::TabFocusReason);
    app.settle();
    app.pressEnter();
    EXPECT_EQ(s.text("Label6(19)"), "25");
    EXPECT_EQ(s.text("Label5(0)"), "20");
    EXPECT_TRUE(s.isShown("Picture2(46)"));
    expectWidgetShowsModel(app, "Label6(19)");
    // The table and its captions, as they would be seen without the card in front.
    if (QWidget* panel = app.widget("Picture2(46)")) {
        panel->grab().save(QString::fromStdString((qtharness::screenshotDir() / "tendrik-requirement-4-table.png").string()),
                           "PNG");
    }
}
