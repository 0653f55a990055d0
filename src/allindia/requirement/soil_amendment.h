#pragma once
// The soil amendment choice of a requirement step: by the pH and sand texts it
// writes the texture marker, may put a pH in place of an empty one, and shows
// the liming material box or the alkali amendment box for the estimate.
#include <optional>

#include "forms/screen.h"

namespace allindia::requirement {

enum class AmendmentCase { BothEmpty, LimingNoSand, AlkaliNoSand, NoPh, Liming, Alkali, None };

// The first case that holds, in the order of the enum; a comparison with an
// empty value is false. Sand empty: the marker cases; sand given: the heading cases.
AmendmentCase chooseAmendment(std::optional<double> pH, std::optional<double> sand);

// The choice on the screen's pH Text3(5) and sand Text3(1). A given pH is
// converted; the sand only where a case compares it, that is with the pH empty.
AmendmentCase amendmentCaseOf(const forms::Screen& screen);

// Takes the case of amendmentCaseOf and writes what it asks. The liming and
// alkali lists stand at one place: a case that shows one hides the other, unless
// the lists are left as the procedures that nothing reaches have them.
void applyAmendment(forms::Screen& screen, bool listsShareOnePlace = true);

}  // namespace allindia::requirement
