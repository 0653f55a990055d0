// The Maharashtra screen's requirements "ALL", "11" and "13", reached through
// its selection chain: worked examples, checks, ceilings and the two summer
// coefficient sets.
#include <gtest/gtest.h>

#include <map>

#include "requirement_fixture.h"

namespace {

// Drives the Maharashtra screen as a user would: the selection chain picks season and crop, the
// inputs are typed, the season's button is clicked, and the results are read back from labels,
// panels and message boxes. A click can end with the requirement panel open, with a box, with
// both, or with neither when a ceiling row stops the crop silently. Message boxes pile up in one
// shared list, so a test that clicks more than once clears it before counting again.
class MaharashtraRequirement : public RequirementTest {
protected:
    // Leaves the screen ready for the season's button, with a soil type chosen unless the caller
    // passes "SELECT" to leave that choice open.
    forms::Screen& inputs(const std::string& season, const std::string& crop, const std::string& soilType = "Haplusterts") {
        forms::Screen& s = chooseCrop("Form4", season, crop);
        s.type("Combo3(4)", soilType);
        return s;
    }
};

TEST_F(MaharashtraRequirement, WorkedExamplesOfTheThreeSeasons) {
    struct Case {
        const char* season;
        const char* crop;
        const char* t;
        // Empty cells still enter the equation with a value. Maize at 40 with empty soil needs
        // 59.6 of nitrogen, so 167.6 - 59.6 = 108 was taken off, which at 0.4 per unit is a soil
        // value of 270; a typed 275 takes off 110 and leaves 57.6.
        std::array<const char*, 3> soil;  // N, P, K
        // For summer okra this picks the coefficient set as well as adding a term. At 100 the
        // nitrogen term is 168.6 without manure and 155.4 with 5, and the requirement falls from
        // 101.1 to 80.8. Summer groundnut gives the same figures either way.
        const char* manure;
        Three aT, need;
    };
    const Case cases[] = {
        {"Khariff", "Maize", "40", {"275", "20", "235"}, "0", {"167.6", "60", "59.6"}, {"57.6", "29", "22"}},
        // -5.25 and -0.35 are shown as 0.
        {"Khariff", "Maize", "25", {"275", "20", "235"}, "0", {"104.75", "37.5", "37.25"}, {"0", "6.5", "0"}},
        {"Khariff", "Maize", "40", {"", "", ""}, "0", {"167.6", "60", "59.6"}, {"59.6", "29", "22"}},
        // 110.5 - 61.875 is a tie: half to even gives 48.62.
        {"Khariff", "Finger millet", "25", {"275", "20", "235"}, "0", {"110.5", "74.25", "30.25"},
         {"48.62", "47.85", "24.61"}},
        {"Khariff", "Sugarcane", "2000", {"275", "20", "235"}, "0", {"878", "324", "372"}, {"449", "232.8", "285.05"}},
        {"Rabi", "Wheat", "40", {"", "", ""}, "0", {"301.6", "76", "99.6"}, {"101.8", "18.4", "47.9"}},
        {"Rabi", "Rice(40-80 q/ha)", "120", {"", "", ""}, "0", {"662.4", "262.8", "284.4"},
         {"516.6", "246.2", "272.65"}},
        // -124.2, -70.4 and -18.15 are shown as 0.
        {"Rabi", "Onion", "40", {"", "", ""}, "0", {"21.6", "16", "12.4"}, {"0", "0", "0"}},
        {"Summer", "Groundnut", "40", {"275", "20", "235"}, "0", {"167.2", "329.2", "128.8"},
         {"57.2", "206.2", "105.3"}},
        // -128.04, -8.56 and -20.75 are shown as 0.
        {"Summer", "Fodder Maize", "40", {"275", "20", "235"}, "0", {"25.96", "6.04", "9.8"}, {"0", "0", "0"}},
        {"Summer", "Okra", "100", {"150", "10", "150"}, "0", {"168.6", "103.1", "116"}, {"101.1", "79.5", "93.5"}},
        {"Summer", "Okra", "100", {"150", "10", "150"}, "5", {"155.4", "96.1", "110.6"}, {"80.8", "66.75", "82.3"}},
        {"Summer", "Okra", "100", {"150", "10", "150"}, "", {"168.6", "103.1", "116"}, {"101.1", "79.5", "93.5"}},
        // No manure, however it is written, takes the set without manure.
        {"Summer", "Okra", "100", {"150", "10", "150"}, "0.0", {"168.6", "103.1", "116"}, {"101.1", "79.5", "93.5"}},
        {"Summer", "Okra", "100", {"150", "10", "150"}, "-1", {"168.6", "103.1", "116"}, {"101.1", "79.5", "93.5"}},
        {"Summer", "Groundnut", "40", {"275", "20", "235"}, "5", {"167.2", "329.2", "128.8"},
         {"57.2", "206.2", "105.3"}},
    };
    // Each season has its own button. The map is const, so it is read with at(), which throws on a
    // misspelt season instead of clicking an empty id.
    const std::map<std::string, std::string> button = {{"Khariff", "COMMAND15"}, {"Rabi", "Command11"}, {"Summer", "Command13"}};
    for (const Case& c : cases) {
        // Boxes from an earlier case would otherwise fail the check for an empty list.
        messages.shown.clear();
        forms::Screen& s = inputs(c.season, c.crop);
        s.type("Text4", c.t);
        soil(s, c.soil[0], c.soil[1], c.soil[2]);
        s.type("Text1(4)", c.manure);
        s.click(button.at(c.season));
        const std::string what = std::string(c.season) + " " + c.crop + " " + c.t + " manure '" + c.manure + "'";
        EXPECT_TRUE(messages.shown.empty()) << what;
        // Cells are compared as text, so the format counts too: 60 must read "60", not "60.0".
        EXPECT_EQ(aT(s), c.aT) << what;
        EXPECT_EQ(need(s), c.need) << what;
        EXPECT_TRUE(s.isVisible("Picture1(3)")) << what;
        EXPECT_TRUE(s.isVisible("Command9")) << what;
        EXPECT_FALSE(s.isShown("Picture3(1)")) << what;
        EXPECT_EQ(s.text("Label3(33)"), "MIXED FERTILIZER") << what;
        EXPECT_EQ(s.text("Label3(39)"), c.crop) << what;
        EXPECT_EQ(s.text("Label3(38)"), "FOR") << what;
        EXPECT_EQ(s.text("Label3(40)"), "District") << what;
        // The district the chain helper types on the way to the crop step.
        EXPECT_EQ(s.text("Label3(17)"), "Pune") << what;
        EXPECT_TRUE(s.isShown("Picture4(1)")) << what << ": no arrow on this screen's requirement";
    }
}

TEST_F(MaharashtraRequirement, CeilingsOfTheThreeSeasons) {
    struct Case {
        const char* season;
        const char* crop;
        const char* t;
        const char* prompt;  // nullptr: no box and the panel opens; "": no box and no panel
    };
    // Limits are tried at and just above their value, as with ragi at 20 and 20.5. A crop with no
    // row in its season's table passes at any size tried, such as kharif maize at 500. The last
    // three summer crops are stopped at an ordinary 40 without a box, since their rows carry no
    // ceiling.
    const Case cases[] = {
        {"Khariff", "Ragi", "20", nullptr},
        {"Khariff", "Ragi", "20.5", "YOU HAVE SET A VERY HIGH TARGET YIELD FOR RAGI. "},
        {"Khariff", "Sugarcane", "2001", "YOU HAVE SET A VERY HIGH TARGET YIELD FOR SUGARCANE. "},
        {"Khariff", "Maize", "500", nullptr},
        {"Rabi", "Wheat", "80", nullptr},
        {"Rabi", "Wheat", "80.5", "YOU HAVE SET A VERY HIGH TARGET YIELD FOR WHEAT. "},
        {"Rabi", "Rice (40-80 q/ha)", "100", "YOU HAVE SET A VERY HIGH TARGET YIELD FOR RICE. "},
        {"Summer", "Rice (40-80 q/ha)", "90", nullptr},
        {"Summer", "Rice (40-80 q/ha)", "90.5", "YOU HAVE SET A VERY HIGH TARGET YIELD FOR RICE. "},
        {"Summer", "Ragi", "20.5", "YOU HAVE SET A VERY HIGH TARGET YIELD FOR RAGI. "},
        {"Summer", "Groundnut", "900", nullptr},
        {"Summer", "Niger", "40", ""},
        {"Summer", "Garlic", "40", ""},
        {"Summer", "Sugarcane", "40", ""},
    };
    const std::map<std::string, std::string> button = {{"Khariff", "COMMAND15"}, {"Rabi", "Command11"}, {"Summer", "Command13"}};
    for (const Case& c : cases) {
        messages.shown.clear();
        forms::Screen& s = inputs(c.season, c.crop);
        s.type("Text4", c.t);
        s.click(button.at(c.season));
        const std::string what = std::string(c.season) + " " + c.crop + " " + c.t;
        // Handled before the prompt is turned into a std::string, which must not be built from a
        // null pointer.
        if (!c.prompt) {
            EXPECT_TRUE(messages.shown.empty()) << what;
            EXPECT_TRUE(s.isVisible("Picture1(3)")) << what;
            continue;
        }
        // Both kinds of stop leave the input panel in place and the requirement panel closed; only
        // the box tells them apart.
        EXPECT_FALSE(s.isShown("Picture1(3)")) << what;
        EXPECT_TRUE(s.isShown("Picture3(1)")) << what;
        if (std::string(c.prompt).empty()) {
            EXPECT_TRUE(messages.shown.empty()) << what;
            continue;
        }
        // Must hold before the first element is read, so it ends the test instead of carrying on.
        ASSERT_EQ(messages.shown.size(), 1u) << what;
        EXPECT_EQ(messages.shown[0].prompt, c.prompt) << what;
        EXPECT_EQ(messages.shown[0].title, "ADJUST TARGET YIELD");
        // Focus goes to the target yield, the field the box asks to have adjusted.
        EXPECT_EQ(s.focused(), "Text4") << what;
    }
}

TEST_F(MaharashtraRequirement, ChecksComeAfterTheSetUpAndTheAmendment) {
    // Soil type missing: the box, then the requirement and the panel all the same.
    forms::Screen& s = inputs("Summer", "Okra", "SELECT");
    s.click("Command13");
    EXPECT_EQ(titles(), std::vector<std::string>{"SELECT SOIL TYPE"});
    EXPECT_TRUE(s.isVisible("Picture1(3)"));
    // No target was typed, so these figures show the field already held 40: okra's set without
    // manure gives 1.686 x 40 = 67.44 for nitrogen.
    EXPECT_EQ(aT(s), (Three{"67.44", "41.24", "46.4"}));

    // Both missing: only the soil type box; the set-up and the amendment have run.
    messages.shown.clear();
    forms::Screen& e = inputs("Khariff", "Maize", "SELECT");
    // Emptied so that whatever these fields hold afterwards must come from the click, such as the
    // 6.5 read back from Text3(5).
    e.type("Text4", "");
    e.type("Text3(5)", "");
    e.type("Text3(1)", "");
    e.click("COMMAND15");
    EXPECT_EQ(titles(), std::vector<std::string>{"SELECT SOIL TYPE"});
    EXPECT_EQ(e.text("Label3(29)"), "55");
    EXPECT_EQ(e.text("Text3(5)"), "6.5");
    EXPECT_EQ(e.text("Combo1(9)"), "Nitrogen fertilizer");
    EXPECT_TRUE(e.isShown("Command68"));
    EXPECT_FALSE(e.isShown("Picture1(3)"));
    // Unlike the summer click above, this one stops before the requirement is worked, so the cells
    // stay empty.
    EXPECT_EQ(need(e), (Three{"", "", ""}));
    EXPECT_EQ(e.text("Label3(30)"), "");
}

TEST_F(MaharashtraRequirement, ACropWithoutRecordLeavesNoEarlierNumbers) {
    forms::Screen& s = inputs("Khariff", "Maize");
    s.click("COMMAND15");
    // The cells must hold numbers first, or finding them empty later would prove nothing. Nothing
    // was typed here, yet the figures equal those for a target of 40 with soil 275, 20 and 235.
    ASSERT_EQ(need(s), (Three{"57.6", "29", "22"}));
    // The first click closed the input panel, so it is brought back before the second one.
    s.show("Picture3(1)");
    s.setText("Combo3(2)", "Greengram");
    s.click("COMMAND15");
    // Empty and not "0": a zero is a worked requirement that came out at or below nothing, while
    // an empty cell means no record was found.
    EXPECT_EQ(need(s), (Three{"", "", ""}));
    EXPECT_EQ(aT(s), (Three{"", "", ""}));
    EXPECT_TRUE(s.isVisible("Picture1(3)"));
    EXPECT_EQ(s.text("Label3(39)"), "Greengram");
}

TEST_F(MaharashtraRequirement, AKharifCropStillAtSelectIsNoFault) {
    // "ALL" checks no crop: no box, no ceiling row, no record, and the panel opens.
    // The crop step refuses "SELECT": the crop is chosen, the inputs shown, then put back.
    forms::Screen& s = inputs("Khariff", "Maize");
    s.setText("Combo3(2)", "SELECT");
    s.click("COMMAND15");
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(s.isVisible("Picture1(3)"));
    EXPECT_EQ(need(s), (Three{"", "", ""}));
    // The heading repeats the crop box as it stands, even when no crop is chosen.
    EXPECT_EQ(s.text("Label3(39)"), "SELECT");
}

}  // namespace
