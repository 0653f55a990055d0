#pragma once
#include <memory>
#include <string>
#include <vector>

#include "forms/program.h"

namespace allindia {

// Form1: the state map. A map of India with one button per state; three of them
// open a state screen. Behind the map lies the hidden half, a second copy of the
// soil health assessment that the Load puts out of view for good.
std::unique_ptr<forms::Screen> makeStateMapScreen(forms::Program& program);

// The 22-crop list of the hidden half, with its three empty items.
const std::vector<std::string>& stateMapCrops();

}  // namespace allindia
