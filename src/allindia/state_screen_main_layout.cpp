/*
 * Builds the main state screen, which carries a soil health card besides the panels for laboratory
 * values, ratings and nutrient requirements. addMainStateDesign puts the controls group by group,
 * and since an earlier control lies in front of a later one, the card container comes first and
 * the sheet last. The card takes three steps: placeholder rows fix its stacking, the shared card
 * panel fills them, and this screen's differences are then written over the result. Look, art,
 * names and tab order follow once the controls exist.
 */
#include "allindia/assessment/result_pictures.h"
#include "allindia/state_screen_art.h"
#include "allindia/state_screen_design.h"
#include "allindia/state_screen_layouts.h"
#include "allindia/state_screen_look.h"
#include "allindia/state_screen_names.h"
#include "allindia/state_screen_table.h"
#include "card/card_ids.h"
#include "card/card_panel.h"

#include <string>
#include <vector>

namespace allindia {

namespace {

const std::string window = "";
const std::string cardContainer = "Picture9";
const std::string chemicalPanel = "Picture3(1)";
const std::string chainPanel = "Picture3(0)";
const std::string physicalPanel = "Picture1(1)";
const std::string biologicalTable = "Picture1(0)";
const std::string biologicalResults = "Picture1(4)";
const std::string requirementPanel = "Picture1(3)";
const std::string tablePanel = "Picture2(46)";

// The card container covers the window's whole inside and lies in front of
// everything else: the card panel, then the three earlier requirement buttons,
// which the card panel covers entirely.
// This edition's card lays its members in its own order, front to back: the
// card "BACK" lies in front of "GENERATE SOIL HEALTH CARD", the result pictures
// in front of the fields and captions they share places with. The rows stand
// here first; the card panel then fills each in its place.
void reserveCardOrder(forms::Screen& s) {
    std::vector<std::string> order = {"Picture12", "Combo4", "Text5(31)", "Command18", "Command19",
                                      "Picture11(2)", "Picture11(1)", "Picture11(0)"};
    // ids gives a run with both ends included, in either direction: ("Picture10", 69, 51) starts
    // at Picture10(69) and counts down to Picture10(51). Text5 is not a single run, because
    // Text5(31) belongs near the front and Text5(30) behind Command20.
    for (const auto& part : {ids("Picture10", 69, 51), ids("Picture10", 0, 0), ids("Text5", 0, 29)})
        order.insert(order.end(), part.begin(), part.end());
    order.insert(order.end(), {"Command20", "Text5(30)", "Label7(20)"});
    for (const auto& part : {ids("Label7", 0, 19), ids("Label7", 58, 58)}) order.insert(order.end(), part.begin(), part.end());

    // Uses the same left 0 and top -120 that addCardContainer passes in the card panel's options,
    // so the two places have to change together.
    put(s, Kind::Picture, "Picture4", 5, cardContainer, {0, -120, 14535, 10935});
    for (const std::string& id : order) {
        // Splits an id at its bracket. For "Text5(31)" open is 5, the name is "Text5", and stoi
        // reads "31)" up to the bracket and gives 31. "Picture12" has no bracket, so substr takes
        // the whole id and the index is noIndex.
        auto open = id.find('(');
        std::string name = id.substr(0, open);
        int index = open == std::string::npos ? noIndex : std::stoi(id.substr(open + 1));
        put(s, Kind::Label, name, index, card::cardPanel, {0, 0, 0, 0});
    }
}

void addCardContainer(forms::Screen& s) {
    // The container's card template is drawn at its own size from the top-left
    // corner, not stretched to the container: its foot then lies wholly under
    // the card panel in front, and no second, cut-off footnote shows below it.
    put(s, Kind::Picture, "Picture9", noIndex, window, {0, 0, 14535, 11055}).artAtOwnSize = true;
    // Has to run before addCardPanel: the placeholder's position in the order is what settles how
    // deep the finished control lies.
    reserveCardOrder(s);
    card::CardPanelOptions options;
    options.parent = cardContainer;
    options.left = 0;
    options.top = -120;
    options.cropCaptions = false;   // this edition's crops are drawn in Picture11(2)
    options.workingPanels = false;  // the state screen has Picture2, Picture3 and Text3 of its own
    options.crops = &card::allIndiaCropTable();
    card::CardReset reset;
    reset.toSelectionPanel = false;  // the card stays on this screen
    card::addCardPanel(s, options, reset);
    // This edition's card places its buttons a little lower; its reset button is a small blank one.
    struct Place {
        const char* id;
        Box box;
    };
    // Written over the card panel's own values, so this must come after addCardPanel. Command18,
    // 255 wide at 2040, lies inside Command19, which spans 1200 to 2895 from the same top. It
    // stays visible because reserveCardOrder lists it ahead of Command19.
    static const Place places[] = {
        {"Command19", {1200, 10080, 1695, 495}},
        {"Command18", {2040, 10080, 255, 255}},
        {"Command20", {120, 10320, 855, 495}},
    };
    for (const Place& p : places) {
        if (forms::Control* c = s.control(p.id)) {
            c->left = p.box.left;
            c->top = p.box.top;
            c->width = p.box.width;
            c->height = p.box.height;
        }
    }
    // This edition's fertilizer table draws its own crops and reference yields.
    if (forms::Control* table = s.control("Picture11(2)")) {
        table->art = "allindia/card/fertilizer-table";
        // The crop names are part of the drawing, as the crop captions are switched off above, so
        // this text is what carries them to a screen reader. Keep it in step with the picture.
        table->accessibleName = "Fertilizer recommendations for soybean, paddy, maize, pigeonpea, wheat and chickpea";
    }
    if (forms::Control* reset = s.control(card::backButton)) {
        // With the caption gone, the accessible name is what tells the button's purpose.
        reset->text = "";
        reset->accessibleName = "Clear the card";
    }
    putAll(s, cardContainer,
           {
               {Kind::Button, "Command17", noIndex, {2520, 8880, 1695, 375}, "Command17"},
               {Kind::Button, "Command16", noIndex, {1680, 10200, 1935, 495}, "Command16"},
               {Kind::Button, "Command14", noIndex, {120, 10200, 1575, 495}, "Command14"},
           });
}

// Put ahead of the chemical, biological, physical and requirement panels, so the table lies in
// front of them where they overlap, from 10560 to 11535 across.
void addRequirementTable(forms::Screen& s) {
    put(s, Kind::Picture, "Picture2", 46, window, {10560, 2160, 11535, 8895});
    put(s, Kind::Button, "Command13", noIndex, tablePanel, {4800, 8160, 1335, 495}, "BACK");
    addRequirementTableCaptions(s, tablePanel);
}

// Controls that share a place are told apart by being shown or hidden: five buttons stand at 6600,
// 480 and four Combo3 lists at 3480, 0. Of the visible ones the first listed is in front, so
// Command11 hides the other four buttons. Combo3(5) has a line of its own here, while on the
// Maharashtra screen it shares the top one.
void addChainPanel(forms::Screen& s) {
    put(s, Kind::Picture, "Picture3", 0, chemicalPanel, {120, 8640, 11535, 2295});
    putAll(s, chainPanel,
           {
               {Kind::Picture, "Picture4", 4, {0, 960, 3495, 615}},
               {Kind::Picture, "Picture4", 3, {0, 0, 3495, 975}},
               {Kind::Picture, "Picture4", 2, {0, 0, 2775, 975}},
               {Kind::Button, "Command11", noIndex, {6600, 480, 855, 375}, "11"},
               {Kind::Button, "COMMAND15", noIndex, {6600, 480, 855, 375}, "ALL"},
               {Kind::ComboBox, "Combo3", 0, {3480, 0, 2175, 315}, "SELECT"},
               {Kind::TextBox, "Text4", noIndex, {3480, 480, 855, 375}, "40"},
               {Kind::Button, "Command69", noIndex, {6600, 480, 855, 375}, "AP"},
               {Kind::ComboBox, "Combo3", 1, {3480, 480, 2175, 315}, "SELECT"},
               {Kind::ComboBox, "Combo3", 2, {3480, 0, 2175, 315}, "SELECT"},
               {Kind::ComboBox, "Combo3", 3, {3480, 0, 2175, 315}, "SELECT"},
               {Kind::ComboBox, "Combo3", 4, {3480, 0, 2175, 315}, "SELECT"},
               {Kind::ComboBox, "Combo3", 5, {3480, 1080, 2175, 315}, "SELECT"},
               {Kind::Button, "Command10", noIndex, {6600, 480, 855, 375}, "10"},
               {Kind::Button, "Command7", noIndex, {6600, 480, 855, 375}, "7"},
               {Kind::Label, "Label3", 20, {120, 1680, 1695, 375}},
               {Kind::Label, "Label3", 21, {1920, 1680, 1695, 375}},
               {Kind::Label, "Label3", 22, {3720, 1680, 1695, 375}},
               {Kind::Label, "Label3", 37, {7800, 1680, 3855, 375}},
               {Kind::Label, "Label3", 35, {7800, 1080, 3855, 255}},
               {Kind::Label, "Label3", 36, {8280, 1320, 3855, 375}},
               {Kind::Label, "Label3", 29, {5520, 1560, 1695, 375}},
           });
}

void addChemicalPanel(forms::Screen& s) {
    put(s, Kind::Picture, "Picture3", 1, window, {0, 2160, 11535, 9375});
    // Command12 has the same left and top as Command5, which is put further down, and is wider
    // (2415 against 1455), so a visible Command12 hides Command5 completely.
    putAll(s, chemicalPanel,
           {
               {Kind::Button, "Command12", noIndex, {4080, 6360, 2415, 495}, "DETERMINE NUTRIENT REQUIREMENT"},
               {Kind::Picture, "Picture2", 45, {4680, 0, 1935, 375}},
               {Kind::Picture, "Picture2", 0, {4560, 360, 2295, 6015}},
           });
    assessment::addResultPictures(s, assessment::ratingPictures(StateScreen::Main));
    addChainPanel(s);
    // The order of the texts counts. They differ from the Maharashtra screen's in the seventh,
    // ninth, eleventh and twelfth place: 2, 0.2, 8 and 3 here, 10, 1, 3 and 1 there.
    addLaboratoryValues(s, chemicalPanel, {"0.75", "6.5", "0.35", "275", "20", "235", "2", "1", "0.2", "1", "8", "3"});
    put(s, Kind::Button, "Command5", noIndex, chemicalPanel, {4080, 6360, 1455, 495}, "DETERMINE SOIL HEALTH");
    addRatingCaptions(s, chemicalPanel);
}

void addBiologicalTable(forms::Screen& s) {
    put(s, Kind::Picture, "Picture1", 0, window, {0, 2160, 11535, 9375});
    put(s, Kind::Picture, "Picture1", 4, biologicalTable, {1680, 0, 9855, 6975});
    // The result pictures lie in front of the caption cells they cover.
    assessment::addResultPictures(s, assessment::biologicalResultPictures());
    addBiologicalResultCaptions(s, biologicalResults, StateScreen::Main);
    // The other five scores, 1, 2, 5, 6 and 8, are put by addSheetControls. The scores come after
    // Picture1(4) here but before it on the Maharashtra screen, so the two screens stack them
    // differently.
    addBiologicalScores(s, biologicalTable, {9, 7, 4, 3, 0});
}

void addRequirementPanel(forms::Screen& s) {
    put(s, Kind::Picture, "Picture1", 3, window, {0, 2160, 11535, 11055});
    // The sheet of this screen has its product rows one line lower.
    addRequirementMembers(s, requirementPanel, 360);
    putAll(s, requirementPanel,
           {
               {Kind::Label, "Label5", 0, {720, 1920, 1695, 255}},
               {Kind::Label, "Label5", 1, {2880, 1920, 1695, 255}},
               {Kind::Label, "Label5", 2, {5040, 1920, 1695, 255}},
           });
}

// The Text1 and Combo1 rows end above the panels: Text1(4) starts at 1800 and is 285 high, ending
// at 2085 against the panels' top of 2160. The Text2 and Text3 boxes lie inside the panels' area
// and, being put after the panels, are covered while one of those is visible.
void addSheetControls(forms::Screen& s) {
    putAll(s, window,
           {
               {Kind::TextBox, "Text1", 0, {2160, 840, 2055, 285}},
               {Kind::TextBox, "Text1", 1, {5040, 840, 2295, 285}},
               {Kind::TextBox, "Text1", 2, {8880, 840, 2415, 285}},
               {Kind::TextBox, "Text1", 3, {2160, 1800, 735, 285}},
               {Kind::TextBox, "Text1", 4, {6600, 1800, 855, 285}, "0"},
               {Kind::TextBox, "Text1", 5, {1200, 1320, 495, 285}},
               {Kind::ComboBox, "Combo1", 0, {6840, 1320, 1695, 315}, "Select"},
               {Kind::ComboBox, "Combo1", 1, {9720, 1320, 1695, 315}, "Select"},
               {Kind::ComboBox, "Combo1", 2, {3360, 1320, 735, 315}, "DD"},
               {Kind::ComboBox, "Combo1", 3, {4080, 1320, 735, 315}, "MM"},
               {Kind::ComboBox, "Combo1", 4, {4800, 1320, 855, 315}, "Year"},
               {Kind::ComboBox, "Combo1", 5, {1440, 840, 735, 315}, "Title"},
               {Kind::TextBox, "Text2", 8, {10440, 6600, 975, 375}, "6"},
               {Kind::TextBox, "Text2", 5, {10440, 5040, 975, 375}, "8"},
               {Kind::TextBox, "Text2", 6, {10440, 5760, 975, 375}, "7"},
               {Kind::TextBox, "Text2", 2, {10440, 4200, 975, 375}, "7"},
               {Kind::TextBox, "Text2", 1, {10440, 3360, 975, 375}, "6"},
               {Kind::TextBox, "Text3", 4, {2760, 9600, 735, 345}, "1.4"},
               {Kind::TextBox, "Text3", 3, {2760, 9120, 615, 345}, "25"},
               {Kind::TextBox, "Text3", 2, {2760, 8760, 615, 345}, "35"},
               {Kind::TextBox, "Text3", 1, {2760, 8400, 615, 345}, "40"},
               {Kind::TextBox, "Text3", 0, {2760, 7920, 855, 345}, "100"},
               {Kind::ComboBox, "Combo2", noIndex, {1800, 7320, 1815, 315}, "SELECT"},
               {Kind::Picture, "Picture4", 0, {11400, 6720, 1935, 1695}},
           });
}

// Shown at start, in this order; everything else follows in design order.
std::vector<std::string> tabOrder() {
    std::vector<std::string> order = {"Command2", "Command4", "Command67", "Command1"};
    for (const auto& part : {ids("Text1", 0, 5), ids("Combo1", 0, 5)}) order.insert(order.end(), part.begin(), part.end());
    for (const char* id : {"Text2(8)", "Text2(5)", "Text2(6)", "Text2(2)", "Text2(1)"}) order.push_back(id);
    for (const std::string& id : ids("Text3", 4, 0)) order.push_back(id);
    for (const char* id : {"Combo2", "Picture4(0)", "Picture4(1)", "Combo1(12)", "Picture8", "Picture9", "Command14",
                           "Command16", "Command17", "Picture4(5)", "Text5(30)", "Command19", "Text5(6)"})
        order.push_back(id);
    // Text5(6) is already listed above, so the run breaks there: 29 down to 7, then 5 down to 0.
    // With 30 above and 31 below, each index from 0 to 31 occurs once.
    for (const auto& part : {ids("Text5", 29, 7), ids("Text5", 5, 0)}) order.insert(order.end(), part.begin(), part.end());
    for (const char* id : {"Picture11(0)", "Picture11(1)", "Picture11(2)", "Text5(31)", "Combo4", "Picture12"})
        order.push_back(id);
    return order;
}

}  // namespace

// The calls run from front to back, so moving one changes what covers what. The button column, for
// instance, comes before the physical panel, whose right edge at 11535 reaches 15 past the
// buttons' left edge at 11520.
void addMainStateDesign(forms::Screen& s) {
    addCardContainer(s);
    put(s, Kind::Picture, "Picture8", noIndex, window, {0, 0, 11535, 855});
    addRequirementTable(s);
    // Picture4(1) spans 9360 to 11535, inside the area of the panels below, and would vanish
    // behind a visible one if it were put after them.
    putAll(s, window,
           {
               {Kind::ComboBox, "Combo1", 12, {8640, 1800, 1695, 315}, "Select"},
               {Kind::Picture, "Picture4", 1, {9360, 8880, 2175, 1215}},
           });
    addChemicalPanel(s);
    addBiologicalTable(s);
    // Two stacks of four buttons, one at 8400 and one at 9120. In each the first listed hides the
    // rest, so showing Command38 takes hiding Command1, Command6 and Command37.
    putAll(s, window,
           {
               {Kind::Button, "Command1", noIndex, {11520, 8400, 1335, 735}, "SOIL PHYSICAL HEALTH"},
               {Kind::Button, "Command6", noIndex, {11520, 8400, 1335, 735}, " SOIL CHEMICAL HEALTH"},
               {Kind::Button, "Command37", noIndex, {11520, 8400, 1335, 735}, "SOIL BIOLOGICAL PROPERTIES"},
               {Kind::Button, "Command38", noIndex, {11520, 8400, 1335, 735}, "CLICK FOR BIOLOGICAL HEALTH"},
               {Kind::Button, "Command3", noIndex, {11520, 9120, 1335, 495}, "BACK"},
               {Kind::Button, "Command8", noIndex, {11520, 9120, 1335, 495}, "BACK"},
               {Kind::Button, "Command67", noIndex, {11520, 9120, 1335, 495}, "BACK"},
               {Kind::Button, "Command39", noIndex, {11520, 9120, 1335, 495}, "BACK"},
               {Kind::Button, "Command4", noIndex, {11520, 9600, 1335, 615}, "PRINT OUTPUT"},
               {Kind::Button, "Command2", noIndex, {11520, 10200, 1335, 600}, " SOIL TEST PROCEDURE"},
           });
    put(s, Kind::Picture, "Picture1", 1, window, {0, 2160, 11535, 9255});
    // Pictures before captions, as in addBiologicalTable, so that a result picture lies over the
    // caption cell it shares a place with.
    assessment::addResultPictures(s, assessment::physicalResultPictures());
    addPhysicalResultCaptions(s, physicalPanel, StateScreen::Main);
    addRequirementPanel(s);
    addSheetControls(s);
    addSheet(s, {0, 0, 766 * 15, 717 * 15});

    // Follows the last put, since the passes take the screen as it stands; nameStateControls, for
    // one, passes over an id it does not find.
    applyMainStateLook(s);
    applyArt(s, mainStateArt());
    nameStateControls(s, StateScreen::Main);
    applyTabOrder(s, tabOrder());
}

}  // namespace allindia
