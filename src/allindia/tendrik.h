#pragma once
// Tendrik, the all-India edition: every screen it can show.
#include "forms/program.h"

namespace allindia {

inline constexpr const char* tendrikTitle = "Tendrik";
inline constexpr const char* tendrikStartScreen = "frmSplash";

// Registers the factory of every screen of the program.
void registerTendrik(forms::Program& program);

}  // namespace allindia
