// The assessment's rating scales at their limits and the texture table where
// its rows overlap.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "allindia/assessment/chemical.h"
#include "allindia/assessment/scales.h"
#include "allindia/assessment/soil_colour.h"
#include "allindia/assessment/texture.h"

namespace {

using namespace allindia::assessment;

// A sum equal to a limit keeps the lower word: 23 is still POOR and 23.5 is AVERAGE, 35 is AVERAGE
// and 35.5 GOOD, 40 is GOOD and 40.5 VERY GOOD. Zero and negative sums rate POOR too, so there is
// no sum here without a word.
TEST(AssessmentScales, OverallHealthStatusAtItsLimits) {
    struct Case {
        double sum;
        const char* word;
    };
    const Case cases[] = {{-4, "POOR"},    {0, "POOR"},      {23, "POOR"},  {23.5, "AVERAGE"}, {34, "AVERAGE"},
                          {35, "AVERAGE"}, {35.5, "GOOD"},   {36, "GOOD"},  {40, "GOOD"},      {40.5, "VERY GOOD"},
                          {45, "VERY GOOD"}};
    for (const Case& c : cases) EXPECT_STREQ(healthWord(overallHealth(c.sum)), c.word) << c.sum;
}

TEST(AssessmentScales, FieldTestClassCountsThreeAsPoorAndSevenAsGood) {
    struct Case {
        double score;
        std::optional<FieldClass> cls;
    };
    // The two limits are closed on opposite sides: 3 belongs to Poor, so 3.01 is Average, while 7
    // already belongs to Good, so 6.99 is Average. A score of zero or less has no class, unlike
    // the overall sum, where it counts as POOR.
    const Case cases[] = {{-5, std::nullopt},         {-1, std::nullopt},         {0, std::nullopt},
                          {0.5, FieldClass::Poor},    {3, FieldClass::Poor},      {3.01, FieldClass::Average},
                          {3.5, FieldClass::Average}, {6.99, FieldClass::Average}, {7, FieldClass::Good},
                          {9, FieldClass::Good},      {25, FieldClass::Good}};
    for (const Case& c : cases) EXPECT_EQ(fieldTestClass(c.score), c.cls) << c.score;
}

TEST(AssessmentScales, DepthBulkDensityReactionAndSalinityTakeTheLowerLevelAtALimit) {
    struct Case {
        const Scale* scale;
        double value;
        std::optional<int> level;
    };
    // Levels count from 0, and a value on a limit stays below it: depth 25 gives 0 and 25.01 gives
    // 1. The scales differ at the low end: depth has no level at 0 or less and salinity none up to
    // 0.01, while bulk density puts even -1 in level 0 and soil reaction puts 0 there.
    const Case cases[] = {
        {&depthScale(), -5, std::nullopt}, {&depthScale(), 0, std::nullopt}, {&depthScale(), 25, 0},
        {&depthScale(), 25.01, 1},         {&depthScale(), 50, 1},           {&depthScale(), 100, 2},
        {&depthScale(), 150, 3},           {&depthScale(), 150.1, 4},
        {&bulkDensityScale(), -1, 0},      {&bulkDensityScale(), 0, 0},      {&bulkDensityScale(), 1.4, 0},
        {&bulkDensityScale(), 1.41, 1},    {&bulkDensityScale(), 1.65, 1},   {&bulkDensityScale(), 1.651, 2},
        {&soilReactionScale(), 0, 0},      {&soilReactionScale(), 4, 0},     {&soilReactionScale(), 6.5, 3},
        {&soilReactionScale(), 6.7, 3},    {&soilReactionScale(), 7.3, 4},   {&soilReactionScale(), 9, 6},
        {&soilReactionScale(), 9.01, 7},
        {&salinityScale(), 0, std::nullopt}, {&salinityScale(), 0.01, std::nullopt}, {&salinityScale(), 0.011, 0},
        {&salinityScale(), 0.45, 0},       {&salinityScale(), 8.5, 3},       {&salinityScale(), 8.51, 4},
    };
    // The failure text holds the value but not the scale, so a value such as 0, used with all four
    // scales, has to be told apart by its expected level.
    for (const Case& c : cases) EXPECT_EQ(levelOf(*c.scale, c.value), c.level) << c.value;
}

TEST(AssessmentScales, TextureTableLetsTheEarlierRowWin) {
    struct Case {
        double sand, silt, clay;
        const char* word;  // nullptr: no class
    };
    // The three values need not add up to 100: 50, 50, 50 is still Silty Clay and 90, 15, 10 is
    // Sand. Gaps are expected results as well: with silt 3 and clay 12, sand 84.9 is Loamy Sand
    // but 85 has no class. Moving a row or widening its bounds can change these answers.
    const Case cases[] = {
        {40, 35, 25, "Loam"},           {85, 15, 0, "Sand"},         {85, 5, 10, "Sand"},
        {84.9, 3, 12, "Loamy Sand"},    {85, 3, 12, nullptr},        {70, 30, 0, "Loamy Sand"},
        {75, 15, 10, "Loamy Sand"},     {10, 80, 10, "Silt Loam"},   {10, 81, 9, "Silt"},
        {45, 35, 20, "Sandy Loam"},     {50, 10, 40, "Sandy Clay Loam"}, {42, 15, 43, "Sandy Clay"},
        {20, 40, 40, "Clay Loam"},      {50, 50, 50, "Silty Clay"},  {90, 15, 10, "Sand"},
        {30, 10, 60, "Clay"},           {30, 5, 65, nullptr},        {5, 45, 50, nullptr},
        {0, 0, 0, nullptr},             {101, 0, 0, nullptr},        {10, 45, 45, nullptr},
        {2, 83, 15, nullptr},           {42, 8, 50, nullptr},        {81, 0, 19, nullptr},
        {10, 60, 30, "Silty Clay Loam"},
    };
    for (const Case& c : cases) {
        auto cls = textureClass(c.sand, c.silt, c.clay);
        // A case without a class must leave the loop here, because the lines below read the value
        // of the optional.
        if (!c.word) {
            EXPECT_FALSE(cls) << c.sand << " " << c.silt << " " << c.clay;
            continue;
        }
        ASSERT_TRUE(cls) << c.word;
        EXPECT_STREQ(textureWord(*cls), c.word);
    }
}

TEST(AssessmentScales, TextureNeedsAllThreeValuesAndTheMarkerKeepsTheSandText) {
    auto read = [](const std::string& a, const std::string& b, const std::string& c) {
        const std::string* t[3] = {&a, &b, &c};
        // std::stod throws on an empty text, so textureOf has to notice a missing value before it
        // asks for it; reading too early would end the test with an exception.
        return textureOf(a, b, c, [&](int i) { return std::stod(*t[i]); });
    };
    EXPECT_TRUE(read("", "35", "25").notGiven);
    EXPECT_TRUE(read("", "", "").notGiven);
    EXPECT_TRUE(read("40", "", "").notGiven);
    // Three zeros count as given but match no row, which keeps "nothing entered" apart from
    // "entered, but no class".
    EXPECT_FALSE(read("0", "0", "0").notGiven);
    EXPECT_FALSE(read("0", "0", "0").textureClass);
    // Only an empty sand text turns into "55"; the others come back unchanged, leading space
    // included.
    EXPECT_EQ(textureMarker(""), "55");
    EXPECT_EQ(textureMarker("40"), "40");
    EXPECT_EQ(textureMarker(" 30"), " 30");
}

TEST(AssessmentScales, ColourTableComparesTheExactText) {
    ASSERT_NE(colourRow("Brown"), nullptr);
    EXPECT_STREQ(colourRow("Brown")->words[2], "Medium - high");
    // Case, a trailing space and a shortened name each make the lookup fail, so the text is
    // neither trimmed nor folded before the comparison.
    for (const char* text : {"black", "Black ", "Light Grey", "", "Grey"}) EXPECT_EQ(colourRow(text), nullptr) << text;
    // The placeholder has a row of its own, so finding a row does not yet mean that a colour was
    // chosen.
    EXPECT_TRUE(isPlaceholder(*colourRow("SELECT")));
}

// The Maharashtra screen's scale is the main state screen's without its outer
// limits, except that sulphur keeps its top limit as the excessive level.
TEST(AssessmentScales, BothScreensRateTheSameRowsInTheSameOrder) {
    const auto& main = mainStateRatingRows();
    const auto& maha = maharashtraRatingRows();
    ASSERT_EQ(main.size(), 12u);
    ASSERT_EQ(maha.size(), 12u);
    const char* order[] = {"Text3(16)", "Text3(15)", "Text3(14)", "Text3(13)", "Text3(12)", "Text3(11)",
                           "Text3(10)", "Text3(9)",  "Text3(8)",  "Text3(7)",  "Text3(6)",  "Text3(5)"};
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_STREQ(main[i].field, order[i]);
        EXPECT_STREQ(maha[i].field, order[i]);
        EXPECT_EQ(main[i].messageWhenEmpty, maha[i].messageWhenEmpty) << order[i];
        if (i < 10) {
            // Stops the test before limits[1] is read from a shorter list.
            ASSERT_EQ(main[i].scale.limits.size(), 4u);
            EXPECT_EQ(maha[i].scale.limits.front(), main[i].scale.limits[1]) << order[i];
            // The slice skips the main screen's first picture and takes as many as the Maharashtra
            // row has. The main row therefore needs at least one picture more than that row, or
            // the range would run past its end.
            EXPECT_EQ(std::vector<int>(main[i].pictures.begin() + 1, main[i].pictures.begin() + 1 +
                                           static_cast<long>(maha[i].pictures.size())),
                      maha[i].pictures)
                << order[i];
        }
    }
    EXPECT_EQ(maha[6].pictures.size(), 4u);  // sulphur: excessive
}

}  // namespace
