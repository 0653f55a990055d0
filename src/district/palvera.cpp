/*
 * Binds each screen id of the program to the factory that makes the screen. Single screens are
 * registered here directly, and the two district families through their own functions.
 */
#include "district/palvera.h"

#include "district/cascade_screens.h"
#include "district/district_menu.h"
#include "district/general_card_screen.h"
#include "district/one_level_screens.h"
#include "district/sample_data.h"
#include "district/start_screen.h"
#include "district/viewers/diagnostic_tool.h"

namespace district {

void registerPalvera(forms::Program& program) {
    program.registerScreen(palveraStartScreen, makeStartScreen);
    // The lambda adds the sample set that the plain factory signature has no room for. sampleSet
    // returns a reference into a cache that lasts for the whole run, as DistrictMenu requires.
    program.registerScreen(districtMenuScreen, [](forms::Program& p) {
        return makeDistrictMenu(p, sampleSet(sundargarhFolder));
    });
    program.registerScreen(generalCardScreen, makeGeneralCardScreen);
    registerOneLevelScreens(program);
    registerCascadeScreens(program);
    program.registerScreen(viewers::diagnosticToolScreen, viewers::makeDiagnosticTool);
}

}  // namespace district
