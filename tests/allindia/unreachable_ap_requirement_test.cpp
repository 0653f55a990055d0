// The Andhra Pradesh screen's requirement steps, "SUBMIT" and "40", and its
// ESTIMATE: their worked examples, called through the screen model.
#include "allindia/unreachable/ap_screen.h"
#include "support/test_names.h"
#include "unreachable_fixture.h"

namespace {

// Shared start for the requirement, amendment and estimate tests. The helpers only fill boxes and
// press buttons, so a test reads the result from the screen's labels, boxes and visibility, as a
// user would.
class ApRequirement : public UnreachableTest {
protected:
    void SetUp() override {
        open(allindia::unreachable::apScreenId);
        // The order is the screen's own path: Command1 brings up Command6, Command6 opens the
        // chemical panel, and Command5 there runs the determination that brings up Picture3(0) and
        // leaves the marker in Label3(29).
        for (const char* id : {"Command1", "Command6", "Command5"}) screen().click(id);
        // Tests compare the whole list of messages, so anything told on the way here must not be
        // counted.
        messages.shown.clear();
    }
    // An empty string is an input of its own here: the step then reckons with a stock value. The
    // expected figures fit 270, 20 and 235 for N, P and K. Rice with an empty N loses 0.45 x 270 =
    // 121.5, while a typed 275 takes off 123.75.
    void npk(const char* n, const char* p, const char* k) {
        type("Text3(7)", n);
        type("Text3(8)", p);
        type("Text3(9)", k);
    }
    // The crop goes into Combo3(0), the box that load fills with districts, because both
    // requirement steps read it from there. The buttons stay hidden through the selection chain,
    // so they are run with press, which also works on a hidden button.
    void submit(const char* button, const char* crop, const char* target) {
        type("Combo3(0)", crop);
        type("Text4", target);
        press(button);
    }
};

using Texts = std::vector<std::string>;

}  // namespace

// One worked example. The figures run N, P, K throughout: aT is the target yield times a crop
// factor, and requirement is aT less the part the soil supplies. Neither is cut off at zero, so a
// low target gives negative amounts.
struct RequirementCase {
    const char* button;
    const char* crop;
    const char* target;
    const char* n;
    const char* p;
    const char* k;
    Texts aT;
    Texts requirement;
};

// The soil values are not printed. Two cases that differ only in n, p or k would read the same, so
// a new case should differ in button, crop or target as well.
static void PrintTo(const RequirementCase& c, std::ostream* os) {
    *os << c.button << " " << c.crop << " target " << testnames::orEmpty(c.target);
}

class ApRequirementExample : public ApRequirement, public ::testing::WithParamInterface<RequirementCase> {};

TEST_P(ApRequirementExample, WorkedExample) {
    const RequirementCase& c = GetParam();
    npk(c.n, c.p, c.k);
    submit(c.button, c.crop, c.target);
    EXPECT_EQ(aT(), c.aT);
    EXPECT_EQ(requirement(), c.requirement);
    EXPECT_EQ(text("Label3(17)"), c.crop);
    // The label repeats the box as typed. An empty target stays empty here although the sums take
    // it as 0.
    EXPECT_EQ(text("Label3(19)"), c.target);
    EXPECT_EQ(cells({"Label3(30)", "Label3(31)", "Label3(32)", "Label3(33)"}),
              (Texts{"NITROGENOUS FERTILIZER", "PHOSPHATIC FERTILIZER", "POTASSIC FERTILIZER", "MIXED FERTILIZER"}));
    // The step rewrites the product boxes without the leading space they have in the design.
    // ESTIMATE takes "Nitrogen fertilizer" for a missing choice but not " Nitrogen fertilizer", so
    // this rewrite is what makes its check work after a requirement step.
    EXPECT_EQ(cells({"Combo1(7)", "Combo1(8)", "Combo1(9)"}),
              (Texts{"Potassic fertilizer", "Phosphatic fertilizer", "Nitrogen fertilizer"}));
    // Leaving Command8 hidden marks a finished step; a click that is undone leaves it shown.
    EXPECT_FALSE(shown("Command8"));
}

INSTANTIATE_TEST_SUITE_P(
    AP, ApRequirementExample,
    ::testing::Values(
        RequirementCase{"Command7", "Wheat", "40", "", "", "", {"176", "160", "101.2"}, {"68", "68.4", "63.6"}},
        RequirementCase{"Command7", "Rice", "40", "275", "20", "235", {"170", "142", "84"}, {"46.25", "44.2", "41.7"}},
        RequirementCase{"Command7", "Urd", "40", "", "", "", {"312.8", "214.4", "433.2"}, {"207.5", "162", "329.8"}},
        RequirementCase{"Command7", "Wheat", "", "", "", "", {"0", "0", "0"}, {"-108", "-91.6", "-37.6"}},
        RequirementCase{"Command40", "Rice", "50", "", "", "", {"212.5", "177.5", "105"}, {"91", "79.7", "62.7"}},
        RequirementCase{"Command40", "Rice", "", "", "", "", {"0", "0", "0"}, {"-121.5", "-97.8", "-42.3"}},
        RequirementCase{"Command40", "Lentil", "5", "", "", "", {"29.2", "10.5", "22"}, {"-13.73", "-2.66", "-0.09"}},
        RequirementCase{"Command40", "Urd", "10", "275", "", "235", {"78.2", "53.6", "108.3"},
                        {"-29.05", "1.2", "4.9"}}),
    testnames::printed);

// The switch of panels depends on the crop and target checks only, not on whether the crop is
// found in the table. A district name passes both checks and so brings up an empty requirement.
TEST_F(ApRequirement, PassingChecksBringUpTheRequirementPanel) {
    submit("Command7", "Guntur", "40");
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(visible("Picture1(3)") && visible("Command9") && visible("Picture3(0)"));
    EXPECT_FALSE(visible("Picture3(1)"));
    EXPECT_FALSE(shown("Command68")) << "ESTIMATE shows the panel's BACK";
    // A district is no crop of the table: the cells keep what they showed.
    EXPECT_EQ(aT(), (Texts{"", "", ""}));
    // The crop label is filled even when the lookup finds nothing, so it can name a crop whose
    // figures are not the ones in the cells.
    EXPECT_EQ(text("Label3(17)"), "Guntur");
}

// The lookup wants the exact text: "rice" fails on its case and "Rice (40-80 q/ha)" on the added
// range. Wheat is submitted first so that the cells hold figures a failed lookup could be seen to
// change.
TEST_F(ApRequirement, CropsOfNoRecordLeaveTheCellsAsTheyWere) {
    submit("Command7", "Wheat", "40");
    for (const char* crop : {"rice", "Pigeonpea", "Rice (40-80 q/ha)", "SELECT"}) {
        submit("Command7", crop, "40");
        // N is 66 here and 68 in the worked example because this test does not empty the N box.
        // The 110 taken off 176 is 0.4 x 275, against 0.4 x 270 = 108 for an empty box.
        EXPECT_EQ(requirement(), (Texts{"66", "68.4", "63.6"})) << crop;
    }
    EXPECT_TRUE(messages.shown.empty());
}

// A failed check on "SUBMIT" does not end the step. The worked example with an empty target still
// gets its cells filled from 0; what the check holds back is the change of panels.
TEST_F(ApRequirement, MissingCropOrTargetIsToldAndTheWorkGoesOnWithZero) {
    // Only the text "SELECT CROP" counts as no crop. Plain "SELECT" raises no message, as the test
    // above shows.
    submit("Command7", "SELECT CROP", "40");
    ASSERT_EQ(titles(), Texts{"SELECT CROP"});
    EXPECT_EQ(messages.shown[0].prompt, "You have not selected any crop. ");
    EXPECT_EQ(screen().focused(), "Combo3(0)");
    EXPECT_FALSE(visible("Picture1(3)")) << "the panels stay as they were";
    // The next assertion compares the full list of titles, so the first message has to go.
    messages.shown.clear();

    submit("Command7", "Wheat", "");
    ASSERT_EQ(titles(), Texts{"SUBMIT DESIRED CROP YIELD"});
    EXPECT_EQ(messages.shown[0].prompt, "You have not submitted the desired target yield. Furnish value and proceed.");
    EXPECT_EQ(screen().focused(), "Text4");
    EXPECT_FALSE(visible("Picture1(3)"));
    messages.shown.clear();

    // "40" has no crop check.
    submit("Command40", "SELECT CROP", "40");
    EXPECT_TRUE(messages.shown.empty());
    // With no crop check to fail, "40" opens the requirement panel even for the placeholder text.
    EXPECT_TRUE(visible("Picture1(3)"));
}

// Inputs and results of the choice between a liming and an alkali amendment. The requirement step
// makes this choice; ESTIMATE later reads the boxes, the pH and the marker it leaves behind.
struct AmendmentCase {
    const char* pH;
    const char* sand;
    // The step writes a pH into an empty box: 6.5 when sand is empty too, 7 when sand is given.
    const char* pHAfter;
    // The text of Label3(29) after the step. "55" is written when sand is empty and the pH is
    // empty or above zero; in the other cases the earlier "40" is still there.
    const char* marker;
    // Whether Combo1(10) and Combo1(11) are shown. The two do not exclude each other: pH 8 with
    // sand 40 shows both, and an empty pH with sand 40 shows neither.
    bool liming, alkali;
    const char* limingText;
    const char* alkaliText;
    const char* heading;
};

static void PrintTo(const AmendmentCase& c, std::ostream* os) {
    *os << "pH " << testnames::orEmpty(c.pH) << " sand " << testnames::orEmpty(c.sand);
}

class ApAmendment : public ApRequirement, public ::testing::WithParamInterface<AmendmentCase> {};

TEST_P(ApAmendment, SoilAmendmentChoice) {
    const AmendmentCase& c = GetParam();
    // A text the step would not write itself tells three results apart: heading left alone
    // ("before"), emptied, or set to the amendment heading.
    screen().setText("Label3(34)", "before");
    type("Text3(5)", c.pH);
    type("Text3(1)", c.sand);
    // Crop and target are valid and the same in each case, so only pH and sand decide the outcome.
    submit("Command40", "Rice", "40");
    EXPECT_EQ(text("Text3(5)"), c.pHAfter);
    EXPECT_EQ(text("Label3(29)"), c.marker);
    EXPECT_EQ(shown("Combo1(10)"), c.liming);
    EXPECT_EQ(shown("Combo1(11)"), c.alkali);
    EXPECT_EQ(text("Combo1(10)"), c.limingText);
    EXPECT_EQ(text("Combo1(11)"), c.alkaliText);
    EXPECT_EQ(text("Label3(34)"), c.heading);
}

// The marker the determination left is "40" (the design sand).
INSTANTIATE_TEST_SUITE_P(
    AP, ApAmendment,
    ::testing::Values(
        AmendmentCase{"", "", "6.5", "55", true, false, "Limestone", "Limestone", "before"},
        AmendmentCase{"7", "", "7", "55", true, false, "Limestone", "Gypsum", "before"},
        AmendmentCase{"7.1", "", "7.1", "55", false, true, "Limestone", "Sulphur", "before"},
        AmendmentCase{"", "40", "7", "40", false, false, "Limestone", "Limestone", ""},
        AmendmentCase{"6.5", "40", "6.5", "40", true, false, " Soil ammendment", " Soil ammendment", "SOIL AMMENDMENT"},
        AmendmentCase{"8", "40", "8", "40", true, true, " Soil ammendment", " Soil ammendment", "SOIL AMMENDMENT"},
        // Empty sand with a pH at or below zero takes the heading case with the liming box.
        AmendmentCase{"0", "", "0", "40", true, false, " Soil ammendment", " Soil ammendment", "SOIL AMMENDMENT"}),
    testnames::printed);

// The step is not repeatable. The first click finds an empty pH and writes 7, which hides the
// liming box; the second finds 7 as if it had been typed and takes the heading case instead.
TEST_F(ApRequirement, SecondClickReadsThePhTheFirstWrote) {
    type("Text3(5)", "");
    submit("Command40", "Rice", "40");
    EXPECT_EQ(text("Text3(5)"), "7");
    EXPECT_FALSE(shown("Combo1(10)"));
    press("Command40");
    EXPECT_TRUE(shown("Combo1(10)"));
    EXPECT_EQ(text("Label3(34)"), "SOIL AMMENDMENT");
}

TEST_F(ApRequirement, AnUnreadableNumberUndoesTheWholeClick) {
    // The decimal comma makes the text unreadable as a number. It sits in the P box, and the focus
    // shows that the step points to that very box.
    type("Text3(8)", "6,5");
    submit("Command7", "Rice", "40");
    EXPECT_EQ(titles(), Texts{"INVALID NUMBER"});
    EXPECT_EQ(screen().focused(), "Text3(8)");
    // The leading space shows that the product boxes were not rewritten. With the empty crop label
    // and Command8 still shown, this proves that the click left no half-done work.
    EXPECT_EQ(text("Combo1(9)"), " Nitrogen fertilizer");
    EXPECT_EQ(text("Label3(17)"), "");
    EXPECT_TRUE(shown("Command8"));
}

// ESTIMATE on a requirement of 91, 79.7 and 62.7 kg/ha.
class ApEstimate : public ApRequirement {
protected:
    void SetUp() override {
        ApRequirement::SetUp();
        // Empty soil boxes bring in the stock values, which the figures 91, 79.7 and 62.7 depend
        // on. Any other input here would change the expected quantities of the product cases.
        npk("", "", "");
        submit("Command40", "Rice", "50");
        messages.shown.clear();
    }
    // The requirement step has put placeholders into the product boxes, so a test names its
    // products after it. The default for mixed is the design text, which stands for no mixed
    // fertilizer.
    void products(const char* n, const char* p, const char* k, const char* mixed = " Mixed fertilizer") {
        type("Combo1(9)", n);
        type("Combo1(8)", p);
        type("Combo1(7)", k);
        type("Combo1(6)", mixed);
    }
    void estimate() { press("Command9"); }
};

struct ProductCase {
    const char* n;
    const char* p;
    const char* k;
    const char* mixed;
    // Three pairs of product name and kg/ha, in the order nitrogen, phosphatic or mixed, potassic.
    Texts rows;   // Label3(8) to Label3(13)
};

static void PrintTo(const ProductCase& c, std::ostream* os) {
    *os << c.n << " " << c.p << " " << c.k << " " << c.mixed;
}

class ApProducts : public ApEstimate, public ::testing::WithParamInterface<ProductCase> {};

// A chosen mixed fertilizer takes the place of the phosphatic product: it is sized to cover all
// the P, and the N and K it brings are taken off before the other two are reckoned. The result may
// be negative when the mixture brings too much.
TEST_P(ApProducts, QuantitiesWithTheirSigns) {
    const ProductCase& c = GetParam();
    products(c.n, c.p, c.k, c.mixed);
    estimate();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(cells({"Label3(8)", "Label3(9)", "Label3(10)", "Label3(11)", "Label3(12)", "Label3(13)"}), c.rows);
    EXPECT_EQ(text("Label3(26)"), "Fertilizer requirement (kg/ha)");
}

// Urea alone is 91 / 0.46 = 197.83. With DAP, P needs 79.7 / 0.46 = 173.26, which brings 0.18 x
// 173.26 = 31.19 of N, so urea falls to 59.81 / 0.46 = 130.03. Gromor 20:10:0 needs 797 for the P
// and brings 159.4 of N, hence (91 - 159.4) / 0.46 = -148.7.
INSTANTIATE_TEST_SUITE_P(
    AP, ApProducts,
    ::testing::Values(
        ProductCase{"Urea", "Triple SP", "MOP", " Mixed fertilizer",
                    {"Urea", "197.83", "Triple Super Phosphate", "185.35", "MOP", "108.1"}},
        ProductCase{"CAN", "Triple SP", "MOP", " Mixed fertilizer",
                    {"CAN", "364", "Triple Super Phosphate", "185.35", "MOP", "108.1"}},
        ProductCase{"Ammonium sulphate", "Triple SP", "MOP", " Mixed fertilizer",
                    {"Ammonium sulphate", "441.75", "Triple Super Phosphate", "185.35", "MOP", "108.1"}},
        ProductCase{"Urea", "Triple SP", "MOP", "DAP", {"Urea", "130.03", "DAP", "173.26", "MOP", "108.1"}},
        ProductCase{"Urea", "Triple SP", "MOP", "Gromor 20:10:0",
                    {"Urea", "-148.7", "Gromor 20:10:0", "797", "MOP", "108.1"}},
        ProductCase{"Urea", "Triple SP", "MOP", "Gromor 10:10:10",
                    {"Urea", "24.57", "Gromor 10:10:10", "797", "MOP", "-29.31"}},
        ProductCase{"Urea", "Triple SP", "Potassium sulphate", "Gromor 10:10:10",
                    {"Urea", "24.57", "Gromor 10:10:10", "797", "Potassium sulphate", "-35.42"}}),
    testnames::printed);

// The message stops the product rows and their heading only. Farmyard manure and the liming amount
// are still written and the panel's BACK still comes up, so the step must not return at the
// message.
TEST_F(ApEstimate, PlaceholderIsToldAndTheRowsKeepTheirTexts) {
    screen().setText("Label3(9)", "earlier");
    type("Text1(4)", "5");
    type("Text3(5)", "5");
    screen().setText("Label3(29)", "55");
    products("Nitrogen fertilizer", "Triple SP", "MOP");
    type("Combo1(10)", "Limestone");
    estimate();
    ASSERT_EQ(titles(), Texts{"SELECT NITROGEN FERTILIZER"});
    EXPECT_EQ(messages.shown[0].prompt, "You have not selected any nitrogen fertilizer. ");
    EXPECT_EQ(screen().focused(), "Combo1(9)");
    EXPECT_EQ(text("Label3(9)"), "earlier");
    EXPECT_EQ(text("Label3(26)"), "");
    EXPECT_EQ(text("Label3(27)"), " FYM (t / ha)");
    EXPECT_EQ(text("Label3(28)"), "5");
    EXPECT_EQ(text("Label3(15)"), "1.25");
    EXPECT_TRUE(shown("Command68"));
    EXPECT_FALSE(shown("Command8"));
}

// With the leading space the text passes the check but matches no product either. The heading is
// written, no message appears, and the nitrogen row keeps what it held.
TEST_F(ApEstimate, TheDesignTextIsNoPlaceholderAndNoProduct) {
    screen().setText("Label3(8)", "earlier");
    products(" Nitrogen fertilizer", "Triple SP", "MOP");
    estimate();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(text("Label3(26)"), "Fertilizer requirement (kg/ha)");
    EXPECT_EQ(text("Label3(8)"), "earlier");
    EXPECT_EQ(text("Label3(27)"), " ");
    EXPECT_EQ(text("Label3(28)"), "");
}

// One estimate of the amendment rows. A marker of "55" gives the amounts without sand, silt and
// clay; with an empty marker those three pick the row.
struct AmendmentRowCase {
    const char* pH;
    const char* marker;
    const char* sand;
    const char* silt;
    const char* clay;
    const char* liming;
    const char* alkali;
    const char* limingAmount;   // Label3(15)
    const char* alkaliAmount;   // Label3(16)
};

static void PrintTo(const AmendmentRowCase& c, std::ostream* os) {
    *os << "pH " << c.pH;
    if (*c.marker)
        *os << " marker " << c.marker;
    else
        *os << " texture " << c.sand << " " << c.silt << " " << c.clay;
    *os << " " << c.liming << " " << c.alkali;
}

class ApAmendmentRows : public ApEstimate, public ::testing::WithParamInterface<AmendmentRowCase> {};

TEST_P(ApAmendmentRows, AmountsByTextureRow) {
    const AmendmentRowCase& c = GetParam();
    products("Urea", "Triple SP", "MOP");
    // The step writes an amount only when both a texture row and a product match, so "kept" shows
    // that a label was not touched.
    screen().setText("Label3(15)", "kept");
    screen().setText("Label3(16)", "kept");
    screen().setText("Label3(29)", c.marker);
    type("Text3(5)", c.pH);
    type("Text3(1)", c.sand);
    type("Text3(2)", c.silt);
    type("Text3(3)", c.clay);
    type("Combo1(10)", c.liming);
    type("Combo1(11)", c.alkali);
    estimate();
    EXPECT_EQ(text("Label3(15)"), c.limingAmount);
    EXPECT_EQ(text("Label3(16)"), c.alkaliAmount);
    // The units are written in every case, even beside an amount that was kept.
    EXPECT_EQ(text("Label3(24)"), "(t/ha)");
    EXPECT_EQ(text("Label3(25)"), "(kg/ha)");
}

// At marker 55 the sulphur amount is 133.33 x (pH - 7.5): 133.33 at pH 8.5 and -333.33 at pH 5.
// Limestone is 0 at pH 6.5 and turns negative above it. The texture need not add up to 100: 45,
// 35, 25 has a row, while 30, 40, 8 has none and keeps both labels. "x" stands for a text that is
// no product.
INSTANTIATE_TEST_SUITE_P(
    AP, ApAmendmentRows,
    ::testing::Values(AmendmentRowCase{"5", "55", "", "", "", "Limestone", "Sulphur", "1.25", "-333.33"},
                      AmendmentRowCase{"5", "55", "", "", "", "Burntlime", "x", "0.7", "kept"},
                      AmendmentRowCase{"5", "55", "", "", "", "Slaked lime", "x", "0.92", "kept"},
                      AmendmentRowCase{"5", "55", "", "", "", "Dolomite", "x", "1.15", "kept"},
                      AmendmentRowCase{"5", "55", "", "", "", "Basic slag", "x", "1.45", "kept"},
                      AmendmentRowCase{"5", "", "40", "35", "25", "Dolomite", "x", "2.14", "kept"},
                      AmendmentRowCase{"5", "", "45", "35", "25", "Burntlime", "x", "0.88", "kept"},
                      AmendmentRowCase{"5", "", "30", "60", "10", "Limestone", "x", "3.11", "kept"},
                      AmendmentRowCase{"5", "", "30", "60", "20", "Limestone", "x", "2.34", "kept"},
                      AmendmentRowCase{"5", "", "30", "40", "8", "Limestone", "Sulphur", "kept", "kept"},
                      AmendmentRowCase{"8.5", "55", "", "", "", "x", "Gypsum", "kept", "699.99"},
                      AmendmentRowCase{"8.5", "55", "", "", "", "x", "Sulphur", "kept", "133.33"},
                      AmendmentRowCase{"8.5", "55", "", "", "", "x", "Iron sulphate", "kept", "1099.99"},
                      AmendmentRowCase{"8.5", "55", "", "", "", "x", "Limestone", "kept", "466.66"},
                      AmendmentRowCase{"8.5", "55", "", "", "", "x", "Sulphuric acid", "kept", "400"},
                      AmendmentRowCase{"6.8", "55", "", "", "", "Limestone", "Sulphur", "-0.25", "-93.33"},
                      AmendmentRowCase{"7.2", "55", "", "", "", "Limestone", "Sulphur", "-0.59", "-40"}),
    testnames::printed);

// The three estimates run on one screen and in this order, because the middle one has no
// visibility of its own: at 6.8 it inherits the liming row that 6.5 brought up.
TEST_F(ApEstimate, ThePhDecidesWhichRowIsSeen) {
    products("Urea", "Triple SP", "MOP");
    screen().setText("Label3(29)", "55");
    type("Combo1(10)", "Limestone");
    type("Combo1(11)", "Sulphur");
    type("Text3(5)", "6.5");
    estimate();
    EXPECT_TRUE(shown("Label3(14)") && shown("Label3(15)") && shown("Label3(24)"));
    EXPECT_FALSE(shown("Label3(16)") || shown("Label3(23)") || shown("Label3(25)"));
    // At 6.5 the liming row is shown although the amount is 0, so the limit itself belongs to the
    // liming side.
    EXPECT_EQ(text("Label3(15)"), "0");
    type("Text3(5)", "6.8");
    estimate();
    EXPECT_TRUE(shown("Label3(14)")) << "between 6.5 and 7 nothing changes";
    EXPECT_FALSE(shown("Label3(16)"));
    type("Text3(5)", "7.2");
    estimate();
    EXPECT_TRUE(shown("Label3(16)") && shown("Label3(23)") && shown("Label3(25)"));
    EXPECT_FALSE(shown("Label3(14)") || shown("Label3(15)") || shown("Label3(24)"));
    EXPECT_EQ(text("Label3(16)"), "-40");
}
