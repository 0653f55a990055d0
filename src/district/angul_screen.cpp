/*
 * Builds Form3 from two descriptions: design() lays out the controls, and the level table says
 * which list and button each choice opens. A block leads to one of five village lists, and a
 * village to one of nine farmer lists with a SUBMIT of its own. makeCascadeScreen joins the two
 * with the samples, and the map viewer is attached to the finished screen. The parts refer to each
 * other by control name, so a renumbered control must change in each of them.
 */
#include "district/angul_screen.h"

#include <utility>

#include "district/cascade_layout.h"
#include "district/cascade_screen.h"
#include "district/viewers/fertility_map_screens.h"

namespace district {

using namespace cascade;
using forms::Kind;
using forms::noIndex;

namespace {

// Combo1 is split by level: 0 is the block list, 1 to 5 the village lists and 6 to 14 the farmer
// lists.
const std::vector<std::string> villageLists = ids("Combo1", 1, 5);
const std::vector<std::string> farmerLists = ids("Combo1", 6, 14);

// Each pair must agree with the village route that opens the same list. Command8 is missing from
// the run because it is the village level's BACK.
const std::vector<FarmerSubmit> farmerSubmits = {
    {"Command4", "Combo1(6)"},   {"Command5", "Combo1(7)"},   {"Command6", "Combo1(8)"},
    {"Command7", "Combo1(9)"},   {"Command9", "Combo1(10)"},  {"Command10", "Combo1(11)"},
    {"Command11", "Combo1(12)"}, {"Command12", "Combo1(13)"}, {"Command13", "Combo1(14)"},
};

std::vector<forms::Design> design() {
    const char* p = selectionPanel;
    // The maps come first, so a shown map lies in front of everything it covers;
    // their "BACK" lies on the window below them.
    std::vector<forms::Design> rows = viewers::mapRows(viewers::angulMaps(), 0, viewers::mapCount - 1);
    rows.push_back(viewers::mapBackRow(viewers::angulMaps()));
    // The selection panel stops short of the window's foot, where the maps' "BACK" lies.
    rows.push_back(at(Kind::Picture, "Picture1", 0, "", {0, 0, windowWidth, 9135}, ""));
    rows.push_back(promptRow());
    // The lists of the three levels share one place, as do the SUBMIT and the BACK buttons, so
    // changing level means hiding one set and showing another.
    append(rows, {
                     at(Kind::ComboBox, "Combo1", 0, p, listPlace, "SELECT BLOCK"),
                     at(Kind::Button, "Command2", noIndex, p, submitPlace, "SUBMIT"),
                     at(Kind::Button, "Command1", noIndex, p, backPlace, "BACK"),
                 });
    append(rows, run(Kind::ComboBox, "Combo1", 1, 5, p, listPlace, "SELECT VILLAGE"));
    // One SUBMIT serves the five village lists, unlike the farmer lists, which have a button each.
    rows.push_back(at(Kind::Button, "Command3", noIndex, p, submitPlace, "SUBMIT"));
    rows.push_back(at(Kind::Button, "Command8", noIndex, p, backPlace, "BACK"));
    append(rows, run(Kind::ComboBox, "Combo1", 6, 14, p, listPlace, "SELECT FARMER"));
    // Taken by reference, so that c_str() points into the static list and stays valid after the
    // loop.
    for (const FarmerSubmit& submit : farmerSubmits) {
        rows.push_back(at(Kind::Button, submit.button.c_str(), noIndex, p, submitPlace, "SUBMIT"));
    }
    rows.push_back(at(Kind::Button, "Command14", noIndex, p, backPlace, "BACK"));
    append(rows, viewers::buttonRows(viewers::angulMaps()));
    return rows;
}

}  // namespace

// Example: BANARPAL in Combo1(0) opens Combo1(3); KUSHASINGHA there opens Combo1(12) with
// Command11, which farmerSubmits pairs with Combo1(12). Block routes name no button, since
// Command2's handler shows the shared Command3 itself.
const LevelTable& angulLevelTable() {
    // Built at the first call from the lists above, so it must not be called from another file's
    // static initializer, where they may still be empty.
    static const LevelTable table = [] {
        LevelTable t = {
            .routes =
                {
                    {"Combo1(0)", "ANGUL", "Combo1(1)"},
                    {"Combo1(0)", "ATHAMALLIK", "Combo1(2)"},
                    {"Combo1(0)", "BANARPAL", "Combo1(3)"},
                    {"Combo1(0)", "KISHORENAGAR", "Combo1(4)"},
                    {"Combo1(0)", "CHHENDIPADA", "Combo1(5)"},
                    {"Combo1(1)", "RANTALEI", "Combo1(6)", "Command4"},
                    {"Combo1(1)", "HARIBARENI", "Combo1(7)", "Command5"},
                    {"Combo1(1)", "KARADABRENI", "Combo1(8)", "Command6"},
                    {"Combo1(1)", "BARAGAUNIA", "Combo1(9)", "Command7"},
                    {"Combo1(2)", "BERHAM", "Combo1(10)", "Command9"},
                    {"Combo1(3)", "KULEI", "Combo1(11)", "Command10"},
                    {"Combo1(3)", "KUSHASINGHA", "Combo1(12)", "Command11"},
                    {"Combo1(4)", "THELKONALI", "Combo1(13)", "Command12"},
                    {"Combo1(5)", "KARNAPAL", "Combo1(14)", "Command13"},
                },
            .load =
                {
                    hide("Command22", numbered("Command", 24, 35), "Command36", "Picture6(11)", ids("Picture6", 0, 10)),
                    fill(),
                    hide(villageLists, farmerLists),
                    hide(numbered("Command", 3, 14)),
                    hideCard(),
                },
            .handlers =
                {
                    {"Command1", {switchTo("Form1")}},
                    {"Command2",
                     {hide("Combo1(0)", "Command1", "Command2"), show("Command8"), prompt("SELECT THE VILLAGE"),
                      match("Combo1(0)"), show("Command3")}},
                },
            .farmerSubmits = farmerSubmits,
        };
        // The block level's two handlers are written out above; those made from the village and
        // farmer lists are moved in behind them.
        for (Handler& h : villageLevelHandlers(villageLists, farmerLists, farmerSubmits)) t.handlers.push_back(std::move(h));
        return t;
    }();
    return table;
}

std::unique_ptr<forms::Screen> makeAngulScreen(forms::Program& program, const SampleSet& samples) {
    auto screen = makeCascadeScreen(program, "Form3", "ANGUL", design(), angulLevelTable(), samples, "Combo1(13)");
    // Must be given the same maps that design() drew its map, BACK and button rows from, or the
    // viewer and the controls would not match.
    viewers::attachViewer(*screen, viewers::angulMaps());
    return screen;
}

}  // namespace district
