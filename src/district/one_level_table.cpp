/*
 * Keeps the settings that turn the one OneLevelScreen class into thirteen district screens,
 * together with the field lists that describe their samples. Registration walks the whole table,
 * while oneLevelSettings finds a single record by screen id. The tables are function statics,
 * built on first use and never changed afterwards, so references, spans and pointers into them
 * stay valid while screens hold on to them.
 */
#include "district/one_level_table.h"

namespace district {

// Twenty names, each of which has to be a field that recordFieldIndex knows. The order carries
// meaning: it is the order in which a sample's values are written to the card.
const std::vector<std::string>& commonFields() {
    static const std::vector<std::string> fields = {
        "block", "district", "irrigation", "village", "mobileNumber", "idNumber", "latitude", "longitude",
        "ph", "ec", "organicCarbon", "nitrogen", "phosphorus", "potassium", "sulphur", "zinc", "boron", "iron",
        "manganese", "copper"};
    return fields;
}

// Derived from commonFields() by skipping its first element, which leaves nineteen names. It
// relies on "block" standing first there; another name moved to the front would be dropped
// instead.
const std::vector<std::string>& commonFieldsWithoutBlock() {
    static const std::vector<std::string> fields(commonFields().begin() + 1, commonFields().end());
    return fields;
}

// Fifteen names: the common order without block, irrigation, village, mobileNumber and idNumber.
const std::vector<std::string>& sundargarhPanelFields() {
    static const std::vector<std::string> fields = {
        "district", "latitude", "longitude", "ph", "ec", "organicCarbon", "nitrogen", "phosphorus", "potassium",
        "sulphur", "zinc", "boron", "iron", "manganese", "copper"};
    return fields;
}

// To add a screen, add a record: registration needs no other change. The list column also decides
// the layout, since OneLevelScreen makes a single list for "Combo1" and otherwise a pair, with
// "Combo1(0)" hidden on load. The id must be unique, because the lookup below stops at the first
// match, and "Form15" is also compared by name in OneLevelScreen::startState, which fills that
// screen's list last.
std::span<const OneLevelSettings> oneLevelScreens() {
    // Captions and district texts as each screen has them, odd spellings included.
    // clang-format off
    static const std::vector<OneLevelSettings> screens = {
        // id     caption          folder           list         fields                      district texts      nameless map viewer          cultivars
        {"Form2",  "DEOGARH",       "deogarh",       "Combo1",    commonFieldsWithoutBlock(), {"DEOGARH"},        false,   MapViewer::None,    true},
        {"Form8",  "KENDRAPADA",    "kendrapada",    "Combo1(1)", commonFields(),             {"Kendrapara"},     false,   MapViewer::None,    true},
        {"Form9",  "KEONJHAR",      "keonjhar",      "Combo1(1)", commonFields(),             {"Keonjhar"},       false,   MapViewer::None,    true},
        {"Form10", "PURI",          "puri",          "Combo1(1)", commonFields(),             {" Puri", "Puri"},  false,   MapViewer::Puri,    false},
        {"Form12", "KALAHANDI",     "kalahandi",     "Combo1(1)", commonFields(),             {"kalahandi"},      false,   MapViewer::None,    true},
        {"Form13", "GAJAPATI",      "gajapati",      "Combo1(1)", commonFields(),             {"Almet Gajapati"}, true,    MapViewer::None,    true},
        {"Form14", "GANJAM-I",      "ganjam1",       "Combo1(1)", commonFields(),             {"Ganjam-1"},       false,   MapViewer::None,    true},
        {"Form15", "JAGATSINGHPUR", "jagatsinghpur", "Combo1(1)", commonFields(),             {"Jagatsinghpur"},  true,    MapViewer::None,    true},
        {"Form16", "MALKANGIRI",    "malkangiri",    "Combo1(1)", commonFields(),             {"Malkangiri"},     false,   MapViewer::None,    true},
        {"Form18", "CUTTACK",       "cuttack",       "Combo1(1)", commonFields(),             {"Cuttak"},         false,   MapViewer::Cuttack, true},
        {"Form19", "Form19",        "jharsuguda",    "Combo1(1)", commonFields(),             {"Jharsuguda"},     false,   MapViewer::None,    true},
        {"Form20", "KANDHMAL",      "kandhamal",     "Combo1(1)", commonFields(),             {"Kandhamal"},      false,   MapViewer::None,    true},
        {"Form21", "Form21",        "koraput",       "Combo1(1)", commonFields(),             {"koraput"},        false,   MapViewer::None,    true},
    };
    // clang-format on
    return screens;
}

// Compares the text of the ids exactly, case included. "Form8" gives the Kendrapada record;
// "Form7", the general card screen, is not in the table and gives nullptr, so callers must test
// the result.
const OneLevelSettings* oneLevelSettings(std::string_view id) {
    for (const OneLevelSettings& s : oneLevelScreens())
        if (id == s.id) return &s;
    return nullptr;
}

}  // namespace district
