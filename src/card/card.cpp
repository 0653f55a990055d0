// The card panel as a screen carries it: its design and its two handlers.
#include <memory>

#include "card/card_design.h"
#include "card/card_generate.h"
#include "card/card_ids.h"
#include "card/card_panel.h"

namespace card {

void addCardPanel(forms::Screen& screen, const CardPanelOptions& options, const CardReset& reset) {
    const CropTable& crops = options.crops ? *options.crops : districtCropTable();
    addCardDesign(screen, options, crops);
    if (!options.handlers) return;
    // One state per card panel, shared by its two buttons.
    auto state = std::make_shared<CardState>();
    forms::Screen* self = &screen;
    screen.onClick(generateButton, [self, &crops, state] { generateCard(*self, crops, *state); });
    screen.onClick(backButton, [self, reset, state] { resetCard(*self, reset, *state); });
}

void hideCardResults(forms::Screen& screen) {
    for (int i = 0; i <= 11; ++i) screen.hide(label8(i));
    screen.hide(fertilityContainer);
    for (int i = 51; i <= 69; ++i) screen.hide(picture10(i));
    screen.hide(backButton);
    screen.hide(printButton);
}

}  // namespace card
