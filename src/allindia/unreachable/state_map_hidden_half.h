#pragma once
// The hidden half of the state map Form1: a second copy of the soil health
// assessment behind the map, which the screen's Load puts out of view for good.
// Its panels, grids and buttons work all the same when something shows them.
#include "forms/screen.h"

namespace allindia::unreachable {

// The hidden half's controls beyond those the Load reaches: the laboratory
// fields, the crop panel's target yield and cells, the requirement panel's
// captions, and the physical and biological grids.
void addHiddenHalf(forms::Screen& form1);

// The Clicks of the hidden half and Form1's procedures that no control runs.
void wireHiddenHalf(forms::Screen& form1);

inline constexpr const char* procPlainCropRequirement = "PlainCropRequirement";
inline constexpr const char* procSeasonStep = "SeasonStep";

}  // namespace allindia::unreachable
