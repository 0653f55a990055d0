#pragma once
// The one-level district screens: one settings record per screen, one screen
// class for all of them. Their samples and list entries are data (sample_data.h).
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace district {

// Which fertility status map viewer a screen's selection panel carries.
enum class MapViewer { None, Puri, Cuttack };

struct OneLevelSettings {
    const char* id;          // screen id, "Form8"
    const char* caption;     // window caption, as the window reads
    const char* folder;      // folder of its data set under the data folder
    const char* farmerList;  // "Combo1", or "Combo1(1)" beside the hidden "Combo1(0)"
    std::vector<std::string> fields;         // the card fields its samples write after the list text, in order
    std::vector<std::string> districtTexts;  // the district texts its samples may hold
    bool nameless;           // a final sample without key stands for every other text
    MapViewer mapViewer;
    bool cultivars;          // crop captions with cultivar
};

// Every one-level district screen but the Sundargarh-II panel of the menu screen.
std::span<const OneLevelSettings> oneLevelScreens();

// The settings of one screen; nullptr when the id is no one-level screen.
const OneLevelSettings* oneLevelSettings(std::string_view id);

// The fields of a sample in the common order, and in the order of Deogarh, which writes no block.
const std::vector<std::string>& commonFields();
const std::vector<std::string>& commonFieldsWithoutBlock();

// The fields that a sample of the Sundargarh-II panel of the menu screen writes after the list text,
// and the district text its samples hold.
const std::vector<std::string>& sundargarhPanelFields();
inline constexpr const char* sundargarhPanelDistrict = "SUNDERGARH-II";

}  // namespace district
