/*
 * Builds the Maharashtra state screen by putting its controls on a forms::Screen panel by panel,
 * then giving them their look, art, accessible names and tab order. addMaharashtraDesign drives
 * the helpers, which share no state but the screen itself. A control put earlier lies in front of
 * one put later, so the order of calls is the stacking order and the sheet comes last. A panel is
 * put before its members, which name it as parent by its id.
 */
#include "allindia/assessment/result_pictures.h"
#include "allindia/state_screen_art.h"
#include "allindia/state_screen_design.h"
#include "allindia/state_screen_layouts.h"
#include "allindia/state_screen_look.h"
#include "allindia/state_screen_names.h"

namespace allindia {

namespace {

const std::string window = "";
// "Picture3(1)" is the control put under the name "Picture3" with index 1. Renumbering a panel in
// its put call means changing its id here too, or its members lose their parent.
const std::string chemicalPanel = "Picture3(1)";
const std::string chainPanel = "Picture3(0)";
const std::string physicalPanel = "Picture1(1)";
const std::string biologicalTable = "Picture1(0)";
const std::string biologicalResults = "Picture1(4)";
const std::string requirementPanel = "Picture1(3)";

// Needs Picture3(1) on the screen first. Combo3(0), (2), (3), (4) and (5) share one box, and
// Combo3(1) and Text4 start at the same corner. When several of them are visible, the one listed
// first lies in front, so moving a row changes what is seen.
void addChainPanel(forms::Screen& s) {
    put(s, Kind::Picture, "Picture3", 0, chemicalPanel, {0, 6840, 11535, 2295});
    putAll(s, chainPanel,
           {
               {Kind::ComboBox, "Combo3", 0, {3480, 0, 2175, 315}, "SELECT"},
               {Kind::ComboBox, "Combo3", 2, {3480, 0, 2175, 315}, "SELECT"},
               {Kind::ComboBox, "Combo3", 3, {3480, 0, 2175, 315}, "SELECT"},
               {Kind::ComboBox, "Combo3", 5, {3480, 0, 2175, 315}, "SELECT"},
               {Kind::ComboBox, "Combo3", 4, {3480, 0, 2175, 315}, "SELECT"},
               {Kind::ComboBox, "Combo3", 1, {3480, 360, 2175, 315}, "SELECT"},
               {Kind::TextBox, "Text4", noIndex, {3480, 360, 855, 375}, "40"},
               {Kind::Button, "Command69", noIndex, {6120, 360, 1215, 375}, "MAHA"},
               {Kind::Button, "Command7", noIndex, {4440, 600, 1335, 375}, "7"},
               {Kind::Button, "Command10", noIndex, {6120, 720, 1215, 375}, "10"},
               {Kind::Button, "Command12", noIndex, {7440, 720, 1695, 375}, "12"},
               {Kind::Button, "COMMAND15", noIndex, {4440, 960, 1335, 375}, "ALL"},
               {Kind::Button, "Command11", noIndex, {6120, 1080, 1215, 375}, "11"},
               {Kind::Button, "Command13", noIndex, {7440, 1080, 1695, 375}, "13"},
               // Three further buttons of the panel that the Load hides and nothing shows.
               {Kind::Button, "Command17", noIndex, {7440, 0, 1215, 375}, "Command17"},
               {Kind::Button, "Command16", noIndex, {8760, 0, 1215, 375}, "Command16"},
               {Kind::Button, "Command14", noIndex, {10080, 0, 1215, 375}, "Command14"},
               {Kind::Picture, "Picture4", 2, {0, 0, 3495, 975}},
               {Kind::Picture, "Picture4", 3, {0, 0, 3495, 975}},
               {Kind::Picture, "Picture4", 4, {0, 960, 3495, 615}},
               {Kind::Label, "Label3", 37, {0, 840, 3855, 375}},
               {Kind::Label, "Label3", 36, {7560, 1200, 3855, 375}},
               {Kind::Label, "Label3", 35, {7800, 1800, 3855, 255}},
               {Kind::Label, "Label3", 20, {120, 1680, 1695, 375}},
               {Kind::Label, "Label3", 21, {1920, 1680, 1695, 375}},
               {Kind::Label, "Label3", 22, {3720, 1680, 1695, 375}},
               {Kind::Label, "Label3", 29, {5520, 1680, 1695, 375}},
           });
    // A row carries no alignment, so it is set afterwards. The pointer is used without a null
    // test: labels 35, 36 and 37 have to stay in the list above.
    for (int i : {35, 36, 37}) s.control(forms::controlId("Label3", i))->style.align = forms::Align::Center;
}

void addChemicalPanel(forms::Screen& s) {
    put(s, Kind::Picture, "Picture3", 1, window, {0, 2040, 11535, 9375});
    putAll(s, chemicalPanel,
           {
               {Kind::Picture, "Picture2", 45, {4800, 120, 1935, 375}},
               {Kind::Picture, "Picture2", 0, {4680, 480, 2295, 5895}},
           });
    assessment::addResultPictures(s, assessment::ratingPictures(StateScreen::Maharashtra));
    addChainPanel(s);
    addLaboratoryValues(s, chemicalPanel, {"0.75", "6.5", "0.35", "275", "20", "235", "10", "1", "1", "1", "3", "1"});
    put(s, Kind::Button, "Command5", noIndex, chemicalPanel, {4080, 6360, 1455, 495}, "DETERMINE SOIL HEALTH");
    addRatingCaptions(s, chemicalPanel);
}

// The lowest row starts at 1680 and is 285 high, so it ends at 1965, above the panels' top of
// 2040. A row reaching further down would slip behind the chemical panel, which is put earlier.
void addHeaderBand(forms::Screen& s) {
    putAll(s, window,
           {
               {Kind::ComboBox, "Combo1", 5, {1440, 840, 735, 315}, "Title"},
               {Kind::ComboBox, "Combo1", 4, {4800, 1320, 855, 315}, "Year"},
               {Kind::ComboBox, "Combo1", 3, {4080, 1320, 735, 315}, "MM"},
               {Kind::ComboBox, "Combo1", 2, {3360, 1320, 735, 315}, "DD"},
               {Kind::ComboBox, "Combo1", 1, {9720, 1320, 1695, 315}, "Select"},
               {Kind::ComboBox, "Combo1", 0, {6600, 1320, 1935, 315}, "Select"},
               {Kind::TextBox, "Text1", 5, {1080, 1320, 615, 285}},
               {Kind::TextBox, "Text1", 4, {6600, 1680, 615, 285}, "0"},
               {Kind::TextBox, "Text1", 3, {2160, 1680, 735, 285}},
               {Kind::TextBox, "Text1", 2, {9000, 840, 2415, 285}},
               {Kind::TextBox, "Text1", 1, {5040, 840, 1935, 285}},
               {Kind::TextBox, "Text1", 0, {2160, 840, 2055, 285}},
           });
}

void addPhysicalResults(forms::Screen& s) {
    // Same left, top and width as the chemical panel, but put after it and less high, so this
    // panel is seen only while the chemical panel is hidden.
    put(s, Kind::Picture, "Picture1", 1, window, {0, 2040, 11535, 9255});
    addPhysicalResultCaptions(s, physicalPanel, StateScreen::Maharashtra);
}

void addBiologicalTable(forms::Screen& s) {
    put(s, Kind::Picture, "Picture1", 0, window, {0, 2040, 11535, 9375});
    // Indices 0, 3, 4, 7 and 9 are the ones missing from the Text2 boxes put directly on the
    // window (1, 2, 5, 6 and 8). Together they make 0 to 9 with no index used twice.
    addBiologicalScores(s, biologicalTable, {0, 3, 7, 9, 4});
    put(s, Kind::Picture, "Picture1", 4, biologicalTable, {1680, 0, 9855, 6855});
    addBiologicalResultCaptions(s, biologicalResults, StateScreen::Maharashtra);
}

void addRequirementPanel(forms::Screen& s) {
    put(s, Kind::Picture, "Picture1", 3, window, {0, 2160, 11535, 11055});
    addRequirementMembers(s, requirementPanel, 0);
}

}  // namespace

void addMaharashtraDesign(forms::Screen& s) {
    // These come first to stay in front of the panels. Picture4(0) starts at 11400 and so reaches
    // 135 into the panels, whose right edge is 11535; Picture4(1) lies wholly inside their area.
    putAll(s, window,
           {
               {Kind::Picture, "Picture4", 0, {11400, 6120, 1935, 1695}},
               {Kind::Picture, "Picture4", 1, {9360, 8280, 2175, 1215}},
               {Kind::ComboBox, "Combo1", 12, {9000, 1680, 1815, 315}, "Select"},
           });
    addChemicalPanel(s);
    addHeaderBand(s);
    addPhysicalResults(s);
    // Command38, Command37 and Command6 share one place, so showing Command6 takes hiding the
    // other two. The column starts at 11520, exactly where the sheet ends (768 * 15).
    putAll(s, window,
           {
               {Kind::Button, "Command2", noIndex, {11520, 10200, 1335, 600}, " SOIL TEST PROCEDURE"},
               {Kind::Button, "Command4", noIndex, {11520, 9600, 1335, 615}, "PRINT OUTPUT"},
               {Kind::Button, "Command8", noIndex, {11520, 4440, 1335, 495}, "BACK8"},
               {Kind::Button, "Command3", noIndex, {11520, 4920, 1335, 495}, "BACK3"},
               {Kind::Button, "Command38", noIndex, {11520, 7560, 1335, 735}, "CLICK FOR BIOLOGICAL HEALTH"},
               {Kind::Button, "Command37", noIndex, {11520, 7560, 1335, 735}, "SOIL BIOLOGICAL PROPERTIES"},
               {Kind::Button, "Command6", noIndex, {11520, 7560, 1335, 735}, " SOIL CHEMICAL HEALTH"},
               {Kind::Button, "Command1", noIndex, {11520, 8400, 1335, 735}, "SOIL PHYSICAL HEALTH"},
           });
    addBiologicalTable(s);
    putAll(s, window,
           {
               {Kind::Button, "Command39", noIndex, {11520, 5400, 1335, 495}, "BACK39"},
               {Kind::Button, "Command67", noIndex, {11520, 5880, 1335, 495}, "BACK67"},
           });
    addRequirementPanel(s);
    // The physical input sheet's boxes lie behind every panel.
    putAll(s, window,
           {
               {Kind::TextBox, "Text2", 1, {10440, 3360, 975, 375}, "6"},
               {Kind::TextBox, "Text2", 2, {10440, 4200, 975, 375}, "7"},
               {Kind::TextBox, "Text2", 6, {10440, 5760, 975, 375}, "7"},
               {Kind::TextBox, "Text2", 5, {10440, 5040, 975, 375}, "8"},
               {Kind::TextBox, "Text2", 8, {10440, 6600, 975, 375}, "6"},
               {Kind::TextBox, "Text3", 4, {2760, 9480, 735, 345}, "1.4"},
               {Kind::ComboBox, "Combo2", noIndex, {1920, 7320, 1815, 315}, "SELECT"},
               {Kind::TextBox, "Text3", 0, {2760, 7920, 855, 345}, "100"},
               {Kind::TextBox, "Text3", 1, {2760, 8400, 615, 345}, "40"},
               {Kind::TextBox, "Text3", 2, {2760, 8760, 615, 345}, "35"},
               {Kind::TextBox, "Text3", 3, {2760, 9120, 615, 345}, "25"},
           });
    addSheet(s, {0, 0, 768 * 15, 704 * 15});

    // These passes work on controls already on the screen, so they follow the last put. A control
    // added below them would go without its accessible name.
    applyMaharashtraLook(s);
    applyArt(s, maharashtraArt());
    nameStateControls(s, StateScreen::Maharashtra);
    // Listed separately because the order of the put calls already decides the stacking. Text1
    // runs from 0 up to 5 here, for example, though addHeaderBand puts it from 5 down to 0.
    applyTabOrder(s, {"Command1", "Command67", "Command4", "Command2", "Text1(0)", "Text1(1)", "Text1(2)", "Text1(3)",
                      "Text1(4)", "Text1(5)", "Combo1(0)", "Combo1(1)", "Combo1(2)", "Combo1(3)", "Combo1(4)",
                      "Combo1(5)", "Text2(8)", "Text2(5)", "Text2(6)", "Text2(2)", "Text2(1)", "Text3(4)", "Text3(3)",
                      "Text3(2)", "Text3(1)", "Text3(0)", "Combo2", "Combo1(12)", "Picture4(1)", "Picture4(0)"});
}

}  // namespace allindia
