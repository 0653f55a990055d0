#pragma once
// The one-level district screen: a selection panel with one farmer list, and the
// card panel that the chosen farmer's sample fills. One class serves every such
// screen; its settings record and its data set make the difference.
#include <memory>

#include "district/one_level_table.h"
#include "district/sample_data.h"
#include "forms/program.h"
#include "forms/screen.h"

namespace district {

class OneLevelScreen : public forms::Screen {
public:
    // The settings and the data set must outlive the screen (the program's own are static).
    OneLevelScreen(forms::Program& program, const OneLevelSettings& settings, const SampleSet& samples);

private:
    void startState();
    void fillFarmerList();
    void submit();
    void back();

    const OneLevelSettings& settings_;
    const SampleSet& samples_;
};

std::unique_ptr<forms::Screen> makeOneLevelScreen(forms::Program& program, const OneLevelSettings& settings,
                                                  const SampleSet& samples);

}  // namespace district
