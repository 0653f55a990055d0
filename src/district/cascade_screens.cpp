/*
 * Ties four screen ids to the functions that build them. Each factory fetches its district's
 * samples only when it is called, and the screen keeps a reference to them, so the set must
 * outlive the screen.
 */
#include "district/cascade_screens.h"

#include "district/angul_screen.h"
#include "district/balangir_screen.h"
#include "district/bhadrak_screen.h"
#include "district/dhenkanal_screen.h"
#include "district/sample_data.h"

namespace district {

void registerCascadeScreens(forms::Program& program) {
    program.registerScreen("Form3", [](forms::Program& p) { return makeAngulScreen(p, sampleSet("angul")); });
    program.registerScreen("Form4", [](forms::Program& p) { return makeBalangirScreen(p, sampleSet("balangir")); });
    program.registerScreen("Form6", [](forms::Program& p) { return makeBhadrakScreen(p, sampleSet("bhadrak")); });
    program.registerScreen("Form11", [](forms::Program& p) { return makeDhenkanalScreen(p, sampleSet("dhenkanal")); });
}

}  // namespace district
