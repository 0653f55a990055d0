#pragma once
// Form1: the district menu, and on the same window the Sundargarh-II district
// screen, whose selection panel and card panel take the menu's place without
// the window being unloaded.
#include <memory>
#include <string>

#include "district/sample_data.h"
#include "forms/program.h"

namespace district {

inline constexpr const char* districtMenuScreen = "Form1";
inline constexpr const char* sundargarhFolder = "sundargarh2";
// The Sundargarh-II farmer list: the control, and the list its samples and entries belong to.
inline constexpr const char* sundargarhFarmerList = "Combo1";

inline const std::string menuPanel = "Picture1(2)";
inline const std::string selectionPanel = "Picture1(0)";
inline const std::string cardPanel = "Picture4(5)";

class DistrictMenu : public forms::Screen {
public:
    // The samples must outlive the screen.
    DistrictMenu(forms::Program& program, const SampleSet& samples);

private:
    void load();
    void openScreen(const std::string& target);
    void openSundargarhPanel();
    void backToMenu();
    void submit();

    const SampleSet& samples_;
};

std::unique_ptr<forms::Screen> makeDistrictMenu(forms::Program& program, const SampleSet& samples);

}  // namespace district
