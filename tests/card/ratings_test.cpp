/*
 * Checks the functions that turn a soil value into the number of the picture the card shows.
 * Tables of field, value and expected picture run through fertilityChoice, phChoice,
 * salinityChoice and adviceChoice, and the resulting Choice either shows one picture, hides the
 * group or leaves it as it was. No screen is opened. An empty field arrives as std::nullopt:
 * fertility, pH and salinity answer it by hiding their group, while the advice still shows a
 * picture.
 */
#include <gtest/gtest.h>

#include "card/advice.h"
#include "card/card_ids.h"
#include "card/ratings.h"

using namespace card;

namespace {

struct FertilityCase {
    int field;
    double value;
    int picture;
};

// A limit belongs to the class below it.
const FertilityCase fertilityCases[] = {
    {20, 0.25, 1}, {20, 0.2501, 2}, {20, 0.62, 3}, {20, 1.2, 4}, {20, 1.5, 4}, {20, 1.51, 5},
    {21, -5, 10}, {21, 0, 10}, {21, 140, 10}, {21, 259, 9}, {21, 280, 9}, {21, 289, 8}, {21, 560, 8},
    {21, 840, 7}, {21, 841, 6},
    {22, 6, 15}, {22, 12.3, 14}, {22, 20, 13}, {22, 24.6, 13}, {22, 30, 12}, {22, 49.3, 11},
    {23, 54, 20}, {23, 100, 19}, {23, 108, 19}, {23, 316, 17}, {23, 560, 17}, {23, 561, 16},
    {24, 2, 25}, {24, 5, 24}, {24, 7, 23}, {24, 10, 23}, {24, 20, 22}, {24, 21, 21},
    {25, 0.25, 30}, {25, 0.5, 29}, {25, 0.55, 28}, {25, 0.6, 28}, {25, 2, 27}, {25, 2.1, 26},
    {26, 0.2, 35}, {26, 0.4, 34}, {26, 0.45, 33}, {26, 1, 32}, {26, 6, 31},
    {27, 1.25, 40}, {27, 2.5, 39}, {27, 3, 38}, {27, 5, 38}, {27, 7.5, 37}, {27, 7.6, 36},
    {28, 0.2, 45}, {28, 1, 44}, {28, 1.5, 43}, {28, 3, 42}, {28, 3.1, 41},
    {29, 0.05, 50}, {29, 0.1, 49}, {29, 0.15, 48}, {29, 0.5, 47}, {29, 0.6, 46},
};

}  // namespace

// Field 20 counts its pictures up as the value rises, from 1 at 0.25 to 5 at 1.51. Fields 21 to 29
// count down instead: 21 goes from 10 at 140 to 6 at 841. The -5 row shows that a negative value
// falls into the lowest class and is not refused.
TEST(FertilityClass, EachParameterByItsLimits) {
    for (const FertilityCase& c : fertilityCases) {
        SCOPED_TRACE("Text5(" + std::to_string(c.field) + ") = " + std::to_string(c.value));
        EXPECT_EQ(fertilityChoice(fertilityRating(c.field), c.value), Choice::show(c.picture));
    }
}

// Walks the rules themselves and not the table above, so a parameter added later is covered
// without a new row.
TEST(FertilityClass, EmptyFieldShowsNoPicture) {
    for (const FertilityRating& r : fertilityRatings()) EXPECT_EQ(fertilityChoice(r, std::nullopt), Choice::hideAll());
}

// Comparing the whole list catches a missing, repeated or moved parameter in one check.
TEST(FertilityClass, RatesTheTenParametersInCardOrder) {
    std::vector<int> fields;
    for (const FertilityRating& r : fertilityRatings()) fields.push_back(r.field);
    EXPECT_EQ(fields, (std::vector<int>{20, 21, 22, 23, 24, 25, 26, 27, 28, 29}));
}

// The picture numbers do not follow the scale: they fall from 55 to 51 up to pH 7.5, then go on
// with 56, 57 and 59. A change that computes the picture from the band's position would break
// this.
TEST(PhClass, BandsWithEachLimitInTheClassBelow) {
    const std::pair<double, int> cases[] = {{-1, 55}, {4, 55}, {4.5, 54}, {5, 54}, {5.5, 53}, {6, 53},
                                            {6.3, 52}, {6.5, 52}, {6.6, 51}, {7.5, 51}, {7.6, 56}, {8, 56},
                                            {8.5, 57}, {9, 57}, {9.01, 59}, {14, 59}};
    for (auto [ph, picture] : cases) {
        SCOPED_TRACE(ph);
        EXPECT_EQ(phChoice(ph), Choice::show(picture));
    }
    EXPECT_EQ(phChoice(std::nullopt), Choice::hideAll());
}

// A reading up to 0.01 and an empty field are different cases: the first returns leave(), the
// second hideAll(). At 0.011 picture 60 is already due.
TEST(SalinityClass, LowestValuesLeaveTheGroupAlone) {
    const std::pair<double, Choice> cases[] = {
        {-1, Choice::leave()},         {0, Choice::leave()},          {0.01, Choice::leave()},
        {0.011, Choice::show(60)},     {0.3, Choice::show(60)},       {0.45, Choice::show(60)},
        {0.46, Choice::show(61)},      {1.5, Choice::show(61)},       {2.9, Choice::show(62)},
        {4, Choice::show(63)},         {8.5, Choice::show(63)},       {8.51, Choice::show(64)},
    };
    for (auto [ec, choice] : cases) {
        SCOPED_TRACE(ec);
        EXPECT_EQ(salinityChoice(ec), choice);
    }
    EXPECT_EQ(salinityChoice(std::nullopt), Choice::hideAll());
}

namespace {

// A field without a rule throws, which GoogleTest reports as a failure of the running test, so a
// wrong field in the table cannot pass unnoticed.
const AdviceRule& rule(int field) {
    for (const AdviceRule& r : adviceRules())
        if (r.field == field) return r;
    throw std::logic_error("no rule");
}

// The value is optional because an empty field has an expected picture of its own, such as 70 for
// zinc.
struct AdviceCase {
    int field;
    std::optional<double> value;
    int picture;
};

// L1 and L2 belong to the band below them, L3 to the band above it.
const AdviceCase adviceCases[] = {
    {field::zinc, std::nullopt, 70}, {field::zinc, 0.25, 71}, {field::zinc, 0.5, 72}, {field::zinc, 0.55, 73},
    {field::zinc, 0.6, 74}, {field::zinc, 3, 74},
    {field::sulphur, std::nullopt, 75}, {field::sulphur, 2, 76}, {field::sulphur, 2.5, 76},
    {field::sulphur, 5, 77}, {field::sulphur, 7, 75}, {field::sulphur, 10, 78},
    {field::boron, std::nullopt, 79}, {field::boron, 0.2, 80}, {field::boron, 0.4, 81}, {field::boron, 0.45, 82},
    {field::boron, 0.5, 79}, {field::boron, 6, 79},
    {field::iron, std::nullopt, 83}, {field::iron, 1.25, 84}, {field::iron, 2.5, 85}, {field::iron, 3, 86},
    {field::iron, 4.5, 83}, {field::iron, 5, 83},
    {field::manganese, std::nullopt, 87}, {field::manganese, 0.2, 88}, {field::manganese, 1, 89},
    {field::manganese, 1.5, 90}, {field::manganese, 2, 87},
    {field::copper, std::nullopt, 91}, {field::copper, 0.05, 92}, {field::copper, 0.1, 93},
    {field::copper, 0.15, 94}, {field::copper, 0.2, 91}, {field::copper, 0.6, 91},
};

}  // namespace

// Zinc shows how the limits fall: 0.5 still gives 72, 0.55 gives 73 and 0.6 already gives 74. For
// boron, iron, manganese and copper the top band shares its picture with the empty field.
TEST(SoilApplicationAdvice, BandsAndEmptyFields) {
    for (const AdviceCase& c : adviceCases) {
        SCOPED_TRACE("Text5(" + std::to_string(c.field) + ") = " + (c.value ? std::to_string(*c.value) : "empty"));
        EXPECT_EQ(adviceChoice(rule(c.field), c.value), Choice::show(c.picture));
    }
}

// Field 25 comes before 24, so code that walks adviceRules() must not count on ascending field
// numbers.
TEST(SoilApplicationAdvice, ElementsInTheOrderTheCardAdvises) {
    std::vector<int> fields;
    for (const AdviceRule& r : adviceRules()) fields.push_back(r.field);
    EXPECT_EQ(fields, (std::vector<int>{25, 24, 26, 27, 28, 29}));
}
