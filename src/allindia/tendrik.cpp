#include "allindia/tendrik.h"

#include "allindia/maharashtra_screen.h"
#include "allindia/main_state_screen.h"
#include "allindia/procedure_guide.h"
#include "allindia/start_screen.h"
#include "allindia/state_map_screen.h"
#include "allindia/unreachable/ap_screen.h"

namespace allindia {

void registerTendrik(forms::Program& program) {
    program.registerScreen("frmSplash", makeStartScreen);
    program.registerScreen("Form1", makeStateMapScreen);
    program.registerScreen("Form2", makeProcedureGuide);
    program.registerScreen("Form3", makeMainStateScreen);
    program.registerScreen("Form4", makeMaharashtraScreen);
    // The Andhra Pradesh screen stands with the others, though no button opens it.
    program.registerScreen(unreachable::apScreenId, unreachable::makeAndhraPradeshScreen);
}

}  // namespace allindia
