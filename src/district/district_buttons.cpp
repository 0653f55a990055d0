/*
 * Holds the fixed rows from which the district menu builds and wires its buttons. The menu's
 * design code turns a row into a button on the menu panel, and the DistrictMenu constructor uses
 * the same row's target as the screen that a click opens. The row's name ties the two together, so
 * it must not repeat a control name that Form1 already uses: Command8 and Command13 are the BACK
 * and SUBMIT of the Sundargarh-II panel on the same window.
 */
#include "district/district_buttons.h"

namespace district {

namespace {

// Each button stands over its own district on the outline map (both buttons of
// a divided district inside it); places in twips from the menu's top left.
constexpr DistrictButton buttons[] = {
    {"Command1", "DEOGARH", "Form2", 6780, 2625, 960, 360},
    {"Command2", "SUNDARGARH -II", "", 5610, 1095, 1725, 360},
    {"Command3", "ANGUL", "Form3", 7350, 3420, 750, 360},
    {"Command4", "KANDHAMAL", "Form20", 5070, 5280, 1185, 360},
    {"Command5", "JAJPUR", "Form7", 9420, 4005, 855, 360},
    {"Command6", "PURI", "Form10", 9150, 5685, 645, 360},
    {"Command7", "BALANGIR", "Form4", 3480, 4380, 1080, 360},
    {"Command9", "MAYURBHANJ - I", "Form7", 9390, 1590, 1725, 360},
    {"Command10", "JHARSHUGDA", "Form19", 4305, 2130, 1290, 360},
    {"Command11", "SAMBALPUR", "Form7", 5190, 2730, 1185, 360},
    {"Command12", "BARGARH", "Form7", 4065, 3330, 960, 360},
    {"Command14", "KEONJHAR", "Form9", 8010, 1830, 1080, 360},
    {"Command15", "BALASORE", "Form7", 10920, 2520, 1080, 360},
    {"Command16", "BHADRAK", "Form6", 9990, 3495, 960, 360},
    {"Command17", "DHENKANAL", "Form11", 8160, 4050, 1185, 360},
    {"Command21", "SONEPUR", "Form7", 4935, 4245, 960, 360},
    {"Command22", "BOUDH", "Form7", 5970, 4455, 750, 360},
    {"Command23", "NAYAGARH", "Form7", 6900, 5160, 1080, 360},
    {"Command24", "CUTTACK", "Form18", 8970, 4740, 960, 360},
    {"Command25", "KENDRAPARA", "Form8", 10155, 4455, 1290, 360},
    {"Command26", "JAGATSINGHPUR", "Form15", 9060, 5205, 1620, 360},
    {"Command27", "KHORDHA", "Form7", 8040, 5475, 960, 360},
    {"Command28", "GANJAM - I", "Form14", 6435, 6345, 1290, 360},
    {"Command29", "GANJAM - II", "Form7", 6030, 6765, 1395, 360},
    {"Command30", "SUNDARGARH - I", "Form7", 5250, 1515, 1725, 360},
    {"Command31", "MAYURBHANJ - II", "Form7", 9390, 2010, 1830, 360},
    {"Command32", "NUAPADA", "Form7", 2430, 4935, 960, 360},
    {"Command33", "KALAHANDI", "Form12", 3060, 5850, 1185, 360},
    {"Command34", "RAYAGADA", "Form7", 4065, 6900, 1080, 360},
    {"Command35", "NABRANGPUR", "Form7", 1830, 7200, 1290, 360},
    {"Command36", "KORAPUT", "Form21", 2685, 8025, 960, 360},
    {"Command37", "MALKANGIRI", "Form16", 810, 9570, 1290, 360},
    {"Command38", "GAJAPATI", "Form13", 5175, 7470, 1080, 360},
};

// Over the sea below the coast, at the lower right of the map.
constexpr DistrictButton nutrientRoles = {
    "Command39", "CLICK HERE FOR ROLE OF NUTRIENTS AND THEIR ROLE IN PLANTS", "Form17", 8100, 9000, 6300, 750};

}  // namespace

// Hands out a view of the constant table, not a copy, so the rows and their texts stay valid for
// the whole run. The menu adds its controls in table order.
std::span<const DistrictButton> districtButtons() { return buttons; }

// Kept out of districtButtons(), so a loop over the districts does not reach it: both the design
// code and the DistrictMenu constructor have to add or wire it by a separate call.
const DistrictButton& nutrientRolesButton() { return nutrientRoles; }

}  // namespace district
