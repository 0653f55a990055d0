/*
 * Builds the controls of the district menu window from fixed design rows and then styles them. One
 * function adds the menu panel with its map, heading and buttons; the other adds the Sundargarh-II
 * selection panel and the card panel beside it. In both, the rows go in first, because the styling
 * looks the controls up by id and uses the result without a null check. Handlers and visibility
 * are left to DistrictMenu, which calls both functions from its constructor before wiring clicks.
 */
#include "district/district_menu_design.h"

#include "card/card_panel.h"
#include "district/district_buttons.h"
#include "district/district_menu.h"
#include "district/viewers/micronutrient_maps.h"

namespace district {

namespace {

using forms::Kind;
using forms::noIndex;

// In twips, equal to the window size in district_menu.cpp: 970 * 15 = 14550 and 719 * 15 = 10785.
// Change both places together, or the panels no longer cover the window.
constexpr int menuWidth = 14550, menuHeight = 10785;

// 51 blanks move the words towards the middle of the strip.
const std::string headingCaption = std::string(51, ' ') + "CLICK ON THE DISTRICT / Almet  NAME";

// The heading row takes a pointer into headingCaption, so that string must stay defined above this
// table: statics of one source file are initialised in the order of their definition.
const std::vector<forms::Design> menuDesign = {
    {Kind::Picture, "Picture1", 2, "", 0, 0, menuWidth, menuHeight},
    {Kind::Label, "Label1", noIndex, "Picture1(2)", 0, 0, menuWidth, 600, headingCaption.c_str()},
};

// Laid out as the selection panel of every one-level district screen.
const std::vector<forms::Design> selectionDesign = {
    {Kind::Picture, "Picture1", 0, "", 0, 0, menuWidth, menuHeight},
    {Kind::Label, "Label2", noIndex, "Picture1(0)", 5640, 960, 6495, 495, "SELECT THE VILLAGE / FARMER"},
    {Kind::ComboBox, "Combo1", noIndex, "Picture1(0)", 5640, 1800, 4095, 315, "SELECT"},
    {Kind::Button, "Command13", noIndex, "Picture1(0)", 5640, 2880, 1935, 495, "SUBMIT"},
    {Kind::Button, "Command8", noIndex, "Picture1(0)", 7800, 2880, 1935, 495, "BACK"},
};

// Places a table row on the menu panel; the row's twips already count from that panel's top left,
// so they are passed on unchanged.
forms::Design buttonRow(const DistrictButton& b) {
    return {Kind::Button, b.name, noIndex, "Picture1(2)", b.left, b.top, b.width, b.height, b.caption};
}

}  // namespace

void addDistrictMenuPanel(forms::Screen& screen) {
    screen.add(menuDesign);
    forms::Control& map = *screen.control(menuPanel);
    map.art = "district/odisha-map";
    map.accessibleName = "Outline map of Odisha's thirty districts";
    map.style.back = forms::Rgb{255, 255, 255};

    // Label1 has no index, so its id is the bare name, while the panel with index 2 is found as
    // "Picture1(2)".
    forms::Control& heading = *screen.control("Label1");
    heading.style.font = "Palatino Linotype";
    heading.style.pointSize = 18;
    heading.style.bold = true;
    heading.style.back = forms::Rgb{192, 255, 255};

    // add returns the new control, which lets the bold style be set without a second lookup by
    // name.
    for (const DistrictButton& b : districtButtons()) screen.add(buttonRow(b)).style.bold = true;
    forms::Control& roles = screen.add(buttonRow(nutrientRolesButton()));
    roles.style.bold = true;
    roles.style.pointSize = 9.75;

    viewers::addMicronutrientMaps(screen);
}

void addSundargarhPanel(forms::Screen& screen) {
    screen.add(selectionDesign);
    forms::Control& panel = *screen.control(selectionPanel);
    panel.style.back = forms::Rgb{255, 255, 192};
    panel.tabStop = false;
    forms::Control& prompt = *screen.control("Label2");
    prompt.style.pointSize = 12;
    prompt.style.bold = true;
    prompt.style.fore = forms::Rgb{128, 0, 0};
    // On the panel the farmer list takes the focus first, then "SUBMIT" and "BACK".
    int tab = 0;
    // Gives Combo1 tab index 0, Command13 index 1 and Command8 index 2. BACK is Command8 here,
    // unlike on the one-level screens, because Command1 is already the Deogarh button of this
    // window.
    for (const char* id : {sundargarhFarmerList, "Command13", "Command8"}) screen.control(id)->tabIndex = tab++;
    screen.control(sundargarhFarmerList)->accessibleName = "Farmer";

    card::CardPanelOptions options;
    options.crops = &card::districtCropTableRiceFloor40();
    card::CardReset reset;
    // Names the farmer list to the card's reset, the same list that DistrictMenu fills on load and
    // reads on submit.
    reset.farmerList = sundargarhFarmerList;
    card::addCardPanel(screen, options, reset);
}

}  // namespace district
