#pragma once
// The buttons by which a state screen is left or printed: "BACK" (or "BACK67")
// to the state map, " SOIL TEST PROCEDURE" to the guide, "PRINT OUTPUT".
#include "forms/screen.h"

namespace allindia {

inline constexpr const char* stateMapScreen = "Form1";
inline constexpr const char* guideScreen = "Form2";

void wireLeavingButtons(forms::Screen& screen);

}  // namespace allindia
