// "DETERMINE NUTRIENT REQUIREMENT" and the table's "BACK" on the main state
// screen: its manure credits, N dose limits, class factors, zinc and sulphur
// steps, the manure line and the final requirement it leaves.
#include <gtest/gtest.h>

#include "allindia/requirement/requirement_table_data.h"
#include "forms/numbers.h"
#include "requirement_fixture.h"

namespace {

using namespace allindia::requirement::table;

// Opens the chain on the main state screen, types a manure and clicks Command12, then reads the
// table through its numbered Label6 cells. A dose is the crop's need less the manure credit; the N
// dose then passes its column's limits, and the fertilizer product is worked from the dose as
// shown. The limit and class rules are also called directly, for edges that are hard to reach by
// typing. The runs within one test share a screen, so typed texts and results carry over from one
// to the next.
class RequirementTable : public RequirementTest {
protected:
    // GoogleTest builds a new fixture object for each test, so this opens the chain anew every
    // time, after the base class it relies on has been constructed.
    forms::Screen& s = openChain("Form3");

    void fill(const std::string& kind, const std::string& quantity) {
        s.type("Combo1(12)", kind);
        s.type("Text1(4)", quantity);
        // Back on the chemical input panel for every run, as "BACK" and "DETERMINE SOIL HEALTH" leave it.
        s.show("Picture3(1)");
        s.show("Command12");
        s.click("Command12");
    }
    std::string cell(int i) const { return s.text("Label6(" + std::to_string(i) + ")"); }
    // Holds for blocks that run N, P2O5, K2O upwards. The soil test block runs the other way, with
    // N in 134 and K2O in 132, so its cells are named one by one.
    Three column(int first) const { return {cell(first), cell(first + 1), cell(first + 2)}; }
};

TEST_F(RequirementTable, DesignTextsFillEveryCell) {
    fill("Select", "0");
    EXPECT_TRUE(messages.shown.empty());
    // Soybean at 25 q/ha: its N dose 43.75 shows "25".
    EXPECT_EQ(column(19), (Three{"25", "75", "55.05"}));
    // Products follow the dose shown, not the one worked out: urea is 25 / 0.46 = 54.35, where
    // 43.75 would give 95.11. SSP is 75 / 0.16 and MOP 55.05 / 0.6.
    EXPECT_EQ(column(59), (Three{"54.35", "468.75", "91.75"}));
    EXPECT_EQ(column(25), (Three{"88.75", "79.7", "62.7"}));
    // The need cells keep 43.75, because the N limits act on the table cell alone.
    EXPECT_EQ(need(s), (Three{"43.75", "75", "55.05"}));
    EXPECT_EQ(aT(s), (Three{"93.25", "125", "95"}));
    EXPECT_EQ(cell(144), "3");
    EXPECT_EQ(cell(145), "ZINC (Kg/ha)");
    EXPECT_EQ(cell(142), "20");
    EXPECT_EQ(cell(143), "SULPHUR (Kg/ha)");
    // Soybean by soil test: N, P2O5, K2O and urea, SSP, MOP.
    EXPECT_EQ((Three{cell(134), cell(133), cell(132)}), (Three{"31.25", "60", "40"}));
    // Soil N 275 falls in the class with factor 1.25, so the reference 25 becomes 31.25 and its
    // urea 31.25 / 0.46 = 67.93.
    EXPECT_EQ((Three{cell(115), cell(114), cell(113)}), (Three{"67.93", "375", "66.67"}));
    EXPECT_EQ(cell(131), "137.5");
    EXPECT_EQ((Three{cell(95), cell(96), cell(97)}), (Three{"", "", ""}));
    EXPECT_EQ(finalNeed(s), (Three{"20", "10", "10"}));
    // Every dose and product cell holds a number in place of its design letter.
    for (auto [first, last] : {std::pair{19, 94}, std::pair{98, 115}, std::pair{117, 134}})
        for (int i = first; i <= last; ++i) {
            // Cells 55 to 58 lie inside the first range but are not held to be numbers. The manure
            // line in 95 to 97 is kept out by the ranges themselves.
            if (i < 55 || i > 58) {
                EXPECT_TRUE(forms::readNumber(cell(i))) << i << " " << cell(i);
            }
        }
    EXPECT_EQ(cell(13), "20          30") << "the headers keep their design texts";
    EXPECT_TRUE(s.isShown("Picture2(46)"));
    EXPECT_FALSE(s.isShown("Picture3(1)"));
}

TEST_F(RequirementTable, ManureCreditsAndTheFinalRequirement) {
    struct Case {
        const char* kind;
        const char* quantity;
        Three final;
    };
    // After this click the final cells hold the credit itself: 5 of FYM gives 25, 10 and 12.5, the
    // amounts that come off soybean's doses in the next test. With no credit to give they hold 20,
    // 10 and 10, and the doses stay whole.
    const Case cases[] = {
        {"FYM", "5", {"25", "10", "12.5"}},
        {"Vermicompost", "5", {"60", "20", "30"}},
        {"Green manure", "2", {"20", "10", "10"}},
        {"Biogas Slurry", "10", {"58.59", "35.55", "36.85"}},
        {"Mustard Oil Cake", "10", {"384.8", "339.68", "232.3"}},
        {"Poultry Manure", "10", {"67.62", "77.2", "71.3"}},
        {"FYM", "-2", {"20", "10", "10"}},
        {"fym", "5", {"20", "10", "10"}},
        {"Select", "5", {"20", "10", "10"}},
        {"FYM", "", {"20", "10", "10"}},
    };
    for (const Case& c : cases) {
        fill(c.kind, c.quantity);
        EXPECT_EQ(finalNeed(s), c.final) << c.kind << " " << c.quantity;
    }
}

TEST_F(RequirementTable, FymAtFiveTonnes) {
    fill("FYM", "5");
    // Soybean at 25 q/ha: the N dose 18.75 shows "20".
    EXPECT_EQ(column(19), (Three{"20", "65", "42.55"}));
    EXPECT_EQ(cell(40), "19.35") << "pigeonpea at 30 q/ha";
    EXPECT_EQ((Three{cell(95), cell(96), cell(97)}), (Three{"MANURE REQUIREMENT(t / ha)", "FYM", "5"}));
}

TEST_F(RequirementTable, EmptySoilValuesAreCasesOfTheirOwn) {
    soil(s, "", "", "");
    s.type("Text3(10)", "");
    s.type("Text3(11)", "");
    fill("FYM", "5");
    // Targeted yield doses take the default soil values; soybean's 44.65 shows "25" without manure.
    EXPECT_EQ((Three{cell(134), cell(133), cell(132)}), (Three{"25", "50", "27.5"}));
    // With N empty the reference is not scaled: 110 here is the figure that factor 1.25 turns into
    // 137.5 for a soil N of 275. FYM's N credit does not lower it either, while P2O5 does drop
    // from 60 to 50.
    EXPECT_EQ(cell(131), "110");
    EXPECT_EQ(cell(122), "100");
    EXPECT_EQ(finalNeed(s), (Three{"25", "10", "12.5"}));
    EXPECT_EQ(cell(144), "3");
    EXPECT_EQ(cell(142), "10");
    fill("Select", "0");
    EXPECT_EQ(cell(19), "25");
    // An empty N counts as 270 in the targeted yield: 93.25 - 0.18 x 270 = 44.65, against 43.75
    // for 275.
    EXPECT_EQ(need(s), (Three{"44.65", "75", "55.05"}));
}

TEST_F(RequirementTable, NoDoseIsShownBelowZero) {
    fill("Vermicompost", "5");
    // The reference 25 less a credit of 60, scaled by 1.25, is written as 0, and its urea too.
    EXPECT_EQ(cell(134), "0");
    EXPECT_EQ(cell(115), "0");
    EXPECT_EQ(finalNeed(s), (Three{"60", "20", "30"}));
    // A P2O5 or K2O dose at or below zero shows "0", and so does its product.
    fill("Mustard Oil Cake", "10");
    EXPECT_EQ(column(20).at(0), "0");
    EXPECT_EQ(cell(61), "0");
    // At soil N 2000 the need would be 93.25 - 360 = -266.75.
    soil(s, "2000", "", "");
    fill("Select", "0");
    EXPECT_EQ(need(s).at(0), "0");
}

// Each column has its own pair of limits, and a dose exactly on a limit already takes the limit's
// text. In 0/0 a dose of 30 or more shows "25" and one of 20 or less shows "20"; in 3/1 a dose of
// 10 shows "25" while 10.01 stands as it is.
TEST_F(RequirementTable, NDoseLimitsAtTheirEdges) {
    struct Case {
        int crop, column;
        double dose;
        const char* shows;
    };
    const Case cases[] = {
        {0, 0, 30, "25"},   {0, 0, 29.99, "29.99"}, {0, 0, 19.99, "20"}, {0, 0, 20, "20"},
        {0, 1, 30, "30"},   {0, 1, 7.4, "20"},      {1, 0, 30, "30"},    {1, 0, 30.01, "30.01"},
        {3, 0, 25, "25"},   {3, 0, 20, "20"},       {3, 0, 20.01, "20.01"}, {3, 1, 10, "25"},
        {3, 1, 10.01, "10.01"}, {3, 1, 30, "30"},   {5, 1, 24.99, "24.99"}, {5, 0, -4, "20"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nCell(crops()[static_cast<std::size_t>(c.crop)].columns[static_cast<std::size_t>(c.column)], c.dose),
                  c.shows)
            << c.crop << "/" << c.column << " " << c.dose;
}

// Soybean takes 3.73 N for each quintal, so 30 quintals need 111.9 on a soil with none. A soil N
// of 275 leaves 111.9 - 49.5 = 62.4, and 11 of FYM takes off 55 more. The products again follow
// the limits: 30 / 0.46 = 65.22 and 20 / 0.46 = 43.48.
TEST_F(RequirementTable, SoybeanAtThirtyMeetsBothNLimitsThroughTheScreen) {
    // The dose 111.9 shows "30"; with 275 and a credit of 55 the dose 7.4 shows "20".
    soil(s, "0", "20", "235");
    fill("Select", "0");
    EXPECT_EQ(cell(22), "30");
    EXPECT_EQ(cell(62), "65.22");
    soil(s, "275", "20", "235");
    fill("FYM", "11");
    EXPECT_EQ(cell(22), "20");
    EXPECT_EQ(cell(62), "43.48");
}

TEST_F(RequirementTable, AClassLimitBelongsToTheLowerClass) {
    struct Case {
        const ClassFactors* classes;
        double value, factor;
    };
    const Case cases[] = {
        {&kFactors(), 54, 1.67}, {&kFactors(), 54.01, 1.33}, {&pFactors(), 6, 1.67}, {&pFactors(), 6.01, 1.33},
        {&pFactors(), 49.2, 0.8}, {&pFactors(), 49.21, 0.67}, {&nFactors(), 840, 0.8}, {&nFactors(), 840.01, 0.5},
        {&nFactors(), 280, 1.25}, {&nFactors(), -1, 1.5},     {&kFactors(), 560.5, 0.67},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(classFactor(*c.classes, c.value), c.factor) << c.value;
    // Through the screen: K 54 against 54.01 for soybean's K2O 40.
    soil(s, "275", "20", "54");
    fill("Select", "0");
    // K2O 40 x 1.67 = 66.8 at the limit, and 40 x 1.33 = 53.2 just above it.
    EXPECT_EQ(cell(132), "66.8");
    soil(s, "275", "20", "54.01");
    fill("Select", "0");
    EXPECT_EQ(cell(132), "53.2");
}

TEST_F(RequirementTable, ZincAndSulphurSteps) {
    struct Case {
        const char* value;
        const char* zinc;
        const char* sulphur;
    };
    // A step includes its upper limit, so 0.5 still gives zinc 6 and 1 gives 3. An empty value is
    // not a zero: it gives 3 and 10, where a very low value gives 10 and 20.
    const Case cases[] = {
        {"", "3", "10"},    {"0.25", "10", "20"}, {"0.5", "6", "20"}, {"1", "3", "20"},   {"1.01", "0", "20"},
        {"-1", "10", "20"}, {"2.5", "0", "20"},   {"5", "0", "12"},   {"10", "0", "7.5"}, {"10.01", "0", "0"},
    };
    for (const Case& c : cases) {
        s.type("Text3(11)", c.value);
        s.type("Text3(10)", c.value);
        fill("Select", "0");
        EXPECT_EQ(cell(144), c.zinc) << c.value;
        EXPECT_EQ(cell(142), c.sulphur) << c.value;
    }
}

TEST_F(RequirementTable, ManureLineShowsTheTextsAsTyped) {
    // The trailing blank makes this a different text from "Select", so the manure line is filled
    // in, yet no credit is found for it.
    fill("Select ", "0.0");
    EXPECT_EQ((Three{cell(95), cell(96), cell(97)}), (Three{"MANURE REQUIREMENT(t / ha)", "Select ", "0.0"}));
    EXPECT_EQ(finalNeed(s), (Three{"20", "10", "10"}));
}

TEST_F(RequirementTable, BackReturnsToTheChemicalPanelAndClearsNothing) {
    fill("FYM", "5");
    s.show("Command13");
    s.click("Command13");
    EXPECT_TRUE(s.isShown("Picture3(1)"));
    EXPECT_FALSE(s.isShown("Picture2(46)"));
    EXPECT_FALSE(s.isShown("Command12"));
    EXPECT_TRUE(s.isShown("Command5"));
    EXPECT_EQ(column(19), (Three{"20", "65", "42.55"}));
    EXPECT_EQ(finalNeed(s), (Three{"25", "10", "12.5"}));
}

TEST_F(RequirementTable, TheLastWriterOfTheFinalRequirementWins) {
    fill("FYM", "5");
    s.click("Command13");
    // A season requirement afterwards writes its own final requirement over the table's.
    s.show("Command12");
    s.hide("Command5");
    s.type("Combo3(0)", "Guntur");
    s.type("Combo3(1)", "Khariff");
    s.click("Command69");
    s.type("Combo3(2)", "Maize");
    s.click("Command7");
    s.type("Combo3(4)", "Alluvial");
    // The FYM and the 5 from the table run are still typed. Left in place, the season click would
    // take 25, 10 and 7.5 off these figures.
    s.type("Text1(4)", "0");
    s.click("COMMAND15");
    EXPECT_EQ(finalNeed(s), (Three{"57.6", "29", "22"}));
}

TEST_F(RequirementTable, AnUnreadableSoilValueUndoesTheClick) {
    s.type("Text3(9)", "abc");
    fill("Select", "0");
    EXPECT_EQ(titles(), std::vector<std::string>{"INVALID NUMBER"});
    // "N" is the design letter of the cell, so no part of the table was written before the bad
    // value was met.
    EXPECT_EQ(cell(19), "N");
    EXPECT_FALSE(s.isShown("Picture2(46)"));
    EXPECT_EQ(s.focused(), "Text3(9)");
}

}  // namespace
