// A farmer picked from the list of each district screen whose samples are stored,
// through the widgets, to a generated card (screenshots of the list and the card).
#include <gtest/gtest.h>

#include <QComboBox>

#include "district/palvera.h"
#include "qt_harness.h"

namespace {

struct Pick {
    std::string name;    // for the screenshots
    std::string button;  // the district button of the menu
    std::string screen;
    int item;            // the list item picked, counted from 0
};

}  // namespace

TEST(StoredSamplesSmoke, AFarmerPickedOnEachScreenGivesACompleteCard) {
    const std::vector<Pick> picks = {
        {"ganjam1", "Command28", "Form14", 3},       {"jagatsinghpur", "Command26", "Form15", 27},
        {"malkangiri", "Command37", "Form16", 9},    {"cuttack", "Command24", "Form18", 30},
        {"jharsuguda", "Command10", "Form19", 0},
    };
    for (const Pick& p : picks) {
        SCOPED_TRACE(p.name);
        qtharness::QtHarness app(district::registerPalvera);
        app.start(district::palveraStartScreen);
        ASSERT_TRUE(app.click("Command1"));  // CONTINUE
        ASSERT_TRUE(app.click(p.button));
        ASSERT_EQ(app.screen()->id(), p.screen);
        auto* list = app.widgetAs<QComboBox>("Combo1(1)");
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->count(), static_cast<int>(app.screen()->items("Combo1(1)").size()));
        ASSERT_TRUE(app.pick("Combo1(1)", p.item));
        const std::string farmer = app.screen()->items("Combo1(1)").at(static_cast<std::size_t>(p.item));
        EXPECT_EQ(app.screen()->text("Combo1(1)"), farmer);
        app.screenshot("palvera-" + p.name + "-1-farmer");
        ASSERT_TRUE(app.click("Command13"));  // SUBMIT
        ASSERT_TRUE(app.messages().empty());
        EXPECT_TRUE(app.widget("Picture4(5)")->isVisibleTo(app.window()));
        EXPECT_EQ(app.widgetText("Text5(4)"), farmer);
        ASSERT_TRUE(app.click("Command19"));  // GENERATE SOIL HEALTH CARD
        EXPECT_TRUE(app.widget("Command18")->isVisibleTo(app.window()));
        for (int i = 16; i <= 29; ++i) {
            const std::string id = "Text5(" + std::to_string(i) + ")";
            EXPECT_EQ(app.widgetText(id), app.screen()->text(id)) << id;
        }
        for (int i = 21; i <= 56; ++i) {
            const std::string id = "Label7(" + std::to_string(i) + ")";
            EXPECT_NE(app.widgetText(id), "") << id;
        }
        app.screenshot("palvera-" + p.name + "-2-card");
    }
}
