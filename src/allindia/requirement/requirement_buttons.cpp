/*
 * Connects each button of the two state screens to its work: a requirement button runs the shared
 * procedure with its own settings, and the main screen also gets buttons for the requirement
 * table.
 */
#include "allindia/requirement/requirement_buttons.h"

#include "allindia/requirement/requirement_settings.h"
#include "allindia/requirement/requirement_table.h"
#include "allindia/requirement/selection_chain.h"

namespace allindia::requirement {

namespace {

void wireButton(forms::Screen& screen, const std::string& button, const Settings& settings) {
    forms::Screen* s = &screen;
    const Settings* st = &settings;
    // The handler keeps only pointers, so both the screen and the settings must outlive it; a
    // temporary Settings passed in would leave it dangling.
    screen.onClick(button, [s, st] { runRequirement(*s, *st); });
}

}  // namespace

void wireMainStateRequirement(forms::Screen& screen) {
    wireMainStateChain(screen);
    wireButton(screen, "COMMAND15", mainKharif());
    wireButton(screen, "Command11", mainRabi());
    wireButton(screen, "Command17", command17());
    wireButton(screen, "Command16", command16());
    wireButton(screen, "Command14", command14());
    forms::Screen* s = &screen;
    screen.onClick("Command12", [s] { fillRequirementTable(*s); });
    screen.onClick("Command13", [s] { leaveRequirementTable(*s); });
}

void wireMaharashtraRequirement(forms::Screen& screen) {
    wireMaharashtraChain(screen);
    wireButton(screen, "COMMAND15", maharashtraKharif());
    wireButton(screen, "Command11", maharashtraRabi());
    // Command13 runs the summer requirement here, whereas on the main screen it leaves the table.
    wireButton(screen, "Command13", maharashtraSummer());
}

}  // namespace allindia::requirement
