/*
 * Builds the map window and, behind the map, a set of assessment and requirement panels. Three
 * tables give the controls from front to back; makeStateMapScreen adds them in that order, then
 * sets looks and spoken names, and then binds handlers. Hiding the panels and filling the lists is
 * left to load, which runs when the window loads. Buttons that change screens get their Click from
 * the shared switch table, while the print button gets its own here.
 */
#include "allindia/state_map_screen.h"

#include <string>
#include <vector>

#include "allindia/common_lists.h"
#include "allindia/screen_switches.h"
#include "allindia/state_screen_names.h"
#include "allindia/unreachable/state_map_hidden_half.h"

namespace allindia {

namespace {

using forms::Kind;
using forms::noIndex;

// These ids have the form name(index) and serve as parents in later rows, so they must match the
// name and index of the panel rows.
constexpr const char* map = "Picture1(2)";
constexpr const char* chemicalPanel = "Picture3(1)";
constexpr const char* cropPanel = "Picture3(0)";
constexpr const char* requirementPanel = "Picture1(3)";
constexpr const char* physicalPanel = "Picture1(1)";

// Front to back: the two service buttons and the back buttons lie in front of
// the map; everything else of the hidden half lies behind it.
const std::vector<forms::Design>& frontRows() {
    // The four back buttons have the same place and size, so only the front one of those shown can
    // be clicked; load hides all four.
    static const std::vector<forms::Design> rows = {
        // kind          name         index    parent left   top    width  height caption
        {Kind::Button,  "Command2",  noIndex, "",    10200, 10560, 1335,  480,   " SOIL TEST PROCEDURE"},
        {Kind::Button,  "Command4",  noIndex, "",    10200, 10080, 1335,  495,   "PRINT OUTPUT"},
        {Kind::Button,  "Command3",  noIndex, "",    10200, 9720,  1335,  375,   "BACK3"},
        {Kind::Button,  "Command67", noIndex, "",    10200, 9720,  1335,  375,   "BACK67"},
        {Kind::Button,  "Command39", noIndex, "",    10200, 9720,  1335,  375,   "BACK39"},
        {Kind::Button,  "Command8",  noIndex, "",    10200, 9720,  1335,  375,   "BACK8"},
        {Kind::Picture, "Picture1",  2,       "",    0,     720,   11535, 11055},
    };
    return rows;
}

// The state buttons, each over its state on the map picture. Only three have a
// Click; the other 24 do nothing.
const std::vector<forms::Design>& stateButtons() {
    // These buttons have no index, so their name alone is their id, which setLook relies on.
    static const std::vector<forms::Design> rows = {
        {Kind::Button, "Command10", noIndex, map, 4800, 8160, 1095, 255, "Tamilnadu"},
        {Kind::Button, "Command11", noIndex, map, 3840, 8100, 855,  255, "Kerla"},
        {Kind::Button, "Command12", noIndex, map, 6720, 5160, 855,  255, "Orissa"},
        {Kind::Button, "Command13", noIndex, map, 5400, 5280, 1215, 255, "Chattishgarh"},
        {Kind::Button, "Command14", noIndex, map, 3960, 2700, 855,  255, "Haryana"},
        {Kind::Button, "Command15", noIndex, map, 3960, 2400, 735,  255, "Punjab"},
        {Kind::Button, "Command16", noIndex, map, 4080, 1140, 855,  615, "Jammu and Kashmir"},
        {Kind::Button, "Command17", noIndex, map, 4560, 1920, 1095, 375, "Himachal Pradesh"},
        {Kind::Button, "Command18", noIndex, map, 4920, 2760, 1215, 255, "Uttarakhand"},
        {Kind::Button, "Command19", noIndex, map, 7440, 4560, 855,  375, "West Bengal"},
        {Kind::Button, "Command20", noIndex, map, 7740, 3240, 735,  255, "Sikkim"},
        {Kind::Button, "Command21", noIndex, map, 9240, 2880, 1095, 375, "Arunachal Pradesh"},
        {Kind::Button, "Command22", noIndex, map, 8760, 3600, 735,  255, "Assam"},
        {Kind::Button, "Command23", noIndex, map, 9540, 3600, 975,  255, "Nagaland"},
        {Kind::Button, "Command24", noIndex, map, 8160, 3900, 1095, 255, "Meghalaya"},
        {Kind::Button, "Command25", noIndex, map, 9480, 4080, 855,  255, "Manipur"},
        {Kind::Button, "Command26", noIndex, map, 8700, 4440, 735,  255, "Tripura"},
        {Kind::Button, "Command27", noIndex, map, 8940, 4740, 855,  195, "Mizoram"},
        {Kind::Button, "Command28", noIndex, map, 5040, 6780, 855,  375, "Andhra Pradesh"},
        {Kind::Button, "Command29", noIndex, map, 3600, 7140, 615,  255, "Goa"},
        {Kind::Button, "Command30", noIndex, map, 3840, 6720, 1095, 375, "Karnataka"},
        {Kind::Button, "Command31", noIndex, map, 3240, 3600, 1095, 375, "Rajasthan"},
        {Kind::Button, "Command32", noIndex, map, 2880, 4560, 855,  375, "Gujarat"},
        {Kind::Button, "Command33", noIndex, map, 3480, 5640, 1215, 375, "Maharashtra"},
        {Kind::Button, "Command34", noIndex, map, 6720, 4080, 735,  255, "Bihar"},
        {Kind::Button, "Command35", noIndex, map, 5400, 3480, 1095, 375, "Uttar Pradesh"},
        {Kind::Button, "Command36", noIndex, map, 4800, 4560, 855,  375, "Madhya Pradesh"},
    };
    return rows;
}

// The hidden half, as far as the Load reaches it: its panels and buttons, the
// captions and lists the Load hides or fills, and the fields on the window.
const std::vector<forms::Design>& hiddenHalfRows() {
    // The rows are built once, at the first call, because loops compute part of them; later calls
    // return the same list. Each panel's row comes before the rows that name it as parent, and the
    // order also decides what lies in front.
    static const std::vector<forms::Design> rows = [] {
        std::vector<forms::Design> r = {
            {Kind::Picture,  "Picture3",  1,       "",               0,     2160, 11535, 9015},
            {Kind::Label,    "Label2",    14,      chemicalPanel,    6360,  120,  4095,  375, "INTERPRETATION"},
        };
        // The rating captions stand beside the twelve laboratory rows.
        const int ratings[] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 27};
        // Rows are 480 apart from 600 down, so row 11 puts Label2(27) at 5880. The index comes
        // from the table, not from the row, because Label2(14) is already the heading above.
        for (int row = 0; row < 12; ++row)
            r.push_back({Kind::Label, "Label2", ratings[row], chemicalPanel, 6360, 600 + row * 480, 4095, 375, "Label2"});
        // Command38, Command37, Command6 and Command1 all start at 10200, 9000, so a later one is
        // largely covered while one before it is shown.
        std::vector<forms::Design> more = {
            {Kind::Picture,  "Picture3",  0,       chemicalPanel,    0,     7080, 11535, 1815},
            {Kind::ComboBox, "Combo3",    0,       cropPanel,        3120,  240,  3255,  315, "SELECT"},
            {Kind::Button,   "Command7",  noIndex, cropPanel,        3120,  1080, 1215,  375, "SUBMIT"},
            {Kind::Button,   "Command38", noIndex, "",               10200, 9000, 1335,  735, "CLICK FOR BIOLOGICAL HEALTH"},
            {Kind::Button,   "Command37", noIndex, "",               10200, 9000, 1335,  735, "SOIL BIOLOGICAL PROPERTIES"},
            {Kind::Button,   "Command6",  noIndex, "",               10200, 9000, 1335,  735, " SOIL CHEMICAL HEALTH"},
            {Kind::Button,   "Command1",  noIndex, "",               10200, 9000, 1455,  735, "SOIL PHYSICAL HEALTH"},
            {Kind::Picture,  "Picture1",  3,       "",               0,     2160, 11535, 11055},
            {Kind::ComboBox, "Combo1",    9,       requirementPanel, 4200,  2520, 2775,  315},
            {Kind::ComboBox, "Combo1",    8,       requirementPanel, 4200,  2880, 2775,  315},
            {Kind::ComboBox, "Combo1",    7,       requirementPanel, 4200,  3240, 2775,  315},
            {Kind::ComboBox, "Combo1",    6,       requirementPanel, 4200,  3600, 2775,  315},
            // The liming and the alkali amendment boxes share one place, as do their rows.
            {Kind::ComboBox, "Combo1",    10,      requirementPanel, 4200,  3960, 2775,  315},
            {Kind::ComboBox, "Combo1",    11,      requirementPanel, 4200,  3960, 2775,  315},
            {Kind::Button,   "Command68", noIndex, requirementPanel, 5040,  4440, 855,   375, "BACK"},
            {Kind::Label,    "Label3",    14,      requirementPanel, 240,   5040, 3615,  375},
            {Kind::Label,    "Label3",    15,      requirementPanel, 3960,  5040, 3615,  375},
            {Kind::Label,    "Label3",    24,      requirementPanel, 7680,  5040, 3615,  375},
            {Kind::Label,    "Label3",    16,      requirementPanel, 240,   5040, 3615,  375},
            {Kind::Label,    "Label3",    23,      requirementPanel, 3960,  5040, 3615,  375},
            {Kind::Label,    "Label3",    25,      requirementPanel, 7680,  5040, 3615,  375},
        };
        r.insert(r.end(), more.begin(), more.end());
        // The sample header on the window: header boxes, then its lists.
        for (int i = 0; i <= 5; ++i) r.push_back({Kind::TextBox, "Text1", i, "", 1560 + (i % 3) * 3360, 960 + (i / 3) * 480, 2055, 315});
        for (int i = 0; i <= 5; ++i) r.push_back({Kind::ComboBox, "Combo1", i, "", 1560 + (i % 3) * 3360, 1440 + (i / 3) * 480, 2055, 315});
        r.push_back({Kind::Picture, "Picture1", 1, "", 0, 2160, 11535, 9255});
        // The physical captions, in the order the physical step shows them.
        const int physical[] = {0, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 1, 2};
        // The table order, not the index, sets the place: the first caption, Label2(0), is at 480
        // and the last, Label2(2), at 480 + 14 * 480 = 7200.
        for (int row = 0; row < 15; ++row)
            r.push_back({Kind::Label, "Label2", physical[row], physicalPanel, 7440, 480 + row * 480, 3855, 375});
        r.push_back({Kind::Picture, "Picture1", 0, "", 0, 2040, 11535, 9375});
        // The physical input sheet: soil colour, depth, texture, bulk density and five scores.
        r.push_back({Kind::ComboBox, "Combo2", noIndex, "", 8280, 2880, 1815, 315});
        // Starting texts for Text3(0) to Text3(4), which continue below Combo2 at the same step of
        // 480: Text3(4) starts with 1.4 at 3360 + 4 * 480 = 5280.
        const char* soilTexts[] = {"100", "40", "35", "25", "1.4"};
        for (int i = 0; i <= 4; ++i) r.push_back({Kind::TextBox, "Text3", i, "", 8280, 3360 + i * 480, 1095, 315, soilTexts[i]});
        // Stacked in this order, but standing top to bottom as penetrometer (1), water
        // entry (2), structure (5), aggregate stability (6) and pH (8) on the sheet.
        const int scores[] = {1, 2, 6, 5, 8};
        // The arrays are read in parallel by i, so an entry must move in all three together. For i
        // = 2, Text2(6) goes to row 3, top 7440, with text 7; for i = 3, Text2(5) goes to row 2,
        // top 6960, with text 8.
        const int rows[] = {0, 1, 3, 2, 4};
        const char* scoreTexts[] = {"6", "7", "7", "8", "6"};
        for (int i = 0; i < 5; ++i)
            r.push_back({Kind::TextBox, "Text2", scores[i], "", 6360, 6000 + rows[i] * 480, 855, 315, scoreTexts[i]});
        // The window's background picture: the assessment sheet, of which only the heading band shows.
        r.push_back({Kind::Picture, "Sheet", noIndex, "", 0, 0, 11505, 10935});
        return r;
    }();
    return rows;
}

// Runs after the rows have been added: each lookup is dereferenced at once, so every id used here
// must already exist.
void setLook(forms::Screen& screen) {
    for (const char* id : {"Command2", "Command4"}) screen.control(id)->style.bold = true;
    for (const forms::Design& row : stateButtons()) screen.control(row.name)->style.bold = true;
    // Uttar Pradesh and Madhya Pradesh carry a red back colour in the design,
    // which a plain push button does not draw: all 27 look alike.
    forms::Control& mapPanel = *screen.control(map);
    mapPanel.art = "allindia/map/india";
    mapPanel.accessibleName = "Map of India with its states";
    forms::Control& sheet = *screen.control("Sheet");
    sheet.art = "allindia/map/sheet";
    sheet.accessibleName = "Soil health sheet";
    // This puts each list's design text in its box; the items come later, in load. A list added to
    // commonLists needs its box on this screen too.
    for (const CommonList& list : commonLists()) screen.control(list.box)->text = list.designText;
    // The hidden half carries the state screens' fields; its one list of its own holds crops.
    nameStateControls(screen, StateScreen::Main);
    screen.control("Combo3(0)")->accessibleName = "Crop";
}

// A box without a common list is left as it is. Items are added in list order and nothing is
// cleared first.
void fillFromCommonList(forms::Screen& screen, const std::string& box) {
    if (const CommonList* list = commonList(box))
        for (const std::string& item : list->items) screen.addItem(box, item);
}

// The Load, in the order of its steps.
void load(forms::Screen& screen) {
    // The map, Picture1(2), is not in this list and stays in view. Picture3(0) stands inside
    // Picture3(1) but is hidden separately, so showing the outer panel does not by itself bring up
    // the crop panel.
    for (const char* panel : {"Picture1(0)", "Picture1(1)", "Picture1(3)", "Picture3(0)", "Picture3(1)"}) screen.hide(panel);
    // Command2 and Command4 are left out, so the procedure and print buttons stay usable beside
    // the map.
    for (const char* button : {"Command1", "Command3", "Command7", "Command8", "Command6", "Command37", "Command38",
                               "Command39", "Command67", "Command68"})
        screen.hide(button);
    // Combo1(11) has the same place as Combo1(10); hiding one leaves a single amendment list in
    // view once the panel is shown. The six labels likewise form three pairs at the same places,
    // such as 14 and 16.
    for (const char* id : {"Label3(16)", "Label3(23)", "Label3(14)", "Label3(15)", "Label3(24)", "Label3(25)",
                           "Combo1(11)", "Combo3(0)"})
        screen.hide(id);
    for (const char* box : {"Combo1(11)", "Combo1(10)", "Combo1(9)", "Combo1(8)", "Combo1(7)", "Combo1(6)", "Combo2"})
        fillFromCommonList(screen, box);
    for (const std::string& crop : stateMapCrops()) screen.addItem("Combo3(0)", crop);
    for (int i = 0; i <= 5; ++i) fillFromCommonList(screen, forms::controlId("Combo1", i));
    // This and the two loops cover the 28 captions Label2(0) to Label2(27): 13 on the chemical
    // panel, heading included, and 15 on the physical panel. A caption added with a higher index
    // would not be hidden here.
    screen.hide("Label2(0)");
    for (int i = 15; i <= 27; ++i) screen.hide(forms::controlId("Label2", i));
    for (int i = 1; i <= 14; ++i) screen.hide(forms::controlId("Label2", i));
}

}  // namespace

// The yield range is part of each item's text, so code that compares a choice must use the whole
// text, as in "Rice (40-80 q/ha)". The empty items come last, so the crops keep positions 0 to 21.
const std::vector<std::string>& stateMapCrops() {
    static const std::vector<std::string> crops = {
        "Rice (40-80 q/ha)",      "Maize (40-80 q/ha)",      "Wheat (40-70 q/ha)",    "Barley (30-50 q/ha)",
        "Sorghum (25-40 q/ha)",   "Bajra (25-40 q/ha)",      "Millets (25-40 q/ha)",  "Groundnut (15-35 q/ha)",
        "Mustard (15-30 q/ha)",   "Sunflower (15-30 q/ha)",  "Safflower (15-30 q/ha)", "Castor (15-30 q/ha)",
        "Sesamum (5-15 q/ha)",    "Gram (15-30 q/ha)",       "Pigeon pea (15-25 q/ha)", "Lentil (15-25 q/ha)",
        "Blackgram (10-25 q/ha)", "Greengram (15-20 q/ha)",  "Pea (15-30 q/ha)",      "Soybean (15-25 q/ha)",
        "Cotton (15-30 q/ha)",    "Tobacco (15-30 q/ha)",    "",                      "",
        "",
    };
    return crops;
}

std::unique_ptr<forms::Screen> makeStateMapScreen(forms::Program& program) {
    forms::Window window;
    window.caption = "SOIL HEALTH CARD, Vennic Ostrel";
    window.width = 11505;
    window.height = 10935;
    window.back = forms::Rgb{255, 255, 255};
    auto screen = std::make_unique<forms::Screen>(program, "Form1", window);
    // The order of the add calls is the stacking order. The map's row is in this first table,
    // ahead of the state buttons that name it as parent.
    screen->add(frontRows());
    screen->add(stateButtons());
    screen->add(hiddenHalfRows());
    unreachable::addHiddenHalf(*screen);
    setLook(*screen);

    // The handlers hold a reference to the screen itself, not to the local pointer, which is moved
    // out on return; the screen on the heap keeps its address.
    forms::Screen& self = *screen;
    screen->onLoad([&self] { load(self); });
    screen->onClick("Command4", [&self] { self.print(); });
    wireScreenSwitches(*screen);
    unreachable::wireHiddenHalf(*screen);
    return screen;
}

}  // namespace allindia
