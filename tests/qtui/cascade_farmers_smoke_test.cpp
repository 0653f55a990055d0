// Each cascade screen in its window: a farmer picked from the lists through block
// and village fills the card with that farmer's sample, and GENERATE makes the
// card, as a person would see it (screenshots of each card).
#include <gtest/gtest.h>

#include <QLineEdit>

#include "district/palvera.h"
#include "district/record_fields.h"
#include "district/sample_data.h"
#include "qt_harness.h"

namespace {

using qtharness::QtHarness;

struct Pick {
    std::string list;
    int item;  // from 0, in the order the list offers its items
    std::string submit;
};

struct Walk {
    std::string name, menuButton, screen, folder;
    std::vector<Pick> picks;  // the last one is the farmer's
};

const std::vector<Walk> walks = {
    {"angul-kushasingha", "Command3", "Form3", "angul",
     {{"Combo1(0)", 2, "Command2"}, {"Combo1(3)", 1, "Command3"}, {"Combo1(12)", 4, "Command11"}}},
    {"balangir-kareldhua", "Command7", "Form4", "balangir",
     {{"Combo1(0)", 2, "Command2"}, {"Combo1(8)", 0, "Command6"}}},
    {"bhadrak-padi", "Command16", "Form6", "bhadrak",
     {{"Combo1(0)", 4, "Command2"}, {"Combo1(5)", 0, "Command3"}, {"Combo1(18)", 2, "Command17"}}},
    {"dhenkanal-kamakhyanagar", "Command17", "Form11", "dhenkanal",
     {{"Combo1(0)", 3, "Command13"}, {"Combo1(4)", 0, "Command12"}}},
    {"dhenkanal-hindol-thokar", "Command17", "Form11", "dhenkanal",
     {{"Combo1(0)", 6, "Command13"}, {"Combo1(7)", 7, "Command21"}, {"Combo1(15)", 11, "Command30"}}},
};

}  // namespace

TEST(CascadeFarmersSmoke, AFarmerPickedThroughTheListsGivesACard) {
    for (const Walk& w : walks) {
        SCOPED_TRACE(w.name);
        QtHarness app(district::registerPalvera);
        app.start(district::palveraStartScreen);
        ASSERT_TRUE(app.click("Command1"));  // CONTINUE
        ASSERT_TRUE(app.click(w.menuButton));
        ASSERT_EQ(app.screen()->id(), w.screen);
        for (const Pick& p : w.picks) {
            ASSERT_TRUE(app.widget(p.list)->isVisibleTo(app.window())) << p.list;
            ASSERT_TRUE(app.pick(p.list, p.item)) << p.list;
            if (&p == &w.picks.back()) app.screenshot("palvera-" + w.name + "-1-farmer");
            ASSERT_TRUE(app.click(p.submit)) << p.submit;
        }
        ASSERT_TRUE(app.messages().empty());
        ASSERT_TRUE(app.widget("Picture4(5)")->isVisibleTo(app.window()));
        // The card shows the farmer's sample as stored.
        const Pick& farmer = w.picks.back();
        const std::string name = app.screen()->items(farmer.list)[static_cast<std::size_t>(farmer.item)];
        EXPECT_EQ(app.widgetText("Text5(4)"), name);
        const district::SampleSet& set = district::sampleSet(w.folder);
        for (const district::SampleRow& row : set.samples) {
            if (row.list != farmer.list || row.key != name) continue;
            for (std::size_t i = 0; i < set.fields.size(); ++i)
                EXPECT_EQ(app.widgetText(district::recordFieldId(set.fields[i])), row.values[i]) << set.fields[i];
            break;
        }
        // Long stored values are shown from their first digits.
        EXPECT_EQ(app.widgetAs<QLineEdit>("Text5(20)")->cursorPosition(), 0);
        ASSERT_TRUE(app.click("Command19"));  // GENERATE SOIL HEALTH CARD
        EXPECT_TRUE(app.messages().empty());
        EXPECT_TRUE(app.widget("Command18")->isVisibleTo(app.window()));
        EXPECT_NE(app.widgetText("Text5(21)"), "");
        for (int i = 20; i <= 56; ++i) {
            const std::string caption = "Label7(" + std::to_string(i) + ")";
            EXPECT_NE(app.widgetText(caption), "") << caption;
        }
        app.screenshot("palvera-" + w.name + "-2-card");
        ASSERT_TRUE(app.click("Command18"));  // the card's BACK: the farmer level again
        EXPECT_TRUE(app.widget(farmer.list)->isVisibleTo(app.window()));
    }
}
