#pragma once
// Form3, the Angul screen: block, village and farmer lists, and the district's
// fertility status map viewer beside them.
#include <memory>

#include "district/cascade_table.h"
#include "district/sample_data.h"
#include "forms/program.h"

namespace district {

const cascade::LevelTable& angulLevelTable();

// The samples are not copied: they outlive the screen.
std::unique_ptr<forms::Screen> makeAngulScreen(forms::Program& program, const SampleSet& samples);

}  // namespace district
