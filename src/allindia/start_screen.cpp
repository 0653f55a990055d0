/*
 * Builds the splash window from two tables, one for layout and one for pictures. makeStartScreen
 * creates the controls from the layout rows first, then looks them up by id to set colours, art
 * and spoken names, and last binds the button through the shared switch table. The caller owns the
 * screen it returns.
 */
#include "allindia/start_screen.h"

#include "allindia/screen_switches.h"

namespace allindia {

namespace {

using forms::Kind;

constexpr forms::Rgb darkRed{64, 0, 0};
constexpr forms::Rgb maroon{128, 0, 0};

// Earlier rows lie in front of later ones where they overlap.
const std::vector<forms::Design>& design() {
    // Command1 and the first two images must stay ahead of Picture2, whose area covers theirs:
    // Picture2 runs from 3360 to 11415 downwards, the button from 7320 to 7815.
    static const std::vector<forms::Design> rows = {
        // kind          name        index           parent      left   top    width  height caption
        {Kind::Picture, "Picture1", forms::noIndex, "",         120,   0,     13980, 10185},
        {Kind::Picture, "Image3",   forms::noIndex, "Picture1", 10320, 5160,  3495,  2535},
        {Kind::Picture, "Image2",   forms::noIndex, "Picture1", 120,   5160,  3375,  2535},
        {Kind::Picture, "Image1",   forms::noIndex, "Picture1", -120,  120,   14295, 3255},
        {Kind::Button,  "Command1", forms::noIndex, "Picture1", 5520,  7320,  1695,  495,   "CONTINUE"},
        {Kind::Picture, "Picture2", forms::noIndex, "Picture1", 0,     3360,  14055, 8055},
        {Kind::Picture, "Image4",   forms::noIndex, "Picture2", -360,  4440,  14535, 2655},
    };
    return rows;
}

struct Artwork {
    const char* id;
    const char* key;
    const char* words;  // what the picture shows, for a screen reader
};

// Picture rows have no caption, so the words here are the only text given to them. Each id must be
// a control of the layout table.
const std::vector<Artwork>& artwork() {
    static const std::vector<Artwork> rows = {
        {"Image3", "allindia/start/ploughing", "Farmers ploughing a field with bullocks"},
        {"Image2", "allindia/start/soil-doctor", "A soil scientist examining the soil with a stethoscope"},
        {"Image1", "allindia/start/banner", "Soil health card, all-India edition"},
        {"Picture2", "allindia/start/arrow-panel", "Click here to proceed"},
        {"Image4", "allindia/start/crops", "Rice, maize, wheat and soybean crops"},
    };
    return rows;
}

}  // namespace

std::unique_ptr<forms::Screen> makeStartScreen(forms::Program& program) {
    forms::Window window;
    window.width = 14100;
    window.height = 10185;
    window.frameless = true;
    window.fixedSize = true;
    window.centred = true;
    window.inTaskbar = false;
    window.back = darkRed;
    auto screen = std::make_unique<forms::Screen>(program, "frmSplash", window);
    // Later lookups dereference their result at once, so the rows must be in place first.
    screen->add(design());
    screen->control("Picture1")->style.back = maroon;
    screen->control("Picture2")->style.back = darkRed;
    for (const Artwork& a : artwork()) {
        forms::Control* c = screen->control(a.id);
        c->art = a.key;
        c->accessibleName = a.words;
    }
    forms::Style& continueStyle = screen->control("Command1")->style;
    continueStyle.pointSize = 12;
    continueStyle.bold = true;
    wireScreenSwitches(*screen);
    return screen;
}

}  // namespace allindia
