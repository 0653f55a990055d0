#pragma once
// Fonts and grounds of the state screens' controls.
#include "forms/screen.h"

namespace allindia {

// Form3: the sample header in the regular face, the other lists, the soil test
// values and the buttons of more than one word in bold, everything else in the
// window's larger bold face. The card panel keeps the card's own look.
void applyMainStateLook(forms::Screen& screen);

// Form4: every control in the small bold face, but the biological grid's text
// cells, which take a smaller regular face to show their longest texts whole.
void applyMaharashtraLook(forms::Screen& screen);

}  // namespace allindia
