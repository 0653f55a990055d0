// The all-India card on the main state screen: GENERATE with this edition's crop
// rows, the fertility classes and prompts, the reset and the hidden print button.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "card/card_ids.h"
#include "card/card_panel.h"
#include "card/doses.h"
#include "state_screen_fixture.h"

namespace {

using card::label7;
using card::picture10;
using card::text5;

// Result pictures a person sees on the card, containers left out.
std::set<int> visiblePictures(const forms::Screen& s) {
    std::set<int> out;
    for (int i = 1; i <= 94; ++i)
        if (i != 69 && s.isVisible(picture10(i))) out.insert(i);
    return out;
}

class AllIndiaCard : public StateScreenTest {
protected:
    forms::Screen& form3 = open("Form3");

    void generate() { form3.click(card::generateButton); }
    void reset() { form3.click(card::backButton); }
    void expect(const std::vector<std::pair<std::string, std::string>>& captions, const char* where) {
        for (const auto& [id, text] : captions) EXPECT_EQ(form3.text(id), text) << where << " " << id;
    }
};

TEST_F(AllIndiaCard, GenerateOnAFreshScreen) {
    generate();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(form3.text(text5(21)), "259");
    // Advice 72 76 79 83 88 91, pH 51, salinity 63, manure 65, bio-fertilizer 66, and the ten classes.
    const std::set<int> expected{3, 9, 13, 17, 25, 29, 31, 38, 45, 46, 51, 63, 65, 66, 72, 76, 79, 83, 88, 91};
    EXPECT_EQ(visiblePictures(form3), expected);
    EXPECT_EQ(form3.text("Label7(20)"), "0");
    EXPECT_EQ(form3.text("Label7(58)"), "(kg/ha)");
    EXPECT_FALSE(form3.isShown(card::generateButton));
    EXPECT_TRUE(form3.isVisible(card::backButton));
    EXPECT_FALSE(form3.isShown(card::printButton));
    for (int i = 0; i <= 11; ++i) EXPECT_FALSE(form3.has(card::label8(i)));
}

TEST_F(AllIndiaCard, SoilTypeGivesTheNitrogenEstimate) {
    struct Case {
        const char* soilType;
        const char* n;
    };
    // A soil type typed in another case has no factor: no estimate, and the N
    // group shows nothing (never a "0" as if measured).
    const Case cases[] = {{"NOT KNOWN", "262"}, {"ALLUVIAL SOIL", "273"}, {"BLACK SOIL", "251"},
                          {"RED SOIL", "207"},   {"SELECT", "259"},        {"alluvial soil", ""}};
    for (const Case& c : cases) {
        forms::Screen& s = open("Form3");
        s.type("Combo4", c.soilType);
        s.click(card::generateButton);
        EXPECT_EQ(s.text(text5(21)), c.n) << c.soilType;
        if (std::string(c.n).empty()) {
            for (int i = 6; i <= 10; ++i) EXPECT_FALSE(s.isShown(picture10(i))) << i;
            // The doses take the default N of 270: soybean's N dose is then 44.65.
            EXPECT_EQ(s.text("Label3(4)"), "44.65");
        }
    }
    forms::Screen& s = open("Form3");
    s.type(text5(21), "300");
    s.type("Combo4", "RED SOIL");
    s.click(card::generateButton);
    EXPECT_EQ(s.text(text5(21)), "300");
}

TEST_F(AllIndiaCard, DoseTablesAtNitrogen270) {
    form3.type(text5(21), "270");
    form3.type(text5(22), "");
    form3.type(text5(23), "");
    form3.setText("Label6(59)", "table");
    generate();
    expect({// Soybean: N 44.65 is capped at 25; no straight products.
            {"Label6(19)", "25"}, {"Label6(20)", "75"}, {"Label6(21)", "55.05"},
            {"Label7(21)", "54"}, {"Label7(22)", "422"}, {"Label7(23)", "79"},
            {"Label7(39)", "0"}, {"Label7(40)", "147"}, {"Label7(41)", "79"}, {"Label6(59)", "table"},
            // Paddy: whole-number straight products.
            {"Label6(25)", "91"}, {"Label6(26)", "79.7"}, {"Label6(27)", "62.7"},
            {"Label6(65)", "198"}, {"Label6(66)", "498"},
            {"Label7(24)", "208"}, {"Label7(25)", "437"}, {"Label7(26)", "86"},
            {"Label7(42)", "148"}, {"Label7(43)", "152"}, {"Label7(44)", "86"},
            // Maize: straight products with two decimals.
            {"Label6(71)", "257.61"}, {"Label6(72)", "342.5"}, {"Label6(73)", "136.5"},
            // Pigeonpea between its limits; wheat with the manure credit.
            {"Label6(37)", "21.85"},
            {"Label6(43)", "104.4"}, {"Label6(44)", "83"}, {"Label6(45)", "51.2"},
            // Chickpea: the manure credit, and no urea in combination 2.
            {"Label6(49)", "24.65"}, {"Label6(50)", "67"}, {"Label7(55)", "138"}, {"Label7(54)", "0"},
            // Soybean's requirement beside the requirement panel.
            {"Label3(20)", "93.25"}, {"Label3(21)", "125"}, {"Label3(22)", "95"},
            {"Label3(4)", "44.65"}, {"Label3(5)", "75"}, {"Label3(6)", "55.05"}},
           "N 270");
}

TEST_F(AllIndiaCard, DoseTablesAtNitrogen500) {
    form3.type(text5(21), "500");
    form3.type(text5(22), "40");
    form3.type(text5(23), "280");
    generate();
    expect({{"Label7(55)", "84"}, {"Label7(54)", "16"},
            // Paddy's N of -12.5 is raised to 30, its P2O5 of -18.1 becomes 0.
            {"Label6(25)", "30"}, {"Label6(26)", "0"}, {"Label6(66)", "0"}},
           "N 500");
    // A requirement below zero is shown as "0": soybean's N at N 600 works out at -14.75.
    forms::Screen& s = open("Form3");
    s.type(text5(21), "600");
    s.click(card::generateButton);
    EXPECT_EQ(s.text("Label3(4)"), "0");
}

// Records the controls a click changes, in the order it changes them.
struct WriteJournal : forms::ProgramObserver {
    std::vector<std::string> changed;
    void screenShown(forms::Screen&) override {}
    void screenUnloaded(forms::Screen&) override {}
    void controlChanged(forms::Screen&, const forms::Control& c) override { changed.push_back(c.id()); }
    void focusMoved(forms::Screen&, const forms::Control&) override {}
    std::size_t at(const std::string& id) const {
        return static_cast<std::size_t>(std::find(changed.begin(), changed.end(), id) - changed.begin());
    }
};

// Each crop row writes its P2O5 and K2O doses before the N dose its limits give,
// and combination 2's DAP before its MOP and, last, its urea; soybean's
// requirement goes in after wheat and before chickpea, a x T first.
TEST_F(AllIndiaCard, GenerateWritesEachRowInItsOrder) {
    form3.type(text5(21), "270");
    WriteJournal journal;
    program.setObserver(&journal);
    generate();
    program.setObserver(nullptr);
    const std::vector<std::string> order = {
        "Label6(20)", "Label6(21)", "Label6(19)", "Label7(21)", "Label7(22)", "Label7(23)",
        "Label7(40)", "Label7(41)", "Label7(39)",   // soybean
        "Label6(26)", "Label6(27)", "Label6(25)", "Label6(65)", "Label6(66)", "Label6(67)",
        "Label7(24)", "Label7(25)", "Label7(26)", "Label7(43)", "Label7(44)", "Label7(42)",   // paddy
        "Label6(44)", "Label6(45)", "Label6(43)", "Label7(52)", "Label7(53)", "Label7(51)",   // wheat
        "Label3(20)", "Label3(21)", "Label3(22)", "Label3(4)",  "Label3(5)",  "Label3(6)",
        "Label6(50)", "Label6(51)", "Label6(49)", "Label6(89)", "Label6(90)", "Label6(91)",
        "Label7(36)", "Label7(37)", "Label7(38)", "Label7(55)", "Label7(56)", "Label7(54)",   // chickpea
        "Label7(20)"};
    for (std::size_t i = 0; i < order.size(); ++i) {
        ASSERT_LT(journal.at(order[i]), journal.changed.size()) << order[i] << " not written";
        if (i > 0) {
            EXPECT_LT(journal.at(order[i - 1]), journal.at(order[i])) << order[i - 1] << " before " << order[i];
        }
    }
}

TEST(AllIndiaCropTable, NitrogenLimitsAtTheirEdges) {
    const card::CropTable& table = card::allIndiaCropTable();
    struct Case {
        int row;
        double n;
        const char* text;
    };
    const Case cases[] = {
        {0, 30, "25"},    {0, 29.99, "29.99"}, {0, 20, "20"},    {0, 19.99, "20"},
        {1, 30, "30"},    {1, 30.01, "30.01"}, {2, 30, "30"},    {2, 30.01, "30.01"},
        {4, 30, "30"},    {4, 30.01, "30.01"}, {3, 25, "25"},    {3, 24.99, "24.99"},
        {3, 20, "20"},    {3, 20.01, "20.01"}, {5, 25, "25"},    {5, 24.99, "24.99"},
        {5, 20, "20"},    {5, 20.01, "20.01"}, {1, 500, "500"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(card::nDoseText(table.rows[static_cast<std::size_t>(c.row)], c.n), c.text) << c.row << " " << c.n;
    // No combination value is capped on this card.
    for (const card::CropRow& row : table.rows) EXPECT_FALSE(row.mopCap.has_value()) << row.crop;
}

TEST_F(AllIndiaCard, FertilityClassLimits) {
    struct Case {
        int field;
        const char* value;
        int picture;
    };
    const Case cases[] = {
        {20, "0.5", 2},  {20, "0.501", 3}, {20, "0", 1},     {22, "12.3", 14}, {22, "12.31", 13},
        {22, "5.5", 15}, {22, "6", 15},    {22, "6.01", 14}, {23, "108", 19},  {23, "0", 20},
        {29, "0.5", 47}, {29, "0.51", 46}, {21, "-1", 10},   {21, "300", 8},
    };
    for (const Case& c : cases) {
        forms::Screen& s = open("Form3");
        s.type(text5(c.field), c.value);
        s.click(card::generateButton);
        const int group = c.field - 20;
        for (int i = 5 * group + 1; i <= 5 * group + 5; ++i)
            EXPECT_EQ(s.isShown(picture10(i)), i == c.picture) << c.field << " " << c.value << " picture " << i;
    }
    // An empty field leaves its whole group hidden, with no prompt.
    forms::Screen& s = open("Form3");
    s.type(text5(24), "");
    s.click(card::generateButton);
    for (int i = 21; i <= 25; ++i) EXPECT_FALSE(s.isShown(picture10(i)));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(AllIndiaCard, PromptsTestTheSoilTestValueBoxes) {
    struct Case {
        std::vector<int> emptied;
        std::vector<std::string> titles;
    };
    const Case cases[] = {
        {{7}, {"SUBMIT NITROGEN INFORMATION"}},
        {{7, 8, 9}, {"SUBMIT NITROGEN INFORMATION", "SUBMIT PHOSPHORUS INFORMATION", "SUBMIT POTASSIUM INFORMATION"}},
        {{9}, {"SUBMIT POTASSIUM INFORMATION"}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        forms::Screen& s = open("Form3");
        for (int box : c.emptied) s.type(card::text3(box), "");
        s.type(text5(21), "300");
        messages.shown.clear();
        s.click(card::generateButton);
        ASSERT_EQ(messages.shown.size(), c.titles.size());
        for (std::size_t i = 0; i < c.titles.size(); ++i) EXPECT_EQ(messages.shown[i].title, c.titles[i]);
        // The card's own N is rated all the same: medium.
        EXPECT_TRUE(s.isShown(picture10(8)));
    }
    EXPECT_EQ(messages.shown.size(), 0u);
    forms::Screen& s = open("Form3");
    s.type(card::text3(7), " ");
    messages.shown.clear();
    s.click(card::generateButton);
    EXPECT_TRUE(messages.shown.empty());
    // With the chemical input panel open the focus goes to the box.
    forms::Screen& shown = open("Form3");
    shown.show("Picture3(1)");
    shown.type(card::text3(8), "");
    shown.click(card::generateButton);
    EXPECT_EQ(messages.shown.back().prompt, "You have not submitted soil phosphorus value. ");
    EXPECT_EQ(shown.focused(), "Text3(8)");
}

TEST_F(AllIndiaCard, ResetClearsTheCardAndGenerateWorksAgain) {
    form3.type("Combo4", "ALLUVIAL SOIL");
    form3.type(text5(18), "5.5");
    generate();
    ASSERT_EQ(form3.text(text5(21)), "273");
    ASSERT_TRUE(form3.isShown(picture10(card::picture::lime)));
    const std::string workingDose = form3.text("Label6(19)");
    reset();
    EXPECT_EQ(form3.text("Combo4"), "SELECT");
    EXPECT_EQ(form3.text(text5(21)), "");
    EXPECT_TRUE(form3.isShown(card::generateButton));
    EXPECT_FALSE(form3.isShown(card::backButton));
    EXPECT_FALSE(form3.isShown(card::printButton));
    EXPECT_EQ(visiblePictures(form3), std::set<int>{});
    EXPECT_TRUE(form3.isShown(card::adviceContainer));   // an empty frame until the next GENERATE
    for (int i = 12; i <= 17; ++i) EXPECT_EQ(form3.text(label7(i)), "") << i;
    for (int i = 20; i <= 56; ++i) EXPECT_EQ(form3.text(label7(i)), "") << i;
    EXPECT_EQ(form3.text("Label7(58)"), "");
    EXPECT_EQ(form3.text("Label6(19)"), workingDose);
    EXPECT_EQ(form3.text(text5(18)), "5.5");
    generate();
    EXPECT_EQ(form3.text(text5(21)), "259");
    EXPECT_FALSE(visiblePictures(form3).empty());
}

TEST_F(AllIndiaCard, GenerateOnlyOnceBetweenTwoResets) {
    // The reset is hidden from the Load on: pressing it first changes nothing.
    form3.type("Combo4", "RED SOIL");
    reset();
    EXPECT_EQ(form3.text("Combo4"), "RED SOIL");
    form3.type("Combo4", "SELECT");
    generate();
    form3.type(text5(19), "0.3");
    generate();   // hidden: nothing happens
    EXPECT_TRUE(form3.isShown(picture10(63)));
    // After the reset, groups an engine rule leaves unwritten stay hidden.
    reset();
    form3.type(text5(18), "7");
    form3.type(text5(19), "0.01");
    generate();
    for (int i = 60; i <= 64; ++i) EXPECT_FALSE(form3.isShown(picture10(i))) << i;
    EXPECT_FALSE(form3.isShown(picture10(card::picture::lime)));
    EXPECT_FALSE(form3.isShown(picture10(card::picture::gypsum)));
    EXPECT_EQ(form3.text("Label7(20)"), "0");
    EXPECT_EQ(form3.text("Label7(58)"), "(kg/ha)");
}

// A nitrogen value the user typed survives the reset; only an estimate goes.
TEST_F(AllIndiaCard, ResetKeepsATypedNitrogen) {
    form3.type(text5(21), "300");
    generate();
    reset();
    EXPECT_EQ(form3.text(text5(21)), "300");
    generate();
    EXPECT_TRUE(form3.isShown(picture10(8)));
}

TEST_F(AllIndiaCard, PrintButtonPrintsAndOffersGenerateAgain) {
    generate();
    const std::string combination = form3.text("Label7(21)");
    ASSERT_FALSE(combination.empty());
    EXPECT_FALSE(form3.isShown(card::printButton));
    form3.show(card::printButton);   // nothing on the screen shows it
    form3.click(card::printButton);
    ASSERT_EQ(printer.printed, std::vector<std::string>{"Form3"});
    EXPECT_TRUE(form3.isShown(card::generateButton));
    EXPECT_FALSE(form3.isShown(card::backButton));
    EXPECT_FALSE(form3.isShown(card::printButton));
    EXPECT_EQ(form3.text("Label7(21)"), combination);
    EXPECT_TRUE(form3.isShown(picture10(66)));
}

TEST_F(AllIndiaCard, FailedPrintChangesNothing) {
    generate();
    printer.failure = "no printer is installed";
    form3.show(card::printButton);
    form3.click(card::printButton);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, "PRINT OUTPUT");
    EXPECT_FALSE(form3.isShown(card::generateButton));
    EXPECT_TRUE(form3.isShown(card::backButton));
    EXPECT_TRUE(form3.isShown(card::printButton));
}

TEST_F(AllIndiaCard, PrintOutputPrintsTheGeneratedCard) {
    generate();
    form3.click("Command4");
    EXPECT_EQ(printer.printed, std::vector<std::string>{"Form3"});
    EXPECT_FALSE(form3.isShown(card::generateButton));
}

}  // namespace
