#pragma once
// The captions Label6(13) to Label6(145) of the main state screen's nutrient
// requirement table, laid over the table's drawn rows and columns.
#include <string>

#include "forms/screen.h"

namespace allindia {

void addRequirementTableCaptions(forms::Screen& screen, const std::string& panel);

}  // namespace allindia
