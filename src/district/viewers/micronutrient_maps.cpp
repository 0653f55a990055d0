/*
 * Builds a small map viewer out of one constant table and wires it to a screen.
 * addMicronutrientMaps turns the table's rows into pictures, buttons and click handlers. A map
 * button's handler shows its picture and hides the other three, and the back handler hides the
 * viewer again and brings the menu panel back. State lives in the screen's controls alone, so the
 * handlers need nothing but the screen and a table row.
 */
#include "district/viewers/micronutrient_maps.h"

#include <array>
#include <string>

namespace district::viewers {

namespace {

using forms::Kind;
using forms::noIndex;

struct MicronutrientMap {
    const char* button;
    const char* caption;  // "MANGNESE" as the button reads
    int buttonLeft, buttonTop, buttonWidth;
    const char* map;
    const char* element;  // in the drawing's key and the spoken name
    int left, top, width, height;
    std::array<const char*, 3> othersHidden;  // in the order its button hides them
};

// Each row's last list names the pictures of the other three rows, so a fifth map means longer
// lists in every row as well.
constexpr std::array<MicronutrientMap, 4> maps{{
    {"Command40", "COPPER", 10920, 7320, 1455, "Picture6", "copper", 2760, 960, 7695, 8175,
     {"Picture7", "Picture8", "Picture9"}},
    {"Command41", "IRON", 12480, 7320, 1215, "Picture7", "iron", 3480, 1320, 6855, 7455,
     {"Picture6", "Picture8", "Picture9"}},
    {"Command42", "MANGNESE", 10920, 7920, 1455, "Picture8", "manganese", 2520, 960, 7815, 8415,
     {"Picture7", "Picture6", "Picture9"}},
    {"Command43", "ZINC", 12480, 7920, 1215, "Picture9", "zinc", 2280, 960, 8055, 8055,
     {"Picture7", "Picture8", "Picture6"}},
}};

constexpr const char* backButton = "Command44";
// Written as controlId spells an array member, name and index in brackets.
constexpr const char* menuPanel = "Picture1(2)";
constexpr const char* nutrientRoles = "Command39";
constexpr int buttonHeight = 495;

void showMap(forms::Screen& screen, const MicronutrientMap& m) {
    screen.show(m.map);
    for (const char* other : m.othersHidden) screen.hide(other);
}

// Back to the district menu with every part of the viewer hidden.
void back(forms::Screen& screen) {
    screen.show(menuPanel);
    for (const MicronutrientMap& m : maps) screen.hide(m.button);
    screen.hide(backButton);
    screen.show(nutrientRoles);
    for (const MicronutrientMap& m : maps) screen.hide(m.map);
}

}  // namespace

void addMicronutrientMaps(forms::Screen& screen) {
    for (const MicronutrientMap& m : maps) {
        // The reference is used up within this pass, because the next add may move the screen's
        // controls in memory.
        forms::Control& map = screen.add({Kind::Picture, m.map, noIndex, "", m.left, m.top, m.width, m.height});
        map.art = std::string("district/micronutrients/") + m.element;
        map.artAtOwnSize = true;
        map.accessibleName = std::string("Status map of ") + m.element + " in the soils of Odisha";
        map.tabStop = false;
    }
    // The widest reach of a map is copper's, 2760 + 7695 = 10455, so the buttons, from 10920 on,
    // stay clear of the maps.
    for (const MicronutrientMap& m : maps)
        screen.add({Kind::Button, m.button, noIndex, "", m.buttonLeft, m.buttonTop, m.buttonWidth, buttonHeight, m.caption});
    screen.add({Kind::Button, backButton, noIndex, "", 11760, 8520, 1095, buttonHeight, "BACK"});

    forms::Screen* s = &screen;
    // Capturing the row by reference holds because the table has static lifetime.
    for (const MicronutrientMap& m : maps) screen.onClick(m.button, [s, &m] { showMap(*s, m); });
    screen.onClick(backButton, [s] { back(*s); });
}

void hideMicronutrientMaps(forms::Screen& screen) {
    for (const MicronutrientMap& m : maps) screen.hide(m.map);
    for (const MicronutrientMap& m : maps) screen.hide(m.button);
    screen.hide(backButton);
}

}  // namespace district::viewers
