/*
 * Builds the main state screen, where the soil health card and the state controls share one
 * window. The constructor adds the controls and installs the handlers; loadScreen runs on Load,
 * hides the card's results and the later steps, and fills the lists. Unlike the Maharashtra screen
 * it also wires a card print button.
 */
#include "allindia/main_state_screen.h"

#include "allindia/assessment/assessment.h"
#include "allindia/card_print_button.h"
#include "allindia/common_lists.h"
#include "allindia/estimate/estimate_panel.h"
#include "allindia/requirement/requirement_buttons.h"
#include "allindia/state_screen_buttons.h"
#include "allindia/state_screen_design.h"
#include "allindia/state_screen_layouts.h"
#include "allindia/state_screen_lists.h"
#include "allindia/state_screen_names.h"
#include "allindia/unreachable/state_screen_procedures.h"
#include "card/card_panel.h"

namespace allindia {

namespace {

forms::Window mainStateWindow() {
    forms::Window w;
    w.caption = "SOIL HEALTH CARD";
    w.width = 14385;
    w.height = 10935;
    return w;
}

}  // namespace

// The design must be added before the wiring, which finds controls by id. The estimate settings
// chosen here make "ESTIMATE" read Label5(0) to Label5(2).
MainStateScreen::MainStateScreen(forms::Program& program) : Screen(program, "Form3", mainStateWindow()) {
    addMainStateDesign(*this);
    onLoad([this] { loadScreen(); });
    wireLeavingButtons(*this);
    estimate::wireEstimatePanel(*this, estimate::mainStateEstimate());
    wireCardPrintButton(*this);
    requirement::wireMainStateRequirement(*this);
    assessment::wireAssessment(*this, StateScreen::Main);
    unreachable::addStateScreenProcedures(*this);
}

// Hides the card's results and every later step, and fills every list.
void MainStateScreen::loadScreen() {
    using namespace mainstate;
    card::hideCardResults(*this);
    hideAll(*this, {"Command18", "Command20", "Command12", "Picture2(46)"});
    hideAll(*this, ids("Picture7", 0, 66));
    hideAll(*this, ids("Picture6", 0, 11));
    // The Picture6 ranges have gaps, among them 12, 13, 55 and 60; these calls leave those
    // pictures as they were. Joining the ranges would hide them too.
    hideAll(*this, ids("Picture6", 14, 54));
    hideAll(*this, ids("Picture6", 56, 59));
    hideAll(*this, ids("Picture6", 61, 64));
    hideAll(*this, ids("Picture5", 0, 48));
    hideAll(*this, {"Picture2(0)", "Picture4(2)", "Picture4(3)", "Picture4(4)", "Picture2(45)", "Text4"});
    fill(*this, cardSoilTypes());
    fill(*this, manureKinds());
    hideAll(*this, ids("Combo3", 0, 5));
    // Rice varieties take the place that summer crops have on the Maharashtra screen.
    for (const OwnList* list : {&seasons(), &kharifCrops(), &rabiCrops(), &soilTypes(), &riceVarieties(), &districts()})
        fill(*this, *list);
    // Includes both panels that the estimate's "BACK" switches between and the six amendment
    // cells, of which an estimate shows one row according to the pH.
    hideAll(*this, {"Command11", "COMMAND15", "Picture1(0)", "Picture1(1)", "Picture1(3)", "Picture3(0)",
                    "Picture3(1)", "Command3", "Command7", "Command10", "Command8", "Command6", "Command37",
                    "Command38", "Command39", "Command68", "Label3(16)", "Label3(23)", "Label3(14)", "Label3(15)",
                    "Label3(24)", "Label3(25)", "Combo1(11)", "Combo3(0)"});
    fillCommonLists(*this);
    hideAll(*this, {"Label2(0)"});
    hideAll(*this, ids("Label2", 15, 27));
    hideAll(*this, ids("Label2", 1, 14));
    assessment::hideRatingPictures(*this, StateScreen::Main);
}

std::unique_ptr<forms::Screen> makeMainStateScreen(forms::Program& program) {
    return std::make_unique<MainStateScreen>(program);
}

}  // namespace allindia
