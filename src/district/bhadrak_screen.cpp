/*
 * Builds the Bhadrak screen from two pieces of data: design rows, which lay each control on the
 * selection panel, and a level table, which says what its buttons show and hide. A block picked in
 * Combo1(0) leads to one of six village lists, and a village to one of fourteen farmer lists with
 * its own "SUBMIT". The same ids appear in the rows, the routes and the hide steps, so a list or
 * button added to one must be added to the others.
 */
#include "district/bhadrak_screen.h"

#include "district/cascade_layout.h"
#include "district/cascade_screen.h"

namespace district {

using namespace cascade;
using forms::Kind;
using forms::noIndex;

namespace {

// The ranges must agree with the routes below: blocks lead to Combo1(1) to Combo1(6), villages to
// Combo1(7) to Combo1(20). A farmer list left out of its range would be hidden neither by the Load
// nor by Command14.
const std::vector<std::string> villageLists = ids("Combo1", 1, 6);
const std::vector<std::string> farmerLists = ids("Combo1", 7, 20);

// Command8 and Command14 are absent because they are "BACK" buttons. Each pair must agree with the
// route that shows both, as "Padi" shows Combo1(18) and Command17: the sample lookup reads the
// list named here.
const std::vector<FarmerSubmit> farmerSubmits = {
    {"Command4", "Combo1(7)"},   {"Command5", "Combo1(8)"},   {"Command6", "Combo1(9)"},
    {"Command7", "Combo1(10)"},  {"Command9", "Combo1(11)"},  {"Command10", "Combo1(12)"},
    {"Command11", "Combo1(13)"}, {"Command12", "Combo1(14)"}, {"Command13", "Combo1(15)"},
    {"Command15", "Combo1(16)"}, {"Command16", "Combo1(17)"}, {"Command17", "Combo1(18)"},
    {"Command22", "Combo1(19)"}, {"Command23", "Combo1(20)"},
};

std::vector<forms::Design> design() {
    const char* p = selectionPanel;
    std::vector<forms::Design> rows = selectionPanelRows();
    append(rows, {
                     at(Kind::ComboBox, "Combo1", 0, p, listPlace, "SELECT BLOCK"),
                     at(Kind::Button, "Command2", noIndex, p, submitPlace, "SUBMIT"),
                     at(Kind::Button, "Command1", noIndex, p, backPlace, "BACK"),
                 });
    append(rows, run(Kind::ComboBox, "Combo1", 1, 6, p, listPlace, "SELECT VILLAGE"));
    rows.push_back(at(Kind::Button, "Command3", noIndex, p, submitPlace, "SUBMIT"));
    rows.push_back(at(Kind::Button, "Command8", noIndex, p, backPlace, "BACK"));
    append(rows, run(Kind::ComboBox, "Combo1", 7, 20, p, listPlace, "SELECT FARMER"));
    for (const FarmerSubmit& submit : farmerSubmits) {
        // The name pointer comes from farmerSubmits, which has static storage, so it stays valid
        // after the loop.
        rows.push_back(at(Kind::Button, submit.button.c_str(), noIndex, p, submitPlace, "SUBMIT"));
    }
    rows.push_back(at(Kind::Button, "Command14", noIndex, p, backPlace, "BACK"));
    return rows;
}

}  // namespace

const LevelTable& bhadrakLevelTable() {
    // The screen's click handlers keep references into this table, so it must be one lasting
    // object, unchanged once a screen uses it. The lambda lets the shared village handlers be
    // added before the table becomes const.
    static const LevelTable table = [] {
        LevelTable t = {
            .routes =
                {
                    {"Combo1(0)", "Dhamnagar", "Combo1(1)"},
                    {"Combo1(0)", "Simulia,BLS", "Combo1(2)"},
                    {"Combo1(0)", "Bhadrak", "Combo1(3)"},
                    {"Combo1(0)", "Basudevpur", "Combo1(4)"},
                    {"Combo1(0)", "Bonth", "Combo1(5)"},
                    {"Combo1(0)", "Balasore", "Combo1(6)"},
                    {"Combo1(1)", "Dahipur", "Combo1(7)", "Command4"},
                    {"Combo1(1)", "Chudakuti", "Combo1(8)", "Command5"},
                    {"Combo1(1)", "Hetampur, Fatehpur", "Combo1(9)", "Command6"},
                    {"Combo1(2)", "Ria , Markona", "Combo1(10)", "Command7"},
                    {"Combo1(2)", "Manjuripur", "Combo1(11)", "Command9"},
                    {"Combo1(2)", "Biranchipur", "Combo1(12)", "Command10"},
                    {"Combo1(3)", "Ramnagar,Mauda", "Combo1(13)", "Command11"},
                    {"Combo1(3)", "Bilabadi, Korkora", "Combo1(14)", "Command12"},
                    {"Combo1(4)", "Padmapur", "Combo1(15)", "Command13"},
                    {"Combo1(4)", "Mandari", "Combo1(16)", "Command15"},
                    {"Combo1(4)", "Edtal", "Combo1(17)", "Command16"},
                    {"Combo1(5)", "Padi", "Combo1(18)", "Command17"},
                    {"Combo1(5)", "Kuanrda", "Combo1(19)", "Command22"},
                    {"Combo1(6)", "Gopalpur", "Combo1(20)", "Command23"},
                },
            .load =
                {
                    fill(),
                    hide(villageLists, farmerLists, numbered("Command", 3, 17), "Command22", "Command23"),
                    hideCard(),
                },
            .handlers =
                {
                    {"Command1", {switchTo("Form1")}},
                    // Every click also leaves one more empty item at the end of the block list.
                    {"Command2",
                     {hide("Combo1(0)", "Command1", "Command2"), show("Command8"), prompt("SELECT THE VILLAGE"),
                      match("Combo1(0)"), appendItem(cat("Combo1(0)"), ""), show("Command3")}},
                },
            .farmerSubmits = farmerSubmits,
        };
        // Adds Command3, Command8 and Command14 after this screen's own two. With "Bhadrak"
        // picked, Command2 shows Combo1(3); with "Ramnagar,Mauda" picked there, Command3 shows
        // Combo1(13) and Command11.
        for (Handler& h : villageLevelHandlers(villageLists, farmerLists, farmerSubmits)) t.handlers.push_back(std::move(h));
        return t;
    }();
    return table;
}

std::unique_ptr<forms::Screen> makeBhadrakScreen(forms::Program& program, const SampleSet& samples) {
    return makeCascadeScreen(program, "Form6", "BHADRAK", design(), bhadrakLevelTable(), samples, "Combo1(13)");
}

}  // namespace district
