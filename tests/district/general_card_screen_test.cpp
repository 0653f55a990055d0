// The general card screen: one blank card behind fifteen district buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "district/district_menu.h"
#include "district/general_card_screen.h"
#include "district/palvera.h"
#include "district/start_screen.h"
#include "forms/numbers.h"
#include "forms/program.h"
#include "forms/recording_ports.h"

namespace {

// Walks from the start screen through the district menu to Form7 and checks that each of these
// buttons leads to the same unfilled card. The tests type into numbered boxes, generate with
// Command19 and return with Command18, which is on show only after generating. Opening a screen
// again has to give its design state, so nothing typed on an earlier visit may reappear. The last
// tests check the calculated amounts, up to values too large for a double.
const std::vector<std::string> generalButtons = {"Command5",  "Command9",  "Command11", "Command12", "Command15",
                                                 "Command21", "Command22", "Command23", "Command27", "Command29",
                                                 "Command30", "Command31", "Command32", "Command34", "Command35"};

std::string text5(int i) { return "Text5(" + std::to_string(i) + ")"; }

// The program is built from messages and printer, so these two stay declared before it: members
// are constructed in this order and destroyed in the reverse one.
struct GeneralCard : ::testing::Test {
    forms::RecordingMessages messages;
    forms::RecordingPrinter printer;
    forms::Program program{messages, printer};
    district::SampleSet samples;

    void SetUp() override {
        // Filled before the clicks below, because the menu's factory reads samples from this
        // fixture when it runs.
        samples.entries = {{"Combo1", "Sukru Munda"}};
        program.registerScreen(district::palveraStartScreen, district::makeStartScreen);
        program.registerScreen("Form1", [this](forms::Program& p) { return district::makeDistrictMenu(p, samples); });
        program.registerScreen("Form7", district::makeGeneralCardScreen);
        program.start(district::palveraStartScreen);
        screen().click("Command1");
    }
    // Asks the program afresh on each call, so after a click it gives the screen that is current
    // then. It needs a current screen, which start provides.
    forms::Screen& screen() { return *program.current(); }

    // The card as every opening of the screen shows it.
    void expectBlankCard() {
        // An ASSERT that fails here ends only this helper; the calling test goes on.
        const forms::Screen& s = screen();
        ASSERT_EQ(s.id(), "Form7");
        EXPECT_EQ(s.window().caption, "GENERAL");
        EXPECT_TRUE(s.isVisible("Picture4(5)"));
        EXPECT_TRUE(s.isVisible("Command19"));
        EXPECT_FALSE(s.isShown("Command18"));
        EXPECT_FALSE(s.isShown("Command20"));
        EXPECT_FALSE(s.isShown("Picture10(0)"));
        EXPECT_FALSE(s.isShown("Picture10(69)"));
        for (int i = 0; i <= 11; ++i) EXPECT_FALSE(s.isShown("Label8(" + std::to_string(i) + ")")) << i;
        for (int i = 51; i <= 68; ++i) EXPECT_FALSE(s.isShown("Picture10(" + std::to_string(i) + ")")) << i;
        // Boxes 18 to 29 carry figures on the blank card, apart from the empty 21. GENERATE
        // therefore has values to rate before anything is typed.
        const std::vector<std::pair<int, std::string>> design = {
            {8, ""},     {16, "Latitude"}, {17, "Longitude"}, {18, "6.6"}, {19, "4"},  {20, "0.62"},
            {21, ""},    {22, "20"},       {23, "316"},       {24, "2"},   {25, "0.5"}, {26, "6"},
            {27, "5"},   {28, "0.2"},      {29, "0.6"},       {4, ""},     {1, ""},    {31, ""}};
        for (const auto& [i, t] : design) EXPECT_EQ(s.text(text5(i)), t) << i;
        EXPECT_EQ(s.text("Combo4"), "SELECT");
        // Nothing of a selection panel.
        EXPECT_FALSE(s.has("Combo1"));
        EXPECT_FALSE(s.has("Command13"));
    }
};

}  // namespace

TEST_F(GeneralCard, EveryOneOfTheFifteenButtonsOpensTheSameBlankCard) {
    for (const std::string& button : generalButtons) {
        SCOPED_TRACE(button);
        ASSERT_EQ(screen().id(), "Form1");
        screen().click(button);
        // One loaded screen means that the menu was unloaded when the card opened.
        ASSERT_EQ(program.loaded().size(), 1u);
        expectBlankCard();
        // Back to the menu the only way the screen offers: a generated card's BACK.
        screen().click("Command19");
        // Works only after the click on Command19, which brings Command18 on show. The assertion
        // at the top of the next round confirms the return to the menu.
        screen().click("Command18");
    }
}

TEST_F(GeneralCard, TypedValuesAreGoneAfterBackAndTheMenuStartsAfresh) {
    screen().click("Command2");  // the Sundargarh-II panel holds a text before the menu is left
    screen().type("Combo1", "Sukru Munda");
    screen().click("Command8");
    screen().click("Command22");  // BOUDH
    ASSERT_EQ(screen().id(), "Form7");

    screen().type(text5(4), "Hari Pradhan");
    screen().type(text5(8), "Boudh");
    screen().type(text5(18), "5.5");
    screen().type(text5(21), "250");
    screen().click("Command18");  // not on show before GENERATE: nothing happens
    EXPECT_EQ(screen().id(), "Form7");

    screen().click("Command19");
    EXPECT_TRUE(screen().isVisible("Command18"));
    EXPECT_FALSE(screen().isVisible("Command19"));
    EXPECT_EQ(screen().text("Label7(20)"), "833");  // lime for pH 5.5
    screen().click("Command18");

    ASSERT_EQ(program.loaded().size(), 1u);
    const forms::Screen& menu = screen();
    EXPECT_EQ(menu.id(), "Form1");
    EXPECT_TRUE(menu.isVisible("Picture1(2)"));
    EXPECT_FALSE(menu.isShown("Picture1(0)"));
    // The name typed before leaving is gone, and the list below holds its one entry once, so the
    // menu was made anew and not merely shown again.
    EXPECT_EQ(menu.text("Combo1"), "SELECT");
    EXPECT_EQ(menu.items("Combo1"), std::vector<std::string>{"Sukru Munda"});

    screen().click("Command27");  // KHORDHA
    expectBlankCard();
}

TEST_F(GeneralCard, GenerateAtOnceRatesTheDesignValues) {
    screen().click("Command32");  // NUAPADA
    screen().click("Command19");
    EXPECT_TRUE(screen().isVisible("Picture10(0)"));
    EXPECT_TRUE(screen().isVisible("Command18"));
    // "SELECT" has a soil type factor of its own: N 259 from the organic carbon of 0.62.
    EXPECT_EQ(screen().text("Text5(21)"), "259");
    // 57.4 belongs to the N of 259, which was worked out in the same click.
    EXPECT_EQ(screen().text("Label6(25)"), "57.4");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(GeneralCard, RiceKeepsTheOrdinaryFloorOfThirty) {
    screen().click("Command5");
    screen().type(text5(21), "278.5");
    screen().click("Command19");
    EXPECT_EQ(screen().text("Label6(25)"), "30.1");
    screen().click("Command18");
    screen().click("Command11");
    screen().type(text5(21), "280");
    screen().click("Command19");
    // With N 259 giving 57.4 and 278.5 giving 30.1, the dose falls by 1.4 for each unit of N. At
    // 280 that line would reach 28, so the 30 expected here comes from the floor.
    EXPECT_EQ(screen().text("Label6(25)"), "30");
}

TEST_F(GeneralCard, HugeValuesAreWrittenWithFifteenSignificantDigits) {
    screen().click("Command32");  // NUAPADA
    screen().type(text5(18), "1e15");
    screen().type(text5(20), "1e15");
    screen().click("Command19");
    EXPECT_TRUE(messages.shown.empty());
    // Eighteen digits long, but the last three are zeros that only hold the place, which leaves
    // fifteen significant ones.
    EXPECT_EQ(screen().text("Label7(20)"), "699992999999994000");  // gypsum
    // N from that organic carbon, the doses and the combinations alike: no number
    // on the card carries more than fifteen significant digits.
    EXPECT_EQ(screen().text(text5(21)), "226938880000000000");
    for (const forms::Control& c : screen().controls()) {
        // Captions, names and empty boxes do not read as numbers and are passed over.
        if (!forms::readNumber(c.text)) continue;
        std::string digits;
        for (char ch : c.text)
            if (ch >= '0' && ch <= '9') digits.push_back(ch);
        // Leading and trailing zeros do not count as significant. 699992999999994000 shrinks to
        // 699992999999994, which is 15 digits, and 0.05 to a single 5. A text of zeros alone ends
        // up empty and passes.
        digits.erase(0, digits.find_first_not_of('0'));
        digits.erase(digits.find_last_not_of('0') + 1);
        EXPECT_LE(digits.size(), 15u) << c.id() << " " << c.text;
    }
}

TEST_F(GeneralCard, AnAmountThatOverflowsIsLeftEmpty) {
    screen().click("Command32");
    // In the test above a pH of 1e15 gives about 7e17, some 700 times the value. The same factor
    // on 1e308 goes past the largest double, about 1.8e308.
    screen().type(text5(18), "1e308");
    screen().click("Command19");
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(screen().text("Label7(20)"), "");
}
