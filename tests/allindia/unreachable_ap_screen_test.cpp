// The Andhra Pradesh screen: nothing reaches it, and once opened it loads into
// its start state and moves through its panels and selection chain.
#include <algorithm>
#include <set>

#include "allindia/screen_switches.h"
#include "allindia/unreachable/ap_screen.h"
#include "support/test_names.h"
#include "unreachable_fixture.h"

namespace {

using allindia::unreachable::apScreenId;

// Index of a control in controls(), which lists the front control first, so a smaller number means
// nearer the front. An id the screen does not have gives the number of controls and so sorts
// behind all of them.
std::size_t position(const forms::Screen& s, const std::string& id) {
    const auto& cs = s.controls();
    return static_cast<std::size_t>(
        std::find_if(cs.begin(), cs.end(), [&](const forms::Control& c) { return c.id() == id; }) - cs.begin());
}

}  // namespace

// Checks the claim twice: in the table of screen switches, and by pressing the buttons of the
// other screens, which would also catch a handler that opens a screen without going through the
// table.
TEST_F(UnreachableTest, NoSwitchAndNoButtonOfAnyOtherScreenOpensAP) {
    for (const allindia::ScreenSwitch& row : allindia::screenSwitches()) EXPECT_NE(std::string(row.target), apScreenId);
    for (const std::string& id : program.screenIds()) {
        if (id == apScreenId) continue;
        // The ids are copied out first because the loop below opens the screen anew for each
        // button.
        std::vector<std::string> buttons;
        for (const forms::Control& c : open(id).controls())
            if (c.kind == forms::Kind::Button) buttons.push_back(c.id());
        // Every button of the screen, shown or not, pressed on a fresh screen.
        for (const std::string& button : buttons) {
            // A fresh screen for each press keeps one button's effect from blocking or causing
            // another's.
            open(id);
            press(button);
            // Looks through all loaded screens, not just the current one, so the AP screen would
            // be found even if it were loaded behind another.
            for (forms::Screen* loaded : program.loaded()) EXPECT_NE(loaded->id(), apScreenId) << id << " " << button;
        }
    }
}

// Walks the normal way in and back, from the start screen to Form3, to Form1 and to Form3 again,
// to show that having the AP screen in the program does not disturb it.
TEST_F(UnreachableTest, TendrikStartsAndRunsAsBefore) {
    program.start(allindia::tendrikStartScreen);
    screen().click("Command1");
    EXPECT_EQ(screen().id(), "Form3");
    screen().click("Command67");
    EXPECT_EQ(screen().id(), "Form1");
    screen().click("Command28");
    EXPECT_EQ(screen().id(), "Form3");
}

TEST_F(UnreachableTest, LoadLeavesOnlyTheScoreTableInView) {
    forms::Screen& ap = open(apScreenId);
    EXPECT_EQ(ap.window().caption, "SOIL HEALTH CARD");
    EXPECT_EQ(ap.window().width, 14715);
    EXPECT_EQ(ap.window().height, 10935);
    std::set<std::string> seen;
    // Only controls without a parent are collected. Comparing whole sets fails on a control too
    // many as well as on one too few.
    for (const forms::Control& c : ap.controls())
        if (c.parent.empty() && ap.isVisible(c.id())) seen.insert(c.id());
    const std::set<std::string> expected = {
        "Picture1(0)", "Command1", "Command2", "Command4", "Command67", "Combo1(0)", "Combo1(1)", "Combo1(2)",
        "Combo1(3)",   "Combo1(4)", "Combo1(5)", "Text1(0)", "Text1(1)", "Text1(2)",  "Text1(3)",  "Text1(4)",
        "Text1(5)",    "FormPicture"};
    EXPECT_EQ(seen, expected);
    // Inside the hidden panels: what comes up with its panel and what stays hidden.
    for (const char* id : {"Text3(0)", "Combo2", "Command5", "Text4", "Label3(35)", "Command9", "Combo1(10)"})
        EXPECT_TRUE(ap.isShown(id)) << id;
    for (const char* id : {"Combo1(11)", "Label3(14)", "Label3(15)", "Label3(16)", "Label3(23)", "Label3(24)",
                           "Label3(25)", "Command68", "Command7", "Command40", "Command41", "Command69", "Combo3(0)",
                           "Combo3(5)", "Label2(0)", "Label2(14)", "Label2(27)", "Command47", "Command63"})
        EXPECT_FALSE(ap.isShown(id)) << id;
}

// The total guards the lists that are not looked at one by one: an item lost or added in any of
// them changes 203.
TEST_F(UnreachableTest, LoadFillsTheNineteenListsAndWritesNoText) {
    forms::Screen& ap = open(apScreenId);
    std::size_t total = 0;
    for (const forms::Control& c : ap.controls())
        if (c.kind == forms::Kind::ComboBox) total += c.items.size();
    EXPECT_EQ(total, 203u);
    const auto districts = ap.items("Combo3(0)");
    // Krishna stands in the list twice, at 7 and at 11, and both count towards the 27. Removing
    // the double would move the later positions.
    ASSERT_EQ(districts.size(), 27u);
    EXPECT_EQ(districts[0], "Adidabad");
    EXPECT_EQ(districts[7], "Krishna");
    EXPECT_EQ(districts[11], "Krishna");
    EXPECT_EQ(districts[26], "Warangal");
    EXPECT_EQ(ap.items("Combo3(2)").front(), "Rice");
    EXPECT_EQ(ap.items("Combo3(3)").front(), "Rice");
    EXPECT_EQ(ap.items("Combo3(2)").size(), 12u);
    EXPECT_EQ(ap.items("Combo3(3)").size(), 11u);
    EXPECT_EQ(ap.items("Combo3(5)")[2], "MTU 2067 (60 q/ha)");
    EXPECT_EQ(ap.items("Combo1(2)")[8], "9");
    EXPECT_EQ(ap.items("Combo1(4)").back(), "2050");
    EXPECT_EQ(ap.items("Combo2").front(), "SELECT");
    // Filling a list must not touch the text of its box. The texts checked from here on are those
    // of the design, including the leading space in Combo1(9) that the estimate depends on.
    EXPECT_EQ(ap.text("Combo3(0)"), "SELECT");
    EXPECT_EQ(ap.text("Combo1(5)"), "Title");
    EXPECT_EQ(ap.text("Combo1(9)"), " Nitrogen fertilizer");
    EXPECT_EQ(ap.text("Text1(4)"), "");
    EXPECT_EQ(ap.text("Text4"), "40");
    EXPECT_EQ(ap.text("Text3(10)"), "10");
    EXPECT_EQ(ap.text("Text3(15)"), "1");
    EXPECT_EQ(ap.text("Text2(8)"), "2");
    EXPECT_EQ(ap.text("Label1(27)"), "Label1");
    // Unloaded and loaded again, every list holds its items once.
    open("Form2");
    // Load appends its items, so a list that survived the unloading would come back with 54
    // districts instead of 27.
    EXPECT_EQ(open(apScreenId).items("Combo3(0)").size(), 27u);
}

// The order matters where panels overlap, since the front one covers the others. The parents are
// checked too, because hiding Picture2 or Picture3(0) takes its children out of view with it.
TEST_F(UnreachableTest, DirectChildrenStackInDesignOrderChemicalPanelInFront) {
    forms::Screen& ap = open(apScreenId);
    const std::vector<std::string> frontToBack = {"Picture2", "Picture1(1)", "Picture1(0)", "Command1", "Combo1(5)",
                                                  "Command2", "Command3",    "Command4",    "Command6", "Command8",
                                                  "Command67", "Picture1(3)"};
    // Comparing neighbours is enough for the whole order, and the message names the control that
    // is out of place.
    for (std::size_t i = 1; i < frontToBack.size(); ++i)
        EXPECT_LT(position(ap, frontToBack[i - 1]), position(ap, frontToBack[i])) << frontToBack[i];
    EXPECT_LT(position(ap, "Picture3(0)"), position(ap, "Picture3(1)"));
    EXPECT_EQ(ap.control("Picture3(1)")->parent, "Picture2");
    EXPECT_EQ(ap.control("Picture3(0)")->parent, "Picture2");
    EXPECT_EQ(ap.control("Command7")->parent, "Picture3(0)");
    EXPECT_EQ(ap.control("Label3(29)")->parent, "Picture3(0)");
    EXPECT_EQ(ap.control("Command68")->parent, "Picture1(3)");
    // The index 2 is a gap in the control array, so code must not run through Picture1 by
    // counting.
    EXPECT_FALSE(ap.has("Picture1(2)"));
}

// The grid's four columns side by side, the status words and the chain's prompts centred.
TEST_F(UnreachableTest, GridColumnsAndCentredCaptions) {
    forms::Screen& ap = open(apScreenId);
    const std::vector<std::pair<std::string, int>> columns = {
        {"Label1(7)", 855}, {"Label1(12)", 1815}, {"Label1(23)", 3615}, {"Label1(34)", 3615}};
    // Each column has to start where the one before ends: 0, then 855, then 855 + 1815 = 2670,
    // then 2670 + 3615 = 6285.
    int left = 0;
    for (const auto& [id, width] : columns) {
        EXPECT_EQ(ap.control(id)->left, left) << id;
        EXPECT_EQ(ap.control(id)->width, width) << id;
        left += width;
    }
    for (const char* id : {"Label1(2)", "Label1(11)", "Label3(35)", "Label3(36)"})
        EXPECT_EQ(ap.control(id)->style.align, forms::Align::Center) << id;
    EXPECT_EQ(ap.control("Label1(18)")->style.align, forms::Align::Left);
}

// The state table of the panel switches, click by click.
TEST_F(UnreachableTest, PanelSwitchesFollowTheStateTable) {
    // One screen goes through all the clicks, so each block starts from the state the one before
    // left. A new step put in between changes what the later ones expect.
    open(apScreenId);
    screen().click("Command1");
    EXPECT_TRUE(visible("Picture1(1)"));
    for (const char* id : {"Picture1(0)", "Command1", "Command67"}) EXPECT_FALSE(visible(id)) << id;
    EXPECT_TRUE(visible("Command3") && visible("Command6"));

    screen().click("Command3");
    for (const char* id : {"Picture1(0)", "Command1", "Command67"}) EXPECT_TRUE(visible(id)) << id;
    for (const char* id : {"Picture1(1)", "Command3", "Command6"}) EXPECT_FALSE(visible(id)) << id;
    // BACK only hides the panel. The words worked out by Command1 stay in the labels.
    EXPECT_EQ(text("Label1(2)"), "POOR") << "BACK keeps the grid";

    screen().click("Command1");
    screen().click("Command6");
    EXPECT_TRUE(visible("Picture2") && visible("Picture3(1)") && visible("Command8"));
    // Opening the chemical panel shows the entry side alone; the result side Picture3(0) and the
    // captions wait for Command5.
    for (const char* id : {"Picture1(1)", "Command3", "Command6", "Picture3(0)", "Label2(3)"})
        EXPECT_FALSE(visible(id)) << id;

    screen().click("Command5");
    // Command5 brings up both the results and the first step of the selection chain, whose button
    // is Command69.
    EXPECT_TRUE(visible("Picture3(0)") && visible("Label2(3)") && visible("Command69"));
    screen().click("Command8");
    EXPECT_TRUE(visible("Picture1(1)") && visible("Command3") && visible("Command6"));
    for (const char* id : {"Picture2", "Command1", "Command8"}) EXPECT_FALSE(visible(id)) << id;
    // Asks for each caption's own setting, so the test does not pass merely because a panel around
    // it is hidden.
    for (int i = 0; i <= 27; ++i) EXPECT_FALSE(shown(forms::controlId("Label2", i))) << i;
    // Back again: the chain as it was, the captions hidden until the next determination.
    screen().click("Command6");
    EXPECT_TRUE(visible("Picture3(0)") && visible("Combo3(0)"));
    EXPECT_EQ(text("Label3(35)"), "SELECT DISTRICT");
    EXPECT_FALSE(visible("Label2(3)"));
    EXPECT_TRUE(messages.shown.empty());
}

// The season decides which crop box and which button come next: kharif leads to Combo3(2) with
// Command38, rabi to Combo3(3) with Command39.
TEST_F(UnreachableTest, SeasonStepOpensTheCropOfItsSeason) {
    open(apScreenId);
    screen().click("Command1");
    screen().click("Command6");
    screen().click("Command5");
    EXPECT_EQ(text("Label3(36)"), "SELECT CROP YOU WANT TO GROW");
    // Pressed with no season chosen. The step stops at its message and leaves the chain where it
    // was, unlike "SUBMIT", which goes on working after its message.
    screen().click("Command69");
    ASSERT_EQ(titles(), std::vector<std::string>{"SELECT SEASON"});
    EXPECT_EQ(messages.shown[0].prompt, "You have not selected any season. ");
    EXPECT_EQ(screen().focused(), "Combo3(1)");
    EXPECT_TRUE(visible("Command69")) << "the step ends at its message";

    // The step compares the text, so the spelling "Khariff" has to stay as it is.
    type("Combo3(1)", "Khariff");
    screen().click("Command69");
    EXPECT_TRUE(visible("Combo3(2)") && visible("Command38"));
    EXPECT_FALSE(visible("Combo3(3)") || visible("Command39"));
    for (const char* id : {"Command69", "Combo3(0)", "Combo3(1)", "Command8"}) EXPECT_FALSE(visible(id)) << id;
    EXPECT_EQ(text("Label3(35)"), "Select Crop");
    // Only the upper prompt changes in this step; this one still carries the text Command5 gave
    // it.
    EXPECT_EQ(text("Label3(36)"), "SELECT CROP YOU WANT TO GROW");
}

// A season that is neither of the two passes the check, so the old step is hidden and no crop box
// replaces it. The chain then has no button to go on with.
TEST_F(UnreachableTest, AnotherSeasonTextShowsNoCropButMovesOn) {
    open(apScreenId);
    for (const char* id : {"Command1", "Command6", "Command5"}) screen().click(id);
    type("Combo3(1)", "Summer");
    screen().click("Command69");
    for (const char* id : {"Combo3(2)", "Combo3(3)", "Command38", "Command39", "Command69", "Combo3(1)"})
        EXPECT_FALSE(visible(id)) << id;
    EXPECT_EQ(text("Label3(35)"), "Select Crop");
    // Running the determination again is the way out: it rebuilds the first step of the chain.
    screen().click("Command5");
    EXPECT_TRUE(visible("Command69") && visible("Combo3(1)"));
    EXPECT_EQ(text("Combo3(0)"), "SELECT");
}

// One run of a crop step, kharif or rabi, with what it should bring up.
struct CropStepCase {
    const char* season;
    const char* button;
    const char* box;
    const char* crop;
    const char* otherCrop;   // typed into the other season's box first
    // Whether the variety box comes up. This depends on the text "Rice" in the kharif box
    // Combo3(2), even in the rabi step.
    bool variety;
    bool physical;           // "38" brings SOIL PHYSICAL HEALTH back; "39" does not
};

static void PrintTo(const CropStepCase& c, std::ostream* os) {
    *os << c.season << " " << c.crop;
    if (std::string(c.otherCrop) != "SELECT") *os << " after " << c.otherCrop;
}

class CropStep : public UnreachableTest, public ::testing::WithParamInterface<CropStepCase> {};

// Each case first clicks with no crop chosen, to see the message, and then again with the crop,
// which also shows that the failed click left the step usable.
TEST_P(CropStep, ShowsSoilTypeAndVarietyForRiceAndThe39Button) {
    const CropStepCase& c = GetParam();
    open(apScreenId);
    for (const char* id : {"Command1", "Command6", "Command5"}) screen().click(id);
    // Puts the kharif box in a known state before the other crop is typed. In a rabi case the next
    // line overwrites it, in a kharif case that line fills the rabi box instead.
    type("Combo3(2)", "SELECT");
    // The std::string makes this a comparison of the text; two const char* would be compared as
    // addresses.
    type(c.box == std::string("Combo3(2)") ? "Combo3(3)" : "Combo3(2)", c.otherCrop);
    type("Combo3(1)", c.season);
    screen().click("Command69");
    screen().click(c.button);
    ASSERT_EQ(titles(), std::vector<std::string>{"SELECT CROP"});
    EXPECT_EQ(screen().focused(), c.box);
    messages.shown.clear();

    type(c.box, c.crop);
    screen().click(c.button);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(visible("Combo3(4)"));
    EXPECT_EQ(visible("Combo3(5)"), c.variety);
    // The prompt follows the box: without a variety to choose, the chain asks for the target yield
    // at once.
    EXPECT_EQ(text("Label3(36)"), c.variety ? "Select Variety" : "Set Target Yield (q/ha)");
    EXPECT_EQ(text("Label3(35)"), "Select Soil Type");
    EXPECT_TRUE(visible("Command39")) << "both crop steps end on 39";
    for (const char* id : {"Command38", "Combo3(2)", "Combo3(3)"}) EXPECT_FALSE(visible(id)) << id;
    // Command67 comes back after both steps, Command1 only after the kharif one.
    EXPECT_TRUE(visible("Command67"));
    EXPECT_EQ(visible("Command1"), c.physical);
    EXPECT_FALSE(visible("Command7") || visible("Command40")) << "no step brings up a requirement button";
}

// "rice" and "Groundnut typed" pass as crops because the step only turns down the placeholder, but
// neither equals "Rice", so no variety is asked for. The last case chooses Onion for rabi and
// still gets the variety box from the Rice left in the kharif box.
INSTANTIATE_TEST_SUITE_P(
    AP, CropStep,
    ::testing::Values(CropStepCase{"Khariff", "Command38", "Combo3(2)", "Rice", "SELECT", true, true},
                      CropStepCase{"Khariff", "Command38", "Combo3(2)", "rice", "SELECT", false, true},
                      CropStepCase{"Khariff", "Command38", "Combo3(2)", "Groundnut typed", "SELECT", false, true},
                      CropStepCase{"Rabi", "Command39", "Combo3(3)", "Mustard", "SELECT", false, false},
                      // Rice chosen earlier in the kharif box still asks for the variety.
                      CropStepCase{"Rabi", "Command39", "Combo3(3)", "Onion", "Rice", true, false}),
    testnames::printed);

// BACK from the requirement panel empties what the estimate wrote, and four of the soil inputs
// with it, so the next determination works from fewer values than the first.
TEST_F(UnreachableTest, RequirementBackEmptiesSandSiltClayAndPh) {
    open(apScreenId);
    for (const char* id : {"Command1", "Command6", "Command5"}) screen().click(id);
    // These four lines set up by hand what an estimate would leave, so the test does not depend on
    // the requirement and estimate steps.
    screen().setText("Label3(9)", "197.83");
    screen().setText("Label3(27)", " FYM (t / ha)");
    screen().show("Picture1(3)");
    screen().hide("Picture3(1)");
    press("Command68");
    EXPECT_TRUE(visible("Picture3(1)") && visible("Command8") && visible("Picture3(0)"));
    EXPECT_FALSE(visible("Picture1(3)") || shown("Command68"));
    for (const char* id : {"Text3(1)", "Text3(2)", "Text3(3)", "Text3(5)", "Label3(9)", "Label3(27)"})
        EXPECT_EQ(text(id), "") << id;
    // Text3(4) lies between the emptied boxes and keeps its value, so the box is not part of the
    // clearing.
    EXPECT_EQ(text("Text3(4)"), "1.4");
    // Determined again: the emptied values are not given.
    screen().click("Command5");
    EXPECT_EQ(text("Label2(2)"), "NA");
    EXPECT_EQ(text("Label2(3)"), "NA");
    // Without sand the determination leaves "55" as the marker, where the design sand gives "40".
    // A later requirement and estimate therefore take a different row.
    EXPECT_EQ(text("Label3(29)"), "55");
}

TEST_F(UnreachableTest, ButtonsWithoutAnActionAndTheWaysOut) {
    forms::Screen& ap = open(apScreenId);
    // Having no click handler is checked apart from being hidden, because a hidden button with a
    // handler could still be run by press.
    EXPECT_FALSE(ap.hasClick("Command41"));
    for (int i = 47; i <= 63; ++i) EXPECT_FALSE(ap.hasClick("Command" + std::to_string(i)));
    press("Command41");
    EXPECT_EQ(screen().id(), apScreenId);
    screen().click("Command4");
    EXPECT_EQ(printer.printed, std::vector<std::string>{apScreenId});
    screen().click("Command2");
    EXPECT_EQ(screen().id(), "Form2");
    // Command2 has left the screen, so it is opened again before the second way out is tried.
    open(apScreenId).click("Command67");
    EXPECT_EQ(screen().id(), "Form1");
}

// These procedures are reached by name only. The list is compared in full, so adding or renaming
// one has to be followed up here.
TEST_F(UnreachableTest, ProceduresThatNoControlRuns) {
    forms::Screen& ap = open(apScreenId);
    using namespace allindia::unreachable;
    EXPECT_EQ(ap.procedureNames(),
              (std::vector<std::string>{procCropEntryStep, procSeasonEntryStep, procToMainStateScreen}));
    ap.call(procCropEntryStep);
    // Calling the procedure is what shows Command7; the selection chain never does.
    for (const char* id : {"Command7", "Combo3(0)", "Command67", "Command1"}) EXPECT_TRUE(shown(id)) << id;
    EXPECT_EQ(text("Label3(35)"), "Select a crop to be grown");
    ap.call(procSeasonEntryStep);
    for (const char* id : {"Command69", "Combo3(1)"}) EXPECT_TRUE(shown(id)) << id;
    EXPECT_EQ(text("Label3(35)"), "Select Season");
    ap.call(procToMainStateScreen);
    EXPECT_EQ(screen().id(), "Form3");
    // The switch to Form3 unloads the AP screen, so ap must not be used after this call.
    EXPECT_EQ(program.loaded().size(), 1u);
}

// After a crop step SOIL PHYSICAL HEALTH comes back: the grid is shown again
// while the chemical panel stays shown, and SOIL CHEMICAL HEALTH hides the grid.
TEST_F(UnreachableTest, PhysicalHealthAfterTheKharifStepAndTheRabiStepAgain) {
    // The rabi part comes first because its step leaves Command1 hidden; after the kharif step the
    // button is back and could no longer show the difference.
    open(apScreenId);
    for (const char* id : {"Command1", "Command6", "Command5"}) screen().click(id);
    type("Combo3(1)", "Rabi");
    screen().click("Command69");
    type("Combo3(3)", "Onion");
    screen().click("Command39");
    EXPECT_TRUE(visible("Command39"));
    // Command39 stays up after its own step, so it can be clicked twice. The second run finds the
    // same crop and ends in the same state.
    screen().click("Command39");
    EXPECT_EQ(text("Label3(36)"), "Set Target Yield (q/ha)");
    EXPECT_FALSE(visible("Command1")) << "the rabi step does not bring it back";

    // Command5 starts the chain over, which brings the season box and Command69 back for the
    // kharif part.
    screen().click("Command5");
    type("Combo3(1)", "Khariff");
    screen().click("Command69");
    type("Combo3(2)", "Maize");
    screen().click("Command38");
    // An ASSERT, since the clicks below make sense only if the button is there.
    ASSERT_TRUE(visible("Command1"));
    screen().click("Command1");
    EXPECT_TRUE(visible("Picture1(1)") && visible("Picture2"));
    screen().click("Command6");
    EXPECT_FALSE(visible("Picture1(1)"));
    // Hiding the grid again leaves the chain at the soil type, so the detour costs the user no
    // choices.
    EXPECT_TRUE(visible("Picture3(0)") && visible("Combo3(4)"));
}
