#pragma once
// The selection chain of the state screens: district and season, then the
// season's crop, then soil type, variety and target yield, one step at a time
// on the chain panel. The steps compute nothing; every choice stays as the
// text of its list for the requirement buttons to read.
#include "forms/screen.h"

namespace allindia::requirement {

// "AP", "7" and "10" of the main state screen.
void wireMainStateChain(forms::Screen& screen);

// "MAHA", "7", "10" and "12" of the Maharashtra screen.
void wireMaharashtraChain(forms::Screen& screen);

}  // namespace allindia::requirement
