#pragma once
// The controls of Form1: the district menu with its map and buttons, and the
// Sundargarh-II selection and card panels.
#include <string>
#include <vector>

#include "forms/screen.h"

namespace district {

void addDistrictMenuPanel(forms::Screen& screen);
void addSundargarhPanel(forms::Screen& screen);

}  // namespace district
