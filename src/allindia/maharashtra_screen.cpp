/*
 * Builds the Maharashtra screen in two stages. The constructor adds the controls and installs the
 * handlers, most of them through helpers shared with the main state screen; loadScreen then runs
 * on Load to set what is visible and fill the lists.
 */
#include "allindia/maharashtra_screen.h"

#include "allindia/assessment/assessment.h"
#include "allindia/common_lists.h"
#include "allindia/estimate/estimate_panel.h"
#include "allindia/requirement/requirement_buttons.h"
#include "allindia/state_screen_buttons.h"
#include "allindia/state_screen_design.h"
#include "allindia/state_screen_layouts.h"
#include "allindia/state_screen_lists.h"
#include "allindia/state_screen_names.h"
#include "allindia/unreachable/state_screen_procedures.h"

namespace allindia {

namespace {

forms::Window maharashtraWindow() {
    forms::Window w;
    w.caption = "MAHARASHTRA";
    w.width = 12885;
    w.height = 10935;
    return w;
}

}  // namespace

// The design goes in first, because the handlers and the load step address its controls by id.
MaharashtraScreen::MaharashtraScreen(forms::Program& program) : Screen(program, "Form4", maharashtraWindow()) {
    addMaharashtraDesign(*this);
    onLoad([this] { loadScreen(); });
    wireLeavingButtons(*this);
    estimate::wireEstimatePanel(*this, estimate::maharashtraEstimate());
    requirement::wireMaharashtraRequirement(*this);
    assessment::wireAssessment(*this, StateScreen::Maharashtra);
    unreachable::addStateScreenProcedures(*this);
}

// Leaves the sample header and the physical field tests on show, hides every
// panel and later step, and fills every list.
void MaharashtraScreen::loadScreen() {
    using namespace maharashtra;
    hideAll(*this, {"Picture4(2)", "Picture4(3)", "Picture4(4)", "Picture2(0)", "Picture2(45)", "Text4"});
    fill(*this, manureKinds());
    hideAll(*this, ids("Combo3", 0, 5));
    // The lists are passed by address because an initializer list cannot hold references. This
    // screen fills summer crops, which the main state screen does not.
    for (const OwnList* list : {&seasons(), &kharifCrops(), &rabiCrops(), &summerCrops(), &soilTypes(), &districts()})
        fill(*this, *list);
    // The requirement buttons, the summer step and the chain panel's three further buttons.
    hideAll(*this, {"Command11", "Command12", "Command13", "COMMAND15", "Command14", "Command16", "Command17"});
    hideAll(*this, {"Picture1(0)", "Picture1(1)", "Picture1(3)", "Picture3(0)", "Picture3(1)"});
    // Command8 and Command68 start hidden here; the estimate's "BACK" later shows the first and
    // hides the second.
    hideAll(*this, {"Command3", "Command7", "Command10", "Command8", "Command6", "Command37", "Command38", "Command39",
                    "Command68"});
    // These are the name, amount and unit cells of the liming and alkali rows. They stay hidden
    // until an estimate's pH calls for one of the rows.
    hideAll(*this, {"Label3(16)", "Label3(23)", "Label3(14)", "Label3(15)", "Label3(24)", "Label3(25)", "Combo1(11)"});
    fillCommonLists(*this);
    hideAll(*this, ids("Label2", 0, 27));
    assessment::hideRatingPictures(*this, StateScreen::Maharashtra);
}

std::unique_ptr<forms::Screen> makeMaharashtraScreen(forms::Program& program) {
    return std::make_unique<MaharashtraScreen>(program);
}

}  // namespace allindia
