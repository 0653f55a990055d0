/*
 * Table tests for three calculations: the factor of a soil type, the nitrogen estimated from
 * organic carbon with that factor, and the lime or gypsum amount for a pH. A missing result is
 * kept apart from zero throughout: an unknown soil text gives std::nullopt, and an amount that
 * cannot be worked out is an empty text.
 */
#include <gtest/gtest.h>

#include "card/lime_gypsum.h"
#include "card/soil_type.h"

using namespace card;

// Case and trailing spaces count. SELECT has its own factor, so a list left unchosen still allows
// an estimate, while an empty text does not.
TEST(SoilTypeFactor, ExactTextsOnly) {
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"NOT KNOWN", 0.65}, {"ALLUVIAL SOIL", 0.7}, {"BLACK SOIL", 0.6}, {"RED SOIL", 0.4}, {"SELECT", 0.64},
        {"red soil", std::nullopt}, {"RED SOIL ", std::nullopt}, {"", std::nullopt}, {"LATERITE", std::nullopt},
    };
    for (auto [text, factor] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(soilTypeFactor(text), factor);
    }
}

// The estimate is not proportional to the carbon: 0 still gives 119. The results are whole
// numbers, so exact comparison holds.
TEST(NitrogenFromOrganicCarbon, WorkedExamples) {
    const std::tuple<double, double, double> cases[] = {
        {0.62, 0.64, 259}, {0.62, 0.65, 262}, {0.62, 0.7, 273}, {0.62, 0.6, 251}, {0.62, 0.4, 207},
        {1.2, 0.4, 289}, {0, 0.64, 119},
    };
    for (auto [oc, factor, n] : cases) {
        SCOPED_TRACE(std::to_string(oc) + " x " + std::to_string(factor));
        EXPECT_EQ(nitrogenFromOrganicCarbon(oc, factor), n);
    }
}

// Lime falls in a straight line, 1667 at 4.5 and 833 at 5.5, but stops at 6.3 with 167 still due;
// 6.31 drops to 0. The unit comes only with that zero amount.
TEST(LimeOrGypsum, ByPh) {
    using P = Amendment::Picture;
    struct Case {
        std::optional<double> ph;
        const char* amount;
        std::optional<std::string> unit;
        P picture;
    };
    const Case cases[] = {
        {4.5, "1667", std::nullopt, P::Lime},   {5.5, "833", std::nullopt, P::Lime},
        {6.3, "167", std::nullopt, P::Lime},    {6.31, "0", "(kg/ha)", P::Untouched},
        {7, "0", "(kg/ha)", P::Untouched},      {8, "0", "(kg/ha)", P::Untouched},
        {8.01, "147", std::nullopt, P::Gypsum}, {8.5, "490", std::nullopt, P::Gypsum},
        {std::nullopt, "", std::nullopt, P::None},
        // Huge values are written with fifteen significant digits; an amount that
        // overflows is no result, never a measured zero.
        {1e15, "699992999999994000", std::nullopt, P::Gypsum},
        {1e308, "", std::nullopt, P::Gypsum},      {-1e308, "", std::nullopt, P::Lime},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ph ? std::to_string(*c.ph) : "empty");
        const Amendment a = limeOrGypsum(c.ph);
        EXPECT_EQ(a.amount, c.amount);
        EXPECT_EQ(a.unit, c.unit);
        EXPECT_EQ(a.picture, c.picture);
    }
}
