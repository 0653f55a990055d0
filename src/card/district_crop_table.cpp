// The district edition's six crop rows, with the cultivars Odisha's farmers grow.
#include "card/card_panel.h"
#include "card/crop_row_data.h"
#include "card/crop_table.h"
#include "forms/numbers.h"

namespace card {

namespace {

// The floor serves both as threshold and as the text written, so a rice N dose at or below it
// reads as the floor itself.
CropTable districtTable(double riceFloor) {
    const std::string riceFloorText = forms::numberText(riceFloor);
    // Values stand in the field order of CropRowData; the last one is the first Label6 slot, and
    // each row takes three slots from there. Blackgram's cap text is lower than its threshold: an
    // N dose of 35 is written "25", 28 stays, and 20 stays too because its floor test is Below.
    const CropRowData rows[6] = {
        {"RICE", "LALAT", "40-60", 50, {8.4, 1.4, 5, 3.1, 6.6, 1.5}, false, std::nullopt,
         {riceFloor, riceFloorText}, {100, 60, 40}, std::nullopt, 25},
        {"BLACKGRAM", "PU-31", "6-10", 10, {14, 0.52, 8.1, 0.65, 10.2, 0.44}, false, NCap{30, "25"},
         {20, "20", FloorTest::Below}, {25, 60, 40}, std::nullopt, 19},
        {"BRINJAL", "UTKAL TARINI", "225-250", 200, {1, 0.3, 0.7, 1.6, 4.7, 2.07}, false, std::nullopt,
         {30, "30"}, {110, 70, 40}, 250, 31},
        {"GROUNDNUT", "SMRUTI", "20-25", 25, {4.5, 0.4, 4.1, 1.5, 2.5, 0.3}, false, NCap{25, "25"},
         {20, "20"}, {25, 60, 40}, std::nullopt, 37},
        {"SESAMUM", "UMA", "8-12", 10, {13.4, 0.5, 12.3, 3.1, 12.4, 1.4}, true, std::nullopt,
         {30, "30"}, {100, 60, 40}, std::nullopt, 43},
        {"MUSTARD", "PARBATI", "8-12", 10, {3.73, 0.18, 5, 2.5, 3.8, 0.17}, true, NCap{25, "25"},
         {20, "20"}, {25, 60, 40}, std::nullopt, 49},
    };
    // The number given to cropRow must equal the row's place in the table, since it picks the
    // Label7 line where the combinations show.
    CropTable table{{cropRow(0, rows[0]), cropRow(1, rows[1]), cropRow(2, rows[2]), cropRow(3, rows[3]),
                     cropRow(4, rows[4]), cropRow(5, rows[5])}};
    // The card that names no cultivar writes its crop captions with blanks of their own.
    static constexpr const char* captionsWithout[6] = {"     RICE      ", "BLACKGRAM ", "    BRINJAL  ",
                                                       "GROUNDNUT",       " SESAMUM ",  "MUSTARD"};
    // cropRow has already put the bare crop name here, so the padded captions must be set after
    // the rows are built.
    for (std::size_t r = 0; r < 6; ++r) table.rows[r].captionWithout = captionsWithout[r];
    return table;
}

}  // namespace

// Built at the first call and shared afterwards, so the reference stays good until static objects
// are destroyed at exit.
const CropTable& districtCropTable() {
    static const CropTable table = districtTable(30);
    return table;
}

// A table of its own: a rice N dose of 35 is kept with the floor of 30 but becomes 40 here.
const CropTable& districtCropTableRiceFloor40() {
    static const CropTable table = districtTable(40);
    return table;
}

}  // namespace card
