/*
 * Works the dose arithmetic on its own, without a screen: a crop row, the soil's N, P and K and
 * the manure credit go into cropDoses, and the doses and two product combinations come back as
 * texts. The limits on the N dose and the zero rule are also tested directly, at and around their
 * edges. Because doses are compared as text, rounding and number format are part of what is fixed
 * here.
 */
#include <gtest/gtest.h>

#include "card/card_panel.h"
#include "card/doses.h"

using namespace card;

namespace {

const CropRow& row(int r) { return districtCropTable().rows[static_cast<std::size_t>(r)]; }

// Passes the manure credit for every row; the row itself decides whether it is taken off, as the
// sesamum and groundnut cases show.
CropDoses doses(int r, SoilNpk soil, const CropTable& table = districtCropTable()) {
    return cropDoses(table.rows[static_cast<std::size_t>(r)], soil, manureCredits());
}

}  // namespace

TEST(ManureCredits, FourTonnesOfFarmyardManure) {
    const Npk c = manureCredits();
    EXPECT_EQ(c.n, 20);
    EXPECT_EQ(c.p, 8);
    EXPECT_EQ(c.k, 10);
}

TEST(ZeroRule, OnlyTextsAboveZeroStay) {
    const std::pair<const char*, const char*> cases[] = {
        {"-22.5", "0"}, {"-0.5", "0"}, {"0", "0"}, {"", "0"}, {"0.5", "0.5"}, {"188", "188"}, {"453.55", "453.55"},
    };
    for (auto [in, out] : cases) EXPECT_EQ(zeroRule(in), out) << in;
}

TEST(CropDoses, SoilN280P20K235) {
    struct Case {
        int row;
        CropDoses expected;
    };
    // Rice and brinjal are the two ends for MOP: a K2O dose of "0" still gives 33, and a dose of
    // 453.55 is held at 250.
    const Case cases[] = {
        {0, {{"30", "188", "0"}, std::nullopt, {"141", "775", "33"}, {"36", "270", "33"}}},
        {1, {{"20", "68", "0"}, std::nullopt, {"49", "400", "33"}, {"0", "139", "33"}}},
        {2, {{"116", "108", "453.55"}, std::nullopt, {"246", "556", "250"}, {"170", "193", "250"}}},
        {5, {{"20", "0", "0"}, std::nullopt, {"49", "188", "33"}, {"23", "65", "33"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(row(c.row).crop);
        const CropDoses d = doses(c.row, {280, 20, 235});
        EXPECT_EQ(d.doses, c.expected.doses);
        EXPECT_EQ(d.combination1, c.expected.combination1);
        EXPECT_EQ(d.combination2, c.expected.combination2);
        EXPECT_FALSE(d.straightProducts);
    }
}

TEST(CropDoses, BrinjalBelowTheMopCapKeepsItsMop) {
    const CropDoses d = doses(2, {280, 20, 400});
    EXPECT_EQ(d.doses[2], "112");
    EXPECT_EQ(d.combination1[2], "127");
    EXPECT_EQ(d.combination2[2], "127");
}

TEST(CropDoses, NDoseLimitsBySoilN) {
    struct Case {
        double soilN;
        int row;
        const char* nDose;
        const CropTable* table;
    };
    // Groundnut N falls by 0.4 per unit of soil N: 32.5 at 200 and 26.5 at 215 are cut to 25, 20.5
    // at 230 stays, and 12.5 at 250 is raised to 20. The two rice tables part only below 40: the
    // computed 30.1 at 278.5 stays in one and becomes 40 in the other.
    const CropTable* district = &districtCropTable();
    const CropTable* form1 = &districtCropTableRiceFloor40();
    const Case cases[] = {
        {200, 1, "25", district},    {200, 3, "25", district},   {215, 1, "28.2", district},
        {215, 3, "25", district},    {230, 1, "20.4", district}, {230, 3, "20.5", district},
        {250, 1, "20", district},    {250, 3, "20", district},
        {278.5, 0, "30.1", district}, {278.5, 0, "40", form1},   {280, 0, "30", district},
        {280, 0, "40", form1},       {270, 0, "42", district},   {270, 0, "42", form1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.soilN) + " " + c.table->rows[static_cast<std::size_t>(c.row)].crop);
        EXPECT_EQ(doses(c.row, {c.soilN, 20, 235}, *c.table).doses[0], c.nDose);
    }
}

TEST(CropDoses, BlackgramFloorIsBelowAndCapAtOrAbove) {
    // 140 - 0.52 x SN: 20 exactly stays, 30 exactly becomes "25".
    EXPECT_EQ(nDoseText(row(1), 20), "20");
    EXPECT_EQ(nDoseText(row(1), 19.99), "20");
    EXPECT_EQ(nDoseText(row(1), 29.99), "29.99");
    // For blackgram the trigger and the value written differ: 29.99 is left although it is above
    // 25, and 30 drops to 25. That is why soil N 215 gives 28.2.
    EXPECT_EQ(nDoseText(row(1), 30), "25");
    EXPECT_EQ(nDoseText(row(3), 20), "20");
    EXPECT_EQ(nDoseText(row(3), 20.01), "20.01");
    EXPECT_EQ(nDoseText(row(3), 25), "25");
    EXPECT_EQ(nDoseText(row(0), 30), "30");
    EXPECT_EQ(nDoseText(row(0), 30.01), "30.01");
}

TEST(CropDoses, ManureCreditOnlyWhereTheRowTakesIt) {
    // Sesamum takes the credit: 134 - (0.5 x 280 + 20) = -26, held at the floor 30;
    // its P2O5 123 - (3.1 x 20 + 8) = 53.
    const CropDoses sesamum = doses(4, {280, 20, 235});
    EXPECT_EQ(sesamum.doses[0], "30");
    EXPECT_EQ(sesamum.doses[1], "53");
    // Groundnut does not: 102.5 - 1.5 x 20 = 72.5.
    EXPECT_EQ(doses(3, {280, 20, 235}).doses[1], "72.5");
}

TEST(CropDoses, StraightProductsWhereARowKeepsThem) {
    // A copy of the rice row, so the changes below do not reach the shared table.
    CropRow paddy = row(0);
    paddy.coefficients = {4.25, 0.45, 3.55, 4.89, 2.1, 0.18};
    paddy.nFloor = {30, "30"};
    paddy.straightProducts = StraightProducts{{"Label6(65)", "Label6(66)", "Label6(67)"}, 0};
    const CropDoses d = cropDoses(paddy, {270, 20, 235}, manureCredits());
    // The doses fit a target of 50 with no manure credit taken off: 4.25 x 50 - 0.45 x 270 = 91,
    // 3.55 x 50 - 4.89 x 20 = 79.7 and 2.1 x 50 - 0.18 x 235 = 62.7.
    EXPECT_EQ(d.doses, (std::array<std::string, 3>{"91", "79.7", "62.7"}));
    ASSERT_TRUE(d.straightProducts);
    // Products come as whole numbers: 91 / 0.46 = 197.8 is written 198, and 79.7 / 0.16 = 498.1 is
    // written 498.
    EXPECT_EQ((*d.straightProducts)[0], "198");
    EXPECT_EQ((*d.straightProducts)[1], "498");
    EXPECT_EQ(d.combination1, (std::array<std::string, 3>{"208", "437", "86"}));
    EXPECT_EQ(d.combination2, (std::array<std::string, 3>{"148", "152", "86"}));
}
