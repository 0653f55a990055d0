// The requirement's engines on their own: the targeted yield equation with its
// read-back rounding, ceilings, record lookup and the soil amendment choice.
#include <gtest/gtest.h>

#include "allindia/requirement/soil_amendment.h"
#include "allindia/requirement/yield_data.h"
#include "forms/numbers.h"

namespace {

using namespace allindia::requirement;

// Checks the requirement arithmetic and the table lookups directly, with no screen in between. The
// yield test builds its own records, while the lookup tests point into the shared tables and
// expect a null pointer where nothing matches. In the yield equation each nutrient is the rounded
// product of the first coefficient and the target, less the second coefficient times the soil
// value, less the third times the manure, with 0 as the floor. For maize at 40, 4.19 x 40 = 167.6,
// and taking off 0.4 x 275 = 110 leaves 57.6.
TEST(TargetedYield, TheRequirementIsWorkedFromTheRoundedTermAndNeverShownBelowZero) {
    struct Case {
        CoefficientRecord record;
        double t;
        Npk soil;
        double manure;
        Npk aT, need;
    };
    const CoefficientRecord maize{"Maize", {}, {}, {4.19, 1.5, 1.49}, {0.4, 1.55, 0.16}, {}};
    // The one record here with manure coefficients, so its row alone exercises the third term:
    // 155.4 - 0.42 x 150 - 2.32 x 5 = 155.4 - 63 - 11.6 = 80.8.
    const CoefficientRecord okra{"Okra", {}, {}, {1.554, 0.961, 1.106}, {0.42, 2.21, 0.14}, {2.32, 1.45, 1.46}};
    const CoefficientRecord sugarcane{"Sugarcane", {}, {}, {0.343, 0.13, 0.193}, {1.45, 4.83, 0.56}, {}};
    const Case cases[] = {
        {maize, 40, {275, 20, 235}, 0, {167.6, 60, 59.6}, {57.6, 29, 22}},
        // -5.25 and -0.35 are shown as 0.
        {maize, 25, {275, 20, 235}, 0, {104.75, 37.5, 37.25}, {0, 6.5, 0}},
        {okra, 100, {150, 10, 150}, 5, {155.4, 96.1, 110.6}, {80.8, 66.75, 82.3}},
        // 514.84 - 1.45 x 275 = 116.09: the term enters rounded.
        {sugarcane, 1501, {275, 20, 235}, 0, {514.84, 195.13, 289.69}, {116.09, 98.53, 158.09}},
        {sugarcane, 40, {275, 20, 235}, 0, {13.72, 5.2, 7.72}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        Requirement r = targetedYield(c.record, c.t, c.soil, c.manure);
        EXPECT_DOUBLE_EQ(r.n.aT, c.aT.n) << c.record.crop << " " << c.t;
        EXPECT_DOUBLE_EQ(r.p.aT, c.aT.p) << c.record.crop << " " << c.t;
        EXPECT_DOUBLE_EQ(r.k.aT, c.aT.k) << c.record.crop << " " << c.t;
        // The requirement is compared as text, with both sides put through the same formatter, so
        // what counts is the number as written and not the last bits left by the subtractions.
        EXPECT_EQ(forms::numberText(r.n.requirement), forms::numberText(c.need.n)) << c.record.crop << " " << c.t;
        EXPECT_EQ(forms::numberText(r.p.requirement), forms::numberText(c.need.p)) << c.record.crop << " " << c.t;
        EXPECT_EQ(forms::numberText(r.k.requirement), forms::numberText(c.need.k)) << c.record.crop << " " << c.t;
    }
}

TEST(Ceilings, EqualPassesAboveFiresAndRowsWithoutCeilingAlwaysHold) {
    struct Case {
        // A pointer into the table itself, so the table functions must return a reference to
        // something that outlives the case list.
        const CeilingRows* rows;
        const char* crop;
        double t;
        const char* prompt;  // nullptr: no row holds; "": a row without ceiling holds
    };
    // Pairs on either side of a limit pin the comparison as strictly greater: maize passes at 90
    // and fires at 90.5. Crop names match by exact spelling, so "maize" finds no row even at 900.
    // The limit belongs to the table as well as the crop: sugarcane at 2000 passes in the
    // Maharashtra kharif table but fires at 1501 in the main one.
    const Case cases[] = {
        {&mainKharifCeilings(), "Maize", 90, nullptr},
        {&mainKharifCeilings(), "Maize", 90.5, "YOU HAVE SET A VERY HIGH TARGET YIELD FOR MAIZE. "},
        {&mainKharifCeilings(), "Sorghum", 50.01, "YOU HAVE SET A VERY HIGH TARGET YIELD FOR SORGHUM. "},
        {&mainKharifCeilings(), "Rice(40-80 q/ha)", 500, nullptr},
        {&mainKharifCeilings(), "Rice (40-80 q/ha)", 95, "YOU HAVE SET A VERY HIGH TARGET YIELD FOR RICE. "},
        {&mainKharifCeilings(), "Sugarcane", 1500, nullptr},
        {&mainKharifCeilings(), "Sugarcane", 1501, "YOU HAVE SET A VERY HIGH TARGET YIELD FOR SUGARCANE. "},
        {&mainKharifCeilings(), "maize", 900, nullptr},
        {&mainRabiCeilings(), "Mustard", 15, nullptr},
        {&mainRabiCeilings(), "Garlic", 25.5, "YOU HAVE SET A VERY HIGH TARGET YIELD FOR GARLIC. "},
        {&maharashtraKharifCeilings(), "Sugarcane", 2000, nullptr},
        {&maharashtraKharifCeilings(), "Sugarcane (Ratoon)", 1600,
         "YOU HAVE SET A VERY HIGH TARGET YIELD FOR SUGARCANE (RATOON). "},
        {&maharashtraKharifCeilings(), "Maize", 900, nullptr},
        {&maharashtraRabiCeilings(), "Wheat", 80.5, "YOU HAVE SET A VERY HIGH TARGET YIELD FOR WHEAT. "},
        {&rangedCropCeilings(), "Sugarcane", 1, ""},
        {&rangedCropCeilings(), "Niger", -5, ""},
        {&rangedCropCeilings(), "Groundnut", 500, nullptr},
        {&rangedCropCeilings(), "Rice (40-80 q/ha)", 90, nullptr},
        {&command14Ceilings(), "Sugarcane", 1500, nullptr},
        {&command14Ceilings(), "Sugarcane", 1501, "YOU HAVE SET A VERY HIGH TARGET YIELD FOR SUGARCANE. "},
        {&command14Ceilings(), "Garlic", 1, ""},
    };
    for (const Case& c : cases) {
        const CeilingRow* row = firstHolding(*c.rows, c.crop, c.t);
        // The null prompt has to be handled first, because building a std::string from a null
        // pointer in the next branch is undefined.
        if (!c.prompt) {
            EXPECT_EQ(row, nullptr) << c.crop << " " << c.t;
        } else if (std::string(c.prompt).empty()) {
            // ASSERT leaves the test here if no row came back, since the next line dereferences
            // it.
            ASSERT_NE(row, nullptr) << c.crop;
            EXPECT_FALSE(row->ceiling) << c.crop;
        } else {
            ASSERT_NE(row, nullptr) << c.crop << " " << c.t;
            // The comparison is exact and includes the space that ends each prompt. The name in it
            // is not always the crop key in capitals: "Rice (40-80 q/ha)" is announced as RICE.
            EXPECT_EQ(ceilingPrompt(*row), c.prompt);
        }
    }
}

// The walk asks for the target yield only at a row with a ceiling that names
// the crop, so a crop stopped by a row without one never needs it.
TEST(Ceilings, TheTargetYieldIsFetchedOnlyWhereACeilingIsCompared) {
    struct Case {
        const char* crop;
        bool fetched;
    };
    const Case cases[] = {
        {"Sugarcane", false}, {"Linseed", false}, {"Rice (40-80 q/ha)", true}, {"Guntur", false}};
    for (const Case& c : cases) {
        bool fetched = false;
        // The target may be passed as a callable instead of a number, and the flag records whether
        // the walk called it. The row returned is ignored, so 1000.0 is only a value to compare
        // with.
        firstHolding(rangedCropCeilings(), c.crop, [&fetched] {
            fetched = true;
            return 1000.0;
        });
        EXPECT_EQ(fetched, c.fetched) << c.crop;
    }
}

// The other tests sample these tables, so a row dropped or entered twice could go unnoticed there.
// Adding or removing a row on purpose means changing its count here too.
TEST(Ceilings, TablesHoldTheirStatedRowCounts) {
    EXPECT_EQ(mainKharifCeilings().size(), 17u);
    EXPECT_EQ(mainRabiCeilings().size(), 20u);
    EXPECT_EQ(maharashtraKharifCeilings().size(), 17u);
    EXPECT_EQ(maharashtraRabiCeilings().size(), 20u);
    EXPECT_EQ(rangedCropCeilings().size(), 27u);
    EXPECT_EQ(mainKharifCoefficients().size(), 28u);
    EXPECT_EQ(mainRabiCoefficients().size(), 30u);
    EXPECT_EQ(maharashtraKharifCoefficients().size(), 15u);
    EXPECT_EQ(maharashtraRabiCoefficients().size(), 16u);
    EXPECT_EQ(command17Coefficients().size(), 14u);
    EXPECT_EQ(command16Coefficients().size(), 15u);
    EXPECT_EQ(command14Coefficients().size(), 14u);
    EXPECT_EQ(appendedRiceVarieties().size(), 8u);
}

TEST(Coefficients, FirstMatchingRecordByItsOwnKeys) {
    struct Case {
        const CoefficientRecords* records;
        const char* crop;
        const char* soil;
        const char* variety;
        double aN;  // 0: no record
    };
    // Rows that differ in one key show which keys decide. In the main kharif table the same rice
    // variety gives 3.35 on Vertisol (Black) and 3.47 on Alluvial, and on Alluvial the 60 q/ha
    // variety gives 3.36. Letter case counts: "Sandy Clay" and "Sandy clay" reach different rabi
    // records. Tables also disagree with each other, as turmeric on Alfisol gives 13.62 in one
    // command table and 14.31 in another, so they cannot be swapped.
    const Case cases[] = {
        {&mainKharifCoefficients(), "Rice(40-80 q/ha)", "Vertisol (Black)", "MTU 5182 (70 q/ha)", 3.35},
        {&mainKharifCoefficients(), "Rice(40-80 q/ha)", "Alluvial", "MTU 5182 (70 q/ha)", 3.47},
        {&mainKharifCoefficients(), "Rice(40-80 q/ha)", "Alluvial", "MTU 5182 (60 q/ha)", 3.36},
        {&mainKharifCoefficients(), "Rice(40-80 q/ha)", "Sandy Clay", "Tellahamsa (70 q/ha)", 3.47},
        {&mainKharifCoefficients(), "Turmeric", "Alfisol", "Select", 13.62},
        {&mainKharifCoefficients(), "Turmeric", "Alluvial", "Select", 14.31},
        {&mainKharifCoefficients(), "Sugarcane", "Alluvial", "Select", 0},
        {&mainKharifCoefficients(), "Colocassia", "Alluvial", "Select", 0},
        {&mainRabiCoefficients(), "Rice(40-80 q/ha)", "Sandy Clay", "Tellahamsa (70 q/ha)", 3.47},
        {&mainRabiCoefficients(), "Rice(40-80 q/ha)", "Sandy clay", "Tellahamsa (70 q/ha)", 3.58},
        {&mainRabiCoefficients(), "Rice(40-80 q/ha)", "Alfisol", "Other HYV (80 q/ha)", 4},
        {&command16Coefficients(), "Turmeric", "Alfisol", "", 13.62},
        {&command17Coefficients(), "Turmeric", "Alfisol", "", 14.31},
        {&command14Coefficients(), "Rice(40-80 q/ha)", "Alluvial", "MTU 5182 (60 q/ha)", 3.36},
        {&command14Coefficients(), "Rice(40-80 q/ha)", "Vertisol (Black)", "MTU 2067 (60 q/ha)", 3.47},
        {&command17Coefficients(), "Rice(40-80 q/ha)", "Vertisol (Black)", "MTU 2067 (60 q/ha)", 2.3},
    };
    for (const Case& c : cases) {
        const CoefficientRecord* r = firstMatching(*c.records, c.crop, c.soil, c.variety);
        // Comparing a double with 0 exactly is sound here, because the value is the literal from
        // the case list and was never computed.
        if (c.aN == 0) {
            EXPECT_EQ(r, nullptr) << c.crop << " " << c.soil;
        } else {
            ASSERT_NE(r, nullptr) << c.crop << " " << c.soil << " " << c.variety;
            // The nitrogen coefficient stands in for the whole record when telling which one was
            // found.
            EXPECT_DOUBLE_EQ(r->a.n, c.aN) << c.crop << " " << c.soil << " " << c.variety;
        }
    }
}

TEST(SoilAmendment, EveryPairOfPhAndSand) {
    using C = AmendmentCase;
    struct Case {
        // Optional keeps an empty field apart from a typed 0, and the choice depends on that
        // difference.
        std::optional<double> pH, sand;
        AmendmentCase expected;
    };
    // A pH of exactly 7 still counts as liming and 7.01 as alkali. Empty sand gives the "NoSand"
    // variants only when the pH is above 0: 0.001 does, while 0 and -1 give plain Liming. With the
    // pH empty, sand has to be above 0 to give NoPh; 0 and -3 give None. Once a positive pH and a
    // sand value are both there, the pH alone decides, even with sand at 0 or -1.
    const Case cases[] = {
        {{}, {}, C::BothEmpty},          {6.5, {}, C::LimingNoSand},  {7, {}, C::LimingNoSand},
        {7.01, {}, C::AlkaliNoSand},     {0, {}, C::Liming},          {-1, {}, C::Liming},
        {{}, 40, C::NoPh},               {{}, 0, C::None},            {{}, -3, C::None},
        {7, 40, C::Liming},              {7.5, 40, C::Alkali},        {6.5, 0, C::Liming},
        {8.2, -1, C::Alkali},            {0.001, {}, C::LimingNoSand},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chooseAmendment(c.pH, c.sand), c.expected)
            << (c.pH ? std::to_string(*c.pH) : "empty") << " / " << (c.sand ? std::to_string(*c.sand) : "empty");
}

}  // namespace
