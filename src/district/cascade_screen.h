#pragma once
// A district screen whose farmer lists are reached through block and village
// lists: the sample-selection cascade. It holds no state of its own; which
// lists and buttons are visible and what each list reads is the whole state.
// Its Load and its level buttons run the steps of its level table; each
// farmer-level "SUBMIT" looks the farmer up among the screen's samples.
#include <memory>
#include <string>
#include <vector>

#include "district/cascade_table.h"
#include "district/sample_data.h"
#include "forms/program.h"
#include "forms/screen.h"

namespace district::cascade {

class CascadeScreen : public forms::Screen {
public:
    // The table and the samples are not copied: both outlive the screen.
    CascadeScreen(forms::Program& program, std::string id, forms::Window window, const LevelTable& table,
                  const SampleSet& samples);

private:
    void run(const std::vector<Step>& steps);
    void match(const std::vector<std::string>& lists, bool showCompared);
    void fill();
    void submitFarmer(const FarmerSubmit& submit);

    const LevelTable& table_;
    const SampleSet& samples_;
};

// The parts every cascade screen is made of: its design rows, its card panel
// with the card's "BACK" setting resetList to "SELECT", and its level table.
std::unique_ptr<forms::Screen> makeCascadeScreen(forms::Program& program, const char* id, const char* caption,
                                                 const std::vector<forms::Design>& rows, const LevelTable& table,
                                                 const SampleSet& samples, const std::string& resetList);

}  // namespace district::cascade
