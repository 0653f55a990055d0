/*
 * Holds the items of the common combo boxes and the starting texts of the header boxes as static
 * tables, and copies the items to a screen. The fill and the lookup by box read the same table, so
 * they cannot disagree.
 */
#include "allindia/common_lists.h"

namespace allindia {

namespace {

// Both ends are included and nothing is padded: numbers(1, 31) gives "1" to "31".
std::vector<std::string> numbers(int first, int last) {
    std::vector<std::string> out;
    for (int n = first; n <= last; ++n) out.push_back(std::to_string(n));
    return out;
}

}  // namespace

const std::vector<CommonList>& commonLists() {
    // The seven Combo2 items are spelled as in the soil colour table, which is searched by exact
    // text; a spelling changed only here would find no row there. "SELECT" is an item of that box,
    // while the other boxes' design texts are not among their items.
    static const std::vector<CommonList> lists = {
        {"Combo1(11)", " Soil ammendment", {"Sulphur", "Gypsum", "Iron sulphate", "Limestone", "Sulphuric acid"}},
        {"Combo1(10)", " Soil ammendment", {"Limestone", "Burntlime", "Slaked lime", "Dolomite", "Basic slag"}},
        {"Combo1(9)", " Nitrogen fertilizer", {"Ammonium chloride", "Ammonium sulphate", "CAN", "Urea"}},
        {"Combo1(8)", " Phosphatic fertilizer", {"Single SP", "Triple SP", "Rock phosphate"}},
        {"Combo1(7)", " Potassic fertilizer", {"MOP", "Potassium sulphate"}},
        {"Combo1(6)", " Mixed fertilizer", {"DAP", "ASP", "Gromor 10:10:0", "Gromor 20:10:0", "Gromor 10:10:10"}},
        {"Combo2", "SELECT", {"SELECT", "Black", "Light grey", "Red", "Brown", "Yellow", "Grey/Blue"}},
        {"Combo1(0)", "Select",
         {"Clay", "Clay loam", "Coarse sandy loam", "Fine sand", "Fine sandy loam", "Heavy clay", "Loam",
          "Loamy fine sand", "Loamy sand", "Loamy very fine sand", "Sand", "Sandy clay loam", "Sandy loam",
          "Silt loam", "Silty clay", "Silty clay loam", "Very fine sand", "Very fine sandy loam"}},
        {"Combo1(1)", "Select", {"Dry", "Moist", "Saturated", "Water logged"}},
        {"Combo1(2)", "DD", numbers(1, 31)},
        {"Combo1(3)", "MM", {"Jan", "Feb", "Mar", "Apr", "May", "June", "July", "Aug", "Sept", "Oct", "Nov", "Dec"}},
        {"Combo1(4)", "Year", numbers(2013, 2050)},
        {"Combo1(5)", "Title", {"Shri", "Mrs.", "Dr."}},
    };
    return lists;
}

// The box id must match exactly. The pointer leads into the static table, so it stays valid and
// the caller must not delete it.
const CommonList* commonList(const std::string& box) {
    for (const CommonList& list : commonLists())
        if (list.box == box) return &list;
    return nullptr;
}

const std::vector<HeaderBox>& headerBoxes() {
    static const std::vector<HeaderBox> boxes = {
        {"Text1(0)", ""}, {"Text1(1)", ""}, {"Text1(2)", ""}, {"Text1(3)", ""}, {"Text1(4)", "0"}, {"Text1(5)", ""},
    };
    return boxes;
}

// Items are appended without clearing the boxes first, so a second call on the same screen would
// add them all again.
void fillCommonLists(forms::Screen& screen) {
    for (const CommonList& list : commonLists())
        for (const std::string& item : list.items) screen.addItem(list.box, item);
}

}  // namespace allindia
