#pragma once
// Form4, the Balangir screen: a first list of five villages, then the farmer lists.
#include <memory>

#include "district/cascade_table.h"
#include "district/sample_data.h"
#include "forms/program.h"

namespace district {

const cascade::LevelTable& balangirLevelTable();

// The samples are not copied: they outlive the screen.
std::unique_ptr<forms::Screen> makeBalangirScreen(forms::Program& program, const SampleSet& samples);

}  // namespace district
