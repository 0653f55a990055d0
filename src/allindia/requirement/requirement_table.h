#pragma once
// The nutrient requirement table of the main state screen: "DETERMINE NUTRIENT
// REQUIREMENT" fills six crops at two target yields, the soil-test doses, the
// zinc and sulphur doses and the manure line, and leaves its manure credit as
// the final requirement; its "BACK" returns to the chemical input panel.
#include "forms/screen.h"

namespace allindia::requirement {

void fillRequirementTable(forms::Screen& screen);
void leaveRequirementTable(forms::Screen& screen);

}  // namespace allindia::requirement
