// The requirement panel's "BACK" on both state screens.
#include <gtest/gtest.h>

#include "estimate_fixture.h"

namespace {

// Cells that must read blank after BACK. They take in the name and amount cells that the fixture's
// five row helpers read, the heading in Label3(26) and the manure line in Label3(27) and
// Label3(28). A result cell left out of this list could keep an old figure without failing the
// test.
const char* const estimateResults[] = {"Label3(8)",  "Label3(9)",  "Label3(10)", "Label3(11)", "Label3(12)",
                                       "Label3(13)", "Label3(14)", "Label3(15)", "Label3(16)", "Label3(23)",
                                       "Label3(24)", "Label3(25)", "Label3(26)", "Label3(27)", "Label3(28)"};

// Works out a full estimate on the open panel, with the user's own soil values.
void estimateWithOwnSoil(forms::Screen& s) {
    EstimateTest::writeRequirement(s, {"100", "60", "40"});
    s.type("Combo1(9)", "Urea");
    s.type("Combo1(8)", "Single SP");
    s.type("Combo1(7)", "MOP");
    s.type("Combo1(6)", "DAP");
    s.type("Text3(1)", "60");
    s.type("Text3(2)", "");
    s.type("Text3(3)", "12");
    s.type("Text3(5)", "5.2");
    s.type("Combo1(10)", "Limestone");
    s.click("Command9");
}

}  // namespace

TEST_F(EstimateTest, BackReturnsToTheChemicalInputPanelWithTheResultsCleared) {
    for (const char* id : {"Form3", "Form4"}) {
        forms::Screen& s = openPanel(id);
        // BACK has to hide Picture3(0), so it is put on show first; the later check would
        // otherwise pass without BACK doing anything.
        s.show("Picture3(0)");
        s.show("Picture4(2)");
        s.hide("Picture4(1)");
        estimateWithOwnSoil(s);
        // Stops here if the estimate produced nothing, since blank cells after BACK would then
        // prove nothing.
        ASSERT_EQ(limingRow(s), (Row{"Limestone", "1.09"})) << id;
        s.click("Command68");
        for (const char* r : estimateResults) EXPECT_EQ(s.text(r), "") << id << " " << r;
        // The estimate hides Command8, so finding it shown again is the work of BACK.
        EXPECT_TRUE(s.isShown("Command8")) << id;
        EXPECT_FALSE(s.isShown("Picture1(3)")) << id;
        EXPECT_FALSE(s.isShown("Picture3(0)")) << id;
        EXPECT_TRUE(s.isShown("Picture3(1)")) << id;
        EXPECT_FALSE(s.isShown("Command68")) << id;
        EXPECT_FALSE(s.isShown("Combo1(10)")) << id;
        EXPECT_FALSE(s.isShown("Combo1(11)")) << id;
        // The user's sand, silt, clay and pH stay as typed.
        EXPECT_EQ(s.text("Text3(1)"), "60") << id;
        EXPECT_EQ(s.text("Text3(2)"), "") << id;
        EXPECT_EQ(s.text("Text3(3)"), "12") << id;
        EXPECT_EQ(s.text("Text3(5)"), "5.2") << id;
        // Left alone: the requirement, the boxes' texts, the rows' visibility.
        EXPECT_EQ(s.text(std::string(id) == "Form3" ? "Label5(0)" : "Label3(4)"), "100") << id;
        EXPECT_EQ(s.text("Combo1(6)"), "DAP") << id;
        EXPECT_EQ(s.text("Combo1(10)"), "Limestone") << id;
        EXPECT_TRUE(s.isShown("Label3(14)")) << id;
    }
}

TEST_F(EstimateTest, BackOnTheMainStateScreenAlsoResetsTheChainPictures) {
    struct Case {
        const char* screen;
        bool promptsShown, arrowShown;
    };
    // Form3 must end with the three pictures hidden and Picture4(1) shown. Form4 must keep the
    // state set up below, which is the exact opposite, so the same steps tell a reset from no
    // action.
    for (const Case& c : {Case{"Form3", false, true}, Case{"Form4", true, false}}) {
        forms::Screen& s = openPanel(c.screen);
        for (const char* id : {"Picture4(2)", "Picture4(3)", "Picture4(4)"}) s.show(id);
        s.hide("Picture4(1)");
        s.click("Command68");
        for (const char* id : {"Picture4(2)", "Picture4(3)", "Picture4(4)"})
            EXPECT_EQ(s.isShown(id), c.promptsShown) << c.screen << id;
        if (s.has("Picture4(1)")) {
            EXPECT_EQ(s.isShown("Picture4(1)"), c.arrowShown) << c.screen;
        }
    }
}

TEST_F(EstimateTest, MixedProductStaysChosenAfterBack) {
    forms::Screen& s = openPanel("Form3");
    estimateWithOwnSoil(s);
    s.click("Command68");
    s.show("Picture1(3)");   // a requirement step opens the panel again
    s.show("Command68");
    // Only the phosphatic box is given a new choice. Combo1(6) is not touched after BACK, so it
    // still holds DAP.
    s.setText("Combo1(8)", "Single SP");
    writeRequirement(s, {"100", "60", "40"});
    s.click("Command9");
    // DAP supplies the 60 of P2O5 at 46 %: 60 / 0.46 = 130.43. Had BACK dropped the mixed product,
    // the row would show Single Super Phosphate and 375.
    EXPECT_EQ(phosphaticRow(s), (Row{"DAP", "130.43"}));
    s.click("Command68");
    s.click("Command68");   // hidden with the panel: nothing happens
    EXPECT_FALSE(s.isShown("Command68"));
}
