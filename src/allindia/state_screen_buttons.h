#pragma once
// The buttons by which a state screen is left or printed: "BACK" (or "BACK67")
// to the state map and " SOIL TEST PROCEDURE" to the guide, both rows of the
// program's table of screen switches, and "PRINT OUTPUT".
#include "forms/screen.h"

namespace allindia {

void wireLeavingButtons(forms::Screen& screen);

}  // namespace allindia
