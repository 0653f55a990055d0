// The season requirements "ALL" and "11" of the main state screen, reached
// through the selection chain: worked examples, checks, ceilings, manure
// credit and the soil amendment choice.
#include <gtest/gtest.h>

#include "requirement_fixture.h"

namespace {

// Walks the selection chain to a crop, types soil values, target yield and manure, clicks
// COMMAND15 for Kharif or Command11 for Rabi, and compares the texts and panels that the click
// leaves. The figures follow one path: the target yield gives the aT texts, the soil values take
// their share off to give the need texts, and the manure credit comes off those to give the final
// ones. Results are compared as text, so the 0 shown for a negative figure is checked too. The two
// clicks order their steps differently: on an empty target yield Kharif stops before the panel
// set-up, Rabi after it.
class MainRequirement : public RequirementTest {
protected:
    // Kharif inputs for a crop, with soil type and variety typed.
    forms::Screen& kharif(const std::string& crop, const std::string& soilType, const std::string& variety = "") {
        forms::Screen& s = chooseCrop("Form3", "Khariff", crop);
        s.type("Combo3(4)", soilType);
        // An empty variety leaves the list as the chain left it, which is "SELECT" for rice. The
        // Kharif click then asks for a variety for rice but not for maize, so the maize tests
        // leave it out.
        if (!variety.empty()) s.type("Combo3(5)", variety);
        return s;
    }
    // Takes no variety because the Rabi click works rice out without asking for one. A test that
    // wants the record of a certain variety types it afterwards.
    forms::Screen& rabi(const std::string& crop, const std::string& soilType) {
        forms::Screen& s = chooseCrop("Form3", "Rabi", crop);
        s.type("Combo3(4)", soilType);
        return s;
    }
};

TEST_F(MainRequirement, KharifWorkedExamples) {
    struct Case {
        const char* crop;
        const char* soilType;
        const char* variety;
        // Target yield for Text4 and soil N for Text3(7). Both stay texts so that an empty N can
        // be typed as such, which is a different case from 0.
        const char* t;
        const char* n;
        Three aT, need;
    };
    const Case cases[] = {
        {"Rice(40-80 q/ha)", "Vertisol (Black)", "Mahsuri (55 q/ha)", "40", "275", {"151.6", "127.6", "64"},
         {"14.1", "64.2", "19.35"}},
        {"Rice(40-80 q/ha)", "Vertisol (Black)", "Mahsuri (55 q/ha)", "40", "", {"151.6", "127.6", "64"},
         {"16.6", "64.2", "19.35"}},
        {"Rice(40-80 q/ha)", "Alluvial", "Tellahamsa (70 q/ha)", "40", "275", {"138.8", "101.2", "75.6"},
         {"37.05", "58.8", "28.6"}},
        {"Maize", "Alluvial", "", "40", "275", {"167.6", "60", "59.6"}, {"57.6", "29", "22"}},
        {"Sugarcane", "Vertisol (Black)", "", "1000", "275", {"540", "180", "170"}, {"196.25", "85.4", "92.45"}},
        // -230 and -5.75 are shown as 0.
        {"Sugarcane (Ratoon)", "Alluvial", "", "1000", "275", {"485", "136", "194"}, {"0", "21.4", "0"}},
    };
    // Each need is aT less a share of the soil value. For Mahsuri on Vertisol, N is 151.6 - 0.5 x
    // 275 = 14.1, and an empty N counts as 270, so it becomes 151.6 - 135 = 16.6. The ratoon's N
    // is 485 - 2.6 x 275 = -230, which the cell shows as 0.
    for (const Case& c : cases) {
        forms::Screen& s = kharif(c.crop, c.soilType, c.variety);
        s.type("Text4", c.t);
        s.type("Text3(7)", c.n);
        s.click("COMMAND15");
        EXPECT_EQ(aT(s), c.aT) << c.crop;
        EXPECT_EQ(need(s), c.need) << c.crop;
        EXPECT_EQ(finalNeed(s), c.need) << c.crop << ": quantity 0 copies the requirement";
        EXPECT_EQ(s.text("Label3(39)"), c.crop);
    }
}

// The test types no target yield, so the 40 expected in Label3(19) is the value the screen already
// held, while the district in Label3(17) is the one typed here. The starting pH and sand values
// lead to the liming list, Combo1(10), and to an empty Label3(29).
TEST_F(MainRequirement, AKharifClickThatPassesOpensTheRequirementPanel) {
    forms::Screen& s = kharif("Rice(40-80 q/ha)", "Vertisol (Black)", "Mahsuri (55 q/ha)");
    s.type("Combo3(0)", "Guntur");
    s.click("COMMAND15");
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(s.isVisible("Picture1(3)"));
    EXPECT_FALSE(s.isShown("Picture3(1)"));
    EXPECT_TRUE(s.isShown("Picture3(0)"));
    EXPECT_TRUE(s.isVisible("Command9"));
    EXPECT_TRUE(s.isVisible("Command68"));
    EXPECT_FALSE(s.isShown("Command8"));
    EXPECT_FALSE(s.isShown("Picture4(1)"));
    EXPECT_TRUE(s.isShown("Combo1(10)"));
    EXPECT_FALSE(s.isShown("Combo1(11)"));
    const std::vector<std::pair<const char*, const char*>> written = {
        {"Label3(34)", "SOIL AMMENDMENT"}, {"Label3(17)", "Guntur"}, {"Label3(19)", "40"},
        {"Combo1(7)", "Potassic fertilizer"}, {"Combo1(8)", "Phosphatic fertilizer"},
        {"Combo1(9)", "Nitrogen fertilizer"}, {"Label3(30)", "NITROGENOUS FERTILIZER"},
        {"Label3(31)", "PHOSPHATIC FERTILIZER"}, {"Label3(32)", "POTASSIC FERTILIZER"}, {"Label3(33)", ""},
        {"Label3(38)", "FOR"}, {"Label3(40)", "District"}, {"Label3(29)", ""}};
    for (const auto& [id, text] : written) EXPECT_EQ(s.text(id), text) << id;
}

// One unit of FYM is worth 5 N, 2 P2O5 and 1.5 K2O, so quantity 1 turns 14.1, 64.2 and 19.35 into
// 9.1, 62.2 and 17.85, and quantity 5 would bring N to 14.1 - 25 = -10.9. The kind is matched with
// its case, so "fym" earns no credit.
TEST_F(MainRequirement, ManureCreditGivesTheFinalRequirement) {
    struct Case {
        const char* kind;
        const char* quantity;
        Three final;
    };
    const Case cases[] = {
        // -10.9 and -9.9 are shown as 0.
        {"FYM", "5", {"0", "54.2", "11.85"}},
        {"Vermicompost", "2", {"0", "56.2", "13.35"}},
        {"Green manure", "3", {"0", "55.2", "13.35"}},
        {"FYM", "1", {"9.1", "62.2", "17.85"}},
        // No manure, or a quantity without a kind: the requirement itself.
        {"FYM", "0", {"14.1", "64.2", "19.35"}},
        {"FYM", "0.0", {"14.1", "64.2", "19.35"}},
        {"FYM", "-1", {"14.1", "64.2", "19.35"}},
        {"FYM", "", {"14.1", "64.2", "19.35"}},
        {"Select", "5", {"14.1", "64.2", "19.35"}},
        {"fym", "5", {"14.1", "64.2", "19.35"}},
    };
    for (const Case& c : cases) {
        forms::Screen& s = kharif("Rice(40-80 q/ha)", "Vertisol (Black)", "Mahsuri (55 q/ha)");
        s.type("Combo1(12)", c.kind);
        s.type("Text1(4)", c.quantity);
        s.click("COMMAND15");
        EXPECT_EQ(finalNeed(s), c.final) << c.kind << " " << c.quantity;
    }
}

// A missing choice costs the user the switch to the requirement panel, not the figures: one box is
// shown, the focus moves to the list concerned, and the requirement is still worked out behind the
// input panel.
TEST_F(MainRequirement, ChecksReportTheFirstMissingChoiceAndTheClickGoesOn) {
    // Soil type missing: the box, the chemical input panel kept, the requirement written.
    forms::Screen& s = kharif("Maize", "SELECT");
    s.click("COMMAND15");
    // This has to stop the test when no box was shown, because the next line reads the first
    // recorded message.
    ASSERT_EQ(titles(), std::vector<std::string>{"SELECT SOIL TYPE"});
    EXPECT_EQ(messages.shown[0].prompt, "You have not selected any SOIL TYPE. ");
    EXPECT_EQ(s.focused(), "Combo3(4)");
    EXPECT_TRUE(s.isShown("Picture3(1)"));
    EXPECT_FALSE(s.isShown("Picture1(3)"));
    // These are the figures maize has on Alluvial too, so a missing soil type does not keep its
    // record from being found.
    EXPECT_EQ(need(s), (Three{"57.6", "29", "22"}));

    // Rice without a variety: the variety box, and the record keyed on the crop alone.
    messages.shown.clear();
    forms::Screen& r = kharif("Rice(40-80 q/ha)", "Vertisol (Black)");
    EXPECT_EQ(r.text("Combo3(5)"), "SELECT");
    r.click("COMMAND15");
    ASSERT_EQ(titles(), std::vector<std::string>{"SELECT VARIETY"});
    EXPECT_EQ(messages.shown[0].prompt, "You have not selected any VARIETY. ");
    EXPECT_EQ(r.focused(), "Combo3(5)");
    // The soil type is Vertisol, where Mahsuri has N 151.6, yet 138.8 is expected: without a
    // variety the lookup lets go of the soil type as well.
    EXPECT_EQ(aT(r), (Three{"138.8", "101.2", "75.6"}));
}

TEST_F(MainRequirement, AnEmptyTargetYieldEndsTheClickAfterItsBox) {
    struct Case {
        const char* soilType;
        const char* title;
    };
    // The yield is empty in both rows. In the first the soil type is missing too and its box is
    // the only one, so the empty yield still ends the click but gets no box of its own once an
    // earlier check has spoken.
    for (const Case& c : {Case{"SELECT", "SELECT SOIL TYPE"}, Case{"Alluvial", "SUBMIT DESIRED CROP YIELD"}}) {
        messages.shown.clear();
        forms::Screen& s = kharif("Maize", c.soilType);
        s.type("Text4", "");
        // An emptied pH works as a tell-tale: with sand empty or at 40 the amendment choice would
        // fill it with 6.5 or 7, so a pH that stays empty shows the choice has not run.
        s.type("Text3(5)", "");
        s.click("COMMAND15");
        EXPECT_EQ(titles(), std::vector<std::string>{c.title});
        EXPECT_EQ(need(s), (Three{"", "", ""}));
        EXPECT_EQ(s.text("Label3(17)"), "") << "the panel set-up comes after the checks";
        EXPECT_EQ(s.text("Text3(5)"), "") << "the amendment choice comes after the checks";
        EXPECT_FALSE(s.isShown("Picture4(1)")) << "the arrow goes first";
    }
}

TEST_F(MainRequirement, CeilingBoxesAndTheirPanels) {
    struct Case {
        const char* crop;
        const char* t;
        const char* prompt;  // nullptr: no box
    };
    // A ceiling is itself still allowed: maize passes at 90 and gets the box at 90.5, sorghum
    // passes at 50 and gets it at 50.01. The crop is compared as written, so "Rice(40-80 q/ha)" at
    // 120 has no box while the spelling with a space has one at 95.
    const Case cases[] = {
        {"Maize", "90", nullptr},
        {"Maize", "90.5", "YOU HAVE SET A VERY HIGH TARGET YIELD FOR MAIZE. "},
        {"Rice(40-80 q/ha)", "120", nullptr},
        {"Sorghum", "50", nullptr},
        {"Sugarcane", "1500", nullptr},
        {"Sorghum", "50.01", "YOU HAVE SET A VERY HIGH TARGET YIELD FOR SORGHUM. "},
        {"Rice (40-80 q/ha)", "95", "YOU HAVE SET A VERY HIGH TARGET YIELD FOR RICE. "},
    };
    for (const Case& c : cases) {
        messages.shown.clear();
        // The variety is typed for every crop so that the rice rows do not raise the variety box,
        // which would be counted in place of the ceiling box.
        forms::Screen& s = kharif(c.crop, "Alluvial", "IR 64 (80 q/ha)");
        s.type("Text4", c.t);
        s.click("COMMAND15");
        if (!c.prompt) {
            EXPECT_TRUE(messages.shown.empty()) << c.crop << " " << c.t;
            EXPECT_TRUE(s.isShown("Command9"));
            continue;
        }
        ASSERT_EQ(messages.shown.size(), 1u) << c.crop << " " << c.t;
        EXPECT_EQ(messages.shown[0].prompt, c.prompt);
        EXPECT_EQ(messages.shown[0].title, "ADJUST TARGET YIELD");
        // All checks passed, so the requirement panel is in view; the chain panel is not shown by this click.
        EXPECT_TRUE(s.isVisible("Picture1(3)"));
    }
    // The requirement is worked with the target yield above the ceiling.
    forms::Screen& s = kharif("Maize", "Alluvial");
    // The record scales with the yield. Maize needs 4.19 N for each quintal, 167.6 at 40, and 4.19
    // x 90.5 = 379.195 is shown as 379.2. P2O5 is 1.5 x 90.5 = 135.75.
    s.type("Text4", "90.5");
    s.click("COMMAND15");
    EXPECT_EQ(aT(s), (Three{"379.2", "135.75", "134.84"}));
}

TEST_F(MainRequirement, ACropWithoutRecordClearsTheRequirementCells) {
    forms::Screen& s = kharif("Maize", "Alluvial");
    s.click("COMMAND15");
    // The cells must hold maize's figures first. Otherwise the blanks expected after the second
    // click would prove nothing, as cells that were never written are blank too.
    ASSERT_EQ(need(s), (Three{"57.6", "29", "22"}));
    // The chain reopened for a crop with no record.
    s.show("Picture3(1)");
    s.show("Picture3(0)");
    s.setText("Combo3(2)", "Colocassia");
    s.click("COMMAND15");
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(aT(s), (Three{"", "", ""}));
    EXPECT_EQ(need(s), (Three{"", "", ""}));
    EXPECT_EQ(finalNeed(s), (Three{"", "", ""}));
    EXPECT_EQ(s.text("Label3(39)"), "Colocassia");
}

// The pH and sand texts choose the case together, and an empty text is not a 0. With pH empty, an
// empty sand gives pH 6.5 and the marker 55, sand 40 gives pH 7 and no marker, and sand 0 leaves
// the pH empty and both lists alone. With sand 40, pH 7 brings up the liming list, Combo1(10), and
// 7.5 the alkali list, Combo1(11).
TEST_F(MainRequirement, SoilAmendmentCases) {
    struct Case {
        const char* pH;
        const char* sand;
        const char* pHAfter;
        const char* marker;
        bool liming, alkali;
        const char* limingText;
        const char* alkaliText;
        const char* heading;
        bool keepsLists;  // neither list is shown or hidden: both stay as they were
    };
    const Case cases[] = {
        {"", "", "6.5", "55", true, false, "Limestone", "Limestone", "", false},
        {"7", "", "7", "55", true, false, "Limestone", "Gypsum", "", false},
        {"8.2", "", "8.2", "55", false, true, "Limestone", "Sulphur", "", false},
        {"", "40", "7", "", false, false, "Limestone", "Limestone", "", false},
        {"7", "40", "7", "", true, false, " Soil ammendment", " Soil ammendment", "SOIL AMMENDMENT", false},
        // The two lists stand at one place: the alkali list alone is in view.
        {"7.5", "40", "7.5", "", false, true, " Soil ammendment", " Soil ammendment", "SOIL AMMENDMENT", false},
        {"", "0", "", "", true, false, " Soil ammendment", " Soil ammendment", "", true},
        {"-1", "", "-1", "", true, false, " Soil ammendment", " Soil ammendment", "SOIL AMMENDMENT", false},
    };
    for (const Case& c : cases) {
        // Each list that shows is tried with the other one on show before it.
        for (const char* shownBefore : {"Combo1(10)", "Combo1(11)"}) {
            forms::Screen& s = kharif("Maize", "Alluvial");
            if (!c.keepsLists) {
                // The chain leaves the liming list on show. Hiding it first means that just the
                // list named by shownBefore is in view, so the click has to hide the wrong list as
                // well as show the right one. The row that keeps its lists skips this, and its
                // true and false are the state the chain leaves.
                s.hide("Combo1(10)");
                s.show(shownBefore);
            }
            s.type("Text3(5)", c.pH);
            s.type("Text3(1)", c.sand);
            s.click("COMMAND15");
            const std::string what = std::string("pH '") + c.pH + "' sand '" + c.sand + "' after " + shownBefore;
            EXPECT_EQ(s.text("Text3(5)"), c.pHAfter) << what;
            EXPECT_EQ(s.text("Label3(29)"), c.marker) << what;
            EXPECT_EQ(s.isShown("Combo1(10)"), c.liming) << what;
            EXPECT_EQ(s.isShown("Combo1(11)"), c.alkali) << what;
            EXPECT_EQ(s.text("Combo1(10)"), c.limingText) << what;
            EXPECT_EQ(s.text("Combo1(11)"), c.alkaliText) << what;
            EXPECT_EQ(s.text("Label3(34)"), c.heading) << what;
        }
    }
}

TEST_F(MainRequirement, AnUnreadableNumberChangesNothingAndSaysWhich) {
    // The soil type is left missing on purpose: if the checks ran before the numbers were read,
    // its box would appear as well. The arrow, Picture4(1), is still there afterwards, although a
    // Kharif click otherwise removes it before its checks.
    forms::Screen& s = kharif("Maize", "SELECT");
    s.type("Text3(8)", "6,5");
    s.click("COMMAND15");
    ASSERT_EQ(titles(), std::vector<std::string>{"INVALID NUMBER"}) << "no check box before the number box";
    EXPECT_EQ(messages.shown[0].prompt, "The value \"6,5\" is not a number. Correct it and try again. ");
    EXPECT_EQ(s.focused(), "Text3(8)");
    EXPECT_EQ(need(s), (Three{"", "", ""}));
    EXPECT_TRUE(s.isShown("Picture4(1)"));
    // A quantity that is not read (no kind with a credit) is no fault.
    messages.shown.clear();
    // A readable number and a soil type go back in, so that "lots" is the one text left that could
    // stop the click.
    s.type("Text3(8)", "20");
    s.type("Combo3(4)", "Alluvial");
    s.type("Text1(4)", "lots");
    s.click("COMMAND15");
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(finalNeed(s), (Three{"57.6", "29", "22"}));
}

TEST_F(MainRequirement, RabiWorkedExamples) {
    struct Case {
        const char* crop;
        const char* soilType;
        const char* variety;  // nullptr: left as the chain leaves it
        const char* t;
        const char* kind;
        const char* quantity;
        Three aT, need, final;
    };
    const Case cases[] = {
        {"Mustard", "Alluvial", nullptr, "15", "FYM", "2", {"333.15", "118.5", "95.7"}, {"287.25", "113.5", "81.6"},
         {"277.25", "109.5", "78.6"}},
        // -47.8 and -101.85 are shown as 0.
        {"Onion", "Alluvial", nullptr, "40", "Select", "0", {"33.2", "38.4", "74.4"}, {"0", "3.2", "0"},
         {"0", "3.2", "0"}},
        {"Rice(40-80 q/ha)", "Alluvial", nullptr, "40", "Select", "0", {"138.8", "101.2", "75.6"},
         {"38.9", "58.8", "28.6"}, {"38.9", "58.8", "28.6"}},
        {"Rice(40-80 q/ha)", "Sandy clay", "Tellahamsa (70 q/ha)", "40", "Select", "0", {"143.2", "68.4", "59.2"},
         {"0", "19.2", "21.6"}, {"0", "19.2", "21.6"}},
    };
    for (const Case& c : cases) {
        forms::Screen& s = rabi(c.crop, c.soilType);
        if (c.variety) s.type("Combo3(5)", c.variety);
        s.type("Text4", c.t);
        // With the soil values emptied, N counts as 270: rice on Alluvial comes to 138.8 - 0.37 x
        // 270 = 38.9, where Kharif with 275 typed gives 37.05. Mustard's FYM of 2 then takes 10, 4
        // and 3 off its requirement.
        soil(s, "", "", "");
        s.type("Combo1(12)", c.kind);
        s.type("Text1(4)", c.quantity);
        s.click("Command11");
        EXPECT_TRUE(messages.shown.empty()) << c.crop;
        EXPECT_EQ(aT(s), c.aT) << c.crop;
        EXPECT_EQ(need(s), c.need) << c.crop;
        EXPECT_EQ(finalNeed(s), c.final) << c.crop;
        EXPECT_TRUE(s.isVisible("Picture1(3)")) << c.crop;
        EXPECT_FALSE(s.isShown("Picture4(1)")) << c.crop;
        EXPECT_EQ(s.text("Label3(39)"), c.crop);
    }
}

// The panel rule is the reverse of the Kharif one. There a missing soil type keeps the input panel
// and a ceiling box does not; here the missing soil type lets the requirement panel open and the
// ceiling box holds it back.
TEST_F(MainRequirement, RabiChecksSwitchNoPanelAndItsCeilingDecides) {
    // Soil type missing: the box, then the ceiling lets the panel open.
    forms::Screen& s = rabi("Maize", "SELECT");
    s.click("Command11");
    EXPECT_EQ(titles(), std::vector<std::string>{"SELECT SOIL TYPE"});
    EXPECT_TRUE(s.isVisible("Picture1(3)"));
    EXPECT_FALSE(s.isShown("Picture3(1)"));

    // Above the ceiling: the box, the panels as they were, the requirement written.
    messages.shown.clear();
    forms::Screen& m = rabi("Maize", "Alluvial");
    m.type("Text4", "90.5");
    m.click("Command11");
    EXPECT_EQ(titles(), std::vector<std::string>{"ADJUST TARGET YIELD"});
    EXPECT_EQ(m.focused(), "Text4");
    EXPECT_FALSE(m.isShown("Picture1(3)"));
    EXPECT_TRUE(m.isVisible("Command11"));
    // Maize has a Rabi record of its own: 4 N for each quintal gives 4 x 90.5 = 362, against 379.2
    // in Kharif.
    EXPECT_EQ(aT(m), (Three{"362", "194.57", "233.49"}));

    // Empty target yield: the panel set-up and the amendment have run, nothing after.
    messages.shown.clear();
    forms::Screen& e = rabi("Maize", "Alluvial");
    e.type("Text4", "");
    e.type("Text3(5)", "");
    e.type("Text3(1)", "");
    // What is filled and what is blank afterwards shows the order of the Rabi steps. The district,
    // pH 6.5 and the marker 55 are written before the yield check; hiding the arrow, the heading
    // in Label3(30) and the requirement come after it.
    e.click("Command11");
    EXPECT_EQ(titles(), std::vector<std::string>{"SUBMIT DESIRED CROP YIELD"});
    EXPECT_EQ(e.text("Label3(19)"), "");
    EXPECT_EQ(e.text("Label3(17)"), "Pune");
    EXPECT_EQ(e.text("Text3(5)"), "6.5");
    EXPECT_EQ(e.text("Label3(29)"), "55");
    EXPECT_EQ(need(e), (Three{"", "", ""}));
    EXPECT_TRUE(e.isShown("Picture4(1)"));
    EXPECT_EQ(e.text("Label3(30)"), "");
}

TEST_F(MainRequirement, RabiTypedCropsReachTheirRows) {
    forms::Screen& s = rabi("Ragi", "Alluvial");
    s.type("Text4", "25");
    s.click("Command11");
    EXPECT_EQ(titles(), std::vector<std::string>{"ADJUST TARGET YIELD"});
    EXPECT_EQ(messages.shown[0].prompt, "YOU HAVE SET A VERY HIGH TARGET YIELD FOR RAGI. ");
    // Ragi is worked out in spite of its box: 18.76 N for each quintal x 25 = 469.
    EXPECT_EQ(aT(s), (Three{"469", "82.25", "86.75"}));

    messages.shown.clear();
    forms::Screen& w = rabi("Wheat", "Alluvial");
    w.type("Text4", "81");
    w.click("Command11");
    // Reading with at() makes the test fail with an exception, not read past the end, if no box
    // was recorded. Wheat has a ceiling here but gets no requirement figures, so the two are
    // looked up separately.
    EXPECT_EQ(messages.shown.at(0).prompt, "YOU HAVE SET A VERY HIGH TARGET YIELD FOR WHEAT. ");
    EXPECT_EQ(need(w), (Three{"", "", ""}));
}

}  // namespace
