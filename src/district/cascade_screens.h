#pragma once
#include "forms/program.h"

namespace district {

// Registers the district screens that reach their farmer lists through block and village lists.
void registerCascadeScreens(forms::Program& program);

}  // namespace district
