// "ESTIMATE": the manure line, the product checks and the product rows, on both
// state screens, from requirement cells the test writes itself.
#include <gtest/gtest.h>

#include "estimate_fixture.h"
#include "support/test_names.h"

namespace {

// One estimate from input to output: the screen, the three requirement cells, the four product
// choices and the rows they must give.
struct ProductCase {
    const char* screen;
    // N, P2O5 and K2O in that order, as texts, because the screen's cells hold text. For 100, 60
    // and 40 without a mixed product the amounts are 100 / 0.46 = 217.39 Urea, 60 / 0.16 = 375
    // Single SP and 40 / 0.58 = 68.97 MOP.
    std::array<std::string, 3> requirement;
    // A mixed product is sized by P2O5 and its other nutrients are then taken off. With DAP,
    // 130.43 kg brings 130.43 * 0.18 = 23.48 of N, which leaves 76.52 and so 76.52 / 0.46 = 166.35
    // Urea. The text " Mixed fertilizer" stands for no mixed product.
    const char *n, *p, *k, *mixed;
    // The names are those shown in the result, which can differ from the choice: "Single SP" comes
    // out as "Single Super Phosphate". With Gromor 10:10:10, 600 kg brings 60 of K2O against a
    // need of 40, and the shortfall of -20 is shown as "0".
    Row nitrogen, phosphatic, potassic;
};

// GoogleTest finds this by the argument's namespace, so it must stay beside ProductCase. Without
// it a failing case would be printed as raw bytes.
void PrintTo(const ProductCase& c, std::ostream* os) {
    *os << c.screen << " N " << c.requirement[0] << " P " << c.requirement[1] << " K " << c.requirement[2] << " " << c.n
        << " " << c.p << " " << c.k << " " << c.mixed;
}

// The worked examples. A quantity that works out below zero is shown as "0":
// -34.48, -7.56, -41.67 and -21.74 in the unmended reckoning.
const ProductCase productCases[] = {
    {"Form3", {"100", "60", "40"}, "Urea", "Single SP", "MOP", " Mixed fertilizer",
     {"Urea", "217.39"}, {"Single Super Phosphate", "375"}, {"MOP", "68.97"}},
    {"Form3", {"100", "60", "40"}, "Urea", "Single SP", "MOP", "DAP",
     {"Urea", "166.35"}, {"DAP", "130.43"}, {"MOP", "68.97"}},
    {"Form3", {"100", "60", "40"}, "Urea", "Single SP", "MOP", "Gromor 10:10:10",
     {"Urea", "86.96"}, {"Gromor 10:10:10", "600"}, {"MOP", "0"}},
    {"Form3", {"20", "60", "40"}, "Urea", "Single SP", "MOP", "DAP",
     {"Urea", "0"}, {"DAP", "130.43"}, {"MOP", "68.97"}},
    {"Form3", {"100", "60", "40"}, "Urea", "Single SP", "Potassium sulphate", "Gromor 10:10:10",
     {"Urea", "86.96"}, {"Gromor 10:10:10", "600"}, {"Potassium sulphate", "0"}},
    {"Form3", {"100", "30", "40"}, "Urea", "Single SP", "MOP", "Gromor 20:10:0",
     {"Urea", "86.96"}, {"Gromor 20:10:0", "300"}, {"MOP", "68.97"}},
    {"Form3", {"50", "20", "10"}, "Ammonium chloride", "Rock phosphate", "MOP", "ASP",
     {"Ammonium chloride", "120"}, {"ASP", "100"}, {"MOP", "17.24"}},
    {"Form4", {"120", "60", "40"}, "Urea", "Single SP", "MOP", " Mixed fertilizer",
     {"Urea", "260.87"}, {"Single Super Phosphate", "375"}, {"MOP", "68.97"}},
    {"Form4", {"120", "60", "40"}, "Urea", "Single SP", "MOP", "DAP",
     {"Urea", "209.83"}, {"DAP", "130.43"}, {"MOP", "68.97"}},
    {"Form4", {"120", "60", "40"}, "CAN", "Rock phosphate", "Potassium sulphate", "Gromor 10:10:0",
     {"CAN", "240"}, {"Gromor 10:10:0", "600"}, {"Potassium sulphate", "83.33"}},
    {"Form4", {"120", "60", "40"}, "Ammonium sulphate", "Triple SP", "MOP", " Mixed fertilizer",
     {"Ammonium sulphate", "582.52"}, {"Triple Super Phosphate", "139.53"}, {"MOP", "68.97"}},
    {"Form4", {"120", "60", "40"}, "Urea", "Single SP", "MOP", "Gromor 20:10:0",
     {"Urea", "0"}, {"Gromor 20:10:0", "600"}, {"MOP", "68.97"}},
    {"Form4", {"-10", "60", "40"}, "Urea", "Rock phosphate", "MOP", " Mixed fertilizer",
     {"Urea", "0"}, {"Rock Phosphate", "300"}, {"MOP", "68.97"}},
};

// EstimateTest is already a test fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second testing::Test base.
class EstimateProducts : public EstimateTest, public ::testing::WithParamInterface<ProductCase> {};

TEST_P(EstimateProducts, RowsFromTheRequirementAndTheChosenProducts) {
    const ProductCase& c = GetParam();
    forms::Screen& s = openPanel(c.screen);
    writeRequirement(s, c.requirement);
    choose(s, c.n, c.p, c.k, c.mixed);
    s.click("Command9");
    // None of the three required boxes holds its placeholder in these cases, so no prompt may
    // appear, even where " Mixed fertilizer" is left in the fourth box.
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(s.text("Label3(26)"), "Fertilizer requirement (kg/ha)");
    EXPECT_EQ(nitrogenRow(s), c.nitrogen);
    EXPECT_EQ(phosphaticRow(s), c.phosphatic);
    EXPECT_EQ(potassicRow(s), c.potassic);
    EXPECT_FALSE(s.isShown("Command8"));
}

// GoogleTest needs a different name for each case of a suite, so two rows of the table must not
// yield the same name.
INSTANTIATE_TEST_SUITE_P(WorkedExamples, EstimateProducts, ::testing::ValuesIn(productCases), testnames::printed);

TEST_F(EstimateTest, ManureLineShowsTheQuantityAsTyped) {
    struct Case {
        const char* typed;
        const char* label;
        const char* quantity;
    };
    // Only a truly empty quantity drops the label, and it then becomes one blank, not an empty
    // text. A single blank counts as typed. "2.50" keeps its last zero because the text is carried
    // over and not formatted as a number.
    const Case cases[] = {{"0", " FYM (t / ha)", "0"}, {"", " ", ""}, {" ", " FYM (t / ha)", " "},
                          {"2.50", " FYM (t / ha)", "2.50"}};
    for (const char* id : {"Form3", "Form4"}) {
        for (const Case& c : cases) {
            forms::Screen& s = openPanel(id);
            s.type("Text1(4)", c.typed);
            // The manure line is filled in even though the product checks stop the fertilizer
            // rows.
            s.click("Command9");   // products left on their placeholders
            EXPECT_EQ(s.text("Label3(27)"), c.label) << id << " " << c.typed;
            EXPECT_EQ(s.text("Label3(28)"), c.quantity) << id << " " << c.typed;
        }
    }
}

TEST_F(EstimateTest, FirstUnchosenProductIsReportedAndTheRowsKeepTheirTexts) {
    struct Case {
        const char *n, *p, *k;
        const char *prompt, *title, *focus;
    };
    // The choices are checked in the order nitrogen, phosphatic, potassic. The first case leaves
    // all three open and expects only the nitrogen prompt; each later case fills one more box and
    // so reaches the next check.
    const Case cases[] = {
        {"Nitrogen fertilizer", "Phosphatic fertilizer", "Potassic fertilizer",
         "You have not selected any nitrogen fertilizer. ", "SELECT NITROGEN FERTILIZER", "Combo1(9)"},
        {"Urea", "Phosphatic fertilizer", "Potassic fertilizer", "You have not selected any Phosphatic fertilizer. ",
         "SELECT PHOSPHATIC FERTILIZER", "Combo1(8)"},
        {"Urea", "Single SP", "Potassic fertilizer", "You have not selected any potassic fertilizer. ",
         "SELECT POTASSIC FERTILIZER", "Combo1(7)"},
    };
    for (const char* id : {"Form3", "Form4"}) {
        for (const Case& c : cases) {
            forms::Screen& s = openPanel(id);
            writeRequirement(s, {"100", "60", "40"});
            choose(s, "Urea", "Single SP", "MOP");
            s.click("Command9");
            // Doubling the requirement makes a wrongly rewritten row visible: nitrogen would
            // become 200 / 0.46 = 434.78, while the test expects the earlier 217.39.
            writeRequirement(s, {"200", "120", "80"});
            // A mixed product does not stand in for the phosphatic choice.
            choose(s, c.n, c.p, c.k, "DAP");
            soil(s, "5.5", "40", "35", "25", "55");
            s.type("Combo1(10)", "Limestone");
            // The recorder is shared by all passes of the loops, so prompts from before this click
            // must go or the count below would be wrong.
            messages.shown.clear();
            s.click("Command9");
            // Must stop on a wrong count, because the next lines read element 0.
            ASSERT_EQ(messages.shown.size(), 1u) << id;
            EXPECT_EQ(messages.shown[0].prompt, c.prompt);
            EXPECT_EQ(messages.shown[0].title, c.title);
            // The cursor is put in the box that still needs a choice.
            EXPECT_EQ(s.focused(), c.focus);
            EXPECT_EQ(nitrogenRow(s), (Row{"Urea", "217.39"})) << id;
            EXPECT_EQ(phosphaticRow(s), (Row{"Single Super Phosphate", "375"})) << id;
            EXPECT_EQ(potassicRow(s), (Row{"MOP", "68.97"})) << id;
            // The amendments are still worked out.
            EXPECT_EQ(limingRow(s), (Row{"Limestone", "0.84"})) << id;
            EXPECT_TRUE(s.isShown("Label3(14)"));
        }
    }
}

TEST_F(EstimateTest, PlaceholderMeansNoChoiceOnlyWhenExact) {
    forms::Screen& s = openPanel("Form3");
    writeRequirement(s, {"100", "60", "40"});
    // Design texts with their leading blank, and an empty text, pass the checks.
    choose(s, " Nitrogen fertilizer", "", "Potassic fertilizer ");
    s.click("Command9");
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(s.text("Label3(26)"), "Fertilizer requirement (kg/ha)");
}

// An unknown product clears its row, where an earlier estimate's figures would
// otherwise stand beside the new requirement.
TEST_F(EstimateTest, ProductNamedInNoRowClearsItsRow) {
    forms::Screen& s = openPanel("Form3");
    writeRequirement(s, {"100", "60", "40"});
    choose(s, "Urea", "Single SP", "MOP");
    s.click("Command9");
    // Product names are matched exactly: lower case "urea" and "MOP " with a trailing blank are
    // unknown, just as "none" is. The estimate before this one filled the rows, so blanks show
    // that they were cleared.
    choose(s, "urea", "none", "MOP ", " Mixed fertilizer");
    s.click("Command9");
    EXPECT_EQ(nitrogenRow(s), (Row{"", ""}));
    EXPECT_EQ(phosphaticRow(s), (Row{"", ""}));
    EXPECT_EQ(potassicRow(s), (Row{"", ""}));
    // A mixed product fills the phosphatic row whatever the phosphatic box holds.
    choose(s, "Urea", "none", "MOP", "DAP");
    s.click("Command9");
    EXPECT_EQ(phosphaticRow(s), (Row{"DAP", "130.43"}));
    // The DAP credit applies here too: (100 - 23.48) / 0.46 = 166.35.
    EXPECT_EQ(nitrogenRow(s), (Row{"Urea", "166.35"}));
}

// An empty requirement is not zero: the rows that need it are cleared.
TEST_F(EstimateTest, EmptyOrUnreadableRequirementClearsTheRowsThatNeedIt) {
    struct Case {
        std::array<std::string, 3> requirement;
        const char* mixed;
        Row nitrogen, phosphatic, potassic;
    };
    // In the DAP case the potassic row survives because DAP brings no K2O. With Gromor 10:10:10
    // the unknown quantity affects N and K2O alike, so all three rows go blank.
    const Case cases[] = {
        {{"", "60", "40"}, " Mixed fertilizer", {"", ""}, {"Single Super Phosphate", "375"}, {"MOP", "68.97"}},
        {{"100", "", "abc"}, " Mixed fertilizer", {"Urea", "217.39"}, {"", ""}, {"", ""}},
        // Without P2O5 the mixed product's N credit is unknown, and so is the N row.
        {{"100", "", "40"}, "DAP", {"", ""}, {"", ""}, {"MOP", "68.97"}},
        {{"100", " ", "40"}, "Gromor 10:10:10", {"", ""}, {"", ""}, {"", ""}},
    };
    for (const char* id : {"Form3", "Form4"}) {
        for (const Case& c : cases) {
            forms::Screen& s = openPanel(id);
            // A first estimate with small figures fills the rows, for example 1 / 0.46 = 2.17
            // Urea, so that a blank row afterwards is one that was cleared.
            writeRequirement(s, {"1", "1", "1"});
            choose(s, "Urea", "Single SP", "MOP");
            s.click("Command9");
            writeRequirement(s, c.requirement);
            choose(s, "Urea", "Single SP", "MOP", c.mixed);
            s.click("Command9");
            // An empty or unreadable requirement is passed over without a prompt, unlike a product
            // that was not chosen.
            EXPECT_TRUE(messages.shown.empty()) << id;
            EXPECT_EQ(nitrogenRow(s), c.nitrogen) << id;
            EXPECT_EQ(phosphaticRow(s), c.phosphatic) << id;
            EXPECT_EQ(potassicRow(s), c.potassic) << id;
        }
    }
}

TEST_F(EstimateTest, EachScreenReadsItsOwnRequirement) {
    forms::Screen& form3 = openPanel("Form3");
    // A decoy in the cell that Form4 reads. If Form3 used it, Urea would be 999 / 0.46 = 2171.74
    // and not 217.39.
    form3.setText("Label3(4)", "999");
    writeRequirement(form3, {"100", "60", "40"});
    choose(form3, "Urea", "Single SP", "MOP");
    form3.click("Command9");
    EXPECT_EQ(nitrogenRow(form3), (Row{"Urea", "217.39"}));

    forms::Screen& form4 = openPanel("Form4");
    writeRequirement(form4, {"120", "60", "40"});
    choose(form4, "Urea", "Single SP", "MOP");
    form4.click("Command9");
    // The manure quantity enters only the manure line.
    form4.type("Text1(4)", "5");
    form4.click("Command9");
    EXPECT_EQ(form4.text("Label3(28)"), "5");
    // Still 120 / 0.46 = 260.87 with 5 t of manure entered, so manure is not credited against the
    // N requirement.
    EXPECT_EQ(nitrogenRow(form4), (Row{"Urea", "260.87"}));
}

TEST_F(EstimateTest, EstimateCanOnlyBePressedOnTheOpenPanel) {
    // Uses open and not openPanel, so the panel stays hidden. The click on Command9 must then have
    // no effect, which the blank heading and manure label show.
    forms::Screen& s = open("Form3");
    writeRequirement(s, {"100", "60", "40"});
    s.setText("Combo1(9)", "Urea");
    s.click("Command9");
    EXPECT_EQ(s.text("Label3(26)"), "");
    EXPECT_EQ(s.text("Label3(27)"), "");
}

}  // namespace
