/*
 * Defines registerPalvera with an empty body, so calling it registers no screen.
 */
#include "district/palvera.h"

namespace district {

void registerPalvera(forms::Program&) {}

}  // namespace district
