#pragma once
// Form6, the Bhadrak screen: block, village and farmer lists.
#include <memory>

#include "district/cascade_table.h"
#include "district/sample_data.h"
#include "forms/program.h"

namespace district {

const cascade::LevelTable& bhadrakLevelTable();

// The samples are not copied: they outlive the screen.
std::unique_ptr<forms::Screen> makeBhadrakScreen(forms::Program& program, const SampleSet& samples);

}  // namespace district
