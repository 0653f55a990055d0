/*
 * Assembles the screen: the constructor adds the designed controls and ties buttons and named
 * procedures to their handlers, and the load step then hides what is not needed at the start and
 * fills the lists. Later clicks show and hide panels on the same controls, so the whole state of
 * the screen lives in its controls. The handlers are free functions that receive the screen, which
 * keeps this class to wiring.
 */
#include "allindia/unreachable/ap_screen.h"

#include "allindia/requirement/requirement_procedure.h"
#include "allindia/screen_switches.h"
#include "allindia/state_screen_design.h"
#include "allindia/unreachable/ap_design.h"
#include "allindia/unreachable/ap_handlers.h"
#include "allindia/unreachable/ap_lists.h"
#include "allindia/unreachable/unbound_requirements.h"
#include "forms/control.h"

namespace allindia::unreachable {

namespace {

// Uses the same size constants as the background picture, so the picture covers the window
// exactly.
forms::Window apWindow() {
    forms::Window w;
    w.caption = "SOIL HEALTH CARD";
    w.width = apWidth;
    w.height = apHeight;
    return w;
}

}  // namespace

AndhraPradeshScreen::AndhraPradeshScreen(forms::Program& program) : Screen(program, apScreenId, apWindow()) {
    addApDesign(*this);
    // Hiding waits for the load. Until then the controls stand as designed, all of them shown.
    onLoad([this] { loadScreen(); });
    wireScreenSwitches(*this);
    onClick("Command4", [this] { print(); });
    const std::pair<const char*, void (*)(forms::Screen&)> clicks[] = {
        {"Command1", apRateFieldTests},  {"Command3", apGridBack},         {"Command6", apChemicalOpen},
        {"Command8", apChemicalBack},    {"Command5", apDetermineSoilHealth}, {"Command69", apSeasonStep},
        {"Command38", apKharifStep},     {"Command39", apRabiStep},        {"Command68", apRequirementBack},
    };
    // The handler pointer is captured by copy because the table is local to the constructor, while
    // the clicks come long after it has ended.
    for (const auto& [button, handler] : clicks) onClick(button, [this, handler] { handler(*this); });
    onClick("Command7", [this] { requirement::runRequirement(*this, apSubmit()); });
    onClick("Command40", [this] { requirement::runRequirement(*this, plainCropRequirement()); });
    estimate::wireEstimate(*this, apEstimate());
    // Written with this-> because the constructor's parameter is also called program and would
    // hide the member function.
    procedure(procToMainStateScreen, [this] { this->program().switchTo("Form3"); });
    procedure(procCropEntryStep, [this] { apCropEntryStep(*this); });
    procedure(procSeasonEntryStep, [this] { apSeasonEntryStep(*this); });
}

// Leaves only the score table in view and fills the nineteen lists. It writes
// no text: every box keeps its design text.
void AndhraPradeshScreen::loadScreen() {
    hideAll(*this, {"Picture1(1)", "Picture1(3)", "Picture2", "Picture3(0)"});
    hideAll(*this, {"Command3", "Command7", "Command8", "Command6", "Command38", "Command39", "Command40",
                    "Command41"});
    // The same range, 47 to 63, that the design adds to the requirement panel.
    for (int i = 47; i <= 63; ++i) hide("Command" + std::to_string(i));
    hideAll(*this, {"Command68", "Command69"});
    hideAll(*this, {"Label3(16)", "Label3(23)", "Label3(14)", "Label3(15)", "Label3(24)", "Label3(25)", "Combo1(11)"});
    // The chain brings these boxes back one step at a time, starting with district and season.
    hideAll(*this, ids("Combo3", 0, 5));
    fillApLists(*this);
    hideAll(*this, {"Label2(0)"});
    hideAll(*this, ids("Label2", 15, 27));
    // With the two calls above, this hides Label2(0) to Label2(27), the range that "DETERMINE SOIL
    // HEALTH" shows again.
    hideAll(*this, ids("Label2", 1, 14));
}

// Builds a new screen on each call and hands its ownership to the caller.
std::unique_ptr<forms::Screen> makeAndhraPradeshScreen(forms::Program& program) {
    return std::make_unique<AndhraPradeshScreen>(program);
}

}  // namespace allindia::unreachable
