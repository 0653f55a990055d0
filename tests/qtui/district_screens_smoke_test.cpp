// A one-level district screen and a cascade screen clicked through their widgets
// to a generated card, with the card's BACK leading to the selection panel again.
#include <gtest/gtest.h>

#include "district/palvera.h"
#include "qt_harness.h"

namespace {

using qtharness::QtHarness;

void openFromMenu(QtHarness& app, const std::string& button) {
    app.start(district::palveraStartScreen);
    ASSERT_TRUE(app.click("Command1"));  // CONTINUE
    ASSERT_TRUE(app.click(button));
}

// The card is on show with its results, and every widget agrees with the model.
void expectGeneratedCard(QtHarness& app) {
    ASSERT_TRUE(app.click("Command19"));  // GENERATE SOIL HEALTH CARD
    EXPECT_TRUE(app.widget("Picture4(5)")->isVisibleTo(app.window()));
    EXPECT_TRUE(app.widget("Command18")->isVisibleTo(app.window()));
    EXPECT_FALSE(app.widget("Command19")->isVisibleTo(app.window()));
    for (const forms::Control& c : app.screen()->controls()) {
        if (c.kind != forms::Kind::Picture) {
            EXPECT_EQ(app.widgetText(c.id()), c.text) << c.id();
        }
        EXPECT_EQ(app.widget(c.id())->isVisibleTo(app.window()), app.screen()->isVisible(c.id())) << c.id();
    }
}

}  // namespace

TEST(DistrictScreensSmoke, GajapatiNamelessSampleToACard) {
    QtHarness app(district::registerPalvera);
    openFromMenu(app, "Command38");  // GAJAPATI
    ASSERT_EQ(app.screen()->id(), "Form13");
    app.screenshot("palvera-gajapati-1-selection");
    ASSERT_TRUE(app.click("Command13"));  // SUBMIT: no farmer matches, the nameless sample answers
    ASSERT_TRUE(app.messages().empty());
    EXPECT_EQ(app.widgetText("Text5(8)"), app.screen()->text("Text5(8)"));
    expectGeneratedCard(app);
    app.screenshot("palvera-gajapati-2-card");
    ASSERT_TRUE(app.click("Command18"));  // the card's BACK
    EXPECT_TRUE(app.widget("Picture1(0)")->isVisibleTo(app.window()));
    EXPECT_EQ(app.widgetText("Combo1(1)"), "SELECT");
}

TEST(DistrictScreensSmoke, BhadrakBlockVillageAndBlankSampleToACard) {
    QtHarness app(district::registerPalvera);
    openFromMenu(app, "Command16");  // BHADRAK
    ASSERT_EQ(app.screen()->id(), "Form6");
    ASSERT_TRUE(app.type("Combo1(0)", "Dhamnagar"));
    ASSERT_TRUE(app.click("Command2"));  // block SUBMIT
    ASSERT_TRUE(app.type("Combo1(1)", "Dahipur"));
    ASSERT_TRUE(app.click("Command3"));  // village SUBMIT
    app.screenshot("palvera-bhadrak-1-farmer-level");
    ASSERT_TRUE(app.type("Combo1(7)", ""));
    ASSERT_TRUE(app.click("Command4"));  // farmer SUBMIT: the village's blank sample
    ASSERT_TRUE(app.messages().empty());
    EXPECT_EQ(app.widgetText("Text5(6)"), "Dahipur");
    EXPECT_EQ(app.widgetText("Text5(8)"), "Bhadrak");
    expectGeneratedCard(app);
    app.screenshot("palvera-bhadrak-2-card");
    ASSERT_TRUE(app.click("Command18"));  // back to the farmer level as it was left
    EXPECT_TRUE(app.widget("Combo1(7)")->isVisibleTo(app.window()));
    EXPECT_EQ(app.widgetText("Combo1(13)"), "SELECT");
}
