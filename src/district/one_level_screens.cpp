#include "district/one_level_screens.h"

namespace district {

void registerOneLevelScreens(forms::Program&) {}

}  // namespace district
