#pragma once
// The buttons of the district menu: one per district, or per part of a divided
// district, each standing over its own district on the map, and the button of
// the nutrients' roles. Data only; the menu wires them.
#include <span>

namespace district {

struct DistrictButton {
    const char* name;     // "Command1"
    const char* caption;  // as the button reads, spelling and blanks included
    const char* target;   // screen it opens; "" for the Sundargarh-II panel on the menu itself
    int left, top, width, height;  // twips, within the district menu
};

std::span<const DistrictButton> districtButtons();

// "CLICK HERE FOR ROLE OF NUTRIENTS AND THEIR ROLE IN PLANTS", over the sea.
const DistrictButton& nutrientRolesButton();

}  // namespace district
