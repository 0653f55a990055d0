#pragma once
#include <memory>

#include "forms/program.h"

namespace allindia {

// Form3: the main state screen, with the soil health card in front of it.
std::unique_ptr<forms::Screen> makeMainStateScreen(forms::Program& program);

}  // namespace allindia
