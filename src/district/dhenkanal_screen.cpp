/*
 * Builds the Dhenkanal screen, where six blocks lead straight to farmers and HINDOL leads through
 * a village list. The design rows mix the cascade's controls with those of the map viewer, and
 * their order decides what lies in front. The level table drives the cascade, and the viewer is
 * attached once the screen is built. Lists, buttons and routes are tied by id alone, so a new
 * farmer list needs a row, a route, a pair in farmerSubmits and places in laterLists and
 * laterSubmits.
 */
#include "district/dhenkanal_screen.h"

#include <utility>

#include "district/cascade_layout.h"
#include "district/cascade_screen.h"
#include "district/viewers/fertility_map_screens.h"

namespace district {

using namespace cascade;
using forms::Kind;
using forms::noIndex;

namespace {

// Takes in Combo1(7), HINDOL's village list, as well as the fifteen farmer lists, so that "BACK"
// hides whichever is shown.
const std::vector<std::string> laterLists = ids("Combo1", 1, 16);

// The farmer-level "SUBMIT"s of the first six blocks, then those of HINDOL's villages.
const std::vector<FarmerSubmit> farmerSubmits = {
    {"Command9", "Combo1(1)"},   {"Command10", "Combo1(2)"},  {"Command11", "Combo1(3)"},
    {"Command12", "Combo1(4)"},  {"Command14", "Combo1(5)"},  {"Command15", "Combo1(6)"},
    {"Command23", "Combo1(8)"},  {"Command24", "Combo1(9)"},  {"Command25", "Combo1(10)"},
    {"Command26", "Combo1(11)"}, {"Command27", "Combo1(12)"}, {"Command28", "Combo1(13)"},
    {"Command29", "Combo1(14)"}, {"Command30", "Combo1(15)"}, {"Command31", "Combo1(16)"},
};

// Every "SUBMIT" after the block level, in the order the Load and "BACK" hide them.
const std::vector<std::string> laterSubmits = {"Command9",  "Command10", "Command11", "Command12", "Command14",
                                               "Command15", "Command21", "Command23", "Command24", "Command25",
                                               "Command26", "Command27", "Command28", "Command29", "Command30",
                                               "Command31"};

std::vector<forms::Design> design() {
    const char* p = selectionPanel;
    // The maps come first on the panel, so a shown map lies in front of the
    // prompt, the cascade and the viewer's buttons; the maps' "BACK" lies below them.
    // The selection panel reaches past the window's right edge, over the maps that have no button.
    std::vector<forms::Design> rows = {at(Kind::Picture, "Picture1", 0, "", {0, 0, 16095, windowHeight}, "")};
    append(rows, viewers::mapRows(viewers::dhenkanalMaps(), 0, 5));
    // The prompt is added alone because selectionPanelRows() would put it straight after a panel
    // of the usual width, with no room for the maps between them. This panel is 16095 wide, 1560
    // more than the window.
    rows.push_back(promptRow());
    append(rows, {
                     at(Kind::ComboBox, "Combo1", 0, p, listPlace, "SELECT"),
                     at(Kind::Button, "Command13", noIndex, p, submitPlace, "SUBMIT"),
                     at(Kind::Button, "Command1", noIndex, p, backPlace, "BACK"),
                 });
    append(rows, run(Kind::ComboBox, "Combo1", 1, 6, p, listPlace, "SELECT FARMER"));
    // The blocks' six buttons must stay at the front of farmerSubmits; the loop that starts at 6
    // takes the nine of HINDOL's villages.
    for (int i = 0; i < 6; ++i) {
        rows.push_back(at(Kind::Button, farmerSubmits[i].button.c_str(), noIndex, p, submitPlace, "SUBMIT"));
    }
    // Combo1(7) has no pair in farmerSubmits: it holds villages, so its Command21 runs a match and
    // not a sample lookup.
    rows.push_back(at(Kind::ComboBox, "Combo1", 7, p, listPlace, "SELECT VILLAGE"));
    rows.push_back(at(Kind::Button, "Command21", noIndex, p, submitPlace, "SUBMIT"));
    append(rows, run(Kind::ComboBox, "Combo1", 8, 16, p, listPlace, "SELECT FARMER"));
    for (std::size_t i = 6; i < farmerSubmits.size(); ++i) {
        rows.push_back(at(Kind::Button, farmerSubmits[i].button.c_str(), noIndex, p, submitPlace, "SUBMIT"));
    }
    rows.push_back(at(Kind::Button, "Command22", noIndex, p, backPlace, "BACK"));
    append(rows, viewers::buttonRows(viewers::dhenkanalMaps()));
    // The six maps without a button lie behind the rest, below the maps' "BACK".
    append(rows, viewers::mapRows(viewers::dhenkanalMaps(), 6, 11));
    rows.push_back(viewers::mapBackRow(viewers::dhenkanalMaps()));
    return rows;
}

}  // namespace

const LevelTable& dhenkanalLevelTable() {
    // villageLevelHandlers does not fit here, since Command14 is the "SUBMIT" of Combo1(5) and not
    // a "BACK". The prompt step comes before the match so that a route can replace it: "HINDOL"
    // shows Combo1(7) and Command21 and changes the prompt to "SELECT THE VILLAGE", while
    // "ATHAGAD" leaves "SELECT THE FARMER". Each match reads a single list, so a village text kept
    // in Combo1(7) cannot affect the next block choice.
    static const LevelTable table = {
        .routes =
            {
                {"Combo1(0)", "ATHAGAD", "Combo1(1)", "Command9"},
                {"Combo1(0)", "DHENKANAL SARDAR", "Combo1(2)", "Command10"},
                {"Combo1(0)", "GANDIA", "Combo1(3)", "Command11"},
                {"Combo1(0)", "KAMAKHYANAGAR", "Combo1(4)", "Command12"},
                {"Combo1(0)", "KANKADAHAD", "Combo1(5)", "Command14"},
                {"Combo1(0)", "ODAPADA", "Combo1(6)", "Command15"},
                {"Combo1(0)", "HINDOL", "Combo1(7)", "Command21", "SELECT THE VILLAGE"},
                {"Combo1(7)", "AONLABEDA", "Combo1(8)", "Command23"},
                {"Combo1(7)", "BANKIDI", "Combo1(9)", "Command24"},
                {"Combo1(7)", "DHOBANINANDAR", "Combo1(10)", "Command25"},
                {"Combo1(7)", "KHALIBOREI", "Combo1(11)", "Command26"},
                {"Combo1(7)", "KUTUNIA", "Combo1(12)", "Command27"},
                {"Combo1(7)", "MADHAPUR", "Combo1(13)", "Command28"},
                {"Combo1(7)", "NUABAG", "Combo1(14)", "Command29"},
                {"Combo1(7)", "THOKAR", "Combo1(15)", "Command30"},
                {"Combo1(7)", "NUAPATANA", "Combo1(16)", "Command31"},
            },
        .load =
            {
                fill(),
                hide(laterLists, laterSubmits, "Command22"),
                hide(ids("Picture6", 0, 11), numbered("Command", 3, 8), "Command16", "Command17"),
                hideCard(),
            },
        .handlers =
            {
                {"Command1", {switchTo("Form1")}},
                {"Command13",
                 {prompt("SELECT THE FARMER"), match("Combo1(0)"), hide("Command1", "Command13"), show("Command22"),
                  hide("Combo1(0)")}},
                {"Command21",
                 {prompt("SELECT THE FARMER"), match("Combo1(7)"), show("Command22"), hide("Command21", "Combo1(7)")}},
                // One "BACK" for every later level: straight to the block level, every text kept.
                {"Command22",
                 {prompt("SELECT THE BLOCK"), show("Combo1(0)", "Command1", "Command13"),
                  hide(laterLists, laterSubmits, "Command22")}},
            },
        .farmerSubmits = farmerSubmits,
    };
    return table;
}

std::unique_ptr<forms::Screen> makeDhenkanalScreen(forms::Program& program, const SampleSet& samples) {
    auto screen = makeCascadeScreen(program, "Form11", "DHENKENAL", design(), dhenkanalLevelTable(), samples, "Combo1(1)");
    // The viewer's maps and buttons are already on the screen by now, added with the rows of
    // design().
    viewers::attachViewer(*screen, viewers::dhenkanalMaps());
    // The result of control() is used directly, so design() must keep its Combo1(0) row.
    screen->control("Combo1(0)")->accessibleName = "Block";
    return screen;
}

}  // namespace district
