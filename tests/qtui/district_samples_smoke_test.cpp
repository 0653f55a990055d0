// A farmer picked from the list of each one-level district screen with stored
// samples, through the widgets: the card fills with that farmer's sample and
// generates in full.
#include <gtest/gtest.h>

#include <string>

#include "district/palvera.h"
#include "qt_harness.h"

namespace {

using qtharness::QtHarness;

struct Pick {
    const char* button;  // on the district menu
    const char* screen;
    const char* list;
    int item;            // list index picked
    const char* name;    // screenshot name
};

const Pick picks[] = {
    {"Command2", "Form1", "Combo1", 5, "sundargarh2"}, {"Command4", "Form20", "Combo1(1)", 46, "kandhamal"},
    {"Command36", "Form21", "Combo1(1)", 9, "koraput"}, {"Command1", "Form2", "Combo1", 12, "deogarh"},
    {"Command25", "Form8", "Combo1(1)", 6, "kendrapada"}, {"Command14", "Form9", "Combo1(1)", 1, "keonjhar"},
    {"Command6", "Form10", "Combo1(1)", 9, "puri"},       {"Command33", "Form12", "Combo1(1)", 0, "kalahandi"},
    {"Command38", "Form13", "Combo1(1)", 44, "gajapati"},
};

}  // namespace

TEST(DistrictSamplesSmoke, APickedFarmerFillsAndGeneratesTheCard) {
    for (const Pick& p : picks) {
        SCOPED_TRACE(p.name);
        QtHarness app(district::registerPalvera);
        app.start(district::palveraStartScreen);
        ASSERT_TRUE(app.click("Command1"));  // CONTINUE
        ASSERT_TRUE(app.click(p.button));
        ASSERT_EQ(app.screen()->id(), p.screen);
        ASSERT_TRUE(app.pick(p.list, p.item));
        const std::string farmer = app.screen()->items(p.list).at(static_cast<std::size_t>(p.item));
        EXPECT_EQ(app.screen()->text(p.list), farmer);
        ASSERT_TRUE(app.click("Command13"));  // SUBMIT
        ASSERT_TRUE(app.messages().empty());
        EXPECT_EQ(app.widgetText("Text5(4)"), farmer);
        EXPECT_NE(app.widgetText("Text5(16)"), "Latitude");
        ASSERT_TRUE(app.click("Command19"));  // GENERATE SOIL HEALTH CARD
        EXPECT_TRUE(app.messages().empty());
        EXPECT_TRUE(app.widget("Command18")->isVisibleTo(app.window()));
        EXPECT_FALSE(app.widgetText("Label7(21)").empty());
        for (const forms::Control& c : app.screen()->controls()) {
            if (c.kind == forms::Kind::TextBox) {
                EXPECT_EQ(app.widgetText(c.id()), c.text) << c.id();
            }
        }
        app.screenshot(std::string("palvera-samples-") + p.name);
    }
}
