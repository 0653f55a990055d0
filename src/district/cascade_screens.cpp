#include "district/cascade_screens.h"

namespace district {

void registerCascadeScreens(forms::Program&) {}

}  // namespace district
