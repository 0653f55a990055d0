/*
 * Builds the card panel control by control from fixed places and texts. addCardDesign adds the
 * panel first, then one group of controls after another through a Builder that passes each row to
 * the screen. The order of those calls is also the stacking order, since an earlier control lies
 * in front of a later one. Pictures that exclude each other share one spot, and the click handlers
 * later choose which of them shows. Tab numbers come last, looked up by id among the controls that
 * were added.
 */
#include "card/card_design.h"

#include <array>
#include <string>
#include <vector>

#include "card/card_ids.h"
#include "card/result_pictures.h"

namespace card {

namespace {

using forms::Design;
using forms::Kind;
using forms::noIndex;
using forms::Rgb;

constexpr Rgb white{255, 255, 255};
constexpr Rgb lightGreen{204, 255, 204};

// workingLeft is written out, not derived: it leaves a gap of 105 beyond cardWidth, so a wider
// card needs a larger value there too.
constexpr int cardWidth = 14535, cardHeight = 10935;
constexpr int workingLeft = 14640;  // the working panels lie right of the card

// What each field of the soil sample record holds, for a screen reader.
constexpr std::array<const char*, 32> fieldNames{
    "Card number", "Farmer's name on the cover", "Valid from", "Valid to", "Farmer's name", "Address",
    "Village", "Sub-district", "District", "PIN code", "Aadhaar number", "Mobile number", "Sample number",
    "Date of sample collection", "Survey number", "Khasra number", "Latitude", "Longitude", "pH", "EC",
    "Organic carbon", "Available nitrogen", "Available phosphorus", "Available potassium",
    "Available sulphur", "Zinc", "Boron", "Iron", "Manganese", "Copper", "Farm area",
    "Irrigated or rain-fed"};

// Counted from the top left corner of the parent control, not of the screen: the zinc advice at
// top 240 in a container at 5880 lies at 6120 on the card.
struct Place {
    int left, top, width, height;
};

// Places of Text5(0) to Text5(31) on the card.
Place fieldPlace(int i) {
    // Indexed by i - 18, so pH (18) takes 1680 and copper (29) takes 4560.
    static constexpr std::array<int, 12> resultTops{1680, 1920, 2160, 2400, 2640, 2880,
                                                    3120, 3480, 3720, 3960, 4320, 4560};
    switch (i) {
        case 0: return {1800, 3630, 2415, 285};
        case 1: return {1800, 3870, 2415, 345};
        case 2: return {1800, 4200, 735, 315};
        case 3: return {2640, 4200, 735, 315};
        case 4: return {4680, 720, 3975, 285};
        case 12: return {6600, 2880, 2055, 285};
        case 13: return {6600, 3120, 2055, 285};
        case 14: return {5760, 3480, 2895, 285};
        case 15: return {5760, 3720, 2895, 285};
        case 16: return {5760, 4320, 1455, 285};
        case 17: return {7200, 4320, 1335, 285};
        case 30: return {5760, 3960, 2895, 285};
        case 31: return {6960, 4560, 1695, 285};
        default: break;
    }
    // Seven evenly spaced lines: field 5 at 960, field 11 at 960 + 240 * 6 = 2400.
    if (i >= 5 && i <= 11) return {5640, 960 + 240 * (i - 5), 3015, 285};
    // Only 18 to 29 may arrive here. There is no range check, so an index outside 0 to 31 would
    // read past the table.
    return {11400, resultTops[static_cast<std::size_t>(i - 18)], 735, 285};
}

// Builds the design rows, keeping the parent texts alive while the screen copies them.
class Builder {
public:
    Builder(forms::Screen& screen) : screen_(screen) {}

    // The Design row holds bare pointers into name, parent and caption, which stay valid just for
    // this call. The returned reference lets the caller set style, art or accessible name before
    // adding the next control.
    forms::Control& add(Kind kind, const std::string& name, int index, const std::string& parent, Place at,
                        const std::string& caption = "") {
        return screen_.add(Design{kind, name.c_str(), index, parent.c_str(), at.left, at.top, at.width, at.height,
                                  caption.c_str(), true});
    }

    // The index fixes both the id, which the rules build again with picture10(i), and the art, so
    // renumbering a picture means changing the rules' groups as well.
    forms::Control& picture(int index, const std::string& parent, Place at) {
        forms::Control& c = add(Kind::Picture, "Picture10", index, parent, at);
        c.art = resultPictureArt(index);
        return c;
    }

    forms::Control& caption(const std::string& name, int index, const std::string& parent, Place at,
                            const std::string& text = "") {
        forms::Control& c = add(Kind::Label, name, index, parent, at, text);
        c.style.align = forms::Align::Center;
        return c;
    }

private:
    forms::Screen& screen_;
};

void addButtons(Builder& b) {
    // In front of the International Year of Soils panel.
    b.add(Kind::Button, "Command19", noIndex, cardPanel, {1200, 9960, 1695, 495}, "GENERATE SOIL HEALTH CARD");
    // Lies within the right part of GENERATE's area, both ending at 2895. generateCard shows this
    // button and hides the other, so they take turns on the spot.
    b.add(Kind::Button, "Command18", noIndex, cardPanel, {1680, 9960, 1215, 495}, "BACK");
    b.add(Kind::Button, "Command20", noIndex, cardPanel, {120, 10320, 855, 495}, "PRINT SOIL HEALTH CARD");
}

void addFields(Builder& b) {
    for (int i = 0; i < 32; ++i) {
        const char* design = i == 16 ? "Latitude" : i == 17 ? "Longitude" : "";
        // Nitrogen, field 21, is the empty entry at index 3. estimateNitrogen writes only into an
        // empty nitrogen field, so a text here would stop the estimate from organic carbon.
        static constexpr std::array<const char*, 12> results{"6.6", "4", "0.62", "", "20", "316",
                                                             "2", "0.5", "6", "5", "0.2", "0.6"};
        if (i >= 18 && i <= 29) design = results[static_cast<std::size_t>(i - 18)];
        forms::Control& c = b.add(Kind::TextBox, "Text5", i, cardPanel, fieldPlace(i), design);
        c.style.back = i <= 3 ? lightGreen : white;
        c.style.border = true;
        c.accessibleName = fieldNames[static_cast<std::size_t>(i)];
    }
    forms::Control& colour = b.add(Kind::Picture, "Picture12", noIndex, cardPanel, {480, 4560, 1215, 375});
    colour.art = "word/soil-colour";
    forms::Control& soilType = b.add(Kind::ComboBox, "Combo4", noIndex, cardPanel, {1800, 4560, 2295, 315}, "SELECT");
    soilType.style.back = white;
    soilType.accessibleName = "Soil type";
}

void addRatings(Builder& b) {
    // Each loop stacks its pictures on one place, beside the pH field and then the EC field. Added
    // before Label7(0) and Label7(1), they cover those captions when shown.
    for (int i = 51; i <= 59; ++i) b.picture(i, cardPanel, {12360, 1680, 2055, 255});
    for (int i = 60; i <= 64; ++i) b.picture(i, cardPanel, {12360, 1920, 2055, 255});
    b.caption("Label7", 0, cardPanel, {12360, 1680, 2055, 255});
    b.caption("Label7", 1, cardPanel, {12360, 1920, 2055, 255});

    // The parent of pictures 1 to 50. hideCardResults hides this container and does not touch
    // those fifty one by one.
    forms::Control& classes = b.picture(0, cardPanel, {12960, 2160, 1455, 2775});
    // The template's rating cells and row lines show wherever no rating is shown.
    classes.style.seeThrough = true;
    classes.accessibleName = "Fertility ratings";
    static constexpr std::array<int, 10> rowTops{0, 240, 480, 720, 960, 1200, 1440, 1800, 2040, 2400};
    // Five pictures share each row, and the integer division finds it: pictures 1 to 5 give row 0,
    // picture 7 gives (7 - 1) / 5 = 1 and so top 240.
    for (int i = 1; i <= 50; ++i) b.picture(i, fertilityContainer, {0, rowTops[static_cast<std::size_t>((i - 1) / 5)], 2775, 255});
    static constexpr std::array<int, 10> captionTops{2160, 2400, 2640, 2880, 3240, 3480, 3720, 3960, 4320, 4560};
    for (int i = 2; i <= 11; ++i) b.caption("Label7", i, cardPanel, {13080, captionTops[static_cast<std::size_t>(i - 2)], 1335, 255});
}

void addAdvice(Builder& b) {
    forms::Control& advice = b.picture(69, cardPanel, {1800, 5880, 2415, 1695});
    advice.style.back = white;
    advice.accessibleName = "Soil application advice";
    // Rows of the advice table from the top: sulphur, zinc, boron, iron, manganese, copper.
    struct Row {
        int first, last, top, width;
    };
    // Listed by picture number, not by position: zinc's 70 to 74 come first but lie at 240, below
    // sulphur at 0. The inclusive ranges must match the groups in the advice rules, because apply
    // shows and hides exactly those pictures.
    static constexpr std::array<Row, 6> rows{{
        {70, 74, 240, 2175}, {75, 78, 0, 2175}, {79, 82, 480, 2175},
        {83, 86, 720, 2895}, {87, 90, 960, 2895}, {91, 94, 1320, 2895},
    }};
    for (const Row& row : rows)
        for (int i = row.first; i <= row.last; ++i) b.picture(i, adviceContainer, {0, row.top, row.width, 255});
    static constexpr std::array<int, 6> captionTops{5880, 6120, 6360, 6600, 6960, 7200};
    for (int i = 12; i <= 17; ++i) b.caption("Label7", i, cardPanel, {2160, captionTops[static_cast<std::size_t>(i - 12)], 2055, 255});
}

void addGeneralRecommendations(Builder& b) {
    b.picture(picture::farmyardManure, cardPanel, {2160, 7800, 2055, 255});
    b.picture(picture::bioFertilizer, cardPanel, {2160, 8040, 2055, 255});
    b.caption("Label7", 18, cardPanel, {2160, 7800, 2055, 255});
    b.caption("Label7", 19, cardPanel, {2160, 7920, 2055, 255});
    // Labels 20 and 58 are the amount and its unit, written by recommendLimeOrGypsum. Gypsum and
    // lime overlap to their right, and that function shows at most one of the two when it changes
    // them.
    b.caption("Label7", 20, cardPanel, {2160, 8280, 615, 255});
    b.caption("Label7", 58, cardPanel, {2760, 8280, 735, 255});
    b.picture(picture::gypsum, cardPanel, {3480, 8280, 735, 255});
    b.picture(picture::lime, cardPanel, {3600, 8280, 615, 255});
}

void addFertilizerTable(Builder& b, const CardPanelOptions& options, const CropTable& crops) {
    const std::string table = "Picture11(2)";
    forms::Control& t = b.add(Kind::Picture, "Picture11", 2, cardPanel, {4200, 4920, 10215, 6015});
    t.art = "card/fertilizer-table";
    if (options.cropCaptions) {
        static constexpr std::array<int, 6> cropTops{960, 1800, 2520, 3240, 4080, 4920};
        static constexpr std::array<int, 6> yieldTops{1080, 1800, 2520, 3240, 4080, 4920};
        for (int r = 0; r < 6; ++r) {
            // Label8(r) holds the crop and Label8(6 + r) its yield range, so both loops need the
            // table's rows in the order in which the card prints them.
            const CropRow& row = crops.rows[static_cast<std::size_t>(r)];
            b.caption("Label8", r, table, {960, cropTops[static_cast<std::size_t>(r)], 1455, 615},
                      options.cultivars ? row.captionWithCultivar : row.captionWithout);
        }
        for (int r = 0; r < 6; ++r)
            b.caption("Label8", 6 + r, table, {2640, yieldTops[static_cast<std::size_t>(r)], 855, 255},
                      crops.rows[static_cast<std::size_t>(r)].yieldRange);
    }
    // Three lines for each of six crops: i = 3 to 5 gives 1680, 1920 and 2160, beside the second
    // crop. Both columns use these tops, as Label7(21) to (38) and Label7(39) to (56).
    static constexpr std::array<int, 18> comboTops{960,  1200, 1440, 1680, 1920, 2160, 2400, 2640, 2880,
                                                   3240, 3480, 3720, 3960, 4200, 4440, 4800, 5040, 5280};
    for (int i = 0; i < 18; ++i) b.caption("Label7", 21 + i, table, {5160, comboTops[static_cast<std::size_t>(i)], 1335, 255});
    for (int i = 0; i < 18; ++i) b.caption("Label7", 39 + i, table, {8280, comboTops[static_cast<std::size_t>(i)], 1335, 255});
}

// Overlaps the GENERATE and BACK buttons, so it has to be added after them to stay behind.
void addYearOfSoils(Builder& b) {
    b.add(Kind::Picture, "Picture11", 0, cardPanel, {120, 8760, 1575, 1455}).art = "word/iys-2015";
    b.add(Kind::Picture, "Picture11", 1, cardPanel, {1680, 8640, 1095, 2175}).art = "card/iys-logo";
}

// GENERATE asks for nitrogen, phosphorus and potassium while these three are empty.
std::string workingBoxName(int i) {
    static constexpr std::array<const char*, 3> submitted{"Nitrogen submitted", "Phosphorus submitted",
                                                          "Potassium submitted"};
    // askIfMissing moves the focus to one of these boxes after its message, so the name says which
    // value is wanted. Box 8 gives "Phosphorus submitted".
    if (i >= 7 && i <= 9) return submitted[static_cast<std::size_t>(i - 7)];
    return "Working box " + std::to_string(i);
}

// Beside the card: captions and boxes only the card rules use, all captions of a
// panel on one spot.
void addWorkingPanels(Builder& b, const CardPanelOptions& options) {
    // These panels hang on options.parent, not on the card, so the card's own offset has to be
    // added here.
    const int left = options.left + workingLeft, top = options.top;
    forms::Control& doses = b.add(Kind::Picture, "Picture2", noIndex, options.parent, {left, top, 1695, 495});
    doses.style.border = true;
    for (int i = 1; i <= 91; ++i) b.add(Kind::Label, "Label6", i, "Picture2", {120, 120, 1455, 255}, "Label6");

    // The captions serve as storage too: writeSoybeanRequirement writes Label3(20) to (22) and
    // reads them back as numbers.
    forms::Control& spare = b.add(Kind::Picture, "Picture3", noIndex, options.parent, {left, top + 600, 1695, 495});
    spare.style.border = true;
    for (int i = 1; i <= 33; ++i) b.add(Kind::Label, "Label3", i, "Picture3", {120, 120, 1455, 255}, "Label3");

    forms::Control& boxes = b.add(Kind::Picture, "Picture5", noIndex, options.parent, {left, top + 1200, 2430, 4140});
    boxes.style.border = true;
    // Counts boxes placed, not box numbers, so that leaving out box 7 makes no hole. Thirteen fill
    // a column: box 8 has k = 7 and top 2220, box 14 has k = 13 and starts the second column at
    // left 1215.
    int k = 0;
    for (int i = 0; i <= 25; ++i) {
        if (i == 7) continue;
        forms::Control& box = b.add(Kind::TextBox, "Text3", i, "Picture5", {120 + (k / 13) * 1095, 120 + (k % 13) * 300, 975, 285}, "Text3");
        box.style.border = true;
        box.accessibleName = workingBoxName(i);
        ++k;
    }
    // Box 7 stands alone, past the right edge of Picture5 at left + 2430 and level with its first
    // row of boxes.
    forms::Control& nitrogen = b.add(Kind::TextBox, "Text3", 7, options.parent, {left + 2550, top + 1320, 975, 285}, "Text3");
    nitrogen.style.border = true;
    nitrogen.accessibleName = workingBoxName(7);
}

// Fields first, in the order of the record (the soil type box after the cover),
// then the buttons and the working boxes; captions and pictures take no focus.
void setTabOrder(forms::Screen& screen, int base) {
    std::vector<std::string> order;
    for (int i = 0; i <= 3; ++i) order.push_back(text5(i));
    order.push_back(soilTypeBox);
    for (int i = 4; i <= 31; ++i) order.push_back(text5(i));
    order.insert(order.end(), {generateButton, backButton, printButton});
    for (int i = 0; i <= 25; ++i) order.push_back(text3(i));
    int tab = base;
    // An id that is not on the screen is skipped without using up a number, so the order stays
    // unbroken when the working panels are left out. With them, 62 controls get base to base + 61.
    for (const std::string& id : order)
        if (forms::Control* c = screen.control(id)) c->tabIndex = tab++;
}

}  // namespace

void addCardDesign(forms::Screen& screen, const CardPanelOptions& options, const CropTable& crops) {
    // Taken before the first add, so the card's tab numbers start at the count of controls already
    // there and not after its own.
    const int base = static_cast<int>(screen.controls().size());
    Builder b(screen);
    // Name and index must give the id in cardPanel, "Picture4(5)", which the groups below name as
    // their parent.
    forms::Control& panel = b.add(Kind::Picture, "Picture4", 5, options.parent,
                                  {options.left, options.top, cardWidth, cardHeight});
    panel.art = "card/template";
    addButtons(b);
    addFields(b);
    addRatings(b);
    addAdvice(b);
    addGeneralRecommendations(b);
    addFertilizerTable(b, options, crops);
    addYearOfSoils(b);
    if (options.workingPanels) addWorkingPanels(b, options);
    setTabOrder(screen, base);
}

}  // namespace card
