#pragma once
// What a screen reader says for the state screens' fields and lists.
#include "forms/screen.h"

namespace allindia {

enum class StateScreen { Main, Maharashtra };

void nameStateControls(forms::Screen& screen, StateScreen which);

}  // namespace allindia
