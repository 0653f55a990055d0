// The remaining worked examples of the season requirements, one table through
// the chains of both screens: which record a choice reaches, which box it
// raises and whether the requirement panel opens.
#include <gtest/gtest.h>

#include <ostream>

#include "requirement_fixture.h"
#include "support/test_names.h"

namespace {

struct Example {
    const char* screen;
    const char* season;
    const char* crop;
    const char* soilType;
    const char* variety;  // typed into Combo3(5) after the crop step; nullptr: left as it is
    const char* t;
    Three need;           // with N, P and K empty
    const char* prompt;   // the box, or nullptr
    bool opens;           // the requirement panel is in view afterwards
};

void PrintTo(const Example& e, std::ostream* os) {
    *os << e.screen << " " << e.season << " " << e.crop << " " << e.soilType << " " << (e.variety ? e.variety : "")
        << " target " << e.t;
}

class RequirementExamples : public RequirementTest, public ::testing::WithParamInterface<Example> {};

TEST_P(RequirementExamples, ReachesItsRecordAndPanel) {
    const Example& e = GetParam();
    forms::Screen& s = chooseCrop(e.screen, e.season, e.crop);
    s.type("Combo3(4)", e.soilType);
    if (e.variety) s.type("Combo3(5)", e.variety);
    s.type("Text4", e.t);
    soil(s, "", "", "");
    const std::string season = e.season;
    s.click(season == "Khariff" ? "COMMAND15" : season == "Rabi" ? "Command11" : "Command13");
    if (e.prompt) {
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].prompt, e.prompt);
    } else {
        EXPECT_TRUE(messages.shown.empty()) << messages.shown.at(0).title;
    }
    EXPECT_EQ(need(s), e.need);
    EXPECT_EQ(s.isVisible("Picture1(3)"), e.opens);
}

const Example examples[] = {
    // The main state screen's kharif records: the variety and soil type keys, and typed keys.
    {"Form3", "Khariff", "Rice(40-80 q/ha)", "Vertisol (Black)", "MTU 5182 (70 q/ha)", "40", {"44.9", "10.2", "28.6"},
     nullptr, true},
    {"Form3", "Khariff", "Rice(40-80 q/ha)", "Alluvial", "MTU 5182 (70 q/ha)", "40", {"38.9", "58.8", "28.6"}, nullptr,
     true},
    {"Form3", "Khariff", "Rice(40-80 q/ha)", "Alluvial", "MTU 5182 (60 q/ha)", "40", {"45.3", "10.6", "28.6"}, nullptr,
     true},
    {"Form3", "Khariff", "Turmeric", "Alfisol", nullptr, "40", {"96.6", "120", "211.8"}, nullptr, true},
    {"Form3", "Khariff", "Turmeric", "Alluvial", nullptr, "40", {"105.3", "127.2", "213.85"}, nullptr, true},
    {"Form3", "Khariff", "Sugarcane", "Alluvial", nullptr, "1000", {"", "", ""}, nullptr, true},
    {"Form3", "Khariff", "Sugarcane", "Vertisol (Black)", nullptr, "1501", {"473.04", "175.58", "177.62"},
     "YOU HAVE SET A VERY HIGH TARGET YIELD FOR SUGARCANE. ", true},
    {"Form3", "Khariff", "Mustard", "Alluvial", nullptr, "15", {"287.25", "113.5", "81.6"}, nullptr, true},
    // The main state screen's rabi records.
    {"Form3", "Rabi", "Rice(40-80 q/ha)", "Alluvial", "Other HYV (80 q/ha)", "40", {"22.3", "34.4", "41.6"}, nullptr,
     true},
    {"Form3", "Rabi", "Rice(40-80 q/ha)", "Alluvial", "MTU 5182 (70 q/ha)", "120", {"316.5", "261.2", "179.8"}, nullptr,
     true},
    {"Form3", "Rabi", "Rice(40-80 q/ha)", "Sandy Clay", "Tellahamsa (70 q/ha)", "40", {"38.9", "58.8", "28.6"},
     nullptr, true},
    // The Maharashtra screen: typed keys, crops without a record, and a crop still at "SELECT".
    {"Form4", "Khariff", "Green gram", "Haplusterts", nullptr, "10", {"0", "0", "23.55"}, nullptr, true},
    {"Form4", "Khariff", "Sugarcane (Ratoon)", "Haplusterts", nullptr, "1600", {"", "", ""},
     "YOU HAVE SET A VERY HIGH TARGET YIELD FOR SUGARCANE (RATOON). ", false},
    {"Form4", "Rabi", "Chickpea", "Haplusterts", nullptr, "40", {"", "", ""}, nullptr, true},
    {"Form4", "Rabi", "Groundnut", "Haplusterts", nullptr, "40", {"", "", ""}, nullptr, true},
    {"Form4", "Summer", "Linseed", "Haplusterts", nullptr, "40", {"", "", ""}, nullptr, false},
};

INSTANTIATE_TEST_SUITE_P(Parts, RequirementExamples, ::testing::ValuesIn(examples), testnames::printed);

TEST_F(RequirementTest, MaharashtraKharifWithTheCropStillAtSelect) {
    forms::Screen& s = chooseCrop("Form4", "Khariff", "Maize");
    s.setText("Combo3(2)", "SELECT");
    s.type("Combo3(4)", "Haplusterts");
    s.click("COMMAND15");
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(s.isVisible("Picture1(3)"));
    EXPECT_EQ(s.text("Label3(39)"), "SELECT");
    EXPECT_EQ(need(s), (Three{"", "", ""}));
}

TEST_F(RequirementTest, TableSoybeanAtThirtyQuintalsMeetsItsLimits) {
    forms::Screen& s = openChain("Form3");
    soil(s, "0", "20", "235");
    s.click("Command12");
    EXPECT_EQ(s.text("Label6(22)"), "30") << "a dose of 111.9";
    s.show("Picture3(1)");
    s.show("Command12");
    soil(s, "275", "20", "235");
    s.type("Combo1(12)", "FYM");
    s.type("Text1(4)", "11");
    s.click("Command12");
    EXPECT_EQ(s.text("Label6(22)"), "20") << "a dose of 7.4";
}

}  // namespace
