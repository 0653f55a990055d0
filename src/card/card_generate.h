#pragma once
// "GENERATE SOIL HEALTH CARD" and the card's "BACK" as handlers over a screen that
// carries a card panel. addCardPanel installs them; a screen that builds its card
// otherwise may install them itself.
#include <optional>
#include <string>

#include "card/card_panel.h"
#include "card/crop_table.h"

namespace card {

// What a card panel remembers between its two buttons.
struct CardState {
    // The N text GENERATE estimated from organic carbon, while it stands in the
    // N field; the card's "BACK" empties the field only then.
    std::optional<std::string> estimatedN;
};

// The Click of Command19: ratings and advice, then doses, combinations and the
// lime or gypsum line. A field that is not a number throws forms::NotANumber,
// which the screen turns into an undone click.
void generateCard(forms::Screen& screen, const CropTable& crops, CardState& state);

// The Click of Command18: the card reset.
void resetCard(forms::Screen& screen, const CardReset& reset, CardState& state);

}  // namespace card
