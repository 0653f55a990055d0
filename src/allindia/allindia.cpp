/*
 * Defines Tendrik's registration hook, which leaves the given program unchanged.
 */
#include "allindia/tendrik.h"

namespace allindia {

void registerTendrik(forms::Program&) {}

}  // namespace allindia
