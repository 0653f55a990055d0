#pragma once
// A crop row as an edition writes it down: its numbers and where its captions
// start. cropRow turns it into the row the engine works out.
#include <optional>

#include "card/crop_table.h"

namespace card {

struct CropRowData {
    const char* crop;
    const char* cultivar;      // nullptr: the card names no cultivar
    const char* yieldRange;    // nullptr: the target yield itself
    double targetYield;
    Coefficients coefficients;
    bool manureCredit;
    std::optional<NCap> nCap;
    NFloor nFloor;
    Npk referenceDose;
    std::optional<double> mopCap;
    int firstDoseSlot;         // Label6 index of the N dose
    int straightDecimals = -1; // -1: no straight products; else kept 40 captions after the doses
};

// Line r of the card's fertilizer table shows its combinations in Label7(21 + 3r)
// onwards and Label7(39 + 3r) onwards.
CropRow cropRow(int r, const CropRowData& d);

}  // namespace card
