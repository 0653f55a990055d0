// The Clicks of the assessment's buttons: which panels and buttons each shows
// and hides, in order, and where the computing sections come in.
#include "allindia/assessment/assessment.h"
#include "allindia/assessment/steps.h"
#include "forms/control.h"

namespace allindia::assessment {

namespace {

using enum Action::Op;

// Both ends are included: range("Combo3", 0, 5) gives six ids. A last below first gives an empty
// list.
std::vector<std::string> range(const std::string& array, int first, int last) {
    std::vector<std::string> out;
    for (int i = first; i <= last; ++i) out.push_back(forms::controlId(array, i));
    return out;
}

// Keeps the order of both lists, a before b, because run applies them in sequence. The first list
// is taken by value, so a caller's own copy stays as it was.
Actions joined(Actions a, const Actions& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// What the BACK of the chemical input panel and the BACK of the biological
// panels both take away: the selection chain.
Actions chainClosed() {
    Actions out = {{Hide, "Picture3(0)"}};
    for (const std::string& id : range("Combo3", 0, 5)) out.push_back({Hide, id});
    return out;
}

// Does not depend on the edition, so one static list serves both screens. physicalBack undoes the
// panel and button switches and also hides Command6.
const Actions& physicalOpen() {
    static const Actions a = {{Hide, "Picture1(0)"}, {Show, "Picture1(1)"}, {Hide, "Command1"},
                              {Hide, "Command67"},   {Show, "Command3"},    {Show, "Command37"}};
    return a;
}

Actions physicalBack(const Edition& e) {
    Actions a = {{Hide, "Picture1(1)"}, {Show, "Command1"}, {Hide, "Command3"},
                 {Show, "Command67"},   {Hide, "Command6"}, {Hide, "Command37"}};
    if (!e.resultPictures) return a;
    // Each later run of the physical step starts from a panel without result pictures.
    return joined(joined(a, hiding(gridPictures(physicalGrid()))), hiding(range("Picture5", 0, 48)));
}

// Picture1(4) is hidden here and appears only when the Click of Command38, offered by this list,
// runs biologicalStep. Command39 is shown as the way back.
const Actions& biologicalOpen() {
    static const Actions a = {{Show, "Picture1(0)"}, {Hide, "Picture1(4)"}, {Hide, "Command37"}, {Show, "Command38"},
                              {Show, "Command39"},   {Hide, "Command3"},    {Hide, "Picture1(1)"}, {Hide, "Command1"}};
    return a;
}

// Picture1(0) is not touched, so the panel opened by biologicalOpen stays as it is while
// Picture1(4) joins it. Command38 gives way to Command6, which leads on to the chemical panel.
const Actions& biologicalResultsOpen() {
    static const Actions a = {{Show, "Picture1(4)"}, {Hide, "Command1"}, {Hide, "Command38"}, {Show, "Command6"}};
    return a;
}

// Leaves the screen at the physical panel, with Command3 and Command37 on offer as after
// physicalOpen. The selection chain and its buttons are hidden too, since they may still be open
// from soilHealthStep.
Actions biologicalBack(const Edition& e) {
    Actions a = {{Show, "Picture1(1)"}, {Show, "Command3"},  {Hide, "Picture1(0)"}, {Hide, "Picture1(4)"},
                 {Hide, "Command39"},   {Show, "Command37"}, {Hide, "Command38"},   {Hide, "Command6"}};
    a = joined(a, chainClosed());
    a = joined(a, {{Hide, "Text4"}, {Hide, "Command10"}, {Hide, "Command7"}, {Hide, "Command11"},
                   {Hide, "Command69"}, {Hide, "COMMAND15"}});
    if (!e.resultPictures) return a;
    // Here the pictures are hidden ahead of the panel switches, whereas physicalBack hides its
    // pictures after them.
    return joined(hiding(range("Picture7", 0, 66)), a);
}

Actions chemicalOpen(const Edition& e) {
    Actions a = {{Show, "Picture3(1)"}, {Show, "Command8"},    {Hide, "Command3"}, {Hide, "Command6"},
                 {Hide, "Picture1(1)"}, {Hide, "Command39"},   {Hide, "Picture1(0)"}};
    // Only the main state screen's list names Picture4(0); chemicalBack shows it again under the
    // same condition, so the two must change together.
    if (e.which == StateScreen::Main) a.push_back({Hide, "Picture4(0)"});
    return a;
}

// The main state screen returns to the biological score table offering the
// chemical step again; the Maharashtra screen offers the biological step.
Actions chemicalBack(const Edition& e) {
    const bool main = e.which == StateScreen::Main;
    Actions a = {{Hide, "Command1"}, {Show, "Command39"}};
    if (!main) a.push_back({Show, "Command38"});
    a = joined(a, {{Hide, "Command8"}, {Show, "Picture1(0)"}, {Hide, "Picture3(1)"}});
    // Command6 ends up shown on the main state screen and hidden on the Maharashtra one, where
    // Command38 was shown above and biologicalStep brings Command6 back.
    a.push_back({main ? Show : Hide, "Command6"});
    if (main) a.push_back({Hide, "Command37"});
    // The three labels lose their text, so results of an earlier chemical step do not reappear
    // when the panel is next opened.
    a = joined(a, {{Hide, "Picture1(4)"}, {Clear, "Label3(35)"}, {Clear, "Label3(36)"}, {Clear, "Label3(37)"}});
    a = joined(a, chainClosed());
    a = joined(a, {{Hide, "Command7"}, {Hide, "Command10"}});
    if (main) a.push_back({Show, "Picture4(0)"});
    return a;
}

// Opens the panel first, then puts up the fixed parts, then lets the rating and interpretation
// calls fill in the results. The edition decides whether those results are pictures or words.
void physicalStep(forms::Screen& s, const Edition& e) {
    run(s, physicalOpen());
    if (e.resultPictures) {
        // These eight appear whatever the values are. physicalBack hides them again within its
        // sweep of Picture5(0) to Picture5(48).
        run(s, {{Show, "Picture5(0)"}, {Show, "Picture5(1)"}, {Show, "Picture5(2)"}, {Show, "Picture5(3)"},
                {Show, "Picture5(4)"}, {Show, "Picture5(5)"}, {Show, "Picture5(6)"}, {Show, "Picture5(44)"}});
    } else {
        for (const std::string& id : range("Label2", 15, 26)) s.show(id);
        for (const char* id : {"Label2(0)", "Label2(1)", "Label2(2)"}) s.show(id);
        s.setText(physicalGrid().statusHeading, physicalGrid().statusHeadingText);
    }
    rateOverallStatus(s, e, physicalGrid());
    showBulkDensity(s, e.resultPictures);
    showSoilColour(s, e.resultPictures);
    showDepth(s, e.resultPictures);
    showTexture(s, e.resultPictures);
    rateTestRows(s, e, physicalGrid());
}

void biologicalStep(forms::Screen& s, const Edition& e) {
    run(s, biologicalResultsOpen());
    if (e.resultPictures) run(s, {{Show, "Picture7(60)"}, {Show, "Picture7(61)"}, {Show, "Picture7(62)"}});
    // The heading text is set on both editions, unlike in physicalStep, which sets it only where
    // results are words.
    s.setText(biologicalGrid().statusHeading, biologicalGrid().statusHeadingText);
    rateOverallStatus(s, e, biologicalGrid());
    rateTestRows(s, e, biologicalGrid());
}

// Fills the chemical panel that chemicalOpen has shown: texture, laboratory ratings and the
// physical interpretations, and last the opening of the selection chain. The interpretations are
// called with false, so they are written as words even on the main state screen.
void soilHealthStep(forms::Screen& s, const Edition& e) {
    // On the main state screen the button hands its place to "DETERMINE NUTRIENT REQUIREMENT".
    if (e.which == StateScreen::Main) run(s, {{Show, "Command12"}, {Hide, "Command5"}});
    // Overwrites a choice left in the first box by an earlier run before openSelectionChain is
    // called at the end.
    s.setText("Combo3(0)", "SELECT");
    showTexture(s, false);
    rateLaboratoryValues(s, e);
    showBulkDensity(s, false);
    s.show("Picture3(0)");
    s.show("Label2(0)");
    // With Label2(0) above and the next loop, this covers Label2(0) to Label2(27) without a gap.
    for (const std::string& id : range("Label2", 15, 27)) s.show(id);
    for (const std::string& id : range("Label2", 1, 14)) s.show(id);
    showSoilColour(s, false);
    showDepth(s, false);
    openSelectionChain(s, e);
}

}  // namespace

// Applies the actions strictly in list order, so if an id occurs twice the later action decides.
// Clear writes an empty text and does not ask for the control to be hidden.
void run(forms::Screen& s, const Actions& actions) {
    for (const Action& a : actions) {
        switch (a.op) {
        case Show: s.show(a.id); break;
        case Hide: s.hide(a.id); break;
        case Clear: s.setText(a.id, ""); break;
        }
    }
}

Actions hiding(const std::vector<std::string>& ids) {
    Actions out;
    for (const std::string& id : ids) out.push_back({Hide, id});
    return out;
}

// Both editions are static, so the references returned, and the pointers wireAssessment keeps in
// its handlers, stay valid while the program runs.
const Edition& edition(StateScreen which) {
    static const Edition main{StateScreen::Main, true, mainStateRatingRows()};
    static const Edition maharashtra{StateScreen::Maharashtra, false, maharashtraRatingRows()};
    return which == StateScreen::Main ? main : maharashtra;
}

// The handlers hold a plain pointer to the screen, so it must stay at the same address for as long
// as its Clicks can run. Lists that depend on the edition are built once here and stored in their
// handlers; the steps that compute results read the screen anew at each Click.
void wireAssessment(forms::Screen& screen, StateScreen which) {
    forms::Screen* s = &screen;
    const Edition* e = &edition(which);
    screen.onClick("Command1", [s, e] { physicalStep(*s, *e); });
    screen.onClick("Command3", [s, back = physicalBack(*e)] { run(*s, back); });
    screen.onClick("Command37", [s] { run(*s, biologicalOpen()); });
    screen.onClick("Command38", [s, e] { biologicalStep(*s, *e); });
    screen.onClick("Command39", [s, back = biologicalBack(*e)] { run(*s, back); });
    screen.onClick("Command6", [s, open = chemicalOpen(*e)] { run(*s, open); });
    screen.onClick("Command5", [s, e] { soilHealthStep(*s, *e); });
    screen.onClick("Command8", [s, back = chemicalBack(*e)] { run(*s, back); });
}

// Takes the indices from the edition's rating rows, so a picture added to a row is hidden here
// without further change.
void hideRatingPictures(forms::Screen& screen, StateScreen which) {
    for (const RatingRow& row : edition(which).ratingRows)
        for (int index : row.pictures) screen.hide(forms::controlId("Picture2", index));
}

}  // namespace allindia::assessment
