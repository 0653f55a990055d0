// The hidden half of the state map: out of view for good after the Load, and,
// pressed through the model, its chain, determination, requirement and estimate.
#include <random>

#include "allindia/unreachable/state_map_hidden_half.h"
#include "support/test_names.h"
#include "unreachable_fixture.h"

namespace {

// In the order the chain clicks them, Command1 first and Command6 last. Command5, Command9 and
// Command68 belong to neither this list nor the next: Command5, for one, is on show beside
// Command8, so the at-most-one rule cannot cover it.
const std::vector<std::string> assessmentButtons = {"Command1", "Command37", "Command38", "Command6"};
const std::vector<std::string> backButtons = {"Command3", "Command67", "Command39", "Command8"};
// Picture1(2), the map itself, is left out: it is the one panel that has to stay in view after the
// Load.
const std::vector<std::string> hiddenPanels = {"Picture1(0)", "Picture1(1)", "Picture1(3)", "Picture3(0)",
                                               "Picture3(1)", "Picture1(4)"};

// Every test starts on Form1 as its Load leaves it; the helpers below then bring the hidden chain
// as far as the test needs.
class HiddenHalf : public UnreachableTest {
protected:
    void SetUp() override { open("Form1"); }
    // The physical input step: the map out of the way and its button on show.
    void enterChain() {
        // The map is hidden by hand because the tests reach the chain only by going round it.
        // Clearing the messages lets later checks count only what the step under test tells.
        screen().hide("Picture1(2)");
        press("Command1");
        messages.shown.clear();
    }
    // After the first press the steps use a plain click, which leaves it to the chain to show its
    // own buttons; press would show them itself and cover up a step that forgot to.
    void toChemical() {
        enterChain();
        for (const char* id : {"Command37", "Command38", "Command6"}) screen().click(id);
    }
    int countShown(const std::vector<std::string>& ids) {
        int n = 0;
        for (const std::string& id : ids) n += shown(id) ? 1 : 0;
        return n;
    }
};

}  // namespace

TEST_F(HiddenHalf, NothingThatCanBeClickedAfterTheLoadShowsIt) {
    for (const std::string& id : hiddenPanels) EXPECT_FALSE(visible(id)) << id;
    for (const std::string& id : assessmentButtons) EXPECT_FALSE(shown(id)) << id;
    for (const std::string& id : backButtons) EXPECT_FALSE(shown(id)) << id;
    EXPECT_FALSE(shown("Command7") || shown("Combo3(0)") || shown("Command68"));
    // The ids are copied out before the first click, because a click can change what is visible or
    // leave the screen.
    std::vector<std::string> clickable;
    for (const forms::Control& c : screen().controls())
        if (c.kind == forms::Kind::Button && visible(c.id())) clickable.push_back(c.id());
    for (const std::string& button : clickable) {
        // Form1 is opened again for each button, since the click before may have gone to another
        // screen. Where this click does so, the hidden ids have no meaning there and the button is
        // passed over.
        open("Form1").click(button);
        if (screen().id() != "Form1") continue;
        for (const std::string& id : hiddenPanels) EXPECT_FALSE(visible(id)) << button << " " << id;
        for (const std::string& id : assessmentButtons) EXPECT_FALSE(visible(id)) << button << " " << id;
        EXPECT_TRUE(visible("Picture1(2)")) << button;
    }
}

// The physical score fields stand top to bottom in the order of the sheet's rows.
TEST_F(HiddenHalf, PhysicalScoreFieldsTopToBottom) {
    const std::vector<std::pair<std::string, std::string>> fields = {
        {"Text2(1)", "6"}, {"Text2(2)", "7"}, {"Text2(5)", "8"}, {"Text2(6)", "7"}, {"Text2(8)", "6"}};
    // Each field is compared with the one before it, so the order of the table above is itself
    // part of the check; the indices have gaps and say nothing about position.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        EXPECT_EQ(text(fields[i].first), fields[i].second) << fields[i].first;
        if (i > 0) {
            EXPECT_LT(screen().control(fields[i - 1].first)->top, screen().control(fields[i].first)->top)
                << fields[i].first;
        }
    }
}

// Goes forward two steps, back one, forward to the chemical step, then back to the map, so that
// every back button is tried from the place where the chain shows it.
TEST_F(HiddenHalf, StepsOfTheChainAndTheirBackButtons) {
    enterChain();
    EXPECT_TRUE(visible("Picture1(1)") && visible("Command37") && visible("Command3"));
    // The state screens' physical step, on Form1's own sheet: penetrometer 6 is average.
    EXPECT_EQ(text("Label1(3)"), "Average");
    EXPECT_EQ(text("Label2(28)"), "OVERALL SOIL PHYSICAL HEALTH STATUS");
    screen().click("Command37");
    EXPECT_TRUE(visible("Picture1(0)") && visible("Command38") && visible("Command39"));
    // Picture1(4) comes only with the next step, Command38, though Picture1(0) is already open
    // here.
    EXPECT_FALSE(visible("Picture1(4)"));
    screen().click("Command38");
    EXPECT_TRUE(visible("Picture1(4)") && visible("Command6"));
    EXPECT_EQ(text("Label1(2)"), "Average") << "ground cover 4";
    EXPECT_TRUE(visible("Label1(2)"));
    screen().click("Command39");
    EXPECT_TRUE(visible("Picture1(1)") && visible("Command3") && visible("Command37"));
    EXPECT_FALSE(visible("Picture1(0)") || visible("Picture1(4)") || visible("Command6"));
    for (const char* id : {"Command37", "Command38", "Command6"}) screen().click(id);
    EXPECT_TRUE(visible("Picture3(1)") && visible("Command8") && visible("Command5"));
    screen().click("Command8");
    // Back from the chemical step lands on Picture1(0) with Command6, not Command38, and without
    // Picture1(4): the return does not rebuild the view that was left.
    EXPECT_TRUE(visible("Picture1(0)") && visible("Command6") && visible("Command39"));
    EXPECT_FALSE(visible("Picture1(4)") || visible("Command38") || visible("Picture3(1)"));
    screen().click("Command39");
    screen().click("Command3");
    EXPECT_TRUE(visible("Command1") && visible("Command67"));
    // Brings back the map that enterChain hid, and takes the chain's first buttons away with it.
    screen().click("Command67");
    EXPECT_TRUE(visible("Picture1(2)"));
    for (const char* id : {"Command1", "Command67", "Combo3(0)"}) EXPECT_FALSE(shown(id)) << id;
}

// Whatever the order of the clicks, buttons that share a place never show together.
TEST_F(HiddenHalf, AtMostOneAssessmentAndOneBackButtonAtATime) {
    std::vector<std::string> chain = assessmentButtons;
    chain.insert(chain.end(), backButtons.begin(), backButtons.end());
    for (const char* id : {"Command5", "Command9", "Command68"}) chain.push_back(id);
    // Fixed seeds with mt19937 and a plain remainder give the same walk on every platform, so the
    // seed in a failure message is enough to replay it.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        open("Form1");
        enterChain();
        std::mt19937 random(seed);
        for (int step = 0; step < 200; ++step) {
            std::vector<std::string> onShow;
            for (const std::string& id : chain)
                if (visible(id)) onShow.push_back(id);
            // With no button of the chain on show the walk is over; going on would take a
            // remainder by zero.
            if (onShow.empty()) break;
            const std::string pressed = onShow[random() % onShow.size()];
            screen().click(pressed);
            ASSERT_LE(countShown(assessmentButtons), 1) << "seed " << seed << " after " << pressed;
            ASSERT_LE(countShown(backButtons), 1) << "seed " << seed << " after " << pressed;
        }
    }
}

// Rates twice in one test on purpose: the second click has to overwrite words left by the first,
// and in one case has to keep one.
TEST_F(HiddenHalf, DeterminationRatesTheChemicalValuesAndOpensTheCropPanel) {
    toChemical();
    screen().click("Command5");
    const std::vector<std::pair<const char*, const char*>> expected = {
        {"Label2(27)", "Medium"}, {"Label2(13)", "Medium"}, {"Label2(12)", "Medium"}, {"Label2(11)", "Medium"},
        {"Label2(10)", "Medium"}, {"Label2(9)", "Medium"},  {"Label2(8)", "Medium"},  {"Label2(7)", "Medium"},
        {"Label2(6)", "Medium"},  {"Label2(5)", "Low"},     {"Label2(4)", "Non saline"},
        {"Label2(3)", "Mildly acidic"}, {"Combo3(0)", "SELECT CROP"}};
    for (const auto& [id, word] : expected) EXPECT_EQ(text(id), word) << id;
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(visible("Picture3(0)") && visible("Label2(14)") && visible("Label2(3)") && visible("Label2(27)"));
    EXPECT_FALSE(shown("Combo3(0)") || shown("Command7")) << "the crop panel shows without them";

    // Empty boxes are told one message each, potassium first and nitrogen last, and the focus ends
    // on Text3(7).
    for (const char* id : {"Text3(7)", "Text3(8)", "Text3(9)"}) type(id, "");
    type("Text3(11)", "1.01");
    type("Text3(13)", "0.6");
    type("Text3(5)", "9");
    type("Text3(6)", "0.01");
    screen().click("Command5");
    EXPECT_EQ(titles(), (std::vector<std::string>{"SUBMIT POTASSIUM INFORMATION", "SUBMIT PHOSPHORUS INFORMATION",
                                                  "SUBMIT NITROGEN INFORMATION"}));
    EXPECT_EQ(screen().focused(), "Text3(7)");
    EXPECT_EQ(text("Label2(9)"), "High");
    EXPECT_EQ(text("Label2(11)"), "Low");
    EXPECT_EQ(text("Label2(3)"), "Strongly alkaline");
    EXPECT_EQ(text("Label2(4)"), "Non saline") << "an EC of 0.01 keeps the earlier word";
}

struct PerCropCase {
    const char* crop;
    const char* target;
    const char* k;
    // True when the submit goes on to Picture1(3), false when it stays on Picture3(1). A false
    // need not come with a message: Sugarcane stays without one.
    bool panels;
    const char* ceilingMessage;   // nullptr: none
    std::vector<std::string> aT, requirement;
};

static void PrintTo(const PerCropCase& c, std::ostream* os) {
    *os << c.crop << " target " << c.target;
    if (*c.k) *os << " K " << c.k;
}

class HiddenHalfPerCrop : public HiddenHalf, public ::testing::WithParamInterface<PerCropCase> {};

// The boxes are emptied only after Command5, which would otherwise ask for them. Command7 needs
// press, because the determination opens the crop panel without showing that button.
TEST_P(HiddenHalfPerCrop, CropPanelSubmit) {
    const PerCropCase& c = GetParam();
    toChemical();
    screen().click("Command5");
    messages.shown.clear();
    for (const char* id : {"Text3(7)", "Text3(8)"}) type(id, "");
    type("Text3(9)", c.k);
    type("Combo3(0)", c.crop);
    type("Text4", c.target);
    press("Command7");
    EXPECT_EQ(std::vector<std::string>({text("Label3(20)"), text("Label3(21)"), text("Label3(22)")}), c.aT);
    EXPECT_EQ(std::vector<std::string>({text("Label3(4)"), text("Label3(5)"), text("Label3(6)")}), c.requirement);
    EXPECT_EQ(visible("Picture1(3)"), c.panels);
    EXPECT_EQ(visible("Picture3(1)"), !c.panels);
    // These two hold whether or not the panels switch.
    EXPECT_TRUE(shown("Command68"));
    EXPECT_FALSE(shown("Command8"));
    if (c.ceilingMessage) {
        ASSERT_EQ(titles(), std::vector<std::string>{"ADJUST TARGET YIELD"});
        EXPECT_EQ(messages.shown[0].prompt, c.ceilingMessage);
    } else {
        EXPECT_TRUE(messages.shown.empty());
    }
    EXPECT_EQ(text("Label3(33)"), "MIXED FERTILIZER");
}

// For ranged Rice, a x T for N is 4.25 times the target and the requirement is that less 121.5: 40
// gives 170 and 48.5, 90 gives 382.5 and 261. 90 is still accepted and 91 is not; then T stays 0
// and the cells show 0 and -121.5. A crop text that matches no row, such as Rice without its
// range, leaves the cells empty but still switches the panels.
INSTANTIATE_TEST_SUITE_P(
    Form1, HiddenHalfPerCrop,
    ::testing::Values(
        PerCropCase{"Rice (40-80 q/ha)", "40", "", true, nullptr, {"170", "142", "84"}, {"48.5", "44.2", "41.7"}},
        PerCropCase{"Rice (40-80 q/ha)", "90", "", true, nullptr, {"382.5", "319.5", "189"}, {"261", "221.7", "146.7"}},
        PerCropCase{"Rice (40-80 q/ha)", "91", "", false, "YOU HAVE SET A VERY HIGH TARGET YIELD FOR RICE. ",
                    {"0", "0", "0"}, {"-121.5", "-97.8", "-42.3"}},
        PerCropCase{"Sugarcane", "40", "", false, nullptr, {"0", "0", "0"}, {"-448.2", "-234.6", "-124.55"}},
        PerCropCase{"Bajra (25-40 q/ha)", "10", "1000", true, nullptr, {"42", "23", "20"}, {"-28.2", "-13", "-120"}},
        PerCropCase{"Rice", "40", "", true, nullptr, {"", "", ""}, {"", "", ""}},
        // Ragi has a ceiling on the state screens' chain but not here.
        PerCropCase{"Ragi", "99", "", true, nullptr, {"", "", ""}, {"", "", ""}}),
    testnames::printed);

// Unlike a target above the ceiling, a missing crop does not hold the panels back; only the
// requirement stays empty.
TEST_F(HiddenHalf, CropNotChosenIsToldAndThePanelsStillSwitch) {
    toChemical();
    screen().click("Command5");
    press("Command7");
    ASSERT_EQ(titles(), std::vector<std::string>{"SELECT CROP"});
    EXPECT_TRUE(visible("Picture1(3)") && visible("Command9"));
    EXPECT_EQ(text("Label3(17)"), "SELECT CROP");
    EXPECT_EQ(text("Label3(30)"), "NITROGENOUS FERTILIZER");
    EXPECT_EQ(text("Label3(4)"), "");
}

TEST_F(HiddenHalf, EstimateReadsTheNutrientRequirementAndBackLeavesTheUsersValues) {
    toChemical();
    screen().click("Command5");
    for (const char* id : {"Text3(7)", "Text3(8)", "Text3(9)"}) type(id, "");
    type("Combo3(0)", "Rice (40-80 q/ha)");
    type("Text4", "50");
    press("Command7");
    EXPECT_EQ(text("Label3(4)"), "91");
    // Command7 has already shown this button, so it is hidden to prove that the estimate shows it
    // too.
    screen().hide("Command68");
    type("Combo1(9)", "Urea");
    type("Combo1(8)", "Triple SP");
    type("Combo1(7)", "MOP");
    screen().click("Command9");
    EXPECT_TRUE(shown("Command68"));
    // The N requirement of 91 divided by urea's 0.46 share of nitrogen.
    EXPECT_EQ(text("Label3(9)"), "197.83");
    EXPECT_EQ(text("Label3(13)"), "108.1");
    type("Text3(1)", "33");
    screen().click("Command68");
    EXPECT_TRUE(visible("Picture3(1)") && visible("Command8"));
    EXPECT_FALSE(visible("Picture1(3)") || visible("Picture3(0)") || shown("Command68"));
    EXPECT_EQ(text("Text3(1)"), "33") << "BACK leaves the user's sand";
    // BACK clears the estimate but keeps the requirement it was worked out from.
    EXPECT_EQ(text("Label3(9)"), "");
    EXPECT_EQ(text("Label3(4)"), "91");
}

TEST_F(HiddenHalf, FormOnesProceduresRunOnItsOwnControls) {
    forms::Screen& form1 = screen();
    for (const char* id : {"Text3(7)", "Text3(8)", "Text3(9)"}) type(id, "");
    type("Combo3(0)", "Rice");
    type("Text4", "50");
    // This procedure knows the bare name Rice, which Command7 does not match. At a target of 50, N
    // is 212.5 - 121.5 = 91 and a x T for K is 2.1 x 50 = 105.
    form1.call(allindia::unreachable::procPlainCropRequirement);
    EXPECT_EQ(text("Label3(4)"), "91");
    EXPECT_EQ(text("Label3(22)"), "105");
    EXPECT_TRUE(shown("Picture1(3)"));

    // The season step names lists and a caption that Form1 has not: those steps are left out.
    screen().show("Command8");
    const std::string before = text("Label2(3)");
    form1.call(allindia::unreachable::procSeasonStep);
    // Command8 was shown just before the call, so finding it hidden proves that the step ran on
    // past the controls Form1 lacks.
    EXPECT_FALSE(shown("Command8"));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(form1.has("Label3(35)"));
    EXPECT_EQ(screen().id(), "Form1");
}
