#pragma once
// The Andhra Pradesh screen's controls as designed: every panel, box, caption and
// button in design order (earlier lies in front), all of them shown.
#include "forms/screen.h"

namespace allindia::unreachable {

inline constexpr int apWidth = 14715;
inline constexpr int apHeight = 10935;

void addApDesign(forms::Screen& screen);

}  // namespace allindia::unreachable
