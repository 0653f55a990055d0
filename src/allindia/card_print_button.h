#pragma once
// "PRINT SOIL HEALTH CARD" of the main state screen's card: no state of the
// screen shows it, but its Click stands: it prints the screen and then offers
// GENERATE again, the card's results left on show.
#include "forms/screen.h"

namespace allindia {

void wireCardPrintButton(forms::Screen& screen);

}  // namespace allindia
