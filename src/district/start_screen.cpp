/*
 * Builds the splash screen, a frameless, centred window of fixed size with four pictures and one
 * button, from a design table. The constructor adds the table's controls, then gives the pictures
 * their drawings and spoken names from a second table, and last sets the button to switch the
 * program to the district menu.
 */
#include "district/start_screen.h"

#include "district/district_menu.h"
#include "district/palvera.h"

namespace district {

namespace {

using forms::Kind;
using forms::noIndex;

// The sizes below are written in pixels and multiplied by this, so the 940 by 679 window becomes
// 14100 by 10185 twips.
constexpr int px = 15;  // twips per pixel

forms::Window startWindow() {
    forms::Window w;
    w.width = 940 * px;
    w.height = 679 * px;
    w.frameless = true;
    w.fixedSize = true;
    w.centred = true;
    w.back = forms::Rgb{128, 0, 0};
    return w;
}

// "CONTINUE" comes first so that it lies in front of the panel's arrow tip.
const std::vector<forms::Design> design = {
    {Kind::Button, "Command1", noIndex, "", 400 * px, 400 * px, 140 * px, 40 * px, "CONTINUE"},
    {Kind::Picture, "Picture1", noIndex, "", 0, 0, 940 * px, 110 * px},
    {Kind::Picture, "Picture2", noIndex, "", 30 * px, 120 * px, 880 * px, 300 * px},
    {Kind::Picture, "Picture3", noIndex, "", 30 * px, 430 * px, 330 * px, 230 * px},
    {Kind::Picture, "Picture4", noIndex, "", 580 * px, 430 * px, 330 * px, 230 * px},
};

struct Art {
    const char* id;
    const char* key;
    const char* spoken;
};

const Art art[] = {
    {"Picture1", "district/splash-banner", "Soil health card, district edition"},
    {"Picture2", "district/splash-panel", "Click here to go ahead"},
    {"Picture3", "district/splash-soil-doctor", "A soil doctor listening to the soil beside four sample jars"},
    {"Picture4", "district/splash-ploughing", "Farmers ploughing with a pair of bullocks"},
};

}  // namespace

StartScreen::StartScreen(forms::Program& program) : Screen(program, palveraStartScreen, startWindow()) {
    add(design);
    // Has to run after add(design), because a control is looked up by id and dereferenced at once;
    // an id listed in art must therefore also stand in the design.
    for (const Art& a : art) {
        forms::Control& picture = *control(a.id);
        picture.art = a.key;
        picture.accessibleName = a.spoken;
        picture.tabStop = false;
    }
    forms::Control& go = *control("Command1");
    go.style.pointSize = 12;
    go.style.bold = true;
    onClick("Command1", [this] { this->program().switchTo(districtMenuScreen); });
}

std::unique_ptr<forms::Screen> makeStartScreen(forms::Program& program) {
    return std::make_unique<StartScreen>(program);
}

}  // namespace district
