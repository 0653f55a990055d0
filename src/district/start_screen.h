#pragma once
// frmSplash: the start screen, a picture with one way on, "CONTINUE".
#include <memory>

#include "forms/program.h"

namespace district {

class StartScreen : public forms::Screen {
public:
    explicit StartScreen(forms::Program& program);
};

std::unique_ptr<forms::Screen> makeStartScreen(forms::Program& program);

}  // namespace district
