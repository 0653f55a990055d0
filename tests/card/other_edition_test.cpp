// The engine run over another edition's crop rows: straight products kept on
// working captions, a step of the edition's own between two rows, no crop captions.
#include <gtest/gtest.h>

#include "card_fixture.h"
#include "forms/numbers.h"

using namespace cardtest;

namespace {

const card::CropTable& paddyTable() {
    static const card::CropTable table = [] {
        card::CropTable t = card::districtCropTable();
        card::CropRow& paddy = t.rows[1];
        paddy.coefficients = {4.25, 0.45, 3.55, 4.89, 2.1, 0.18};
        paddy.targetYield = 50;
        paddy.nCap.reset();
        paddy.nFloor = {30, "30"};
        paddy.referenceDose = {100, 60, 40};
        paddy.straightProducts = card::StraightProducts{{"Label6(65)", "Label6(66)", "Label6(67)"}, 0};
        t.interludeBefore = 5;
        t.interlude = [](forms::Screen& s, const card::SoilNpk& soil) {
            // Runs after row 4 has written its captions and before row 5.
            s.setText("Label3(4)", s.text("Label7(35)"));
            s.setText("Label3(5)", s.text("Label7(36)"));
            s.setText("Label3(6)", forms::numberText(soil.n));
        };
        return t;
    }();
    return table;
}

}  // namespace

TEST_F(CardTest, AnotherEditionsRowsRunThroughTheSameEngine) {
    options.crops = &paddyTable();
    options.cropCaptions = false;
    open();
    type("Text5(21)", "270");
    type("Text5(22)", "");
    type("Text5(23)", "");
    generate();
    for (int i = 0; i <= 11; ++i) EXPECT_FALSE(screen().has(card::label8(i))) << i;
    const std::pair<const char*, const char*> captions[] = {
        {"Label6(19)", "91"}, {"Label6(20)", "79.7"}, {"Label6(21)", "62.7"},
        {"Label6(65)", "198"}, {"Label6(66)", "498"},
        {"Label7(24)", "208"}, {"Label7(25)", "437"}, {"Label7(26)", "86"},
        {"Label7(42)", "148"}, {"Label7(43)", "152"}, {"Label7(44)", "86"},
    };
    for (auto [id, expected] : captions) EXPECT_EQ(text(id), expected) << id;
    // Row 4's captions were written before the interlude, row 5's were not yet.
    EXPECT_EQ(text("Label3(4)"), text("Label7(35)"));
    EXPECT_NE(text("Label3(4)"), "");
    EXPECT_EQ(text("Label3(5)"), "");
    EXPECT_NE(text("Label7(36)"), "");
    EXPECT_EQ(text("Label3(6)"), "270");
}

// A screen that keeps its own working boxes elsewhere: without them, no box is
// taken for an empty one and the card is made all the same.
TEST_F(CardTest, CardWithoutWorkingPanels) {
    options.workingPanels = false;
    open();
    for (const char* id : {"Picture2", "Picture3", "Picture5", "Text3(7)", "Label6(25)", "Label3(1)"})
        EXPECT_FALSE(screen().has(id)) << id;
    generate();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(text("Text5(21)"), "259");
    EXPECT_EQ(text("Label7(21)"), "171");
    EXPECT_TRUE(screen().isVisible("Command18"));
}
