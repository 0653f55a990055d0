#pragma once
#include "forms/program.h"

namespace district {

// Registers the district screens whose selection panel holds one farmer list.
void registerOneLevelScreens(forms::Program& program);

}  // namespace district
