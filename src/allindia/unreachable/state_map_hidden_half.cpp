/*
 * Lays out the controls of the state map's hidden half and binds its buttons and procedures.
 * addHiddenHalf adds one row list, put together from the laboratory, requirement and assessment
 * parts. wireHiddenHalf attaches the handlers, which find controls again by id text such as
 * "Text3(5)", so names and indexes in the rows must agree with the ids used in the handlers. The
 * back buttons run fixed lists of show and hide actions, while the requirement and estimate
 * buttons pass a settings record to a shared procedure.
 */
#include "allindia/unreachable/state_map_hidden_half.h"

#include <string>
#include <vector>

#include "allindia/assessment/assessment.h"
#include "allindia/assessment/field_tests.h"
#include "allindia/assessment/steps.h"
#include "allindia/estimate/estimate_panel.h"
#include "allindia/requirement/requirement_procedure.h"
#include "allindia/unreachable/rating_words.h"
#include "allindia/unreachable/unbound_requirements.h"
#include "forms/control.h"

namespace allindia::unreachable {

namespace {

using assessment::Actions;
using enum assessment::Action::Op;
using forms::Design;
using forms::Kind;
using forms::noIndex;

// Parents of the rows below. Only Picture1(4) gets a row of its own here, in assessmentRows; the
// other four are named as parents but not created.
constexpr const char* chemicalPanel = "Picture3(1)";
constexpr const char* cropPanel = "Picture3(0)";
constexpr const char* requirementPanel = "Picture1(3)";
constexpr const char* physicalPanel = "Picture1(1)";
constexpr const char* biologicalPanel = "Picture1(0)";
constexpr const char* biologicalGrid = "Picture1(4)";

// The twelve laboratory rows, top to bottom, each field with its caption.
void chemicalRows(std::vector<Design>& r) {
    // The three arrays run in parallel, one position per row. The pairs must match captionOf in
    // rating_words.cpp, or a rating lands beside the wrong field: field n goes with caption n - 2,
    // as 5 with 3, except 16, which goes with 27.
    static const int fields[] = {16, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    static const int captions[] = {27, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    static const char* const designTexts[] = {"0.75", "6.5", "0.35", "275", "20", "235",
                                              "10",   "1",   "1",    "1",   "3",  "1"};
    for (int row = 0; row < 12; ++row) {
        // The last row stands at 600 + 11 * 480 = 5880 and its caption ends at 6255, just above
        // the button at 6360. Another row would run into the button.
        const int top = 600 + row * 480;
        r.push_back({Kind::TextBox, "Text3", fields[row], chemicalPanel, 4080, top, 1455, 315, designTexts[row]});
        r.push_back({Kind::Label, "Label2", captions[row], chemicalPanel, 6360, top, 4095, 375, "Label2"});
    }
    // noIndex makes the id the bare name, so the Click is bound to "Command5" without brackets.
    r.push_back({Kind::Button, "Command5", noIndex, chemicalPanel, 4080, 6360, 1455, 495, "DETERMINE SOIL HEALTH"});
    const std::vector<Design> crop = {
        {Kind::TextBox, "Text4", noIndex, cropPanel, 3120, 660, 1215, 315, "40"},
        {Kind::Label, "Label3", 20, cropPanel, 6600, 240, 1455, 315},
        {Kind::Label, "Label3", 21, cropPanel, 8160, 240, 1455, 315},
        {Kind::Label, "Label3", 22, cropPanel, 9720, 240, 1455, 315},
        {Kind::Label, "Label3", 29, cropPanel, 6600, 660, 1455, 315},
    };
    r.insert(r.end(), crop.begin(), crop.end());
}

void requirementRows(std::vector<Design>& r) {
    // The ids carry no panel, so the Label3 numbers are shared with the crop panel, which holds
    // 20, 21, 22 and 29; a new label needs a number free in both. Cells 4, 5 and 6 stand under the
    // nitrogen, phosphorus and potassium headings, at the same lefts.
    const std::vector<Design> rows = {
        {Kind::Label, "Label3", 0, requirementPanel, 240, 120, 5055, 315, "YOUR FERTILIZER NUTRIENT REQUIREMENT FOR "},
        {Kind::Label, "Label3", 17, requirementPanel, 5400, 120, 3015, 315},
        {Kind::Label, "Label3", 18, requirementPanel, 240, 480, 2535, 315, "TARGET YIELD (q/ha)"},
        {Kind::Label, "Label3", 19, requirementPanel, 5400, 480, 1215, 315},
        {Kind::Label, "Label3", 1, requirementPanel, 240, 960, 3615, 315, "NITROGEN (Kg/ha)"},
        {Kind::Label, "Label3", 2, requirementPanel, 3960, 960, 3615, 315, "PHOSPHORUS  (Kg/ha)"},
        {Kind::Label, "Label3", 3, requirementPanel, 7680, 960, 3615, 315, "POTASSIUM  (Kg/ha)"},
        {Kind::Label, "Label3", 4, requirementPanel, 240, 1320, 3615, 315},
        {Kind::Label, "Label3", 5, requirementPanel, 3960, 1320, 3615, 315},
        {Kind::Label, "Label3", 6, requirementPanel, 7680, 1320, 3615, 315},
        {Kind::Label, "Label3", 7, requirementPanel, 240, 1920, 5055, 315, "SELECT YOUR CHOICE OF FERTILIZER"},
        {Kind::Label, "Label3", 30, requirementPanel, 240, 2520, 3855, 315},
        {Kind::Label, "Label3", 31, requirementPanel, 240, 2880, 3855, 315},
        {Kind::Label, "Label3", 32, requirementPanel, 240, 3240, 3855, 315},
        {Kind::Label, "Label3", 33, requirementPanel, 240, 3600, 3855, 315},
        {Kind::Label, "Label3", 34, requirementPanel, 240, 3960, 3855, 315},
        {Kind::Button, "Command9", noIndex, requirementPanel, 3720, 4440, 1335, 375, "ESTIMATE"},
        {Kind::Label, "Label3", 26, requirementPanel, 240, 5520, 5055, 315},
        {Kind::Label, "Label3", 8, requirementPanel, 240, 5880, 3615, 315},
        {Kind::Label, "Label3", 9, requirementPanel, 3960, 5880, 1815, 315},
        {Kind::Label, "Label3", 10, requirementPanel, 240, 6240, 3615, 315},
        {Kind::Label, "Label3", 11, requirementPanel, 3960, 6240, 1815, 315},
        {Kind::Label, "Label3", 12, requirementPanel, 240, 6600, 3615, 315},
        {Kind::Label, "Label3", 13, requirementPanel, 3960, 6600, 1815, 315},
        {Kind::Label, "Label3", 27, requirementPanel, 240, 6960, 3615, 315},
        {Kind::Label, "Label3", 28, requirementPanel, 3960, 6960, 1815, 315},
    };
    r.insert(r.end(), rows.begin(), rows.end());
}

// A grid of five tests: title, column headings, one row of four cells per test.
void gridRows(std::vector<Design>& r, const char* panel, const assessment::FieldTestGrid& grid, int title,
              const char* titleText, const int (&headings)[4], int statusHeading, int statusWord) {
    // Each left is the sum of the widths before it: 1095 + 1920 = 3015, and 3015 + 2400 = 5415.
    // The last column ends at 7815, the width of the title, so a changed width moves the lefts
    // after it.
    static const int lefts[] = {0, 1095, 3015, 5415};
    static const int widths[] = {1095, 1920, 2400, 2400};
    static const char* const headingTexts[] = {"SOIL HEALTH ", "APPARENT SITUATION", "POSSIBLE CAUSES", "RECOMMENDATIONS"};
    r.push_back({Kind::Label, "Label1", title, panel, 0, 0, 7815, 375, titleText});
    for (int c = 0; c < 4; ++c)
        r.push_back({Kind::Label, "Label1", headings[c], panel, lefts[c], 375, widths[c], 375, headingTexts[c]});
    // With five tests the rows end at 840 + 5 * 1095 = 6315, which puts the status line at 6435
    // and its lower edge at 6810, within the 6855 height of Picture1(4).
    int top = 840;
    for (const assessment::FieldTestRow& row : grid.rows) {
        for (std::size_t c = 0; c < 4; ++c) {
            const std::string id = row.cells[c];
            // Takes only the number from the id: "Label1(12)" gives "12)", and stoi stops at the
            // bracket. An id without a bracket is passed whole, and stoi throws if it begins with
            // a letter.
            const int index = std::stoi(id.substr(id.find('(') + 1));
            r.push_back({Kind::Label, "Label1", index, panel, lefts[c], top, widths[c], 1095, "Label1"});
        }
        top += 1095;
    }
    r.push_back({Kind::Label, "Label2", statusHeading, panel, 0, top + 120, 5055, 375});
    r.push_back({Kind::Label, "Label2", statusWord, panel, 5160, top + 120, 2655, 375});
}

void assessmentRows(std::vector<Design>& r) {
    gridRows(r, physicalPanel, assessment::physicalGrid(), 0, "  SOIL PHYSICAL HEALTH STATUS AND RECOMMENDATIONS",
             {1, 17, 28, 39}, 28, 29);
    // The biological score fields stand in the score column, under the grid while it shows.
    const int scores[] = {0, 3, 7, 9, 4};
    // Matched to scores by position, not by index: Text2(4) is the last field, at top 5760, and
    // takes "9".
    static const char* const scoreTexts[] = {"4", "7", "3", "5", "9"};
    for (int i = 0; i < 5; ++i)
        r.push_back({Kind::TextBox, "Text2", scores[i], biologicalPanel, 9960, 960 + i * 1200, 855, 315, scoreTexts[i]});
    // Spans 1680 to 11535 across, so it covers the score fields at 9960 to 10815. It is listed
    // after them and before the grid rows that name it as their parent.
    r.push_back({Kind::Picture, "Picture1", 4, biologicalPanel, 1680, 0, 9855, 6855});
    gridRows(r, biologicalGrid, assessment::biologicalGrid(), 88, "  SOIL BIOLOGICAL HEALTH STATUS AND RECOMMENDATIONS",
             {89, 60, 71, 82}, 30, 31);
}

// The list is built on the first call and kept, so later calls return the same rows.
const std::vector<Design>& hiddenHalfRows() {
    static const std::vector<Design> rows = [] {
        std::vector<Design> r;
        chemicalRows(r);
        requirementRows(r);
        assessmentRows(r);
        return r;
    }();
    return rows;
}

// Leads from the biological panel to the physical one. The list is Command39's own Click, so that
// button hides itself as well.
const Actions& biologicalBack() {
    static const Actions a = {{Show, "Picture1(1)"}, {Show, "Command3"},  {Hide, "Picture1(0)"}, {Hide, "Picture1(4)"},
                              {Hide, "Command39"},   {Show, "Command37"}, {Hide, "Command38"},   {Hide, "Command6"}};
    return a;
}

// Undoes the entry to the assessment: the picture Picture1(2) returns, and the buttons go together
// with the list Combo3(0).
const Actions& backToMap() {
    static const Actions a = {{Show, "Picture1(2)"}, {Hide, "Command1"},  {Hide, "Command6"}, {Hide, "Command3"},
                              {Hide, "Command8"},    {Hide, "Command67"}, {Hide, "Combo3(0)"}};
    return a;
}

// Leads from the chemical panel to the biological one, bringing back Command39 and Command6, which
// biologicalBack hides. Picture1(4) is hidden too, because it would otherwise cover the score
// fields.
const Actions& chemicalBack() {
    static const Actions a = {{Hide, "Command1"}, {Show, "Command39"},   {Show, "Command6"},  {Hide, "Command8"},
                              {Show, "Picture1(0)"}, {Hide, "Picture3(1)"}, {Hide, "Command38"}, {Hide, "Picture1(4)"}};
    return a;
}

// The chemical values only, in words; then the crop panel, its list set to "SELECT CROP".
void determineSoilHealth(forms::Screen& s) {
    // The number is thrown away, so the call counts only for what number() itself does with the
    // text. Empty boxes are passed over, since the rating writes "NA" for them.
    for (int i = 5; i <= 16; ++i) {
        const std::string box = forms::controlId("Text3", i);
        if (!s.isEmpty(box)) s.number(box);
    }
    s.setText("Combo3(0)", "SELECT CROP");
    // An empty K, P or N brings up a message here but does not stop the step; the crop panel is
    // shown afterwards all the same.
    rateLaboratoryValuesInWords(s);
    s.show("Picture3(0)");
    for (int i = 3; i <= 14; ++i) s.show(forms::controlId("Label2", i));
    // The caption of field 16 lies outside the run of numbers above and needs its own call.
    s.show("Label2(27)");
}

// The season step of the state screens, on a screen that has neither the
// season list nor the crop lists nor the prompt: each step whose control is
// missing is left out, the test of the season list among them.
void seasonStep(forms::Screen& s) {
    const std::string season = "Combo3(1)";
    if (s.has(season)) {
        const std::string chosen = s.text(season);
        // Returns before anything is shown or hidden, so the user can choose and start the step
        // again.
        if (chosen == "SELECT") {
            s.message("You have not selected any season. ", "SELECT SEASON");
            s.focus(season);
            return;
        }
        // Compared letter by letter, so "Khariff" must stay spelled as the list has it. Any other
        // text opens no crop list but still reaches the lines below.
        if (chosen == "Khariff") {
            s.show("Combo3(2)");
            s.show("Command38");
        } else if (chosen == "Rabi") {
            s.show("Combo3(3)");
            s.show("Command39");
        }
    }
    s.setText("Label3(35)", "Select Crop");
    // The step button it would hide here is bound to no control.
    s.hide(season);
    s.hide("Command8");
}

}  // namespace

void addHiddenHalf(forms::Screen& form1) { form1.add(hiddenHalfRows()); }

void wireHiddenHalf(forms::Screen& form1) {
    // SOIL PHYSICAL HEALTH, BACK3, SOIL BIOLOGICAL PROPERTIES, CLICK FOR
    // BIOLOGICAL HEALTH and SOIL CHEMICAL HEALTH are the state screens' own.
    assessment::wireAssessment(form1, StateScreen::Maharashtra);
    // The handlers run after this function has returned and keep only this pointer, so the screen
    // must stay alive and at the same address as long as they can be called.
    forms::Screen* s = &form1;
    form1.onClick("Command39", [s] { assessment::run(*s, biologicalBack()); });
    form1.onClick("Command67", [s] { assessment::run(*s, backToMap()); });
    form1.onClick("Command8", [s] { assessment::run(*s, chemicalBack()); });
    form1.onClick("Command5", [s] { determineSoilHealth(*s); });
    // The record is fetched when the handler runs, so its tables need not exist at wiring time.
    // True selects the variant that shows the panel's BACK.
    form1.onClick("Command7", [s] { requirement::runRequirement(*s, perCropRequirement(true)); });
    estimate::wireEstimatePanel(form1, stateMapEstimate());
    form1.procedure(procPlainCropRequirement, [s] { requirement::runRequirement(*s, plainCropRequirement()); });
    form1.procedure(procSeasonStep, [s] { seasonStep(*s); });
}

}  // namespace allindia::unreachable
