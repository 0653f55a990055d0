#pragma once
#include <memory>

#include "forms/program.h"

namespace allindia {

// Form2: the soil test procedure guide. One button per field test shows how to
// conduct it; "REFRESH" returns to the choice of tests; "BACK TO SOIL HEALTH
// CARD" always returns to the state map.
std::unique_ptr<forms::Screen> makeProcedureGuide(forms::Program& program);

}  // namespace allindia
