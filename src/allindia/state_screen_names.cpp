/*
 * Gives the fields and lists of a state screen the words a screen reader says, by looking up
 * control ids from fixed tables. nameStateControls applies the shared table first and then the
 * chosen screen's own, so an id in both would end with the screen's own name. It has to run after
 * the controls have been put.
 */
#include "allindia/state_screen_names.h"

#include <utility>
#include <vector>

namespace allindia {

namespace {

using Names = std::vector<std::pair<const char*, const char*>>;

// Keyed by control id: "Text1(0)" is index 0 of Text1, plain "Combo2" a control without an index.
// Combo3(4) and Combo3(5) are left out because their meaning depends on the screen. The table is
// static, so the returned reference stays valid after the call.
const Names& sharedNames() {
    static const Names names = {
        {"Text1(0)", "Farmer's name"},
        {"Text1(1)", "Village"},
        {"Text1(2)", "Geographical location"},
        {"Text1(3)", "Number of available irrigations"},
        {"Text1(4)", "Manure quantity (t)"},
        {"Text1(5)", "Khasra number"},
        {"Combo1(0)", "Soil type of the sample"},
        {"Combo1(1)", "Soil moisture"},
        {"Combo1(2)", "Day of sample collection"},
        {"Combo1(3)", "Month of sample collection"},
        {"Combo1(4)", "Year of sample collection"},
        {"Combo1(5)", "Title"},
        {"Combo1(6)", "Mixed fertilizer"},
        {"Combo1(7)", "Potassic fertilizer"},
        {"Combo1(8)", "Phosphatic fertilizer"},
        {"Combo1(9)", "Nitrogen fertilizer"},
        {"Combo1(10)", "Liming material"},
        {"Combo1(11)", "Alkali soil amendment"},
        {"Combo1(12)", "Manure kind"},
        {"Combo2", "Soil colour"},
        {"Text2(0)", "Ground cover score"},
        {"Text2(1)", "Penetrometer reading score"},
        {"Text2(2)", "Infiltrometer reading score"},
        {"Text2(3)", "Diversity of soil life score"},
        {"Text2(4)", "Root development score"},
        {"Text2(5)", "Soil structure score"},
        {"Text2(6)", "Aggregate stability score"},
        {"Text2(7)", "Earthworms score"},
        {"Text2(8)", "Soil pH score"},
        {"Text2(9)", "Leaf colour score"},
        {"Text3(0)", "Soil depth (cm)"},
        {"Text3(1)", "Sand (%)"},
        {"Text3(2)", "Silt (%)"},
        {"Text3(3)", "Clay (%)"},
        {"Text3(4)", "Bulk density (g/cc)"},
        {"Text3(5)", "pH"},
        {"Text3(6)", "EC"},
        {"Text3(7)", "Available nitrogen (kg/ha)"},
        {"Text3(8)", "Available phosphorus (kg/ha)"},
        {"Text3(9)", "Available potassium (kg/ha)"},
        {"Text3(10)", "Available sulphur (ppm)"},
        {"Text3(11)", "Zinc (ppm)"},
        {"Text3(12)", "Copper (ppm)"},
        {"Text3(13)", "Manganese (ppm)"},
        {"Text3(14)", "Iron (ppm)"},
        {"Text3(15)", "Boron (ppm)"},
        {"Text3(16)", "Organic carbon (%)"},
        {"Text4", "Target yield (q/ha)"},
        {"Combo3(0)", "District"},
        {"Combo3(1)", "Season"},
        {"Combo3(2)", "Kharif crop"},
        {"Combo3(3)", "Rabi crop"},
    };
    return names;
}

// Combo3(5), for example, is "Rice variety" on Main and "Summer crop" on Maharashtra. A value
// other than Main gets the Maharashtra table, so a further StateScreen value needs a branch of its
// own here.
const Names& ownNames(StateScreen which) {
    static const Names main = {{"Combo3(4)", "Soil type"}, {"Combo3(5)", "Rice variety"}};
    static const Names maharashtra = {{"Combo3(4)", "Soil great group"}, {"Combo3(5)", "Summer crop"}};
    return which == StateScreen::Main ? main : maharashtra;
}

void apply(forms::Screen& screen, const Names& names) {
    // An id without a control is skipped, so a table may list more than a screen holds. For the
    // same reason a mistyped id goes unnoticed.
    for (const auto& [id, name] : names)
        if (forms::Control* c = screen.control(id)) c->accessibleName = name;
}

}  // namespace

void nameStateControls(forms::Screen& screen, StateScreen which) {
    apply(screen, sharedNames());
    apply(screen, ownNames(which));
}

}  // namespace allindia
