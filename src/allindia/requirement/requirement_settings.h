#pragma once
// The settings record of every requirement button of the two state screens.
#include "allindia/requirement/requirement_procedure.h"

namespace allindia::requirement {

// Main state screen Form3.
const Settings& mainKharif();   // "ALL" (COMMAND15)
const Settings& mainRabi();     // "11" (Command11)
const Settings& command17();    // the earlier requirement buttons, beneath the card
const Settings& command16();
const Settings& command14();

// Maharashtra screen Form4.
const Settings& maharashtraKharif();  // "ALL" (COMMAND15)
const Settings& maharashtraRabi();    // "11" (Command11)
const Settings& maharashtraSummer();  // "13" (Command13)

// The manure credits of the main state screen's season requirements.
const std::vector<ManureCredit>& seasonManureCredits();

}  // namespace allindia::requirement
