#pragma once
// The card panel: the soil health card as a screen carries it, with the fields of
// the soil sample record, the soil type box, the captions, the result pictures,
// its three buttons and the working panels beside it. Any screen can carry one.
#include <string>

#include "card/crop_table.h"
#include "forms/screen.h"

namespace card {

// The district edition's six crop rows (and the variant of the Sundargarh-II
// panel, whose rice floor is 40 instead of 30).
const CropTable& districtCropTable();
const CropTable& districtCropTableRiceFloor40();

// The all-India edition's six crop rows: soybean, paddy, maize, pigeonpea, wheat
// and chickpea, with no crop captions (its fertilizer table draws them).
const CropTable& allIndiaCropTable();

struct CardPanelOptions {
    const CropTable* crops = nullptr;  // nullptr: the district edition's rows
    bool cultivars = true;             // false: crop captions without cultivar
    std::string parent;                // container of the card panel; "" for the screen
    int left = 0, top = 0;             // place of Picture4(5) within its container
    bool cropCaptions = true;          // false: no Label8 (the fertilizer table names the crops)
    bool workingPanels = true;         // false: the screen has Picture2, Picture3, Picture5 and
                                       // Text3 of its own, which the card rules then use
    // false: the design alone, for a card whose edition installs its own GENERATE and BACK.
    bool handlers = true;
};

// What the card's "BACK" does besides clearing the card.
struct CardReset {
    bool toSelectionPanel = true;   // hide Picture4(5), show Picture1(0)
    std::string farmerList;         // list whose text becomes "SELECT"; "" for none
    std::string switchTo;           // screen to switch to at the end; "" for none
};

// Adds Picture4(5) and everything on it and beside it, at design state, and
// installs "GENERATE SOIL HEALTH CARD" and the card's "BACK". The crop table must
// outlive the screen (the edition tables are static).
void addCardPanel(forms::Screen& screen, const CardPanelOptions& options, const CardReset& reset);

// The part of a card screen's Load that hides the card's results: crop captions,
// Picture10(0) and Picture10(51) to Picture10(69), "BACK" and "PRINT SOIL HEALTH CARD".
void hideCardResults(forms::Screen& screen);

}  // namespace card
