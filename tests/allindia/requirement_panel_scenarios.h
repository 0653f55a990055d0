#pragma once
// Requirement clicks that fill the requirement panel of a state screen with
// long texts, and the ESTIMATE after each, for the tests that look at how the
// panel's captions are laid out. The same steps drive the model alone and the
// screen in a real window.
#include <ostream>
#include <string>
#include <vector>

#include "requirement_fixture.h"

namespace panelscenarios {

struct Scenario {
    const char* key;  // names the case
    const char* screen;
    const char* district;
    const char* season;
    const char* crop;
    const char* soilType;
    const char* variety;  // "" leaves the variety list as it is
    const char* targetYield;
    const char* pH;
    const char* sand;
    const char* manure;
    const char* button;  // the season's requirement button
    // The estimate's choices: nitrogen, phosphatic, potassic and mixed products,
    // then the amendment list the soil's pH shows and its choice.
    const char* nitrogen;
    const char* phosphatic;
    const char* potassic;
    const char* mixed;
    const char* amendmentList;
    const char* amendment;
};

inline void PrintTo(const Scenario& c, std::ostream* os) { *os << c.key; }

// Districts and crops of each screen's lists, on the main state screen, whose
// face is the larger, the longest of them; the alkali and the liming rows; with
// and without manure.
inline const std::vector<Scenario>& scenarios() {
    static const std::vector<Scenario> all = {
        {"MaharashtraKharifCottonAlkali", "Form4", "Kolhapur", "Khariff", "Cotton", "Haplustepts", "", "22", "8.2",
         "34", "5", "COMMAND15", "Ammonium sulphate", "Single SP", "Potassium sulphate", "Gromor 10:10:10", "Combo1(11)",
         "Sulphuric acid"},
        {"MaharashtraRabiRiceLiming", "Form4", "Aurangabad", "Rabi", "Rice(40-80 q/ha)", "Haplusterts", "", "40", "6",
         "34", "", "Command11", "Ammonium chloride", "Triple SP", "MOP", "DAP", "Combo1(10)", "Slaked lime"},
        {"MaharashtraSummerFodderMaize", "Form4", "Sindhudurg", "Summer", "Fodder Maize", "Ustorthents", "", "300",
         "8.2", "34", "12", "Command13", "Urea", "Rock phosphate", "MOP", "ASP", "Combo1(11)", "Iron sulphate"},
        {"MainKharifSugarcaneRatoonAlkali", "Form3", "Northern Telengana", "Khariff", "Sugarcane (Ratoon)", "Alluvial",
         "Other HYV (80 q/ha)", "1000", "8.2", "34", "5", "COMMAND15", "Ammonium chloride", "Single SP",
         "Potassium sulphate", "Gromor 10:10:10", "Combo1(11)", "Sulphuric acid"},
        {"MainRabiRiceLiming", "Form3", "Southern Telengana", "Rabi", "Rice(40-80 q/ha)", "Vertisol (Black)", "", "40",
         "6", "34", "", "Command11", "Ammonium sulphate", "Triple SP", "MOP", "DAP", "Combo1(10)", "Basic slag"},
    };
    return all;
}

// From the chain's first step to the requirement panel filled by the season's button.
inline void clickRequirement(forms::Screen& s, const Scenario& c) {
    requirementsteps::chooseCrop(s, c.season, c.crop);
    s.type("Combo3(0)", c.district);
    s.type("Combo3(4)", c.soilType);
    if (*c.variety) s.type("Combo3(5)", c.variety);
    s.type("Text4", c.targetYield);
    s.type("Text3(5)", c.pH);
    s.type("Text3(1)", c.sand);
    s.type("Text1(4)", c.manure);
    s.type("Combo1(12)", "FYM");
    s.click(c.button);
}

inline void clickEstimate(forms::Screen& s, const Scenario& c) {
    s.type("Combo1(9)", c.nitrogen);
    s.type("Combo1(8)", c.phosphatic);
    s.type("Combo1(7)", c.potassic);
    s.type("Combo1(6)", c.mixed);
    s.type(c.amendmentList, c.amendment);
    s.click("Command9");
}

constexpr const char* requirementPanel = "Picture1(3)";

// The panel's captions that show something: labels in view with a text.
inline std::vector<const forms::Control*> shownCaptions(const forms::Screen& s) {
    std::vector<const forms::Control*> out;
    for (const forms::Control& c : s.controls())
        if (c.kind == forms::Kind::Label && c.parent == requirementPanel && s.isVisible(c.id()) && !c.text.empty())
            out.push_back(&c);
    return out;
}

}  // namespace panelscenarios
