// The Balangir screen Form4: a first list of villages straight to the farmer
// lists, Kareldhua's empty text that writes nothing, and the hidden Combo1(13).
#include "cascade_scenario.h"
#include "district/balangir_screen.h"

namespace {

using cascade_test::csvLine;
using cascade_test::sampleLine;
using Ids = std::vector<std::string>;

// The order counts, because the tests compare the combo box's items with this list as a whole,
// both at the first opening and after the screen is opened again.
const Ids villages = {"Budhabahal", "Ghasien", "Kareldhua", "Puintala", "Sirabhal"};

// Builds two CSV tables in memory, each headed by its column names: the entries that fill the
// combo boxes, and the samples that a farmer submit looks up. "Sabitri Sahu" and "Dillip Rana"
// have an entry but no sample, so they can be chosen here but not looked up with success.
district::SampleSet fixture() {
    const std::string entries = csvLine({"list", "text"}) + csvLine({"Combo1(8)", "Prafulla Bag"}) +
                                csvLine({"Combo1(10)", "Kunja Meher"}) + csvLine({"Combo1(10)", "Sabitri Sahu"}) +
                                csvLine({"Combo1(10)", "Dillip Rana"});
    // Kareldhua tests the empty text before its names, and writes nothing for it.
    const std::string samples =
        cascade_test::sampleHeader + csvLine({"Combo1(8)", "nothing", "", "", "", "", "", "", "", "", "", "", "",
                                              "", "", "", "", "", "", "", "", "", ""}) +
        sampleLine("Combo1(8)", "Prafulla Bag", "Kareldhua", "Balangir", "Balangir") +
        sampleLine("Combo1(10)", "Kunja Meher", "Sirabhal", "Balangir", "Balangir") +
        sampleLine("Combo1(10)", "", "Sirabhal", "Balangir", "Balangir");
    return district::parseSampleSet("balangir fixture", entries, samples);
}

class BalangirScreen : public cascade_test::Scenario {
protected:
    // Each test starts on a newly opened Form4 over the small fixture; the test of the district's
    // own data replaces this by registering the screen again.
    void SetUp() override { open("Form4", district::makeBalangirScreen, fixture()); }
    // One submit is enough here, as this screen has no village level between. The text is passed
    // on as given, so a test can also use one that is not in the list.
    void toFarmerLevel(const std::string& village) {
        choose("Combo1(0)", village);
        click("Command2");
    }
};

}  // namespace

TEST_F(BalangirScreen, OpensAtTheFirstLevelWithFiveVillages) {
    EXPECT_EQ(screen().window().caption, "BALANGIR");
    EXPECT_EQ(screen().text("Label2"), "SELECT THE BLOCK");
    EXPECT_EQ(screen().text("Combo1(0)"), "SELECT BLOCK");
    EXPECT_EQ(screen().items("Combo1(0)"), villages);
    EXPECT_EQ(visiblePanelControls(), (Ids{"Combo1(0)", "Command2", "Command1"}));
    // The farmer lists are already filled at opening, in the order of the entries, although their
    // level is not shown yet.
    EXPECT_EQ(screen().items("Combo1(10)"), (Ids{"Kunja Meher", "Sabitri Sahu", "Dillip Rana"}));
    EXPECT_FALSE(screen().isShown("Combo1(13)"));
    EXPECT_TRUE(screen().items("Combo1(13)").empty());
    EXPECT_FALSE(screen().isShown("Picture4(5)"));
}

TEST_F(BalangirScreen, FirstSubmitLeadsStraightToTheFarmerLevel) {
    struct Case {
        std::string village;
        Ids shown;
    };
    // The last three texts find no list, and the farmer level then offers only its back button.
    // The match is exact: "budhabahal" fails by its small first letter, "Budhabahal " by its
    // trailing space, and the untouched prompt "SELECT BLOCK" is treated as just another unknown
    // text.
    const std::vector<Case> cases = {
        {"Budhabahal", {"Combo1(6)", "Command4", "Command8"}},
        {"Kareldhua", {"Combo1(8)", "Command6", "Command8"}},
        {"Sirabhal", {"Combo1(10)", "Command9", "Command8"}},
        {"budhabahal", {"Command8"}},
        {"Budhabahal ", {"Command8"}},
        {"SELECT BLOCK", {"Command8"}},
    };
    for (const Case& c : cases) {
        // The case before left the screen at the farmer level, so it is opened again to get back
        // to the village list.
        program.switchTo("Form4");
        toFarmerLevel(c.village);
        EXPECT_EQ(visiblePanelControls(), c.shown) << c.village;
        EXPECT_EQ(screen().text("Label2"), "SELECT THE FARMER") << c.village;
    }
    // An unknown village is not reported; the level changes without a message.
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(BalangirScreen, BackReturnsToTheFirstLevelAndTheFarmerIsKept) {
    toFarmerLevel("Sirabhal");
    choose("Combo1(10)", "Sabitri Sahu");
    click("Command8");
    EXPECT_EQ(screen().text("Label2"), "SELECT THE BLOCK");
    // Going back resets the village text to its prompt but leaves the farmer lists alone, which
    // the second visit below shows.
    EXPECT_EQ(screen().text("Combo1(0)"), "SELECT BLOCK");
    EXPECT_EQ(visiblePanelControls(), (Ids{"Combo1(0)", "Command2", "Command1"}));
    toFarmerLevel("Sirabhal");
    EXPECT_EQ(screen().text("Combo1(10)"), "Sabitri Sahu");
}

TEST_F(BalangirScreen, FarmerSubmitWritesTheSampleInTheCommonOrder) {
    toFarmerLevel("Sirabhal");
    choose("Combo1(10)", "Kunja Meher");
    // Forgets the changes made by reaching the level and choosing the farmer, so that the order
    // checked below comes from the submit alone.
    log.changed.clear();
    click("Command9");
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(screen().isShown("Picture4(5)"));
    EXPECT_FALSE(screen().isShown("Picture1(0)"));
    EXPECT_EQ(log.firstChangesAmong(cascade_test::commonFieldOrder), cascade_test::commonFieldOrder);
    EXPECT_EQ(screen().text("Text5(6)"), "Sirabhal");
    EXPECT_EQ(screen().text("Text5(8)"), "Balangir");
}

TEST_F(BalangirScreen, KareldhuasEmptyTextWritesNothingAndIsTold) {
    toFarmerLevel("Kareldhua");
    choose("Combo1(8)", "");
    // The card is recorded before the submit, so the comparison below would catch a field that was
    // written or cleared despite the message.
    const auto before = cardFields();
    click("Command6");
    // An assertion that ends the test, because the next lines index the first message.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].prompt, "No soil sample is stored for this farmer. ");
    EXPECT_EQ(messages.shown[0].title, "SELECT FARMER");
    EXPECT_EQ(screen().focused(), "Combo1(8)");
    EXPECT_TRUE(screen().isShown("Picture1(0)"));
    EXPECT_EQ(cardFields(), before);
    // A name of the list still finds its sample.
    choose("Combo1(8)", "Prafulla Bag");
    click("Command6");
    EXPECT_EQ(screen().text("Text5(4)"), "Prafulla Bag");
}

TEST_F(BalangirScreen, TheCardsBackReturnsToTheFarmerLevelAsLeft) {
    toFarmerLevel("Sirabhal");
    choose("Combo1(10)", "Kunja Meher");
    click("Command9");
    click("Command19");
    // Command18 is the button clicked next, so going on without it would make the later checks
    // meaningless.
    ASSERT_TRUE(screen().isVisible("Command18"));
    click("Command18");
    EXPECT_TRUE(screen().isShown("Picture1(0)"));
    EXPECT_EQ(visiblePanelControls(), (Ids{"Combo1(10)", "Command9", "Command8"}));
    EXPECT_EQ(screen().text("Combo1(10)"), "Kunja Meher");
    // The reset's list is the hidden, empty one.
    EXPECT_EQ(screen().text("Combo1(13)"), "SELECT");
    EXPECT_FALSE(screen().isShown("Combo1(13)"));
    EXPECT_TRUE(screen().items("Combo1(13)").empty());
    // The kept farmer text can be submitted again without choosing it anew.
    click("Command9");
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(screen().text("Text5(1)"), "Kunja Meher");
}

TEST_F(BalangirScreen, TheBlankSamplesOfTheDistrictData) {
    // Replaces the fixture's screen by one over the stored Balangir samples; the switchTo calls
    // below open it.
    program.registerScreen("Form4", [](forms::Program& p) {
        return district::makeBalangirScreen(p, district::sampleSet("balangir"));
    });
    struct Case {
        std::string village, list, submit;
        Ids record;  // fields 6, 7, 8, 16, 17
    };
    // The blanks differ in what they fill in: Budhabahal's leaves even the place texts empty, and
    // Ghasien's block ends in a space that must be kept. "''" is a text of two apostrophes, not an
    // empty one. Kareldhua is missing here because its empty text shows no card.
    const std::vector<Case> cases = {
        {"Budhabahal", "Combo1(6)", "Command4", {"", "", "", "''", "''"}},
        {"Ghasien", "Combo1(7)", "Command5", {"Ghasien", "Balangir ", "Balangir", "''", "''"}},
        {"Puintala", "Combo1(9)", "Command7", {"Puintala", "Balangir", "Balangir", "''", "''"}},
        {"Sirabhal", "Combo1(10)", "Command9", {"Sirabhal", "Balangir", "Balangir", "''", "''"}},
    };
    for (const Case& c : cases) {
        program.switchTo("Form4");
        toFarmerLevel(c.village);
        choose(c.list, "");
        click(c.submit);
        EXPECT_TRUE(screen().isShown("Picture4(5)")) << c.village;
        const auto f = cardFields();
        EXPECT_EQ((Ids{f[6], f[7], f[8], f[16], f[17]}), c.record) << c.village;
        EXPECT_EQ(f[18], "") << c.village;
    }
    // Checked before Kareldhua's turn, whose single message is then counted from zero.
    EXPECT_TRUE(messages.shown.empty());
    // Kareldhua's empty text is tested first and writes nothing.
    program.switchTo("Form4");
    toFarmerLevel("Kareldhua");
    choose("Combo1(8)", "");
    click("Command6");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, "SELECT FARMER");
    EXPECT_TRUE(screen().isShown("Picture1(0)"));
}

TEST_F(BalangirScreen, BackLeavesForTheMenuAndTheScreenStartsAfresh) {
    toFarmerLevel("Ghasien");
    click("Command8");
    click("Command1");
    EXPECT_EQ(screen().id(), "Form1");
    // Opening from the menu builds the first level again, with nothing left of the earlier choice
    // of Ghasien.
    program.switchTo("Form4");
    EXPECT_EQ(screen().items("Combo1(0)"), villages);
    EXPECT_EQ(visiblePanelControls(), (Ids{"Combo1(0)", "Command2", "Command1"}));
}
