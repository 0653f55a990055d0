// The Bhadrak screen Form6: the block list that grows on every block "SUBMIT",
// names that repeat, and the blank samples whose texts the district's data fixes.
#include <tuple>

#include "cascade_scenario.h"
#include "district/bhadrak_screen.h"

namespace {

using cascade_test::csvLine;
using cascade_test::sampleLine;
using Ids = std::vector<std::string>;

// "Simulia,BLS" has no space after the comma, while the samples write the block as "Simulia, BLS".
// The first is what the combo box offers and matches, the second what ends up on the card.
const Ids blocks = {"Dhamnagar", "Simulia,BLS", "Bhadrak", "Basudevpur", "Bonth", "Balasore"};

// Builds the entries and samples as CSV text, with "Sarat Jena" twice in both, so that the list
// shows the name twice and the lookup has two rows to choose from.
district::SampleSet fixture() {
    const std::string entries = csvLine({"list", "text"}) + csvLine({"Combo1(7)", "Gopal Das"}) +
                                csvLine({"Combo1(7)", "Sarat Jena"}) + csvLine({"Combo1(7)", "Sarat Jena"}) +
                                csvLine({"Combo1(12)", "Minati Behera"});
    // The second "Sarat Jena" is never reached.
    std::string second = sampleLine("Combo1(7)", "Sarat Jena", "Dahipur", "Dhamnagar", "Bhadrak");
    // Makes the second sample differ from the first in one value, so a test can tell which was
    // written. The 5 is the length of "5.8" with its quotes. The text must occur in the line: if
    // find failed, replace would throw.
    second.replace(second.find("\"5.8\""), 5, "\"7.9\"");
    const std::string samples = cascade_test::sampleHeader +
                                sampleLine("Combo1(7)", "Gopal Das", "Dahipur", "Dhamnagar", "Bhadrak") +
                                sampleLine("Combo1(7)", "Sarat Jena", "Dahipur", "Dhamnagar", "Bhadrak") + second +
                                sampleLine("Combo1(12)", "Minati Behera", "Biranchipur", "Simulia, BLS", "Bhadrak");
    return district::parseSampleSet("bhadrak fixture", entries, samples);
}

class BhadrakScreen : public cascade_test::Scenario {
protected:
    void SetUp() override { open("Form6", district::makeBhadrakScreen, fixture()); }
    // Walks through both levels. villageList is the number of the village combo box belonging to
    // the block, which follows the block's place in the list: 1 for Dhamnagar up to 6 for
    // Balasore.
    void toFarmerLevel(const std::string& block, const std::string& village, int villageList) {
        choose("Combo1(0)", block);
        click("Command2");
        choose("Combo1(" + std::to_string(villageList) + ")", village);
        click("Command3");
    }
};

}  // namespace

TEST_F(BhadrakScreen, OpensAtTheBlockLevelWithSixBlocks) {
    EXPECT_EQ(screen().window().caption, "BHADRAK");
    EXPECT_EQ(screen().text("Label2"), "SELECT THE BLOCK");
    EXPECT_EQ(screen().text("Combo1(0)"), "SELECT BLOCK");
    EXPECT_EQ(screen().items("Combo1(0)"), blocks);
    EXPECT_EQ(visiblePanelControls(), (Ids{"Combo1(0)", "Command2", "Command1"}));
    // The six village lists are filled at opening, before a block is chosen. Their uneven spacing,
    // as in "Ria , Markona", is part of the text that a submit compares, so it must not be tidied.
    EXPECT_EQ(screen().items("Combo1(1)"), (Ids{"Dahipur", "Chudakuti", "Hetampur, Fatehpur"}));
    EXPECT_EQ(screen().items("Combo1(2)"), (Ids{"Ria , Markona", "Manjuripur", "Biranchipur"}));
    EXPECT_EQ(screen().items("Combo1(3)"), (Ids{"Ramnagar,Mauda", "Bilabadi, Korkora"}));
    EXPECT_EQ(screen().items("Combo1(4)"), (Ids{"Padmapur", "Mandari", "Edtal"}));
    EXPECT_EQ(screen().items("Combo1(5)"), (Ids{"Padi", "Kuanrda"}));
    EXPECT_EQ(screen().items("Combo1(6)"), (Ids{"Gopalpur"}));
    EXPECT_EQ(screen().items("Combo1(7)"), (Ids{"Gopal Das", "Sarat Jena", "Sarat Jena"}));
}

TEST_F(BhadrakScreen, EveryBlockSubmitAppendsAnEmptyItem) {
    // The block text is still the prompt, which matches no block. The village level opens all the
    // same, with no village list, and the block list has grown.
    click("Command2");
    EXPECT_EQ(visiblePanelControls(), (Ids{"Command3", "Command8"}));
    EXPECT_EQ(screen().text("Label2"), "SELECT THE VILLAGE");
    Ids grown = blocks;
    grown.push_back("");
    EXPECT_EQ(screen().items("Combo1(0)"), grown);
    click("Command8");
    click("Command2");
    click("Command8");
    click("Command2");
    click("Command8");
    // Two more rounds of back and submit make three empty items in all, so nine items instead of
    // six. Going back does not take them away.
    grown.insert(grown.end(), {"", ""});
    EXPECT_EQ(screen().items("Combo1(0)"), grown);
    // An empty item matches nothing and adds one more.
    choose("Combo1(0)", "");
    click("Command2");
    EXPECT_EQ(visiblePanelControls(), (Ids{"Command3", "Command8"}));
    // The fourth submit, this time with an empty text: ten items.
    EXPECT_EQ(screen().items("Combo1(0)").size(), blocks.size() + 4);
    // A found block grows the list as well.
    click("Command8");
    choose("Combo1(0)", "Balasore");
    click("Command2");
    EXPECT_EQ(visiblePanelControls(), (Ids{"Combo1(6)", "Command3", "Command8"}));
    // The fifth submit, with a block that is found: eleven items. The growth does not depend on
    // the match.
    EXPECT_EQ(screen().items("Combo1(0)").size(), blocks.size() + 5);
    // Opened again, the screen has its six blocks only.
    click("Command8");
    click("Command1");
    program.switchTo("Form6");
    EXPECT_EQ(screen().items("Combo1(0)"), blocks);
}

TEST_F(BhadrakScreen, BlockAndVillageTextsMatchExactly) {
    struct Case {
        std::string block, village;
        int villageList;
        Ids shown;
    };
    // A village is looked for only among those of the chosen block: "Gopalpur" is found under
    // Balasore but not under Dhamnagar. "Ria, Markona" fails because the list has a space before
    // the comma too, even though the card later shows the village without it.
    const std::vector<Case> cases = {
        {"Simulia,BLS", "Ria , Markona", 2, {"Combo1(10)", "Command7", "Command14"}},
        {"Simulia,BLS", "Ria, Markona", 2, {"Command14"}},
        {"Bhadrak", "Ramnagar,Mauda", 3, {"Combo1(13)", "Command11", "Command14"}},
        {"Basudevpur", "Mandari", 4, {"Combo1(16)", "Command15", "Command14"}},
        {"Bonth", "Kuanrda", 5, {"Combo1(19)", "Command22", "Command14"}},
        {"Balasore", "Gopalpur", 6, {"Combo1(20)", "Command23", "Command14"}},
        {"Dhamnagar", "Gopalpur", 1, {"Command14"}},
        {"bhadrak", "SELECT VILLAGE", 3, {"Command14"}},  // no block found: no village list offered
        {"Dhamnagar", "SELECT VILLAGE", 1, {"Command14"}},
    };
    for (const Case& c : cases) {
        // Opens the screen again, which returns it to the block level and drops the item added by
        // the case before.
        program.switchTo("Form6");
        choose("Combo1(0)", c.block);
        click("Command2");
        if (c.block == "bhadrak") {
            EXPECT_EQ(visiblePanelControls(), (Ids{"Command3", "Command8"}));
        }
        // For "bhadrak" this sets a village list that is not on view, and the submit still leads
        // to a farmer level with only its back button.
        choose("Combo1(" + std::to_string(c.villageList) + ")", c.village);
        click("Command3");
        EXPECT_EQ(visiblePanelControls(), c.shown) << c.block << " / " << c.village;
        EXPECT_EQ(screen().text("Label2"), "SELECT THE FARMER");
    }
}

TEST_F(BhadrakScreen, FarmerBackShowsTheVillageAgainAndVillageBackResets) {
    toFarmerLevel("Simulia,BLS", "Biranchipur", 2);
    choose("Combo1(12)", "Minati Behera");
    click("Command14");
    EXPECT_EQ(screen().text("Label2"), "SELECT THE VILLAGE");
    // The farmer level's back keeps the block's village list and the chosen village, unlike the
    // back of the village level below.
    EXPECT_EQ(visiblePanelControls(), (Ids{"Combo1(2)", "Command3", "Command8"}));
    EXPECT_EQ(screen().text("Combo1(2)"), "Biranchipur");
    click("Command8");
    EXPECT_EQ(screen().text("Combo1(0)"), "SELECT BLOCK");
    // All six village lists go back to their prompt, not only the one that was in use.
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(screen().text("Combo1(" + std::to_string(i) + ")"), "SELECT VILLAGE");
    choose("Combo1(0)", "Simulia,BLS");
    click("Command2");
    EXPECT_EQ(screen().text("Combo1(2)"), "SELECT VILLAGE");
    choose("Combo1(2)", "Biranchipur");
    click("Command3");
    // The farmer text outlives both steps back and is there again when its list is shown.
    EXPECT_EQ(screen().text("Combo1(12)"), "Minati Behera");
}

TEST_F(BhadrakScreen, ARepeatedNameWritesItsFirstSampleInTheCommonOrder) {
    toFarmerLevel("Dhamnagar", "Dahipur", 1);
    choose("Combo1(7)", "Sarat Jena");
    // Drops the changes logged on the way here, leaving those of the farmer submit.
    log.changed.clear();
    click("Command4");
    EXPECT_EQ(log.firstChangesAmong(cascade_test::commonFieldOrder), cascade_test::commonFieldOrder);
    // The two rows of this name differ only here: 5.8 comes from the first, while 7.9 would mean
    // that the second had been used.
    EXPECT_EQ(screen().text("Text5(18)"), "5.8");
    EXPECT_EQ(screen().text("Text5(1)"), "Sarat Jena");
}

TEST_F(BhadrakScreen, AListWithoutBlankSampleTellsForTheEmptyText) {
    toFarmerLevel("Dhamnagar", "Hetampur, Fatehpur", 1);
    // The fixture holds no sample for Combo1(9), so the empty text finds nothing and ends in the
    // same message as an unknown farmer.
    choose("Combo1(9)", "");
    click("Command6");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, "SELECT FARMER");
    EXPECT_EQ(screen().focused(), "Combo1(9)");
    EXPECT_TRUE(screen().isShown("Picture1(0)"));
}

TEST_F(BhadrakScreen, TheCardsBackReturnsToTheFarmerLevelWithRamnagarReset) {
    toFarmerLevel("Dhamnagar", "Dahipur", 1);
    choose("Combo1(7)", "Gopal Das");
    // Puts a text into a farmer list that is not on view, so that its reset on the way back from
    // the card can be seen. Without it the list might already hold "SELECT", and the check would
    // prove nothing.
    choose("Combo1(13)", "somebody");
    click("Command4");
    click("Command19");
    ASSERT_TRUE(screen().isVisible("Command18"));
    click("Command18");
    EXPECT_EQ(visiblePanelControls(), (Ids{"Combo1(7)", "Command4", "Command14"}));
    EXPECT_EQ(screen().text("Combo1(7)"), "Gopal Das");
    // Only this list is seen to be reset; Combo1(7), which was in use, keeps its farmer.
    EXPECT_EQ(screen().text("Combo1(13)"), "SELECT");
    EXPECT_EQ(screen().text("Label2"), "SELECT THE FARMER");
}

TEST_F(BhadrakScreen, TheBlankSamplesOfTheDistrictData) {
    // From the next switchTo on, Form6 is built over the stored Bhadrak samples instead of the
    // fixture.
    program.registerScreen("Form6", [](forms::Program& p) {
        return district::makeBhadrakScreen(p, district::sampleSet("bhadrak"));
    });
    struct Case {
        std::string block, village;
        int villageList;
        std::string list, submit;
        Ids record;  // village, block, district, irrigation
    };
    // The record holds the texts as stored, which are not always those chosen: "Ramnagar,Mauda"
    // gives the village "Ramnagar" and the block "Mauda Bhadrak". The trailing space of "Irrigated
    // " in the Dahipur and Edtal rows is part of the data and is compared as well.
    const std::vector<Case> cases = {
        {"Dhamnagar", "Dahipur", 1, "Combo1(7)", "Command4", {"Dahipur", "Dhamnagar", "Bhadrak", "Irrigated "}},
        {"Dhamnagar", "Chudakuti", 1, "Combo1(8)", "Command5", {"Chudakuti", "Dhamnagar", "Bhadrak", "Irrigated"}},
        {"Simulia,BLS", "Ria , Markona", 2, "Combo1(10)", "Command7",
         {"Ria, Markona", "Simulia, BLS", "Bhadrak", "Irrigated"}},
        {"Simulia,BLS", "Manjuripur", 2, "Combo1(11)", "Command9",
         {"Manjuripur", "Simulia, BLS", "Bhadrak", "Irrigated"}},
        {"Simulia,BLS", "Biranchipur", 2, "Combo1(12)", "Command10",
         {"Biranchipur", "Simulia, BLS", "Bhadrak", "Irrigated"}},
        {"Bhadrak", "Ramnagar,Mauda", 3, "Combo1(13)", "Command11",
         {"Ramnagar", "Mauda Bhadrak", "Bhadrak", "Irrigated"}},
        {"Basudevpur", "Padmapur", 4, "Combo1(15)", "Command13", {"Padmapur", "Basudevpur", "Bhadrak", "Irrigated"}},
        {"Basudevpur", "Mandari", 4, "Combo1(16)", "Command15", {"Mandari", "Basudevpur", "Bhadrak", "Irrigated"}},
        {"Basudevpur", "Edtal", 4, "Combo1(17)", "Command16", {"Edtal", "Basudevpur", "Bhadrak", "Irrigated "}},
        {"Bonth", "Kuanrda", 5, "Combo1(19)", "Command22", {"Kuanrda", "Bonth", "Bhadrak", "Irrigated"}},
        {"Balasore", "Gopalpur", 6, "Combo1(20)", "Command23", {"Gopalpur", "Balasore", "Bhadrak", "Irrigated"}},
    };
    for (const Case& c : cases) {
        program.switchTo("Form6");
        toFarmerLevel(c.block, c.village, c.villageList);
        choose(c.list, "");
        click(c.submit);
        EXPECT_TRUE(screen().isShown("Picture4(5)")) << c.village;
        const auto f = cardFields();
        EXPECT_EQ((Ids{f[6], f[7], f[8], f[31]}), c.record) << c.village;
        EXPECT_EQ((Ids{f[1], f[4], f[10], f[11], f[16], f[17]}), (Ids{"", "", "", "", "''", "''"})) << c.village;
        // Fields 18 to 29 are the twelve soil values, which a blank sample leaves empty. The index
        // is added to the failure text, since the village alone would not tell which field
        // differs.
        for (int i = 18; i <= 29; ++i) EXPECT_EQ(f[static_cast<std::size_t>(i)], "") << c.village << i;
    }
    // Must come before the loop below, which provokes messages and clears them.
    EXPECT_TRUE(messages.shown.empty());
    // The three lists without a blank sample.
    for (const auto& [block, village, villageList, list, submit] :
         std::vector<std::tuple<std::string, std::string, int, std::string, std::string>>{
             {"Dhamnagar", "Hetampur, Fatehpur", 1, "Combo1(9)", "Command6"},
             {"Bhadrak", "Bilabadi, Korkora", 3, "Combo1(14)", "Command12"},
             {"Bonth", "Padi", 5, "Combo1(18)", "Command17"}}) {
        program.switchTo("Form6");
        // Each case counts its own message; without clearing, the second would find two.
        messages.shown.clear();
        toFarmerLevel(block, village, villageList);
        choose(list, "");
        click(submit);
        EXPECT_EQ(messages.shown.size(), 1u) << village;
        // The screen is still on the selection panel, so no card was opened for the empty text.
        EXPECT_TRUE(screen().isShown("Picture1(0)")) << village;
    }
}
