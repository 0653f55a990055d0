// The Andhra Pradesh screen's panel switches and the steps of its selection chain.
#include "allindia/assessment/steps.h"
#include "allindia/unreachable/ap_handlers.h"
#include "forms/control.h"

namespace allindia::unreachable {

namespace {

using assessment::Action;
using assessment::Actions;
using enum assessment::Action::Op;

Actions withRange(Actions a, Action::Op op, const char* array, int first, int last) {
    for (int i = first; i <= last; ++i) a.push_back({op, forms::controlId(array, i)});
    return a;
}

const Actions& gridBack() {
    static const Actions a = {{Hide, "Picture1(1)"}, {Show, "Picture1(0)"}, {Show, "Command1"},
                              {Hide, "Command3"},    {Show, "Command67"},   {Hide, "Command6"}};
    return a;
}

const Actions& chemicalOpen() {
    static const Actions a = {
        {Show, "Picture2"}, {Show, "Command8"}, {Hide, "Picture1(1)"}, {Hide, "Command3"}, {Hide, "Command6"}};
    return a;
}

// The interpretation captions go with the chemical panel and come back with
// the next "DETERMINE SOIL HEALTH".
const Actions& chemicalBack() {
    static const Actions a = withRange({{Hide, "Picture2"}, {Show, "Picture1(1)"}, {Hide, "Command1"},
                                        {Show, "Command3"}, {Show, "Command6"}, {Hide, "Command8"}},
                                       Hide, "Label2", 0, 27);
    return a;
}

// Sand, silt, clay and pH are emptied, not set back to design values.
const Actions& requirementBack() {
    static const Actions a = [] {
        Actions out = {{Show, "Command8"}, {Show, "Picture3(1)"}, {Hide, "Picture1(3)"}, {Hide, "Command68"},
                       {Clear, "Text3(1)"}, {Clear, "Text3(2)"}, {Clear, "Text3(3)"}, {Clear, "Text3(5)"}};
        out = withRange(out, Clear, "Label3", 8, 16);
        return withRange(out, Clear, "Label3", 23, 28);
    }();
    return a;
}

// One crop step: the crop box that is tested and focused, and whether the step
// brings "SOIL PHYSICAL HEALTH" back.
void cropStep(forms::Screen& s, const char* cropBox, bool showsPhysical) {
    if (s.text(cropBox) == "SELECT") {
        s.message("You have not selected any crop. ", "SELECT CROP");
        s.focus(cropBox);
        return;
    }
    s.show("Command39");
    s.show("Combo3(4)");
    // Rice in either season's box asks for the variety.
    if (s.text("Combo3(2)") == "Rice" || s.text("Combo3(3)") == "Rice") {
        s.show("Combo3(5)");
        s.setText("Label3(36)", "Select Variety");
    } else {
        s.hide("Combo3(5)");
        s.setText("Label3(36)", "Set Target Yield (q/ha)");
    }
    s.setText("Label3(35)", "Select Soil Type");
    assessment::run(s, assessment::hiding({"Command38", "Combo3(2)", "Combo3(3)"}));
    s.show("Command67");
    if (showsPhysical) s.show("Command1");
}

}  // namespace

void apGridBack(forms::Screen& s) { assessment::run(s, gridBack()); }
void apChemicalOpen(forms::Screen& s) { assessment::run(s, chemicalOpen()); }
void apChemicalBack(forms::Screen& s) { assessment::run(s, chemicalBack()); }
void apRequirementBack(forms::Screen& s) { assessment::run(s, requirementBack()); }

// The district is not tested: the chain goes on with "SELECT".
void apSeasonStep(forms::Screen& s) {
    const std::string season = s.text("Combo3(1)");
    if (season == "SELECT") {
        s.message("You have not selected any season. ", "SELECT SEASON");
        s.focus("Combo3(1)");
        return;
    }
    if (season == "Khariff") {
        s.show("Combo3(2)");
        s.show("Command38");
    } else if (season == "Rabi") {
        s.show("Combo3(3)");
        s.show("Command39");
    }
    s.setText("Label3(35)", "Select Crop");
    assessment::run(s, assessment::hiding({"Command69", "Combo3(0)", "Combo3(1)", "Command8"}));
}

void apKharifStep(forms::Screen& s) { cropStep(s, "Combo3(2)", true); }
void apRabiStep(forms::Screen& s) { cropStep(s, "Combo3(3)", false); }

void apCropEntryStep(forms::Screen& s) {
    assessment::run(s, {{Show, "Command7"}, {Show, "Combo3(0)"}, {Show, "Command67"}, {Show, "Command1"}});
    s.setText("Label3(35)", "Select a crop to be grown");
}

void apSeasonEntryStep(forms::Screen& s) {
    assessment::run(s, {{Show, "Command69"}, {Show, "Combo3(1)"}, {Show, "Command67"}, {Show, "Command1"}});
    s.setText("Label3(35)", "Select Season");
}

}  // namespace allindia::unreachable
