#pragma once
// The card panel's design table: every control of the card and of the working
// panels beside it, in design order (earlier lies in front), at design state.
#include "card/card_panel.h"
#include "card/crop_table.h"

namespace card {

void addCardDesign(forms::Screen& screen, const CardPanelOptions& options, const CropTable& crops);

}  // namespace card
