#pragma once
// Form11, the Dhenkanal screen: block, then farmer lists; for HINDOL a village list first;
// and the district's fertility status map viewer beside them.
#include <memory>

#include "district/cascade_table.h"
#include "district/sample_data.h"
#include "forms/program.h"

namespace district {

const cascade::LevelTable& dhenkanalLevelTable();

// The samples are not copied: they outlive the screen.
std::unique_ptr<forms::Screen> makeDhenkanalScreen(forms::Program& program, const SampleSet& samples);

}  // namespace district
