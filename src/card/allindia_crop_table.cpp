// The all-India edition's six crop rows. Row 0 has no straight products; the
// rows' captions are the cells the requirement table keeps for the same crops
// at their first target yield.
#include "card/card_panel.h"
#include "card/crop_row_data.h"
#include "card/crop_table.h"
#include "forms/numbers.h"
#include "forms/screen.h"

namespace card {

namespace {

// Soybean's equations at its target yield, without manure, written beside the
// requirement panel's own: a × T first, then the requirement read back from it.
// A requirement is never shown below zero.
void writeSoybeanRequirement(forms::Screen& s, const SoilNpk& soil) {
    constexpr double t = 25;
    constexpr Coefficients soybean{3.73, 0.18, 5, 2.5, 3.8, 0.17};
    using forms::numberText;
    using forms::round2;
    s.setText("Label3(20)", numberText(round2(t * soybean.aN)));
    s.setText("Label3(21)", numberText(round2(t * soybean.aP)));
    s.setText("Label3(22)", numberText(round2(t * soybean.aK)));
    const double x = s.number("Label3(20)"), y = s.number("Label3(21)"), z = s.number("Label3(22)");
    auto shown = [](double v) { return v < 0 ? std::string("0") : numberText(v); };
    s.setText("Label3(4)", shown(round2(x - soybean.bN * soil.n)));
    s.setText("Label3(5)", shown(round2(y - soybean.bP * soil.p)));
    s.setText("Label3(6)", shown(round2(z - soybean.bK * soil.k)));
}

CropTable allIndiaTable() {
    // Row r keeps its doses in Label6(19 + 6r) onwards; no row caps its MOP.
    const CropRowData rows[6] = {
        {"SOYBEAN", nullptr, nullptr, 25, {3.73, 0.18, 5, 2.5, 3.8, 0.17}, false, NCap{30, "25"},
         {20, "20", FloorTest::Below}, {25, 60, 40}, std::nullopt, 19},
        {"PADDY", nullptr, nullptr, 50, {4.25, 0.45, 3.55, 4.89, 2.1, 0.18}, false, std::nullopt,
         {30, "30"}, {100, 60, 40}, std::nullopt, 25, 0},
        {"MAIZE", nullptr, nullptr, 60, {4, 0.45, 2.38, 4.4, 2.07, 0.18}, false, std::nullopt,
         {30, "30"}, {110, 70, 40}, std::nullopt, 31, 2},
        {"PIGEONPEA", nullptr, nullptr, 25, {4.87, 0.37, 5.34, 3.47, 3.61, 0.16}, false, NCap{25, "25"},
         {20, "20"}, {25, 60, 40}, std::nullopt, 37, 2},
        {"WHEAT", nullptr, nullptr, 50, {4, 0.28, 2.38, 1.4, 2.07, 0.18}, true, std::nullopt,
         {30, "30"}, {100, 60, 40}, std::nullopt, 43, 2},
        {"CHICKPEA", nullptr, nullptr, 25, {3.73, 0.18, 5, 2.5, 3.8, 0.17}, true, NCap{25, "25"},
         {20, "20"}, {25, 60, 40}, std::nullopt, 49, 2},
    };
    CropTable table{{cropRow(0, rows[0]), cropRow(1, rows[1]), cropRow(2, rows[2]), cropRow(3, rows[3]),
                     cropRow(4, rows[4]), cropRow(5, rows[5])}};
    // Written after wheat and before chickpea.
    table.interludeBefore = 5;
    table.interlude = writeSoybeanRequirement;
    return table;
}

}  // namespace

const CropTable& allIndiaCropTable() {
    static const CropTable table = allIndiaTable();
    return table;
}

}  // namespace card
