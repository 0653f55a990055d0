#pragma once
// The micronutrient status maps of the district menu screen Form1: four maps of
// the state (copper, iron, manganese, zinc), a button for each and a "BACK". The
// menu's Load hides all nine and nothing shows the buttons again, so the viewer
// stays out of sight for the life of the screen; it is held as designed.
#include "forms/screen.h"

namespace district::viewers {

// Adds the nine controls on the screen itself, after the district menu panel so
// that the menu lies in front of them, and wires the five buttons.
void addMicronutrientMaps(forms::Screen& screen);

// As the menu's Load does: the four maps, then the five buttons.
void hideMicronutrientMaps(forms::Screen& screen);

}  // namespace district::viewers
