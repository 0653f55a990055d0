// "ESTIMATE": the liming row and the alkali row, by pH, texture and the chosen
// material or amendment; which of the two rows is on show.
#include <gtest/gtest.h>

#include "allindia/estimate/estimate_engine.h"
#include "estimate_fixture.h"
#include "support/test_names.h"

namespace {

using namespace allindia::estimate;

// The fields are texts because they go into the screen's boxes as typed, and the amount is
// compared as the exact text of the cell, with no tolerance.
struct AmendmentCase {
    const char *ph, *sand, *silt, *clay, *marker, *choice;
    const char* amount;
};

// GoogleTest finds this overload through the namespace of the type. Its text also becomes the name
// of the case, so two cases of one table must not print alike.
void PrintTo(const AmendmentCase& c, std::ostream* os) {
    *os << "pH " << c.ph << " texture " << c.sand << " " << c.silt << " " << c.clay;
    // Two liming cases share pH 6.0, texture 30 25 45 and Limestone and differ only in the marker;
    // without this part their names would collide.
    if (*c.marker) *os << " marker " << c.marker;
    *os << " " << c.choice;
}

// Worked examples of the liming row; pH 6.8 gives -0.25 unmended, shown as "0".
const AmendmentCase limingCases[] = {
    {"5.5", "40", "35", "25", "55", "Limestone", "0.84"},
    {"5.2", "60", "35", "25", "", "Limestone", "1.09"},
    {"5.0", "45", "35", "25", "", "Dolomite", "1.44"},
    {"6.0", "30", "35", "20", "", "Burntlime", "0.43"},
    {"5.0", "30", "60", "10", "", "Slaked lime", "2.29"},
    {"4.5", "30", "40", "30", "", "Basic slag", "5.57"},
    {"6.0", "30", "25", "45", "", "Limestone", "1.61"},
    // The marker wins over the soil test values: 0.33 t/ha of need, not 1.29.
    {"6.0", "30", "25", "45", "55", "Limestone", "0.41"},
    {"6.5", "60", "35", "25", "", "Limestone", "0"},
    {"6.8", "40", "35", "25", "55", "Limestone", "0"},
    {"7.2", "30", "25", "45", "", "Burntlime", "0"},
};

// Worked examples of the alkali row; pH 7.2 with the marker gives -40 unmended.
const AmendmentCase alkaliCases[] = {
    {"8.5", "40", "35", "25", "55", "Gypsum", "699.99"},
    {"7.8", "40", "35", "25", "55", "Sulphur", "40"},
    {"8", "45", "35", "25", "55", "Sulphur", "66.67"},
    {"8", "45", "30", "25", "", "Sulphur", "84.33"},
    {"8.2", "40", "35", "25", "", "Limestone", "612.49"},
    {"8", "35", "55", "10", "", "Sulphuric acid", "499"},
    {"8.4", "30", "30", "40", "", "Gypsum", "1811.23"},
    {"9", "30", "25", "45", "", "Iron sulphate", "6393.69"},
    {"7.5", "60", "35", "25", "", "Gypsum", "0"},
    {"7.2", "40", "35", "25", "55", "Sulphur", "0"},
};

// The liming row reads Combo1(10), the alkali row Combo1(11).
struct AmendmentRowCells {
    // The box holds the choice; the other ids are the cells that show the name, the amount and the
    // unit, and unitText is the unit expected there.
    const char *box, *name, *amount, *unit, *unitText;
};

void PrintTo(const AmendmentRowCells& c, std::ostream* os) { *os << c.box; }

// The two rows use different units, tonnes here and kilograms below, so their amounts cannot be
// compared directly.
const AmendmentRowCells limingCells{"Combo1(10)", "Label3(14)", "Label3(15)", "Label3(24)", "(t/ha)"};
const AmendmentRowCells alkaliCells{"Combo1(11)", "Label3(23)", "Label3(16)", "Label3(25)", "(kg/ha)"};

class AmendmentRow : public EstimateTest,
                     public ::testing::WithParamInterface<std::tuple<AmendmentRowCells, AmendmentCase>> {};

TEST_P(AmendmentRow, AmountOfTheChosenMaterialOrAmendment) {
    const auto& [cells, c] = GetParam();
    for (const char* id : {"Form3", "Form4"}) {
        // Each screen gets a newly opened panel, so a result cannot be left over from the case
        // before. Soil values and choice must both be in place before the click, which is when
        // they are read.
        forms::Screen& s = openPanel(id);
        soil(s, c.ph, c.sand, c.silt, c.clay, c.marker);
        s.setText(cells.box, c.choice);
        s.click("Command9");
        EXPECT_EQ(row(s, cells.name, cells.amount), (Row{c.choice, c.amount})) << id;
        EXPECT_EQ(s.text(cells.unit), cells.unitText) << id;
    }
}

// The instantiation's name says which row; each case is named by its soil and choice.
const auto byCase =
    testnames::byKey([](const AmendmentRow::ParamType& p) { return ::testing::PrintToString(std::get<1>(p)); });
// Combine pairs the one set of cells with each case of the table, so a new worked example needs
// just a new line there.
INSTANTIATE_TEST_SUITE_P(Liming, AmendmentRow,
                         ::testing::Combine(::testing::Values(limingCells), ::testing::ValuesIn(limingCases)), byCase);
INSTANTIATE_TEST_SUITE_P(Alkali, AmendmentRow,
                         ::testing::Combine(::testing::Values(alkaliCells), ::testing::ValuesIn(alkaliCases)), byCase);

TEST(TextureCase, FirstCaseThatHoldsWithItsBounds) {
    struct Case {
        const char* marker;
        std::optional<double> sand, silt, clay;
        const char* expected;   // "" for none
    };
    // Order and bounds both decide. The marker beats clay 45, but "55 " with a space is not the
    // marker and falls through to the sand test. Sand 50 belongs to "sand 40 to 50" and 50.01 does
    // not; sand 40 is already outside it. Clay 26 and 40 belong to the lower range, while clay 11
    // and silt 50 meet neither of their tests, so 30, 50, 11 finds nothing.
    const Case cases[] = {
        {"55", 30, 25, 45, "texture marker case"},
        {"55 ", 60, 25, 15, "sand over 50"},
        {"", 50.01, 25, 15, "sand over 50"},
        {"", 50, 25, 15, "sand 40 to 50"},
        {"", 45, 35, 20, "sand 40 to 50"},
        {"", 40, 35, 25, "clay 11 to 26"},
        {"", 40, 35, 26, "clay 11 to 26"},
        {"", 30, 60, 11, "silt over 50"},
        {"", 30, 50, 11, ""},
        {"", 30, 30, 40, "clay 26 to 40"},
        {"", 30, 25, 40.01, "clay over 40"},
        {"", 35, 45, 10, ""},
        {"", 40, 50, 10, ""},
        // An empty value meets no test.
        {"", std::nullopt, 55, std::nullopt, "silt over 50"},
        {"", std::nullopt, std::nullopt, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        // The values are handed over through a callback, so the search can ask for just those its
        // tests need; an empty one arrives as nullopt.
        auto read = [&c](TextureValue v) {
            return v == TextureValue::Sand ? c.sand : v == TextureValue::Silt ? c.silt : c.clay;
        };
        const TextureCase* found = textureCase(textureCases(), c.marker, read);
        // No match is a null pointer, turned into an empty text here so that both outcomes compare
        // as strings. The -1 stands for an empty value in the failure text and plays no part in
        // the search.
        EXPECT_EQ(found ? std::string(found->name) : std::string(), c.expected)
            << c.sand.value_or(-1) << " " << c.silt.value_or(-1) << " " << c.clay.value_or(-1);
    }
}

TEST(TextureCase, MultipliersGiveTheStatedFactors) {
    // For half a pH unit the first factor gives about 0.33 and the last about 1.29, the two needs
    // named beside the marker example of the liming cases. The tolerance of 5e-8 is half a unit in
    // the seventh decimal, the last one written here.
    const double limeFactors[] = {0.66666, 0.66666, 0.8433249, 1.2499875, 1.6633167, 1.9166475, 2.5833075};
    const auto cases = textureCases();
    // The factors are matched by position, so an added or moved texture case needs the same change
    // in the array. This assertion also keeps the loop inside its seven entries.
    ASSERT_EQ(cases.size(), 7u);
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_NEAR(0.66666 * cases[i].multiplier, limeFactors[i], 5e-8) << cases[i].name;
}

TEST_F(EstimateTest, PhDecidesWhichRowIsOnShow) {
    auto expectShown = [](const forms::Screen& s, bool limingShown, bool alkaliShown, const char* ph) {
        for (const char* id : {"Label3(14)", "Label3(15)", "Label3(24)"}) EXPECT_EQ(s.isShown(id), limingShown) << ph << id;
        for (const char* id : {"Label3(16)", "Label3(23)", "Label3(25)"}) EXPECT_EQ(s.isShown(id), alkaliShown) << ph << id;
    };
    // The clicks on one screen build on each other and must keep this order. At 6.5 the liming row
    // appears and at 7.01 the alkali row replaces it, but 7 and 6.9 change nothing: they leave
    // whichever row the last click showed, or neither on a fresh screen.
    for (const char* id : {"Form3", "Form4"}) {
        forms::Screen& s = openPanel(id);
        soil(s, "7", "40", "35", "25");
        s.click("Command9");
        expectShown(s, false, false, "7 on a fresh screen");
        soil(s, "6.5", "40", "35", "25");
        s.click("Command9");
        expectShown(s, true, false, "6.5");
        soil(s, "7", "40", "35", "25");
        s.click("Command9");
        expectShown(s, true, false, "7 after 6.5");
        soil(s, "7.01", "40", "35", "25");
        s.click("Command9");
        expectShown(s, false, true, "7.01");
        soil(s, "6.9", "40", "35", "25");
        s.click("Command9");
        expectShown(s, false, true, "6.9 after 7.01");
    }
}

// A material, an amendment or a texture that finds no result clears its row.
TEST_F(EstimateTest, AmendmentRowsWithoutAResultAreCleared) {
    struct Case {
        const char *sand, *silt, *clay, *material, *amendment;
        bool liming, alkali;
    };
    // The flags say whether each row still has a result after the second click. The first case is
    // the control. A lower-case material or a trailing space in the amendment clears that row
    // alone, while a texture without a case, such as 40 50 10, clears both.
    const Case cases[] = {
        {"40", "35", "25", "Limestone", "Gypsum", true, true},
        {"40", "35", "25", "limestone", "Gypsum", false, true},
        {"40", "35", "25", " Soil ammendment", " Soil ammendment", false, false},
        {"40", "35", "25", "Limestone", "Gypsum ", true, false},
        {"40", "50", "10", "Limestone", "Gypsum", false, false},
        {"35", "45", "10", "Limestone", "Gypsum", false, false},
    };
    for (const Case& c : cases) {
        forms::Screen& s = openPanel("Form3");
        // This first click fills both rows from a texture and choices that work, so a cell found
        // empty later was cleared and not merely left unwritten.
        soil(s, "6", "60", "35", "25");
        s.type("Combo1(10)", "Limestone");
        s.setText("Combo1(11)", "Gypsum");
        s.click("Command9");
        ASSERT_FALSE(s.text("Label3(15)").empty());
        // At pH 6 the alkali row has text as well: the pH decides which row is shown, not whether
        // its cells are filled.
        ASSERT_FALSE(s.text("Label3(16)").empty());
        soil(s, "6", c.sand, c.silt, c.clay);
        s.type("Combo1(10)", c.material);
        s.setText("Combo1(11)", c.amendment);
        s.click("Command9");
        // Amount, name and unit have to go together, or a unit would stand beside an empty amount.
        EXPECT_EQ(s.text("Label3(15)").empty(), !c.liming) << c.material << c.clay;
        EXPECT_EQ(s.text("Label3(14)").empty(), !c.liming) << c.material << c.clay;
        EXPECT_EQ(s.text("Label3(24)").empty(), !c.liming) << c.material << c.clay;
        EXPECT_EQ(s.text("Label3(16)").empty(), !c.alkali) << c.amendment << c.clay;
        EXPECT_EQ(s.text("Label3(23)").empty(), !c.alkali) << c.amendment << c.clay;
        EXPECT_EQ(s.text("Label3(25)").empty(), !c.alkali) << c.amendment << c.clay;
    }
}

// An empty pH gives no amendment; the product rows are worked out all the same.
TEST_F(EstimateTest, EmptyPhLeavesBothAmendmentRowsEmpty) {
    forms::Screen& s = openPanel("Form3");
    soil(s, "5.5", "40", "35", "25", "55");
    s.type("Combo1(10)", "Limestone");
    s.click("Command9");
    // The row must hold a result first; otherwise the empty row expected further down would prove
    // nothing.
    ASSERT_EQ(limingRow(s), (Row{"Limestone", "0.84"}));
    writeRequirement(s, {"100", "60", "40"});
    choose(s, "Urea", "Single SP", "MOP");
    s.type("Text3(5)", "");
    messages.shown.clear();
    s.click("Command9");
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(limingRow(s), (Row{"", ""}));
    EXPECT_EQ(s.text("Label3(24)"), "");
    // Without a pH the row loses its text but keeps the visibility it had from the click at 5.5.
    EXPECT_TRUE(s.isShown("Label3(14)"));
    // 100 kg of nitrogen at urea's 46 per cent is 100 / 0.46 = 217.39, so the product rows do not
    // depend on the pH.
    EXPECT_EQ(nitrogenRow(s), (Row{"Urea", "217.39"}));
}

// A soil test value that is no number undoes the click and says which text it is;
// a value no test reads is never converted.
TEST_F(EstimateTest, UnreadableSoilValueUndoesTheClick) {
    struct Case {
        const char *ph, *sand, *silt, *clay, *marker;
        const char* bad;   // nullptr: the click goes through
    };
    // Each bad text stands where the search has to read it: clay "1.2.3" is reached because sand
    // 30 settles nothing. In the last two cases the marker, or sand 60, decides first, so the
    // letters in the later boxes do no harm.
    const Case cases[] = {
        {"6,5", "40", "35", "25", "", "6,5"},
        {"6", "abc", "35", "25", "", "abc"},
        {"6", "30", "35", "1.2.3", "", "1.2.3"},
        {"6", "abc", "x", "y", "55", nullptr},
        {"6", "60", "x", "y", "", nullptr},
    };
    for (const Case& c : cases) {
        forms::Screen& s = openPanel("Form3");
        // With a requirement and products chosen, a click that goes through would fill the
        // nitrogen row; its emptiness below therefore shows that nothing of the failed click
        // remains.
        writeRequirement(s, {"100", "60", "40"});
        choose(s, "Urea", "Single SP", "MOP");
        soil(s, c.ph, c.sand, c.silt, c.clay, c.marker);
        s.type("Combo1(10)", "Limestone");
        // Drops messages from the set-up, so that the count below covers this click alone.
        messages.shown.clear();
        s.click("Command9");
        if (!c.bad) {
            EXPECT_TRUE(messages.shown.empty()) << c.sand;
            EXPECT_EQ(limingRow(s)[0], "Limestone");
            continue;
        }
        // Exactly one message is expected, and the assertion must pass before the first element is
        // read.
        ASSERT_EQ(messages.shown.size(), 1u) << c.bad;
        EXPECT_EQ(messages.shown[0].prompt,
                  std::string("The value \"") + c.bad + "\" is not a number. Correct it and try again. ");
        EXPECT_EQ(messages.shown[0].title, "INVALID NUMBER");
        EXPECT_EQ(s.text("Label3(26)"), "") << c.bad;
        EXPECT_EQ(s.text("Label3(27)"), "") << c.bad;
        EXPECT_EQ(nitrogenRow(s), (Row{"", ""})) << c.bad;
    }
}

}  // namespace
