#include "allindia/unreachable/state_screen_procedures.h"

#include "allindia/requirement/requirement_procedure.h"
#include "allindia/unreachable/unbound_requirements.h"

namespace allindia::unreachable {

namespace {

// Shows the "7" button, the district list, "BACK" and "SOIL PHYSICAL HEALTH".
// The map panel it would hide is none of these screens'.
void assessmentEntryStep(forms::Screen& s) {
    s.show("Command7");
    s.show("Combo3(0)");
    s.hide("Picture1(2)");
    s.show("Command67");
    s.show("Command1");
}

}  // namespace

void addStateScreenProcedures(forms::Screen& screen) {
    forms::Screen* s = &screen;
    screen.procedure(procPerCropRequirement, [s] { requirement::runRequirement(*s, perCropRequirement(false)); });
    screen.procedure(procSoilTypeCropRequirement, [s] { requirement::runRequirement(*s, soilTypeCropRequirement()); });
    screen.procedure(procAssessmentEntryStep, [s] { assessmentEntryStep(*s); });
}

}  // namespace allindia::unreachable
