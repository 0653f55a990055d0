#pragma once
// The design tables of the two state screens: every control at its place with
// its design text, in design order (earlier lies in front), its look, its
// artwork and its tab order. The Loads set the start state afterwards.
#include "forms/screen.h"

namespace allindia {

// Form3: the card container in front, the whole state screen behind it.
void addMainStateDesign(forms::Screen& screen);

// Form4: the state screen alone.
void addMaharashtraDesign(forms::Screen& screen);

}  // namespace allindia
