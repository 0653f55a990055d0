#pragma once
#include <memory>

#include "forms/program.h"

namespace allindia {

// frmSplash: the start screen, frameless and centred, whose "CONTINUE" opens the
// main state screen.
std::unique_ptr<forms::Screen> makeStartScreen(forms::Program& program);

}  // namespace allindia
