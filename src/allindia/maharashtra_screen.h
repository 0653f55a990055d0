#pragma once
#include <memory>

#include "forms/program.h"

namespace allindia {

// Form4, "MAHARASHTRA": the Maharashtra screen. It opens on the sample header
// and the physical field tests, with every panel and later step hidden.
class MaharashtraScreen : public forms::Screen {
public:
    explicit MaharashtraScreen(forms::Program& program);

private:
    void loadScreen();
};

std::unique_ptr<forms::Screen> makeMaharashtraScreen(forms::Program& program);

}  // namespace allindia
