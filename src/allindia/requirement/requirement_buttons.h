#pragma once
// Wires the selection chain, the requirement buttons and, on the main state
// screen, the nutrient requirement table to a state screen's controls.
#include "forms/screen.h"

namespace allindia::requirement {

void wireMainStateRequirement(forms::Screen& screen);
void wireMaharashtraRequirement(forms::Screen& screen);

}  // namespace allindia::requirement
