#pragma once
#include <memory>

#include "forms/program.h"

namespace allindia {

// Form4: the Maharashtra screen.
std::unique_ptr<forms::Screen> makeMaharashtraScreen(forms::Program& program);

}  // namespace allindia
