// The earlier requirement buttons Command17, Command16 and Command14 beneath
// the main state screen's card: reached by the keyboard alone, each with its
// own ceilings and coefficients, writing the final requirement as well.
#include <gtest/gtest.h>

#include "requirement_fixture.h"

namespace {

class EarlierButtons : public RequirementTest {
protected:
    forms::Screen& form3 = open("Form3");

    // Writes the texts directly instead of going through the selection chain, whose lists and
    // Text4 are hidden when the screen opens.
    void choose(const std::string& crop, const std::string& soilType, const std::string& variety, const std::string& t) {
        form3.setText("Combo3(2)", crop);
        form3.setText("Combo3(4)", soilType);
        form3.setText("Combo3(5)", variety);
        form3.setText("Text4", t);
    }
};

TEST_F(EarlierButtons, PressedRightAfterTheScreenOpens) {
    for (const char* button : {"Command17", "Command16", "Command14"}) {
        messages.shown.clear();
        forms::Screen& s = open("Form3");
        // Beneath the card, but visible and in the tab order: the keyboard presses it.
        ASSERT_TRUE(s.isVisible(button));
        // Focus and Enter stand for the keyboard route, since the card lies over the buttons.
        s.focus(button);
        s.pressEnter();
        // Combo3(4) is still at "SELECT", which gives this one message. It does not end the
        // handler: the panel opens and the labels checked below are written, while the requirement
        // stays empty.
        EXPECT_EQ(titles(), std::vector<std::string>{"SELECT SOIL TYPE"}) << button;
        EXPECT_TRUE(s.isShown("Picture1(3)")) << button << ": no ceiling row for \"SELECT\"";
        EXPECT_FALSE(s.isShown("Picture3(1)")) << button;
        EXPECT_TRUE(s.isShown("Command9")) << button;
        EXPECT_FALSE(s.isShown("Command68")) << button;
        EXPECT_EQ(s.text("Label3(17)"), "SELECT");
        // The same 40 that Text4 holds when the screen opens.
        EXPECT_EQ(s.text("Label3(19)"), "40");
        EXPECT_TRUE(s.isShown("Combo1(10)"));
        EXPECT_EQ(s.text("Label3(34)"), "SOIL AMMENDMENT");
        EXPECT_EQ(need(s), (Three{"", "", ""}));
        EXPECT_EQ(finalNeed(s), (Three{"", "", ""}));
        EXPECT_EQ(s.text("Label3(33)"), "MIXED FERTILIZER");
        EXPECT_EQ(s.text("Label3(39)"), "") << "the crop heading is not written";
        // Command17 and Command16 each append eight varieties to the nine already there, giving
        // 17. Command14 appends none.
        EXPECT_EQ(s.items("Combo3(5)").size(), std::string(button) == "Command14" ? 9u : 17u) << button;
    }
}

TEST_F(EarlierButtons, WorkedExamples) {
    struct Case {
        const char* button;
        const char* crop;
        const char* soilType;
        const char* variety;
        const char* t;
        std::array<const char*, 3> soil;
        Three aT, need;
    };
    const std::array<const char*, 3> design{"275", "20", "235"}, empty{"", "", ""};
    // Each aT value grows in proportion to the target yield: sugarcane at 1000 gives 343, at 40
    // gives 13.72. The requirement is aT less a share of the soil value, so maize gives 167.6 -
    // 0.4 x 275 = 57.6. An empty first soil value counts as 270, hence 167.6 - 0.4 x 270 = 59.6;
    // the other two count as 20 and 235, the same as the design values. Results have at most two
    // decimals: at 1501, 514.843 becomes 514.84. The variety is matched with its bracketed yield,
    // so MTU 5182 at 60 and at 70 q/ha differ.
    const Case cases[] = {
        {"Command17", "Maize", "Alluvial", "Select", "40", design, {"167.6", "60", "59.6"}, {"57.6", "29", "22"}},
        {"Command17", "Maize", "Alluvial", "Select", "40", {"", "20", "235"}, {"167.6", "60", "59.6"},
         {"59.6", "29", "22"}},
        {"Command17", "Rice(40-80 q/ha)", "Alluvial", "Mahsuri (55 q/ha)", "40", empty, {"138.8", "101.2", "75.6"},
         {"38.9", "58.8", "28.6"}},
        {"Command17", "Rice(40-80 q/ha)", "Vertisol (Black)", "Mahsuri (55 q/ha)", "55", design,
         {"208.45", "175.45", "88"}, {"70.95", "112.05", "43.35"}},
        {"Command17", "Rice(40-80 q/ha)", "Vertisol (Black)", "MTU 2067 (60 q/ha)", "60", design,
         {"138", "114.6", "136.2"}, {"50", "76.6", "72.75"}},
        // -55.75 is shown as 0.
        {"Command17", "Sugarcane", "Alluvial", "Select", "1000", design, {"343", "130", "193"}, {"0", "33.4", "61.4"}},
        {"Command17", "Sugarcane", "Alluvial", "Select", "40", design, {"13.72", "5.2", "7.72"}, {"0", "0", "0"}},
        {"Command17", "Turmeric", "Alfisol", "Select", "40", empty, {"572.4", "160.4", "488.8"},
         {"105.3", "127.2", "213.85"}},
        {"Command16", "Turmeric", "Alfisol", "Select", "40", empty, {"544.8", "149.6", "371.6"},
         {"96.6", "120", "211.8"}},
        {"Command16", "Turmeric", "Alfisol", "Select", "40", design, {"544.8", "149.6", "371.6"},
         {"88.3", "120", "211.8"}},
        // -175.8 is shown as 0.
        {"Command16", "Turmeric", "Alfisol", "Select", "20", empty, {"272.4", "74.8", "185.8"}, {"0", "45.2", "26"}},
        {"Command16", "Turmeric", "Sandy clay loam", "Select", "40", empty, {"572.4", "160.4", "488.8"},
         {"105.3", "127.2", "213.85"}},
        {"Command14", "Rice(40-80 q/ha)", "Vertisol (Black)", "MTU 5182 (60 q/ha)", "60", design,
         {"201.6", "151.8", "85.2"}, {"110.85", "61.2", "57"}},
        {"Command14", "Rice(40-80 q/ha)", "Alluvial", "MTU 5182 (60 q/ha)", "60", design,
         {"201.6", "151.8", "85.2"}, {"110.85", "61.2", "57"}},
        {"Command14", "Rice(40-80 q/ha)", "Vertisol (Black)", "MTU 5182 (70 q/ha)", "60", design,
         {"208.2", "151.8", "113.4"}, {"106.45", "109.4", "66.4"}},
        {"Command14", "Rice(40-80 q/ha)", "Vertisol (Black)", "MTU 2067 (60 q/ha)", "60", design,
         {"208.2", "151.8", "113.4"}, {"106.45", "109.4", "66.4"}},
        {"Command14", "Sugarcane", "Alluvial", "Select", "1500", design, {"514.5", "195", "289.5"},
         {"115.75", "98.4", "157.9"}},
        {"Command14", "Sugarcane", "Alluvial", "Select", "1501", design, {"514.84", "195.13", "289.69"},
         {"116.09", "98.53", "158.09"}},
    };
    for (const Case& c : cases) {
        // All cases run on one screen without reopening it, so each must set every input again.
        // Otherwise values of the case before would carry over.
        choose(c.crop, c.soilType, c.variety, c.t);
        soil(form3, c.soil[0], c.soil[1], c.soil[2]);
        // Keeps Label5(0) from still holding the result of the case before, which could hide a
        // click that writes nothing.
        form3.setText("Label5(0)", "stale");
        form3.click(c.button);
        const std::string what = std::string(c.button) + " " + c.crop + " " + c.soilType + " " + c.variety + " " + c.t;
        EXPECT_EQ(aT(form3), c.aT) << what;
        EXPECT_EQ(need(form3), c.need) << what;
        EXPECT_EQ(finalNeed(form3), c.need) << what << ": the final requirement for the estimate";
    }
}

TEST_F(EarlierButtons, CeilingChainsDecideThePanel) {
    struct Case {
        const char* button;
        const char* crop;
        const char* t;
        const char* prompt;  // nullptr: the panel opens; "": no box and no panel
    };
    // The ceiling is inclusive: ragi passes at 20 and is refused at 21. It decides about the
    // panel, not the calculation: Command17 opens nothing for sugarcane at 1000, yet
    // WorkedExamples expects a requirement for that same input.
    const Case cases[] = {
        {"Command17", "Ragi", "20", nullptr},
        {"Command17", "Ragi", "21", "YOU HAVE SET A VERY HIGH TARGET YIELD FOR RAGI. "},
        {"Command17", "Sugarcane", "1000", ""},
        {"Command16", "Sugarcane", "1000", ""},
        {"Command14", "Sugarcane", "1000", nullptr},
        {"Command14", "Sugarcane", "1501", "YOU HAVE SET A VERY HIGH TARGET YIELD FOR SUGARCANE. "},
        {"Command14", "Garlic", "10", ""},
        {"Command17", "Rice(40-80 q/ha)", "100", nullptr},
        {"Command17", "Colocassia", "40", nullptr},
    };
    for (const Case& c : cases) {
        messages.shown.clear();
        // A new screen for each case, because Picture1(3) would otherwise stay shown after a case
        // that opened it.
        forms::Screen& s = open("Form3");
        s.setText("Combo3(2)", c.crop);
        s.setText("Combo3(4)", "Alluvial");
        s.setText("Text4", c.t);
        s.click(c.button);
        const std::string what = std::string(c.button) + " " + c.crop + " " + c.t;
        EXPECT_EQ(s.isShown("Picture1(3)"), c.prompt == nullptr) << what;
        // The null test must come first, as the second part reads the first character to tell ""
        // from a real prompt.
        if (c.prompt && *c.prompt) {
            ASSERT_EQ(messages.shown.size(), 1u) << what;
            EXPECT_EQ(messages.shown[0].prompt, c.prompt) << what;
            EXPECT_EQ(messages.shown[0].title, "ADJUST TARGET YIELD") << what;
        } else {
            EXPECT_TRUE(messages.shown.empty()) << what;
        }
    }
}

TEST_F(EarlierButtons, VarietyListGrowsOnEveryClickOfTwoButtons) {
    const auto before = form3.items("Combo3(5)");
    ASSERT_EQ(before.size(), 9u);
    form3.setText("Combo3(4)", "Alluvial");
    form3.click("Command17");
    form3.click("Command16");
    form3.click("Command14");
    const auto after = form3.items("Combo3(5)");
    // 9 + 8 from Command17 + 8 from Command16 + 0 from Command14 = 25. This must hold before
    // std::equal and the fixed indexes below, which rely on the length.
    ASSERT_EQ(after.size(), 25u);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), after.begin()));
    // Positions 9 to 16 are the first appended block and 17 to 24 the second. Both begin and end
    // with the same entries, so duplicates are kept and nothing is cleared in between.
    EXPECT_EQ(after[9], "Pothana (60 q/ha)");
    EXPECT_EQ(after[16], "Other HYV (80 q/ha)");
    EXPECT_EQ(after[17], "Pothana (60 q/ha)");
    EXPECT_EQ(after[24], "Other HYV (80 q/ha)");
}

TEST_F(EarlierButtons, AnEmptyTargetYieldLeavesTheRequirementEmptyAndTheRestGoesOn) {
    choose("Maize", "Alluvial", "Select", "40");
    form3.click("Command17");
    // Makes sure there are results to lose; without them, the empty values after the second click
    // would prove nothing.
    ASSERT_EQ(need(form3), (Three{"57.6", "29", "22"}));
    form3.setText("Text4", "");
    form3.setText("Text3(5)", "");
    form3.setText("Text3(1)", "");
    form3.click("Command17");
    EXPECT_EQ(titles(), (std::vector<std::string>{"SUBMIT DESIRED CROP YIELD"}));
    EXPECT_EQ(need(form3), (Three{"", "", ""}));
    EXPECT_EQ(aT(form3), (Three{"", "", ""}));
    EXPECT_EQ(finalNeed(form3), (Three{"", "", ""}));
    EXPECT_EQ(form3.text("Label3(29)"), "55");
    // The emptied field is back at 6.5, its design text, so the click fills it in although the
    // target yield is missing.
    EXPECT_EQ(form3.text("Text3(5)"), "6.5");
    // Two clicks of Command17 give 9 + 8 + 8 = 25, so the list is extended even when no
    // requirement can be worked out.
    EXPECT_EQ(form3.items("Combo3(5)").size(), 25u);
    EXPECT_EQ(form3.text("Label3(30)"), "NITROGENOUS FERTILIZER");
}

}  // namespace
