#pragma once
// Form7: the general card screen, a blank card for the districts without stored
// samples; every value is typed in.
#include <memory>

#include "forms/program.h"

namespace district {

inline constexpr const char* generalCardScreen = "Form7";

class GeneralCardScreen : public forms::Screen {
public:
    explicit GeneralCardScreen(forms::Program& program);

private:
    void load();
};

std::unique_ptr<forms::Screen> makeGeneralCardScreen(forms::Program& program);

}  // namespace district
