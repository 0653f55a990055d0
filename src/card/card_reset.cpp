// The card reset: the card's "BACK" clears its results and offers GENERATE again.
#include "card/card_generate.h"
#include "card/card_ids.h"
#include "forms/program.h"

namespace card {

namespace {

using forms::Screen;

void hideCropCaptions(Screen& s) {
    for (int i = 0; i <= 5; ++i) s.hide(label8(i));
    for (int i = 11; i >= 6; --i) s.hide(label8(i));
}

// Only an N that GENERATE estimated goes; a typed or sampled one stays.
void forgetEstimatedNitrogen(Screen& s, CardState& state) {
    const std::string n = text5(field::nitrogen);
    if (state.estimatedN && s.text(n) == *state.estimatedN) s.setText(n, "");
    state.estimatedN.reset();
}

void hideResults(Screen& s) {
    s.hide(fertilityContainer);
    for (int i = 51; i <= 68; ++i) s.hide(picture10(i));
    for (int i = 70; i <= 94; ++i) s.hide(picture10(i));
}

void clearCaptions(Screen& s) {
    for (int i = 12; i <= 17; ++i) s.setText(label7(i), "");
    for (int i = 20; i <= 56; ++i) s.setText(label7(i), "");
    s.setText(unitCaption, "");
}

}  // namespace

void resetCard(Screen& s, const CardReset& reset, CardState& state) {
    hideCropCaptions(s);
    if (reset.toSelectionPanel) {
        s.hide(cardPanel);
        s.show(selectionPanel);
    }
    if (!reset.farmerList.empty()) s.setText(reset.farmerList, "SELECT");
    s.setText(soilTypeBox, "SELECT");
    forgetEstimatedNitrogen(s, state);
    s.show(generateButton);
    s.hide(backButton);
    s.hide(printButton);
    hideResults(s);
    clearCaptions(s);
    if (!reset.switchTo.empty()) s.program().switchTo(reset.switchTo);
}

}  // namespace card
