#pragma once
// The walks a user takes through both programs, as tables of steps: the ones
// the walk and smoke tests take (each district's farmers and cards, the cascade
// screens up and down, the fertility maps, the diagnostic tool; Tendrik's start,
// guide, the Maharashtra screen's assessment and seasons, the main state
// screen), for tests that look at every state a walk passes through.
#include <ostream>
#include <string>
#include <vector>

#include "qt_harness.h"
#include "qtui/session.h"

namespace qtharness {

struct Step {
    enum class Act {
        Start,     // the program starts on this screen
        Click,     // the button is clicked
        Pick,      // the list's item is chosen, by its place or, when text is given, by its text
        Type,      // the box or list is given this text as typed
        SetAside,  // the screen hides the control, as a test that looks behind the card does
    };
    Act act;
    std::string control;
    int item = -1;
    std::string text;
};

// "click Command5", "pick Combo3(0) 20", ...
std::string describe(const Step& step);

// Takes the step through the widgets; false when the control has no widget that can take it.
bool take(QtHarness& app, const Step& step);

struct Walk {
    std::string key;  // the test's name: letters and digits
    qtui::RegisterScreens program;
    std::vector<Step> steps;
};

// Names a walk by its key where a test prints it.
void PrintTo(const Walk& walk, std::ostream* out);

std::vector<Walk> palveraWalks();
std::vector<Walk> tendrikWalks();

}  // namespace qtharness
