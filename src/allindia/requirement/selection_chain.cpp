#include "allindia/requirement/selection_chain.h"

#include <initializer_list>
#include <string>

namespace allindia::requirement {

namespace {

const std::string nothingChosen = "SELECT";
const std::string rice = "Rice(40-80 q/ha)";

void showAll(forms::Screen& s, std::initializer_list<const char*> ids) {
    for (const char* id : ids) s.show(id);
}

void hideAll(forms::Screen& s, std::initializer_list<const char*> ids) {
    for (const char* id : ids) s.hide(id);
}

// A list still at "SELECT": the box, and the focus on the list.
bool missing(forms::Screen& s, const std::string& list, const std::string& what, const std::string& title) {
    if (s.text(list) != nothingChosen) return false;
    s.message("You have not selected any " + what + ". ", title);
    s.focus(list);
    return true;
}

bool districtOrSeasonMissing(forms::Screen& s) {
    return missing(s, "Combo3(0)", "district", "SELECT DISTRICT") ||
           missing(s, "Combo3(1)", "season", "SELECT SEASON");
}

bool cropMissing(forms::Screen& s, const std::string& list) { return missing(s, list, "crop", "SELECT CROP"); }

// The rabi crop step, alike on both screens: soil type, target yield and "11",
// and for rice the variety list.
void rabiCropStep(forms::Screen& s) {
    if (cropMissing(s, "Combo3(3)")) return;
    s.hide("Picture4(2)");
    s.show("Picture4(3)");
    hideAll(s, {"Combo3(2)", "Combo3(3)", "Command7", "Command10", "Command38"});
    showAll(s, {"Combo3(4)", "Text4", "Command11"});
    if (s.text("Combo3(3)") == rice) {
        showAll(s, {"Combo3(5)", "Picture4(4)"});
    } else {
        s.hide("Combo3(5)");
    }
}

// "AP": the season's crop list and step button in place of the district and season lists.
void mainDistrictAndSeason(forms::Screen& s) {
    if (districtOrSeasonMissing(s)) return;
    const std::string season = s.text("Combo3(1)");
    if (season == "Khariff") {
        showAll(s, {"Combo3(2)", "Command7"});
        s.hide("Command10");
    } else if (season == "Rabi") {
        showAll(s, {"Combo3(3)", "Command10"});
        s.hide("Command7");
    }
    s.show("Picture4(2)");
    s.setText("Label3(36)", "");
    hideAll(s, {"Command69", "Combo3(0)", "Combo3(1)"});
}

// "7": soil type, target yield and "ALL"; the variety list for rice, which
// then starts at "SELECT" so that "ALL" asks for a variety.
void mainKharifCrop(forms::Screen& s) {
    if (!cropMissing(s, "Combo3(2)")) {
        s.hide("Picture4(2)");
        s.show("Picture4(3)");
        hideAll(s, {"Combo3(2)", "Combo3(3)", "Command7", "Command38"});
        showAll(s, {"Combo3(4)", "Text4", "COMMAND15"});
        if (s.text("Combo3(2)") == rice) {
            showAll(s, {"Combo3(5)", "Picture4(4)"});
        } else {
            s.hide("Combo3(5)");
        }
    }
    s.setText("Combo3(5)", s.text("Combo3(2)") == rice ? "SELECT" : "Select");
}

// "MAHA": as "AP", with a third season and English prompts.
void maharashtraDistrictAndSeason(forms::Screen& s) {
    if (districtOrSeasonMissing(s)) return;
    s.show("Picture4(2)");
    const std::string season = s.text("Combo3(1)");
    if (season == "Khariff") {
        showAll(s, {"Combo3(2)", "Command7"});
        hideAll(s, {"Command10", "Command12"});
    } else if (season == "Rabi") {
        showAll(s, {"Combo3(3)", "Command10"});
        hideAll(s, {"Command7", "Command12"});
    } else if (season == "Summer") {
        showAll(s, {"Combo3(5)", "Command12"});
        hideAll(s, {"Command7", "Command10"});
    }
    s.setText("Label3(35)", "SELECT CROP");
    s.setText("Label3(36)", "");
    hideAll(s, {"Command69", "Combo3(0)", "Combo3(1)"});
}

void soilTypeAndYieldPrompts(forms::Screen& s) {
    s.setText("Label3(36)", "SET TARGET YIELD(q/ha)");
    s.setText("Label3(35)", "SELECT SOIL TYPE");
}

// "7" of the Maharashtra screen: the step pictures stay as they are.
void maharashtraKharifCrop(forms::Screen& s) {
    if (cropMissing(s, "Combo3(2)")) return;
    soilTypeAndYieldPrompts(s);
    hideAll(s, {"Command38", "Combo3(2)", "Combo3(3)", "Command7"});
    showAll(s, {"Text4", "Combo3(4)", "COMMAND15"});
    if (s.text("Combo3(2)") == rice) {
        s.show("Combo3(5)");
        s.setText("Label3(37)", "SELECT VARIETY");
    } else {
        s.hide("Combo3(5)");
        s.show("Command1");
    }
}

// "12": soil type, target yield and "13" in place of the summer crop list.
void summerCrop(forms::Screen& s) {
    if (cropMissing(s, "Combo3(5)")) return;
    s.hide("Combo3(5)");
    soilTypeAndYieldPrompts(s);
    hideAll(s, {"Command38", "Combo3(2)", "Combo3(3)", "Command7", "Command12"});
    showAll(s, {"Text4", "Combo3(4)", "Command13"});
}

}  // namespace

void wireMainStateChain(forms::Screen& screen) {
    forms::Screen* s = &screen;
    screen.onClick("Command69", [s] { mainDistrictAndSeason(*s); });
    screen.onClick("Command7", [s] { mainKharifCrop(*s); });
    screen.onClick("Command10", [s] { rabiCropStep(*s); });
}

void wireMaharashtraChain(forms::Screen& screen) {
    forms::Screen* s = &screen;
    screen.onClick("Command69", [s] { maharashtraDistrictAndSeason(*s); });
    screen.onClick("Command7", [s] { maharashtraKharifCrop(*s); });
    screen.onClick("Command10", [s] { rabiCropStep(*s); });
    screen.onClick("Command12", [s] { summerCrop(*s); });
}

}  // namespace allindia::requirement
