#pragma once
// Palvera, the district edition: every screen it can show.
#include "forms/program.h"

namespace district {

inline constexpr const char* palveraTitle = "Palvera";
inline constexpr const char* palveraStartScreen = "frmSplash";

// Registers the factory of every screen of the program.
void registerPalvera(forms::Program& program);

}  // namespace district
