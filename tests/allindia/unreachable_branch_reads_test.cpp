// The unreachable requirement steps and AP's ESTIMATE convert a text only where
// the branch they take compares its value: a text that is no number stops the
// click there, and nowhere else.
#include "allindia/unreachable/ap_screen.h"
#include "allindia/unreachable/state_map_hidden_half.h"
#include "allindia/unreachable/state_screen_procedures.h"
#include "unreachable_fixture.h"

namespace {

using namespace allindia::unreachable;
using Texts = std::vector<std::string>;

// A requirement step: the screen, and the Click or the procedure that runs it.
struct Route {
    const char* screen;
    const char* button;     // nullptr: the procedure is called by its name
    const char* procedure;
};

const Route apSubmit{apScreenId, "Command7", nullptr};
const Route apForty{apScreenId, "Command40", nullptr};
const Route stateMapCropPanel{"Form1", "Command7", nullptr};
const Route stateMapPlainCrop{"Form1", nullptr, procPlainCropRequirement};
const Route mainPerCrop{"Form3", nullptr, procPerCropRequirement};
const Route mainSoilType{"Form3", nullptr, procSoilTypeCropRequirement};
const Route maharashtraPerCrop{"Form4", nullptr, procPerCropRequirement};
const Route maharashtraSoilType{"Form4", nullptr, procSoilTypeCropRequirement};

class BranchReads : public UnreachableTest {
protected:
    // AP is brought to its crop step as a user would: the assessment steps, then
    // the crop entry. The other screens run their steps as they open.
    void openFor(const Route& r) {
        forms::Screen& s = open(r.screen);
        if (r.screen == std::string(apScreenId)) {
            for (const char* id : {"Command1", "Command6", "Command5"}) s.click(id);
            s.call(procCropEntryStep);
        }
        messages.shown.clear();
    }
    void run(const Route& r) {
        if (r.button)
            press(r.button);
        else
            screen().call(r.procedure);
    }
};

std::string invalidPrompt(const std::string& text) {
    return "The value \"" + text + "\" is not a number. Correct it and try again. ";
}

}  // namespace

// With a pH given the amendment choice asks only whether sand is given.
struct SandCase {
    const char* name;
    Route route;
    std::vector<std::pair<const char*, const char*>> choices;   // typed before the run
    Texts aT, requirement;                                      // N, P, K design texts 275, 20, 235
};

void PrintTo(const SandCase& c, std::ostream* os) { *os << c.name; }

class SandWithPh : public BranchReads, public ::testing::WithParamInterface<SandCase> {};

TEST_P(SandWithPh, AnUnreadableSandDoesNotStopTheHeadingCase) {
    const SandCase& c = GetParam();
    openFor(c.route);
    for (const auto& [id, value] : c.choices) type(id, value);
    type("Text3(1)", "x");

    // Without a pH the choice compares the sand: there it stops the click.
    type("Text3(5)", "");
    run(c.route);
    ASSERT_EQ(titles(), Texts{"INVALID NUMBER"});
    EXPECT_EQ(messages.shown[0].prompt, invalidPrompt("x"));
    EXPECT_EQ(text("Text3(5)"), "");
    messages.shown.clear();

    type("Text3(5)", "6.5");
    run(c.route);
    EXPECT_TRUE(messages.shown.empty()) << (messages.shown.empty() ? "" : messages.shown[0].prompt);
    EXPECT_TRUE(shown("Combo1(10)"));
    EXPECT_EQ(text("Label3(34)"), "SOIL AMMENDMENT");
    EXPECT_EQ(text("Text3(1)"), "x");
    EXPECT_EQ(text("Text3(5)"), "6.5");
    EXPECT_EQ(aT(), c.aT);
    EXPECT_EQ(requirement(), c.requirement);
    EXPECT_TRUE(shown("Picture1(3)") && shown("Command9"));
}

const Texts plainMaizeAT{"176", "95.2", "82.8"}, plainMaize{"112.75", "67.2", "64"};
const Texts kharifMaizeAT{"167.6", "60", "59.6"}, kharifMaize{"57.6", "29", "22"};
const std::vector<std::pair<const char*, const char*>> maizeInCropBox{{"Combo3(0)", "Maize"}};
const std::vector<std::pair<const char*, const char*>> rangedMaizeInCropBox{{"Combo3(0)", "Maize (40-80 q/ha)"}};
const std::vector<std::pair<const char*, const char*>> kharifMaizeChoices{{"Combo3(2)", "Maize"}, {"Combo3(4)", "Alluvial"}};

INSTANTIATE_TEST_SUITE_P(
    Unreachable, SandWithPh,
    ::testing::Values(SandCase{"ApSubmit", apSubmit, maizeInCropBox, plainMaizeAT, plainMaize},
                      SandCase{"ApForty", apForty, maizeInCropBox, plainMaizeAT, plainMaize},
                      SandCase{"StateMapPlainCrop", stateMapPlainCrop, maizeInCropBox, plainMaizeAT, plainMaize},
                      SandCase{"StateMapCropPanel", stateMapCropPanel, rangedMaizeInCropBox, plainMaizeAT, plainMaize},
                      SandCase{"MainPerCrop", mainPerCrop, rangedMaizeInCropBox, plainMaizeAT, plainMaize},
                      SandCase{"MaharashtraPerCrop", maharashtraPerCrop, rangedMaizeInCropBox, plainMaizeAT,
                               plainMaize},
                      SandCase{"MainSoilType", mainSoilType, kharifMaizeChoices, kharifMaizeAT, kharifMaize},
                      SandCase{"MaharashtraSoilType", maharashtraSoilType, kharifMaizeChoices, kharifMaizeAT, kharifMaize}),
    [](const ::testing::TestParamInfo<SandCase>& info) { return std::string(info.param.name); });

// A target yield that is no number stops a click only where the click takes
// T from the box: not after AP's crop check, and not for a crop whose ceiling
// row has no ceiling, where T stays 0.
struct TargetCase {
    const char* name;
    Route route;
    const char* crop;
    Texts titles;        // what the click shows
    Texts aT, requirement;   // after the click; empty: not looked at
};

void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.name; }

class UnreadableTarget : public BranchReads, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(UnreadableTarget, ReadOnlyWhereTheBranchTakesIt) {
    const TargetCase& c = GetParam();
    openFor(c.route);
    type("Combo3(0)", c.crop);
    type("Text4", "abc");
    run(c.route);
    EXPECT_EQ(titles(), c.titles);
    if (c.titles == Texts{"INVALID NUMBER"}) {
        EXPECT_EQ(messages.shown[0].prompt, invalidPrompt("abc"));
        EXPECT_EQ(text("Label3(19)"), "") << "the click is undone";
        return;
    }
    EXPECT_EQ(text("Label3(19)"), "abc");
    EXPECT_EQ(text("Label3(30)"), "NITROGENOUS FERTILIZER");
    EXPECT_FALSE(shown("Picture1(3)")) << "no panel is switched";
    if (!c.aT.empty()) {
        EXPECT_EQ(aT(), c.aT);
    }
    if (!c.requirement.empty()) {
        EXPECT_EQ(requirement(), c.requirement);
    }
}

const Texts zeros{"0", "0", "0"}, sugarcaneAtZero{"-456.5", "-234.6", "-124.55"};

INSTANTIATE_TEST_SUITE_P(
    Unreachable, UnreadableTarget,
    ::testing::Values(TargetCase{"ApCropNotChosen", apSubmit, "SELECT CROP", {"SELECT CROP"}, {"", "", ""}, {"", "", ""}},
                      TargetCase{"ApCropChosen", apSubmit, "Maize", {"INVALID NUMBER"}, {}, {}},
                      TargetCase{"StateMapSugarcane", stateMapCropPanel, "Sugarcane", {}, zeros, sugarcaneAtZero},
                      TargetCase{"MainSugarcane", mainPerCrop, "Sugarcane", {}, zeros, sugarcaneAtZero},
                      TargetCase{"MaharashtraSugarcane", maharashtraPerCrop, "Sugarcane", {}, zeros, sugarcaneAtZero},
                      TargetCase{"MainRiceWithCeiling", mainPerCrop, "Rice (40-80 q/ha)", {"INVALID NUMBER"}, {}, {}},
                      TargetCase{"MainCropOfNoRow", mainPerCrop, "Guntur", {"INVALID NUMBER"}, {}, {}}),
    [](const ::testing::TestParamInfo<TargetCase>& info) { return std::string(info.param.name); });

// The soil-type requirement takes T from the box for its equation whatever its ceiling row.
TEST_F(BranchReads, SoilTypeRequirementAlwaysReadsTheTargetYield) {
    openFor(mainSoilType);
    type("Combo3(2)", "Sugarcane");
    type("Combo3(4)", "Alluvial");
    type("Text4", "abc");
    run(mainSoilType);
    EXPECT_EQ(titles(), Texts{"INVALID NUMBER"});
}

// AP's ESTIMATE tries an amendment row only for a listed liming material or
// alkali amendment; the design texts of both lists are neither.
class ApEstimateSand : public BranchReads {
protected:
    void SetUp() override {
        openFor(apSubmit);
        type("Combo3(0)", "Rice");
        run(apSubmit);
        type("Combo1(9)", "Urea");
        type("Combo1(8)", "Triple SP");
        type("Combo1(7)", "MOP");
        type("Text3(1)", "x");
        messages.shown.clear();
    }
};

TEST_F(ApEstimateSand, NoAmendmentRowIsTriedWithTheDesignTexts) {
    ASSERT_EQ(requirement(), (Texts{"46.25", "44.2", "41.7"}));
    ASSERT_EQ(text("Label3(29)"), "40") << "the marker is the sand the determination saw";
    ASSERT_EQ(cells({"Combo1(10)", "Combo1(11)"}), (Texts{" Soil ammendment", " Soil ammendment"}));
    press("Command9");
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(text("Label3(9)"), "100.54");
    EXPECT_EQ(cells({"Label3(14)", "Label3(15)", "Label3(23)", "Label3(16)"}), (Texts{"", "", "", ""}));
    EXPECT_EQ(cells({"Label3(24)", "Label3(25)"}), (Texts{"(t/ha)", "(kg/ha)"}));
    EXPECT_TRUE(shown("Label3(14)"));
}

TEST_F(ApEstimateSand, AListedChoiceTriesTheRowsAndReadsTheSand) {
    for (const char* box : {"Combo1(10)", "Combo1(11)"}) {
        SCOPED_TRACE(box);
        const std::string before = text(box);
        type(box, box == std::string("Combo1(10)") ? "Limestone" : "Gypsum");
        press("Command9");
        ASSERT_EQ(titles(), Texts{"INVALID NUMBER"});
        EXPECT_EQ(messages.shown[0].prompt, invalidPrompt("x"));
        EXPECT_EQ(text("Label3(9)"), "") << "the click is undone";
        messages.shown.clear();
        type(box, before);
    }
}
