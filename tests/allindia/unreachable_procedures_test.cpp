// The procedures of the main state screen and the Maharashtra screen that no
// control runs, called by their names.
#include "allindia/unreachable/state_screen_procedures.h"
#include "support/test_names.h"
#include "unreachable_fixture.h"

namespace {

using namespace allindia::unreachable;
using Texts = std::vector<std::string>;

// Runs its tests once per screen name, so the expected figures have to hold on Form3 and Form4
// alike. Cases for one screen alone need a suite of their own, as SoilTypeCases is for Form3.
class StateScreenProcedures : public UnreachableTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override { open(GetParam()); }
};

}  // namespace

TEST_P(StateScreenProcedures, NoControlRunsThem) {
    for (const char* name : {procPerCropRequirement, procSoilTypeCropRequirement, procAssessmentEntryStep})
        EXPECT_TRUE(screen().hasProcedure(name)) << name;
    EXPECT_TRUE(screen().hasClick("Command7")) << "Command7 keeps its own step";
}

// The runs share one screen and one message log that is not cleared between them. The single title
// found after the third run therefore also proves that the second showed none.
TEST_P(StateScreenProcedures, PerCropRequirementOnTheDistrictList) {
    const std::string label5 = text("Label5(0)");
    // A district name matches no crop, so the run copies it to Label3(17) and opens the panel but
    // leaves the three aT captions empty.
    type("Combo3(0)", "Guntur");
    type("Text4", "40");
    screen().call(procPerCropRequirement);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(text("Label3(17)"), "Guntur");
    EXPECT_TRUE(shown("Picture1(3)") && shown("Command9"));
    EXPECT_FALSE(shown("Picture3(1)") || shown("Command68") || shown("Command8"));
    EXPECT_EQ(aT(), (Texts{"", "", ""}));
    EXPECT_EQ(text("Label3(33)"), "MIXED FERTILIZER");
    EXPECT_EQ(text("Label5(0)"), label5);

    // The aT captions follow the target, 212.5 / 50 = 4.25 for the first, and the requirement is
    // what remains after the soil's share: 212.5 - 123.75 = 88.75.
    type("Combo3(0)", "Rice (40-80 q/ha)");
    type("Text4", "50");
    screen().call(procPerCropRequirement);
    EXPECT_EQ(aT(), (Texts{"212.5", "177.5", "105"}));
    EXPECT_EQ(requirement(), (Texts{"88.75", "79.7", "62.7"}));

    // 95 is over the rice ceiling, so the aT part drops out and the requirement is just the soil's
    // share with a minus sign: 88.75 - 212.5 = -123.75, 79.7 - 177.5 = -97.8 and 62.7 - 105 =
    // -42.3.
    type("Text4", "95");
    screen().call(procPerCropRequirement);
    EXPECT_EQ(titles(), Texts{"ADJUST TARGET YIELD"});
    EXPECT_EQ(requirement(), (Texts{"-123.75", "-97.8", "-42.3"}));

    type("Combo3(0)", "Sugarcane");
    screen().call(procPerCropRequirement);
    EXPECT_EQ(requirement(), (Texts{"-456.5", "-234.6", "-124.55"}));
}

TEST_P(StateScreenProcedures, SoilTypeRequirementOnTheKharifCrop) {
    // The cultivar in Combo3(5) decides the coefficient: Pothana gives 226.8 / 60 = 3.78, while
    // Mahsuri in SoilTypeCases gives 34.7 / 10 = 3.47 on the same Sandy Loam.
    type("Combo3(2)", "Rice(40-80 q/ha)");
    type("Combo3(4)", "Sandy Loam");
    type("Combo3(5)", "Pothana (60 q/ha)");
    type("Text4", "60");
    type("Text3(7)", "280");
    type("Text3(9)", "150");
    screen().call(procSoilTypeCropRequirement);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(aT(), (Texts{"226.8", "117.6", "177.6"}));
    EXPECT_EQ(requirement(), (Texts{"103.6", "75", "123.6"}));
    EXPECT_TRUE(shown("Picture1(3)"));

    type("Combo3(2)", "Sugarcane");
    type("Text4", "1000");
    type("Text3(7)", "");
    // The rice run left the panel open. Hidden first, it can show whether the sugarcane run opens
    // it.
    screen().hide("Picture1(3)");
    screen().call(procSoilTypeCropRequirement);
    EXPECT_EQ(aT(), (Texts{"343", "130", "193"}));
    EXPECT_EQ(text("Label3(4)"), "-48.5");
    EXPECT_FALSE(shown("Picture1(3)")) << "a row without a ceiling opens no panel";

    // Unlike the per-crop procedure, this one goes on past the ceiling: 393.96 is 21 x 18.76, the
    // same rate as 375.2 at the permitted 20.
    type("Combo3(2)", "Ragi");
    type("Text4", "21");
    screen().call(procSoilTypeCropRequirement);
    EXPECT_EQ(titles(), Texts{"ADJUST TARGET YIELD"});
    EXPECT_EQ(messages.shown[0].prompt, "YOU HAVE SET A VERY HIGH TARGET YIELD FOR RAGI. ");
    EXPECT_EQ(text("Label3(20)"), "393.96") << "the requirement still takes the target yield";

    // With the soil type and the target both missing, one message comes: the soil type is reported
    // and the empty target raises none of its own.
    messages.shown.clear();
    type("Combo3(4)", "SELECT");
    type("Text4", "");
    screen().call(procSoilTypeCropRequirement);
    EXPECT_EQ(titles(), Texts{"SELECT SOIL TYPE"});
}

// Crop texts of the ceiling rows and of the coefficient cases, which differ.
struct SoilTypeCase {
    const char* crop;
    const char* soil;
    const char* target;
    const char* message;   // the ceiling message, or nullptr
    bool opensPanel;
    Texts aT;              // "kept" where no coefficient case matches
};

static void PrintTo(const SoilTypeCase& c, std::ostream* os) {
    *os << c.crop << " " << c.soil << " target " << testnames::orEmpty(c.target);
}

class SoilTypeCases : public UnreachableTest, public ::testing::WithParamInterface<SoilTypeCase> {};

TEST_P(SoilTypeCases, CeilingRowsAndCoefficientCases) {
    const SoilTypeCase& c = GetParam();
    open("Form3");
    // Marks the captions beforehand, because a run that matches no coefficient case leaves them
    // alone, and an empty text could not be told from a cleared one.
    for (const char* id : {"Label3(20)", "Label3(21)", "Label3(22)"}) screen().setText(id, "kept");
    type("Combo3(2)", c.crop);
    type("Combo3(4)", c.soil);
    type("Combo3(5)", "Mahsuri (55 q/ha)");
    type("Text4", c.target);
    screen().call(procSoilTypeCropRequirement);
    if (c.message) {
        ASSERT_EQ(titles(), Texts{"ADJUST TARGET YIELD"});
        EXPECT_EQ(messages.shown[0].prompt, c.message);
    } else {
        EXPECT_TRUE(messages.shown.empty());
    }
    EXPECT_EQ(screen().isShown("Picture1(3)"), c.opensPanel);
    EXPECT_EQ((Texts{text("Label3(20)"), text("Label3(21)"), text("Label3(22)")}), c.aT);
    EXPECT_EQ(text("Label3(33)"), "MIXED FERTILIZER");
}

// One blank splits rice in two. "Rice(40-80 q/ha)" has coefficients and takes 200 without a
// message, 3.47 x 200 = 694. "Rice (40-80 q/ha)" passes at 90 and is stopped at 91, but matches no
// coefficient case. Linseed matches neither side, so it opens no panel and changes no caption.
INSTANTIATE_TEST_SUITE_P(
    Form3, SoilTypeCases,
    ::testing::Values(
        SoilTypeCase{"Rice(40-80 q/ha)", "Alluvial", "10", nullptr, true, {"34.7", "25.3", "18.9"}},
        SoilTypeCase{"Rice(40-80 q/ha)", "Sandy Loam", "10", nullptr, true, {"34.7", "25.3", "18.9"}},
        SoilTypeCase{"Rice(40-80 q/ha)", "Alluvial", "200", nullptr, true, {"694", "506", "378"}},
        SoilTypeCase{"Rice (40-80 q/ha)", "Alluvial", "91", "YOU HAVE SET A VERY HIGH TARGET YIELD FOR RICE. ", false,
                     {"kept", "kept", "kept"}},
        SoilTypeCase{"Rice (40-80 q/ha)", "Alluvial", "90", nullptr, true, {"kept", "kept", "kept"}},
        SoilTypeCase{"Mustard (15-30 q/ha)", "Alluvial", "31", "YOU HAVE SET A VERY HIGH TARGET YIELD FOR MUSTARD. ",
                     false, {"kept", "kept", "kept"}},
        SoilTypeCase{"Linseed", "Alluvial", "10", nullptr, false, {"kept", "kept", "kept"}},
        SoilTypeCase{"Ragi", "Alluvial", "20", nullptr, true, {"375.2", "65.8", "69.4"}},
        SoilTypeCase{"Sugarcane (Ratoon)", "Alluvial", "10", nullptr, true, {"kept", "kept", "kept"}},
        SoilTypeCase{"Colocassia", "Alluvial", "10", nullptr, true, {"kept", "kept", "kept"}}),
    testnames::printed);

TEST_P(StateScreenProcedures, AssessmentEntryStepSkipsTheMapItHasNot) {
    EXPECT_FALSE(screen().has("Picture1(2)"));
    screen().call(procAssessmentEntryStep);
    for (const char* id : {"Command7", "Combo3(0)", "Command67", "Command1"}) EXPECT_TRUE(shown(id)) << id;
    // The second call checks that the step can be repeated on a screen it has already changed.
    screen().call(procAssessmentEntryStep);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_P(StateScreenProcedures, AnUnreadableTargetYieldUndoesTheRun) {
    type("Combo3(0)", "Rice (40-80 q/ha)");
    // A finished run copies the Combo3(0) text to Label3(17), as the Guntur run shows. Finding it
    // empty here means that the unreadable number left no half-done result.
    type("Text4", "abc");
    screen().call(procPerCropRequirement);
    EXPECT_EQ(titles(), Texts{"INVALID NUMBER"});
    EXPECT_EQ(text("Label3(17)"), "");
}

INSTANTIATE_TEST_SUITE_P(Unbound, StateScreenProcedures, ::testing::Values("Form3", "Form4"), testnames::printed);
