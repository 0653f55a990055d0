/*
 * Builds Form4, a screen with two levels: a block leads straight to its farmer list, with no
 * village step between. design() places the controls, and the level table routes each of the five
 * blocks to a list and its SUBMIT button. makeCascadeScreen joins both with the samples. Control
 * names tie the parts together, so they must agree across the design, the routes and the submit
 * pairs.
 */
#include "district/balangir_screen.h"

#include "district/cascade_layout.h"
#include "district/cascade_screen.h"

namespace district {

using namespace cascade;
using forms::Kind;
using forms::noIndex;

namespace {

// Farmer lists start at 6; Combo1(1) to Combo1(5) do not occur on this screen. The same range is
// written again in design().
const std::vector<std::string> farmerLists = ids("Combo1", 6, 10);

// Command8 is left out of the run because it is the farmer level's BACK.
const std::vector<FarmerSubmit> farmerSubmits = {
    {"Command4", "Combo1(6)"}, {"Command5", "Combo1(7)"}, {"Command6", "Combo1(8)"},
    {"Command7", "Combo1(9)"}, {"Command9", "Combo1(10)"},
};

std::vector<forms::Design> design() {
    const char* p = selectionPanel;
    std::vector<forms::Design> rows = selectionPanelRows();
    append(rows, {
                     at(Kind::ComboBox, "Combo1", 0, p, listPlace, "SELECT BLOCK"),
                     at(Kind::Button, "Command2", noIndex, p, submitPlace, "SUBMIT"),
                     at(Kind::Button, "Command1", noIndex, p, backPlace, "BACK"),
                 });
    // These lie on the same place as the block list, so Load hides them and a matched route brings
    // up one.
    append(rows, run(Kind::ComboBox, "Combo1", 6, 10, p, listPlace, "SELECT FARMER"));
    for (const FarmerSubmit& submit : farmerSubmits) {
        rows.push_back(at(Kind::Button, submit.button.c_str(), noIndex, p, submitPlace, "SUBMIT"));
    }
    // Shares its place with Command1; the handlers of Command2 and Command8 swap the two.
    rows.push_back(at(Kind::Button, "Command8", noIndex, p, backPlace, "BACK"));
    // The list that the card's "BACK" sets to "SELECT": a member of the array that
    // nothing fills or shows.
    rows.push_back(at(Kind::ComboBox, "Combo1", 13, p, listPlace, ""));
    return rows;
}

}  // namespace

// Example: "Puintala" opens Combo1(9) and Command7, the pair that farmerSubmits also holds. On the
// way back, Command8 hides the five farmer lists and their buttons together, so nothing has to
// remember which one was open.
const LevelTable& balangirLevelTable() {
    static const LevelTable table = {
        .routes =
            {
                {"Combo1(0)", "Budhabahal", "Combo1(6)", "Command4"},
                {"Combo1(0)", "Ghasien", "Combo1(7)", "Command5"},
                {"Combo1(0)", "Kareldhua", "Combo1(8)", "Command6"},
                {"Combo1(0)", "Puintala", "Combo1(9)", "Command7"},
                {"Combo1(0)", "Sirabhal", "Combo1(10)", "Command9"},
            },
        .load =
            {
                fill(),
                hide(farmerLists, "Combo1(13)"),
                hide(numbered("Command", 4, 9)),
                hideCard(),
            },
        .handlers =
            {
                {"Command1", {switchTo("Form1")}},
                {"Command2",
                 {hide("Combo1(0)", "Command1", "Command2"), show("Command8"), prompt("SELECT THE FARMER"),
                  match("Combo1(0)")}},
                {"Command8",
                 {show("Combo1(0)", "Command1", "Command2"), hide(buttonsOf(farmerSubmits), "Command8"),
                  setText(cat("Combo1(0)"), "SELECT BLOCK"), prompt("SELECT THE BLOCK"), hide(farmerLists)}},
            },
        .farmerSubmits = farmerSubmits,
    };
    return table;
}

std::unique_ptr<forms::Screen> makeBalangirScreen(forms::Program& program, const SampleSet& samples) {
    // Combo1(13) must stay in design() as long as it is named here.
    return makeCascadeScreen(program, "Form4", "BALANGIR", design(), balangirLevelTable(), samples, "Combo1(13)");
}

}  // namespace district
