/*
 * Builds the controls of the screen from tables of rows, each giving kind, name, index, parent
 * panel, position, size and, where there is one, a starting text. Helper functions append their
 * rows to one vector, which is joined once into a static list and handed to the screen before
 * alignment, names, pictures and colours are set. Row order is stacking order, so the sequence of
 * the helper calls matters as much as the numbers. The click handlers and the load step address
 * controls by these same names and indices, so a renumbered row has to be changed there too.
 */
#include "allindia/unreachable/ap_design.h"

#include <string>
#include <utility>
#include <vector>

#include "allindia/state_screen_art.h"
#include "allindia/state_screen_names.h"
#include "forms/control.h"

namespace allindia::unreachable {

namespace {

using forms::Design;
using forms::Kind;
using forms::noIndex;

// Parent ids for the rows below. A panel's own row gives name and index apart, so "Picture1" with
// index 0 is the control its children name as "Picture1(0)". Children are placed from the panel's
// corner, not the window's.
constexpr const char* scoreTable = "Picture1(0)";
constexpr const char* gridPanel = "Picture1(1)";
constexpr const char* chemicalPanel = "Picture2";
constexpr const char* inputPanel = "Picture3(1)";
constexpr const char* chainPanel = "Picture3(0)";
constexpr const char* requirementPanel = "Picture1(3)";

// The chemical panel and everything in it: the selection chain panel lies in
// front of the input panel, where the two touch.
void chemicalRows(std::vector<Design>& r) {
    // Top 1440 puts this panel over the header boxes at 1560, and as the first row it lies in
    // front of them, so they are covered while it is shown.
    r.push_back({Kind::Picture, "Picture2", noIndex, "", 0, 1440, 11535, 9255});
    // Picture3(0) must be added before Picture3(1): it starts at 7320 while the input panel
    // reaches down to 7335, and the earlier row wins that strip of 15.
    r.push_back({Kind::Picture, "Picture3", 0, chemicalPanel, 0, 7320, 11175, 2055});
    // Combo3(2) to Combo3(5) stand 240 apart but are 315 high, so neighbours overlap by 75 and the
    // lower index lies in front. The crop step hides boxes 2 and 3 when it shows box 4, and adds
    // box 5 for rice alone. Label3(29) in the bottom row receives the texture marker from
    // "DETERMINE SOIL HEALTH".
    const std::vector<Design> chain = {
        {Kind::Label, "Label3", 35, chainPanel, 0, 0, 3855, 255},
        {Kind::Label, "Label3", 36, chainPanel, 0, 240, 3855, 375},
        {Kind::ComboBox, "Combo3", 0, chainPanel, 3840, 0, 2175, 315, "SELECT"},
        {Kind::ComboBox, "Combo3", 1, chainPanel, 3840, 360, 2175, 315, "SELECT"},
        {Kind::ComboBox, "Combo3", 2, chainPanel, 7080, 120, 2175, 315, "SELECT"},
        {Kind::ComboBox, "Combo3", 3, chainPanel, 7080, 360, 2175, 315, "SELECT"},
        {Kind::ComboBox, "Combo3", 4, chainPanel, 7080, 600, 2175, 315, "SELECT"},
        {Kind::ComboBox, "Combo3", 5, chainPanel, 7080, 840, 2175, 315, "SELECT"},
        {Kind::TextBox, "Text4", noIndex, chainPanel, 1920, 720, 1215, 375, "40"},
        {Kind::Button, "Command69", noIndex, chainPanel, 3360, 1200, 975, 255, "AP"},
        {Kind::Button, "Command38", noIndex, chainPanel, 4320, 840, 735, 375, "38"},
        {Kind::Button, "Command39", noIndex, chainPanel, 5040, 840, 735, 375, "39"},
        {Kind::Button, "Command40", noIndex, chainPanel, 4320, 1200, 735, 375, "40"},
        {Kind::Button, "Command41", noIndex, chainPanel, 5040, 1200, 735, 375, "41"},
        {Kind::Button, "Command7", noIndex, chainPanel, 6480, 1200, 1215, 375, "SUBMIT"},
        {Kind::Label, "Label3", 20, chainPanel, 120, 1680, 1695, 375},
        {Kind::Label, "Label3", 21, chainPanel, 1920, 1680, 1695, 375},
        {Kind::Label, "Label3", 22, chainPanel, 3720, 1680, 1695, 375},
        {Kind::Label, "Label3", 29, chainPanel, 5520, 1680, 1695, 375},
    };
    r.insert(r.end(), chain.begin(), chain.end());

    r.push_back({Kind::Picture, "Picture3", 1, chemicalPanel, 0, 0, 13815, 7335});
    // The soil colour behaviour table along the top, headings over values.
    const int headings[] = {24, 15, 16, 18, 20, 22};
    // Pairs with headings by position: column 0 has Label2(24) over Label2(25), column 1 has
    // Label2(15) over Label2(0). Together with caption 14 and the captions of the rows below,
    // these use each index from 0 to 27 once, the range that the handlers show and hide as a
    // whole.
    const int values[] = {25, 0, 17, 19, 21, 23};
    // Columns are 1095 wide with no gap: the first starts at 4920 and the sixth at 4920 + 5 * 1095
    // = 10395, ending at 11490.
    for (int i = 0; i < 6; ++i) {
        r.push_back({Kind::Label, "Label2", headings[i], inputPanel, 4920 + i * 1095, 0, 1095, 255});
        r.push_back({Kind::Label, "Label2", values[i], inputPanel, 4920 + i * 1095, 255, 1095, 255});
    }
    r.push_back({Kind::ComboBox, "Combo2", noIndex, inputPanel, 2880, 120, 1815, 315, "SELECT"});
    r.push_back({Kind::Label, "Label2", 14, inputPanel, 5520, 540, 3015, 255, "INTERPRETATION"});
    // Each value box with its interpretation caption on its row: depth, texture,
    // bulk density, then the chemical values from organic carbon to boron.
    struct Row {
        // Measured inside the input panel and shared by the boxes and the caption of the row.
        int top;
        // Indices into Text3 and into designTexts alike, listed from left to right.
        std::vector<int> boxes;
        // Index into Label2. The captions do not follow the box numbers: box 4 has caption 26 and
        // box 16 has caption 27.
        int caption;
    };
    const std::vector<Row> rows = {
        {840, {0}, 1},   {1260, {1, 2, 3}, 2}, {1680, {4}, 26}, {2160, {16}, 27}, {2535, {5}, 3},
        {2910, {6}, 4},  {3285, {7}, 5},       {3660, {8}, 6},  {4035, {9}, 7},   {4410, {10}, 8},
        {4785, {11}, 9}, {5160, {12}, 10},     {5535, {13}, 11}, {5910, {14}, 12}, {6285, {15}, 13},
    };
    // Indexed by box number, not by row order, so the fifth entry, "1.4", belongs to Text3(4), and
    // the row at 2160 with box 16 takes the last one, "0.75". A new box needs an entry here, or
    // the lookup runs past the end.
    static const char* const designTexts[] = {"100", "40", "35", "25", "1.4", "6.5", "0.35", "275", "20",
                                              "235", "10", "1", "1", "1", "3", "1", "0.75"};
    for (const Row& row : rows) {
        int left = 2880;
        // A row with several boxes uses narrower ones to stay left of the captions at 5520. For
        // the three texture boxes the lefts are 2880, 3720 and 4560, and the last ends at 5295.
        const int width = row.boxes.size() == 1 ? 1095 : 735;
        for (int box : row.boxes) {
            r.push_back({Kind::TextBox, "Text3", box, inputPanel, left, row.top, width, 315, designTexts[box]});
            left += width + 105;
        }
        // The text "Label2" is only a starting text. The load step hides these captions, and
        // "DETERMINE SOIL HEALTH" shows them all again, so a value that falls in no class leaves
        // whatever its caption held.
        r.push_back({Kind::Label, "Label2", row.caption, inputPanel, 5520, row.top, 3015, 315, "Label2"});
    }
    r.push_back({Kind::Button, "Command5", noIndex, inputPanel, 2880, 6720, 2175, 495, "DETERMINE SOIL HEALTH"});
}

// The rating grid: its title, its column headings and ten rows of four cells.
void gridRows(std::vector<Design>& r) {
    // Shares its corner and width with the score table, and the two take turns: rating the field
    // tests hides the table and shows the grid, and BACK swaps them again. Being added earlier,
    // the grid would cover the table if both were shown.
    r.push_back({Kind::Picture, "Picture1", 1, "", 1680, 1800, 9855, 8895});
    r.push_back({Kind::Label, "Label1", 0, gridPanel, 0, 0, 9855, 375, "  SOIL HEALTH STATUS AND RECOMMENDATIONS"});
    const int lefts[] = {0, 855, 2670, 6285};
    // The last column runs a little past the panel's right edge, which clips it.
    const int widths[] = {855, 1815, 3615, 3615};
    const int headings[] = {1, 17, 28, 39};
    const char* headingTexts[] = {"SOIL HEALTH ", "APPARENT SITUATION", "POSSIBLE CAUSES", "RECOMMENDATIONS"};
    for (int c = 0; c < 4; ++c)
        r.push_back({Kind::Label, "Label1", headings[c], gridPanel, lefts[c], 375, widths[c], 465, headingTexts[c]});
    for (int t = 0; t < 10; ++t) {
        // The index runs skip differently in the two halves. Test 4 uses labels 6, 22, 33 and 44,
        // while test 5 uses 7, 12, 23 and 34. With the headings and the title, the ten rows fill 0
        // to 44 without a repeat. The function rowCells in the field rating code holds the same
        // mapping, so both must change together or texts land in the wrong cells.
        const int cells[] = {2 + t, t < 5 ? 18 + t : 7 + t, t < 5 ? 29 + t : 18 + t, t < 5 ? 40 + t : 29 + t};
        for (int c = 0; c < 4; ++c)
            r.push_back({Kind::Label, "Label1", cells[c], gridPanel, lefts[c], 840 + t * 795, widths[c], 795, "Label1"});
    }
}

// Text2(t) is the score of test t, and the same t picks its grid row and its rating texts. The
// starting scores are ordinary box contents, so they are rated as they stand if the user changes
// nothing.
void scoreRows(std::vector<Design>& r) {
    r.push_back({Kind::Picture, "Picture1", 0, "", 1680, 1800, 9855, 9015});
    static const char* const scores[] = {"4", "6", "7", "7", "9", "8", "7", "3", "2", "5"};
    // Kept as a list because the steps are uneven: 840 as far as 6000, then 720 twice, then 840
    // again.
    const int tops[] = {960, 1800, 2640, 3480, 4320, 5160, 6000, 6720, 7440, 8280};
    for (int t = 0; t < 10; ++t) r.push_back({Kind::TextBox, "Text2", t, scoreTable, 8760, tops[t], 975, 375, scores[t]});
}

// These boxes have no parent panel, so they stay in place while the panels below them are
// switched.
void headerRows(std::vector<Design>& r) {
    const std::vector<Design> header = {
        {Kind::ComboBox, "Combo1", 5, "", 1440, 840, 735, 315, "Title"},
        {Kind::TextBox, "Text1", 0, "", 2160, 840, 1815, 315},
        {Kind::TextBox, "Text1", 1, "", 5040, 840, 2775, 315},
        {Kind::TextBox, "Text1", 2, "", 9000, 840, 2535, 315},
        {Kind::TextBox, "Text1", 5, "", 840, 1200, 1455, 315},
        {Kind::ComboBox, "Combo1", 2, "", 3000, 1200, 735, 315, "DD"},
        {Kind::ComboBox, "Combo1", 3, "", 3720, 1200, 735, 315, "MM"},
        {Kind::ComboBox, "Combo1", 4, "", 4440, 1200, 735, 315, "Year"},
        {Kind::ComboBox, "Combo1", 0, "", 6240, 1200, 2415, 315, "Select"},
        {Kind::ComboBox, "Combo1", 1, "", 9480, 1200, 1695, 315, "Select"},
        {Kind::TextBox, "Text1", 3, "", 2640, 1560, 1455, 315},
        {Kind::TextBox, "Text1", 4, "", 6600, 1560, 1815, 315},
    };
    r.insert(r.end(), header.begin(), header.end());
}

// The requirement panel: headings, the requirement, the product and amendment
// boxes, ESTIMATE, the results, the manure line, BACK and the numbered buttons.
void requirementRows(std::vector<Design>& r) {
    r.push_back({Kind::Picture, "Picture1", 3, "", 12480, 1200, 11535, 11055});
    // Some rows share a place on purpose. Combo1(10) and Combo1(11) both stand at 3240, 3600, and
    // labels 14, 15 and 24 lie exactly on 23, 16 and 25. The load step hides both label triples
    // and Combo1(11), which leaves Combo1(10) as the visible amendment box. Where two are shown
    // together, the earlier row is in front.
    const std::vector<Design> rows = {
        {Kind::Label, "Label3", 0, requirementPanel, 120, 120, 5055, 315, "YOUR FERTILIZER NUTRIENT REQUIREMENT FOR "},
        {Kind::Label, "Label3", 17, requirementPanel, 5280, 120, 3015, 315},
        {Kind::Label, "Label3", 18, requirementPanel, 120, 480, 2535, 315, "TARGET YIELD (q/ha)"},
        {Kind::Label, "Label3", 19, requirementPanel, 2760, 480, 1215, 315},
        {Kind::Label, "Label3", 1, requirementPanel, 120, 900, 2535, 315, "NITROGEN (Kg/ha)"},
        {Kind::Label, "Label3", 2, requirementPanel, 2760, 900, 2535, 315, "PHOSPHORUS  (Kg/ha)"},
        {Kind::Label, "Label3", 3, requirementPanel, 5400, 900, 2535, 315, "POTASSIUM  (Kg/ha)"},
        {Kind::Label, "Label3", 4, requirementPanel, 120, 1260, 2535, 315},
        {Kind::Label, "Label3", 5, requirementPanel, 2760, 1260, 2535, 315},
        {Kind::Label, "Label3", 6, requirementPanel, 5400, 1260, 2535, 315},
        {Kind::Label, "Label3", 7, requirementPanel, 120, 1740, 5055, 315, "SELECT YOUR CHOICE OF FERTILIZER"},
        {Kind::Label, "Label3", 30, requirementPanel, 120, 2160, 3015, 315},
        {Kind::ComboBox, "Combo1", 9, requirementPanel, 3240, 2160, 2775, 315, " Nitrogen fertilizer"},
        {Kind::Label, "Label3", 31, requirementPanel, 120, 2520, 3015, 315},
        {Kind::ComboBox, "Combo1", 8, requirementPanel, 3240, 2520, 2775, 315, " Phosphatic fertilizer"},
        {Kind::Label, "Label3", 32, requirementPanel, 120, 2880, 3015, 315},
        {Kind::ComboBox, "Combo1", 7, requirementPanel, 3240, 2880, 2775, 315, " Potassic fertilizer"},
        {Kind::Label, "Label3", 33, requirementPanel, 120, 3240, 3015, 315},
        {Kind::ComboBox, "Combo1", 6, requirementPanel, 3240, 3240, 2775, 315, " Mixed fertilizer"},
        {Kind::Label, "Label3", 34, requirementPanel, 120, 3600, 3015, 315},
        {Kind::ComboBox, "Combo1", 10, requirementPanel, 3240, 3600, 2775, 315, " Soil ammendment"},
        {Kind::ComboBox, "Combo1", 11, requirementPanel, 3240, 3600, 2775, 315, " Soil ammendment"},
        {Kind::Button, "Command9", noIndex, requirementPanel, 3240, 4080, 1335, 375, "ESTIMATE"},
        {Kind::Label, "Label3", 26, requirementPanel, 120, 4560, 5055, 315},
        {Kind::Label, "Label3", 8, requirementPanel, 120, 4920, 3015, 315},
        {Kind::Label, "Label3", 9, requirementPanel, 3240, 4920, 1695, 315},
        {Kind::Label, "Label3", 10, requirementPanel, 120, 5280, 3015, 315},
        {Kind::Label, "Label3", 11, requirementPanel, 3240, 5280, 1695, 315},
        {Kind::Label, "Label3", 12, requirementPanel, 120, 5640, 3015, 315},
        {Kind::Label, "Label3", 13, requirementPanel, 3240, 5640, 1695, 315},
        // The liming row lies on the alkali row: material, amount, unit.
        {Kind::Label, "Label3", 14, requirementPanel, 120, 6000, 3015, 315},
        {Kind::Label, "Label3", 15, requirementPanel, 3240, 6000, 1695, 315},
        {Kind::Label, "Label3", 24, requirementPanel, 5040, 6000, 1095, 315},
        {Kind::Label, "Label3", 23, requirementPanel, 120, 6000, 3015, 315},
        {Kind::Label, "Label3", 16, requirementPanel, 3240, 6000, 1695, 315},
        {Kind::Label, "Label3", 25, requirementPanel, 5040, 6000, 1095, 315},
        {Kind::Label, "Label3", 27, requirementPanel, 120, 6480, 3015, 315},
        {Kind::Label, "Label3", 28, requirementPanel, 3240, 6480, 1695, 315},
        {Kind::Button, "Command68", noIndex, requirementPanel, 3240, 6960, 1335, 375, "BACK"},
    };
    r.insert(r.end(), rows.begin(), rows.end());
    // Seventeen numbered buttons beside the rows, captioned with their numbers.
    static const std::vector<std::pair<std::string, std::string>> numbered = [] {
        // The strings live in a static vector because the rows below receive bare c_str() pointers
        // and are themselves kept for the whole run. With a local vector those pointers would
        // dangle once the function returned.
        std::vector<std::pair<std::string, std::string>> n;
        for (int i = 47; i <= 63; ++i) n.push_back({"Command" + std::to_string(i), std::to_string(i)});
        return n;
    }();
    // Buttons are 375 high and 420 apart, leaving gaps of 45: number 47 stands at 120 and number
    // 63 at 120 + 16 * 420 = 6840.
    int top = 120;
    for (const auto& [name, caption] : numbered) {
        r.push_back({Kind::Button, name.c_str(), noIndex, requirementPanel, 8760, top, 735, 375, caption.c_str()});
        top += 420;
    }
}

// The screen's direct children front to back: the chemical panel, the grid, the
// score table, SOIL PHYSICAL HEALTH, the header boxes, the other buttons, and
// last the requirement panel.
const std::vector<Design>& designRows() {
    // Built on the first call and reused for each later screen, so the rows must not depend on one
    // screen's state.
    static const std::vector<Design> rows = [] {
        std::vector<Design> r;
        chemicalRows(r);
        gridRows(r);
        scoreRows(r);
        // Occupies the same rectangle as Command6, " SOIL CHEMICAL HEALTH", and lies in front of
        // it. The handlers that open or leave the grid show one and hide the other, so a single
        // place serves both.
        r.push_back({Kind::Button, "Command1", noIndex, "", 11520, 5880, 1335, 735, "SOIL PHYSICAL HEALTH"});
        headerRows(r);
        const std::vector<Design> buttons = {
            {Kind::Button, "Command2", noIndex, "", 11520, 7560, 1335, 480, " SOIL TEST PROCEDURE"},
            {Kind::Button, "Command3", noIndex, "", 11520, 5400, 1335, 495, "BACK"},
            {Kind::Button, "Command4", noIndex, "", 11520, 7080, 1335, 495, "PRINT OUTPUT"},
            {Kind::Button, "Command6", noIndex, "", 11520, 5880, 1335, 735, " SOIL CHEMICAL HEALTH"},
            {Kind::Button, "Command8", noIndex, "", 11520, 4920, 1335, 495, "BACK"},
            {Kind::Button, "Command67", noIndex, "", 11520, 8040, 1335, 495, "BACK"},
        };
        r.insert(r.end(), buttons.begin(), buttons.end());
        // Added after the buttons so that they stay in front where the panel, starting at 12480,
        // runs under their right edge at 12855.
        requirementRows(r);
        // The window's background picture, behind everything.
        r.push_back({Kind::Picture, "FormPicture", noIndex, "", 0, 0, apWidth, apHeight});
        return r;
    }();
    return rows;
}

}  // namespace

// Call once on a new screen, before anything looks up a control by id. Apart from the background
// picture, the lookups here use their result unchecked, so each id named must have a row in
// designRows.
void addApDesign(forms::Screen& screen) {
    screen.add(designRows());
    // The background is only a picture, so the Tab key passes it by.
    if (forms::Control* back = screen.control("FormPicture")) back->tabStop = false;
    nameStateControls(screen, StateScreen::Main);
    for (const char* id : {"Text2(0)", "Text2(1)", "Text2(2)", "Text2(3)", "Text2(4)", "Text2(5)", "Text2(6)",
                           "Text2(7)", "Text2(8)", "Text2(9)"})
        screen.control(id)->style.align = forms::Align::Center;
    // The grid's status column and the chain's two prompt lines read centred.
    for (int i = 1; i <= 11; ++i) screen.control(forms::controlId("Label1", i))->style.align = forms::Align::Center;
    for (const char* id : {"Label3(35)", "Label3(36)"}) screen.control(id)->style.align = forms::Align::Center;
    // Set after nameStateControls, so it replaces any name that call gave the box.
    screen.control("Text1(5)")->accessibleName = "Plot number";
    // Of the seven picture controls, these four get artwork and a spoken description, and the
    // other three are painted white below. A new panel belongs in one of the two groups.
    static const std::vector<ArtRow> art = {
        {"FormPicture", "allindia/state/ap-sheet", "Soil health card: field test score card"},
        {"Picture1(0)", "allindia/state/ap-score-table", "Field test score table: poor, fair and good for each test"},
        {"Picture3(1)", "allindia/state/ap-chemical-panel", "Soil physical and chemical health: laboratory values"},
        {"Picture3(0)", "allindia/state/ap-chain-panel", "Select a crop to be grown; target yield (q/ha)"},
    };
    applyArt(screen, art);
    // The chemical panel, the grid and the requirement panel are blank white.
    for (const char* id : {"Picture2", "Picture1(1)", "Picture1(3)"}) {
        screen.control(id)->style.back = forms::Rgb{255, 255, 255};
        // These panels only hold other controls, so keyboard focus should go to the boxes and
        // buttons inside.
        screen.control(id)->tabStop = false;
    }
}

}  // namespace allindia::unreachable
