// The Dhenkanal screen Form11: six blocks straight to their farmer lists,
// HINDOL through its villages, one "BACK" for every later level, and the map
// viewer's start state.
#include <array>
#include <functional>

#include "cascade_scenario.h"
#include "district/dhenkanal_screen.h"

namespace {

using cascade_test::csvLine;
using cascade_test::sampleLine;
using Ids = std::vector<std::string>;

// Compared whole against the list's items, so the order counts as well as the names. Position also
// gives the next list: entry n of the first six leads to Combo1(n), so GANDIA, third, leads to
// Combo1(3). HINDOL, seventh, leads to Combo1(7), which holds villages instead of farmers.
const Ids blocks = {"ATHAGAD", "DHENKANAL SARDAR", "GANDIA", "KAMAKHYANAGAR", "KANKADAHAD", "ODAPADA", "HINDOL"};
// In list order too. Village n leads to the farmer list Combo1(7 + n): THOKAR is eighth, so its
// farmers are in Combo1(15).
const Ids hindolVillages = {"AONLABEDA", "BANKIDI", "DHOBANINANDAR", "KHALIBOREI", "KUTUNIA",
                            "MADHAPUR",  "NUABAG",  "THOKAR",        "NUAPATANA"};

// Two texts make the set: the entries fill the lists, the samples hold what a farmer's "SUBMIT"
// looks up by list and key. The second Combo1(15) entry has no sample on purpose of neither text:
// it can be listed and chosen here, but no test submits it.
district::SampleSet fixture() {
    const std::string entries = csvLine({"list", "text"}) + csvLine({"Combo1(1)", "Hari Sethy"}) +
                                csvLine({"Combo1(6)", "Jagannath Sahoo"}) + csvLine({"Combo1(15)", "Pramila Swain"}) +
                                csvLine({"Combo1(15)", "Ranjan Garnaik"});
    const std::string samples = cascade_test::sampleHeader +
                                sampleLine("Combo1(1)", "Hari Sethy", "Kandarpur", "Athagad", "Dhenkanal") +
                                sampleLine("Combo1(6)", "Jagannath Sahoo", "Balimi", "Odapada", "Dhenkanal") +
                                sampleLine("Combo1(15)", "Pramila Swain", "Thokar", "Hindol", "Dhenkanal");
    return district::parseSampleSet("dhenkanal fixture", entries, samples);
}

// The controls of the map viewer, which must all be hidden when the screen opens; they are checked
// one by one so that a failure names its control.
const Ids mapControls = {"Picture6(0)", "Picture6(1)", "Picture6(2)", "Picture6(3)", "Picture6(4)", "Picture6(5)",
                         "Command3",    "Command4",    "Command5",    "Command6",    "Command7",    "Command8",
                         "Command16",   "Command17"};

class DhenkanalScreen : public cascade_test::Scenario {
protected:
    void SetUp() override { open("Form11", district::makeDhenkanalScreen, fixture()); }
    // The text is typed into the list, not picked from it, so a test can also submit a block the
    // list doesn't hold, such as "ANGUL". The screen must be at the block level.
    void submitBlock(const std::string& block) {
        choose("Combo1(0)", block);
        click("Command13");
    }
    // Goes through HINDOL, the one block with a village level, so it too must start from the block
    // level.
    void submitVillage(const std::string& village) {
        submitBlock("HINDOL");
        choose("Combo1(7)", village);
        click("Command21");
    }
};

}  // namespace

TEST_F(DhenkanalScreen, OpensAtTheBlockLevelWithTheMapViewerClosed) {
    EXPECT_EQ(screen().window().caption, "DHENKENAL");
    EXPECT_EQ(screen().text("Label2"), "SELECT THE BLOCK");
    EXPECT_EQ(screen().text("Combo1(0)"), "SELECT");
    EXPECT_EQ(screen().items("Combo1(0)"), blocks);
    EXPECT_EQ(screen().items("Combo1(7)"), hindolVillages);
    // The list shows both entries although only the first has a sample: items come from the
    // entries text alone.
    EXPECT_EQ(screen().items("Combo1(15)"), (Ids{"Pramila Swain", "Ranjan Garnaik"}));
    // The helper leaves out the prompt label and returns design order, which is why Label2 has its
    // own check and the expected ids are in this order.
    EXPECT_EQ(visiblePanelControls(), (Ids{"Combo1(0)", "Command13", "Command1", "Command2"}));
    for (const std::string& id : mapControls) EXPECT_FALSE(screen().isVisible(id)) << id;
    EXPECT_FALSE(screen().isShown("Picture4(5)"));
}

TEST_F(DhenkanalScreen, BlockSubmitLeadsToAFarmerListOrToHindolsVillages) {
    struct Case {
        std::string block;
        Ids shown;
        std::string prompt;
    };
    // The last three texts match no block, since case and a trailing blank count. They still leave
    // the block level, to a panel with no list and no "SUBMIT" but with the farmer prompt.
    const std::vector<Case> cases = {
        {"ATHAGAD", {"Combo1(1)", "Command9", "Command22", "Command2"}, "SELECT THE FARMER"},
        {"KANKADAHAD", {"Combo1(5)", "Command14", "Command22", "Command2"}, "SELECT THE FARMER"},
        {"ODAPADA", {"Combo1(6)", "Command15", "Command22", "Command2"}, "SELECT THE FARMER"},
        {"HINDOL", {"Combo1(7)", "Command21", "Command22", "Command2"}, "SELECT THE VILLAGE"},
        {"Hindol", {"Command22", "Command2"}, "SELECT THE FARMER"},
        {"HINDOL ", {"Command22", "Command2"}, "SELECT THE FARMER"},
        {"SELECT", {"Command22", "Command2"}, "SELECT THE FARMER"},
    };
    for (const Case& c : cases) {
        // Each case needs the block level again, and the previous one has left it.
        program.switchTo("Form11");
        submitBlock(c.block);
        EXPECT_EQ(visiblePanelControls(), c.shown) << c.block;
        EXPECT_EQ(screen().text("Label2"), c.prompt) << c.block;
    }
    program.switchTo("Form11");
    submitBlock("HINDOL");
    EXPECT_EQ(screen().text("Combo1(7)"), "SELECT VILLAGE");
    // The messages are not cleared anywhere in this test, so this covers every submit above, the
    // unmatched texts included.
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(DhenkanalScreen, VillageSubmitLeadsToTheVillagesFarmerList) {
    struct Case {
        std::string village;
        Ids shown;
    };
    // "SELECT VILLAGE" is the text the village list starts with, so that case is a submit with
    // nothing chosen; "thokar" shows that case counts here as well.
    const std::vector<Case> cases = {
        {"AONLABEDA", {"Combo1(8)", "Command23", "Command22", "Command2"}},
        {"THOKAR", {"Combo1(15)", "Command30", "Command22", "Command2"}},
        {"NUAPATANA", {"Combo1(16)", "Command31", "Command22", "Command2"}},
        {"SELECT VILLAGE", {"Command22", "Command2"}},
        {"thokar", {"Command22", "Command2"}},
    };
    for (const Case& c : cases) {
        program.switchTo("Form11");
        submitVillage(c.village);
        EXPECT_EQ(visiblePanelControls(), c.shown) << c.village;
        EXPECT_EQ(screen().text("Label2"), "SELECT THE FARMER") << c.village;
    }
}

TEST_F(DhenkanalScreen, OneBackServesEveryLaterLevelAndKeepsEveryText) {
    const std::vector<std::function<void()>> levels = {
        [this] { submitBlock("GANDIA"); },      // farmer level of a block
        [this] { submitBlock("HINDOL"); },      // HINDOL's village level
        [this] { submitVillage("BANKIDI"); },   // farmer level of a village
        [this] { submitBlock("ANGUL"); },       // nothing found
        [this] { submitVillage("NOWHERE"); },  // nothing found below HINDOL
    };
    for (const auto& reach : levels) {
        program.switchTo("Form11");
        reach();
        // Read before "BACK", because this text has to survive it: "ANGUL" stays in the list's box
        // although it is no block.
        const std::string block = screen().text("Combo1(0)");
        click("Command22");
        EXPECT_EQ(screen().text("Label2"), "SELECT THE BLOCK") << block;
        // The same for all five starting points: from BANKIDI's farmers, one click skips the
        // village level and lands on the blocks.
        EXPECT_EQ(visiblePanelControls(), (Ids{"Combo1(0)", "Command13", "Command1", "Command2"})) << block;
        EXPECT_EQ(screen().text("Combo1(0)"), block);
    }
}

TEST_F(DhenkanalScreen, BackFromThokarAndForwardAgainShowsTheSameChoices) {
    submitVillage("THOKAR");
    choose("Combo1(15)", "Ranjan Garnaik");
    click("Command22");
    EXPECT_EQ(screen().text("Combo1(0)"), "HINDOL");
    // Nothing is chosen again: the kept "HINDOL" alone must lead back to the villages, and the
    // kept "THOKAR" then to its farmers.
    click("Command13");
    EXPECT_EQ(screen().text("Combo1(7)"), "THOKAR");
    EXPECT_EQ(visiblePanelControls(), (Ids{"Combo1(7)", "Command21", "Command22", "Command2"}));
    click("Command21");
    EXPECT_EQ(visiblePanelControls(), (Ids{"Combo1(15)", "Command30", "Command22", "Command2"}));
    EXPECT_EQ(screen().text("Combo1(15)"), "Ranjan Garnaik");
}

TEST_F(DhenkanalScreen, FarmerSubmitWritesTheSampleInTheCommonOrder) {
    submitVillage("THOKAR");
    choose("Combo1(15)", "Pramila Swain");
    // Drops the changes made while opening and choosing, so that the order below comes from this
    // "SUBMIT" alone.
    log.changed.clear();
    click("Command30");
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(screen().isShown("Picture4(5)"));
    EXPECT_FALSE(screen().isShown("Picture1(0)"));
    // Each field counts once, at its first change. Equality therefore demands that all 22 fields
    // change and that they do so in this order.
    EXPECT_EQ(log.firstChangesAmong(cascade_test::commonFieldOrder), cascade_test::commonFieldOrder);
    // The block as the sample spells it, not the "HINDOL" chosen in the list.
    EXPECT_EQ(screen().text("Text5(7)"), "Hindol");
}

TEST_F(DhenkanalScreen, NoListOfTheDistrictDataHasABlankSample) {
    // Registers Form11 again over the district's own data. The screen already open still has the
    // fixture, so the new data comes in with the switchTo in the loop.
    program.registerScreen("Form11", [](forms::Program& p) {
        return district::makeDhenkanalScreen(p, district::sampleSet("dhenkanal"));
    });
    struct Case {
        std::string block, village, list, submit;  // village "" for the first six blocks
    };
    // All fifteen farmer lists. Combo1(7) is absent because it holds villages, and Command13,
    // Command21 and Command22 because they are the block submit, the village submit and "BACK".
    const std::vector<Case> cases = {
        {"ATHAGAD", "", "Combo1(1)", "Command9"},          {"DHENKANAL SARDAR", "", "Combo1(2)", "Command10"},
        {"GANDIA", "", "Combo1(3)", "Command11"},          {"KAMAKHYANAGAR", "", "Combo1(4)", "Command12"},
        {"KANKADAHAD", "", "Combo1(5)", "Command14"},      {"ODAPADA", "", "Combo1(6)", "Command15"},
        {"HINDOL", "AONLABEDA", "Combo1(8)", "Command23"}, {"HINDOL", "BANKIDI", "Combo1(9)", "Command24"},
        {"HINDOL", "DHOBANINANDAR", "Combo1(10)", "Command25"},
        {"HINDOL", "KHALIBOREI", "Combo1(11)", "Command26"},
        {"HINDOL", "KUTUNIA", "Combo1(12)", "Command27"},  {"HINDOL", "MADHAPUR", "Combo1(13)", "Command28"},
        {"HINDOL", "NUABAG", "Combo1(14)", "Command29"},   {"HINDOL", "THOKAR", "Combo1(15)", "Command30"},
        {"HINDOL", "NUAPATANA", "Combo1(16)", "Command31"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        program.switchTo("Form11");
        // The message count below must be that of this case only.
        messages.shown.clear();
        if (c.village.empty()) {
            submitBlock(c.block);
        } else {
            submitVillage(c.village);
        }
        ASSERT_EQ(visiblePanelControls(), (Ids{c.list, c.submit, "Command22", "Command2"}));
        choose(c.list, "");
        // Taken after the choice and just before the submit, so the comparison at the end proves
        // that a failed lookup leaves all card fields as they were.
        const auto before = cardFields();
        click(c.submit);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].prompt, "No soil sample is stored for this farmer. ");
        EXPECT_EQ(messages.shown[0].title, "SELECT FARMER");
        EXPECT_EQ(screen().focused(), c.list);
        EXPECT_TRUE(screen().isShown("Picture1(0)"));
        EXPECT_FALSE(screen().isShown("Picture4(5)"));
        EXPECT_EQ(cardFields(), before);
    }
}

TEST_F(DhenkanalScreen, TheCardsBackReturnsToTheFarmerLevelWithAthagadReset) {
    submitBlock("ATHAGAD");
    choose("Combo1(1)", "Hari Sethy");
    click("Command9");
    // The card has to be generated first; its own "BACK", Command18, is clicked after that.
    click("Command19");
    click("Command18");
    EXPECT_EQ(visiblePanelControls(), (Ids{"Combo1(1)", "Command9", "Command22", "Command2"}));
    // The card's "BACK" resets this list only; the ODAPADA half below shows another list keeping
    // its farmer.
    EXPECT_EQ(screen().text("Combo1(1)"), "SELECT");
    click("Command22");
    submitBlock("ODAPADA");
    choose("Combo1(6)", "Jagannath Sahoo");
    click("Command15");
    click("Command19");
    ASSERT_TRUE(screen().isVisible("Command18"));
    click("Command18");
    EXPECT_EQ(visiblePanelControls(), (Ids{"Combo1(6)", "Command15", "Command22", "Command2"}));
    EXPECT_EQ(screen().text("Combo1(6)"), "Jagannath Sahoo");
    EXPECT_EQ(screen().text("Label2"), "SELECT THE FARMER");
    // Submits without choosing again: the kept name must still find its sample.
    click("Command15");
    EXPECT_EQ(screen().text("Text5(4)"), "Jagannath Sahoo");
}

TEST_F(DhenkanalScreen, BackLeavesForTheMenuAndTheScreenStartsAfresh) {
    submitBlock("HINDOL");
    click("Command22");
    // Command1 is on the panel at the block level only, so Command22 has to come first.
    click("Command1");
    EXPECT_EQ(screen().id(), "Form1");
    program.switchTo("Form11");
    // "BACK" within the screen keeps "HINDOL", but leaving for the menu and returning does not.
    EXPECT_EQ(screen().text("Combo1(0)"), "SELECT");
    EXPECT_EQ(screen().items("Combo1(0)"), blocks);
    EXPECT_EQ(visiblePanelControls(), (Ids{"Combo1(0)", "Command13", "Command1", "Command2"}));
}
