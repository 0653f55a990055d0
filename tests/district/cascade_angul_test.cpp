// The Angul screen Form3: block, village and farmer levels, the lookup behind
// each farmer's "SUBMIT", the card's way back and the map viewer's start state.
#include <algorithm>

#include "cascade_scenario.h"
#include "district/angul_screen.h"

namespace {

using cascade_test::csvLine;
using cascade_test::sampleLine;
using Ids = std::vector<std::string>;

// In list order. The position, counted from one, is also the number of the block's village list:
// BANARPAL is third and uses Combo1(3).
const Ids blocks = {"ANGUL", "ATHAMALLIK", "BANARPAL", "KISHORENAGAR", "CHHENDIPADA"};

// Entries fill the farmer lists, while samples are what a SUBMIT looks up by list and farmer. Rama
// Sahu has an entry but no sample on purpose: he is the farmer who can be chosen and not found.
district::SampleSet fixture() {
    const std::string entries = csvLine({"list", "text"}) + csvLine({"Combo1(7)", "Sukanta Pradhan"}) +
                                csvLine({"Combo1(7)", "Rama Sahu"}) + csvLine({"Combo1(12)", "Laxmi Nayak"}) +
                                csvLine({"Combo1(13)", "Bhagaban Behera"});
    const std::string samples = cascade_test::sampleHeader +
                                sampleLine("Combo1(7)", "Sukanta Pradhan", "Haribareni", "Angul", "Angul") +
                                sampleLine("Combo1(12)", "Laxmi Nayak", "Kushasingha", "Banarpal", "Angul") +
                                sampleLine("Combo1(13)", "Bhagaban Behera", "Thelkonali", "Kishorenagar", "Angul");
    return district::parseSampleSet("angul fixture", entries, samples);
}

// Opens Form3 on the small fixture above, so most tests do not depend on the district's own data.
class AngulScreen : public cascade_test::Scenario {
protected:
    void SetUp() override { open("Form3", district::makeAngulScreen, fixture()); }
    // Expects the screen at the block level and stops before any farmer is chosen. The village
    // list is passed in and not derived from the block, so that a test can also pair a block with
    // a list or village that does not belong to it.
    void toFarmerLevel(const std::string& block, const std::string& village, int villageList) {
        choose("Combo1(0)", block);
        click("Command2");
        choose("Combo1(" + std::to_string(villageList) + ")", village);
        click("Command3");
    }
};

// The viewer's controls that must be hidden at the start. Command23 is left out because it stays
// visible at all three levels of the cascade.
const Ids mapControls = [] {
    Ids out = {"Command22", "Command36"};
    for (int i = 24; i <= 35; ++i) out.push_back("Command" + std::to_string(i));
    for (int i = 0; i <= 11; ++i) out.push_back("Picture6(" + std::to_string(i) + ")");
    return out;
}();

}  // namespace

// The village and farmer lists are already filled while only the block level is visible, so the
// later steps need only show a list, not load it.
TEST_F(AngulScreen, OpensAtTheBlockLevelWithEveryListFilled) {
    EXPECT_EQ(screen().window().caption, "ANGUL");
    EXPECT_EQ(screen().text("Label2"), "SELECT THE BLOCK");
    EXPECT_EQ(screen().text("Combo1(0)"), "SELECT BLOCK");
    EXPECT_EQ(visiblePanelControls(), (Ids{"Combo1(0)", "Command2", "Command1", "Command23"}));
    EXPECT_EQ(screen().items("Combo1(0)"), blocks);
    EXPECT_EQ(screen().items("Combo1(1)"), (Ids{"RANTALEI", "HARIBARENI", "KARADABRENI", "BARAGAUNIA"}));
    EXPECT_EQ(screen().items("Combo1(2)"), (Ids{"BERHAM"}));
    EXPECT_EQ(screen().items("Combo1(3)"), (Ids{"KULEI", "KUSHASINGHA"}));
    EXPECT_EQ(screen().items("Combo1(4)"), (Ids{"THELKONALI"}));
    EXPECT_EQ(screen().items("Combo1(5)"), (Ids{"KARNAPAL"}));
    EXPECT_EQ(screen().items("Combo1(7)"), (Ids{"Sukanta Pradhan", "Rama Sahu"}));
    EXPECT_EQ(screen().text("Combo1(7)"), "SELECT FARMER");
    for (const std::string& id : mapControls) EXPECT_FALSE(screen().isVisible(id)) << id;
    EXPECT_FALSE(screen().isShown("Picture4(5)"));
    EXPECT_FALSE(screen().isShown("Command18"));
}

// The block is matched exactly: "Angul" and "ANGUL " bring up no village list. The screen still
// moves on to the village level and no message appears, so a failed match shows only as a missing
// list.
TEST_F(AngulScreen, BlockSubmitShowsTheBlocksVillageListOrNone) {
    struct Case {
        std::string block;
        Ids shown;
    };
    const std::vector<Case> cases = {
        {"ANGUL", {"Combo1(1)", "Command3", "Command8", "Command23"}},
        {"ATHAMALLIK", {"Combo1(2)", "Command3", "Command8", "Command23"}},
        {"CHHENDIPADA", {"Combo1(5)", "Command3", "Command8", "Command23"}},
        {"Angul", {"Command3", "Command8", "Command23"}},
        {"ANGUL ", {"Command3", "Command8", "Command23"}},
        {"SELECT BLOCK", {"Command3", "Command8", "Command23"}},
    };
    for (const Case& c : cases) {
        // Entering the form again for each case keeps the level reached by the previous one from
        // carrying over.
        program.switchTo("Form3");
        choose("Combo1(0)", c.block);
        click("Command2");
        EXPECT_EQ(visiblePanelControls(), c.shown) << c.block;
        EXPECT_EQ(screen().text("Label2"), "SELECT THE VILLAGE") << c.block;
    }
    EXPECT_TRUE(messages.shown.empty());
}

// Lists and their submit buttons do not run at one fixed distance. Combo1(6) goes with Command4,
// but Combo1(10) with Command9, because Command8 in between is the way back from the village
// level. A village is also looked up within its block: KULEI belongs to BANARPAL, so under ANGUL
// it shows neither a list nor a submit.
TEST_F(AngulScreen, VillageSubmitShowsTheVillagesFarmerListWithItsOwnSubmit) {
    struct Case {
        std::string block, village;
        int villageList;
        Ids shown;
    };
    const std::vector<Case> cases = {
        {"ANGUL", "RANTALEI", 1, {"Combo1(6)", "Command4", "Command14", "Command23"}},
        {"ATHAMALLIK", "BERHAM", 2, {"Combo1(10)", "Command9", "Command14", "Command23"}},
        {"KISHORENAGAR", "THELKONALI", 4, {"Combo1(13)", "Command12", "Command14", "Command23"}},
        {"CHHENDIPADA", "KARNAPAL", 5, {"Combo1(14)", "Command13", "Command14", "Command23"}},
        {"ANGUL", "KULEI", 1, {"Command14", "Command23"}},  // a village of another block
        {"ANGUL", "SELECT VILLAGE", 1, {"Command14", "Command23"}},
        {"SELECT BLOCK", "SELECT VILLAGE", 1, {"Command14", "Command23"}},
    };
    for (const Case& c : cases) {
        program.switchTo("Form3");
        toFarmerLevel(c.block, c.village, c.villageList);
        EXPECT_EQ(visiblePanelControls(), c.shown) << c.village;
        EXPECT_EQ(screen().text("Label2"), "SELECT THE FARMER") << c.village;
    }
}

// Going back one level clears nothing. The village list is found again from the block still
// chosen, and Command3 leads straight to the same farmer list with its text intact.
TEST_F(AngulScreen, FarmerBackShowsTheChosenVillageAgainAndKeepsTheFarmer) {
    toFarmerLevel("BANARPAL", "KUSHASINGHA", 3);
    choose("Combo1(12)", "Laxmi Nayak");
    click("Command14");
    EXPECT_EQ(screen().text("Label2"), "SELECT THE VILLAGE");
    EXPECT_EQ(visiblePanelControls(), (Ids{"Combo1(3)", "Command3", "Command8", "Command23"}));
    EXPECT_EQ(screen().text("Combo1(3)"), "KUSHASINGHA");
    click("Command3");
    EXPECT_EQ(visiblePanelControls(), (Ids{"Combo1(12)", "Command11", "Command14", "Command23"}));
    EXPECT_EQ(screen().text("Combo1(12)"), "Laxmi Nayak");
}

// The second step back does clear: the block text and all five village texts return to their
// prompts, whichever block was in use. The farmer's text survives, and only texts are reset, so
// the block list keeps its items.
TEST_F(AngulScreen, VillageBackResetsTheVillageAndBlockTextsButNotTheFarmers) {
    toFarmerLevel("BANARPAL", "KUSHASINGHA", 3);
    choose("Combo1(12)", "Laxmi Nayak");
    click("Command14");
    click("Command8");
    EXPECT_EQ(screen().text("Label2"), "SELECT THE BLOCK");
    EXPECT_EQ(visiblePanelControls(), (Ids{"Combo1(0)", "Command2", "Command1", "Command23"}));
    EXPECT_EQ(screen().text("Combo1(0)"), "SELECT BLOCK");
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(screen().text("Combo1(" + std::to_string(i) + ")"), "SELECT VILLAGE");
    EXPECT_EQ(screen().text("Combo1(12)"), "Laxmi Nayak");
    EXPECT_EQ(screen().items("Combo1(0)"), blocks);
}

TEST_F(AngulScreen, FarmerSubmitWritesTheSampleInTheCommonOrder) {
    toFarmerLevel("ANGUL", "HARIBARENI", 1);
    choose("Combo1(7)", "Sukanta Pradhan");
    // Choosing from the lists can be logged as well, so the log is emptied here to leave only what
    // the submit writes.
    log.changed.clear();
    click("Command5");
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(screen().isShown("Picture4(5)"));
    EXPECT_FALSE(screen().isShown("Picture1(0)"));
    // Equality checks two things at once: every field of the common order was written, and their
    // first writes came in that order. Code that reacts to one field changing may depend on those
    // before it.
    EXPECT_EQ(log.firstChangesAmong(cascade_test::commonFieldOrder), cascade_test::commonFieldOrder);
    const auto fields = cardFields();
    EXPECT_EQ(fields[1], "Sukanta Pradhan");
    EXPECT_EQ(fields[4], "Sukanta Pradhan");
    EXPECT_EQ(fields[6], "Haribareni");
    EXPECT_EQ(fields[7], "Angul");
    EXPECT_EQ(fields[8], "Angul");
    EXPECT_EQ(fields[31], "Irrigated");
    EXPECT_EQ(fields[16], "20.8421");
    EXPECT_EQ(fields[29], "0.9");
    // The cascade stays at the farmer level behind the card.
    EXPECT_TRUE(screen().isShown("Combo1(7)"));
    EXPECT_TRUE(screen().isShown("Command5"));
    EXPECT_EQ(screen().text("Label2"), "SELECT THE FARMER");
}

// Three ways to miss: a listed farmer without a sample, the untouched prompt, and a name in the
// wrong case. The lookup is exact, so all three end in the same message, with the focus back on
// the list.
TEST_F(AngulScreen, AFarmerWithoutSampleIsToldAndTheSelectionStays) {
    for (const char* farmer : {"Rama Sahu", "SELECT FARMER", "sukanta pradhan"}) {
        program.switchTo("Form3");
        messages.shown.clear();
        toFarmerLevel("ANGUL", "HARIBARENI", 1);
        choose("Combo1(7)", farmer);
        // Taken after the farmer is chosen, so a difference can come only from the submit, which
        // must not leave a half-written card.
        const auto before = cardFields();
        click("Command5");
        ASSERT_EQ(messages.shown.size(), 1u) << farmer;
        EXPECT_EQ(messages.shown[0].prompt, "No soil sample is stored for this farmer. ");
        EXPECT_EQ(messages.shown[0].title, "SELECT FARMER");
        EXPECT_EQ(screen().focused(), "Combo1(7)");
        EXPECT_TRUE(screen().isShown("Picture1(0)"));
        EXPECT_FALSE(screen().isShown("Picture4(5)"));
        EXPECT_EQ(cardFields(), before) << farmer;
    }
}

// Combo1(13) is reset to SELECT by the card's way back even when another list was used. Here the
// farmer came from Combo1(7), which keeps its text, so the same submit works again at once.
TEST_F(AngulScreen, TheCardsBackReturnsToTheFarmerLevelWithThelkonaliReset) {
    toFarmerLevel("ANGUL", "HARIBARENI", 1);
    choose("Combo1(7)", "Sukanta Pradhan");
    choose("Combo1(13)", "Bhagaban Behera");
    click("Command5");
    click("Command19");
    // Command18 is not shown when the form opens; it takes Command19 making the card to bring it
    // up. The test stops here if that failed, since the click below would mean nothing.
    ASSERT_TRUE(screen().isVisible("Command18"));
    click("Command18");
    EXPECT_FALSE(screen().isShown("Picture4(5)"));
    EXPECT_TRUE(screen().isShown("Picture1(0)"));
    EXPECT_EQ(visiblePanelControls(), (Ids{"Combo1(7)", "Command5", "Command14", "Command23"}));
    EXPECT_EQ(screen().text("Label2"), "SELECT THE FARMER");
    EXPECT_EQ(screen().text("Combo1(7)"), "Sukanta Pradhan");
    EXPECT_EQ(screen().text("Combo1(13)"), "SELECT");
    // The same farmer again writes the same sample.
    click("Command5");
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(screen().text("Text5(4)"), "Sukanta Pradhan");
    EXPECT_EQ(screen().text("Text5(21)"), "230");
}

// The same reset seen from the list it affects. SELECT matches no sample, so pressing Command12
// again gives the message until a farmer is chosen anew, unlike the other lists, which can be
// submitted again as they stand.
TEST_F(AngulScreen, AfterThelkonalisCardItsListReadsSelectAndFindsNothing) {
    toFarmerLevel("KISHORENAGAR", "THELKONALI", 4);
    choose("Combo1(13)", "Bhagaban Behera");
    click("Command12");
    click("Command19");
    click("Command18");
    EXPECT_EQ(visiblePanelControls(), (Ids{"Combo1(13)", "Command12", "Command14", "Command23"}));
    EXPECT_EQ(screen().text("Combo1(13)"), "SELECT");
    click("Command12");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, "SELECT FARMER");
    EXPECT_TRUE(screen().isShown("Picture1(0)"));
}

// Goes back level by level because Command1 is shown only at the block level.
TEST_F(AngulScreen, BackLeavesForTheMenuAndTheScreenStartsAfresh) {
    toFarmerLevel("ANGUL", "HARIBARENI", 1);
    click("Command14");
    click("Command8");
    click("Command1");
    EXPECT_EQ(screen().id(), "Form1");
    program.switchTo("Form3");
    EXPECT_EQ(screen().text("Label2"), "SELECT THE BLOCK");
    EXPECT_EQ(screen().text("Combo1(1)"), "SELECT VILLAGE");
    EXPECT_EQ(screen().items("Combo1(0)"), blocks);
    EXPECT_EQ(visiblePanelControls(), (Ids{"Combo1(0)", "Command2", "Command1", "Command23"}));
}

TEST_F(AngulScreen, TheBlankSamplesOfTheDistrictData) {
    // The compiled-in data: an empty farmer text gives the list's blank sample.
    struct Case {
        // The number in a member's name is the index in cardFields() that it is compared with
        // below.
        std::string block, village;
        int villageList;
        std::string list, submit, village6, block7, district8;
    };
    // Texts are compared as stored, including the space after "Angul " for HARIBARENI. RANTALEI's
    // blank sample names only the district, so its village and block are expected empty.
    const std::vector<Case> cases = {
        {"ANGUL", "RANTALEI", 1, "Combo1(6)", "Command4", "", "", "Angul"},
        {"ANGUL", "HARIBARENI", 1, "Combo1(7)", "Command5", "Haribareni", "Angul ", "Angul"},
        {"ANGUL", "KARADABRENI", 1, "Combo1(8)", "Command6", "Karadabreni", "Angul", "Angul"},
        {"ANGUL", "BARAGAUNIA", 1, "Combo1(9)", "Command7", "Baragaunia", "Angul", "Angul"},
        {"ATHAMALLIK", "BERHAM", 2, "Combo1(10)", "Command9", "Berham", "Athamallik", "Angul"},
        {"BANARPAL", "KULEI", 3, "Combo1(11)", "Command10", "Kulei", "Banarpal", "Angul"},
        {"BANARPAL", "KUSHASINGHA", 3, "Combo1(12)", "Command11", "Kushasingha", "Banarpal", "Angul"},
        {"KISHORENAGAR", "THELKONALI", 4, "Combo1(13)", "Command12", "Thelkonali", "Kishorenagar", "Angul"},
        {"CHHENDIPADA", "KARNAPAL", 5, "Combo1(14)", "Command13", "Karnapal", "Chhendipada", "Angul"},
    };
    // Registers Form3 again under the same name, now on the compiled-in data. The fixture's screen
    // is already open, so the change counts from the switchTo in the loop.
    program.registerScreen("Form3", [](forms::Program& p) {
        return district::makeAngulScreen(p, district::sampleSet("angul"));
    });
    for (const Case& c : cases) {
        program.switchTo("Form3");
        toFarmerLevel(c.block, c.village, c.villageList);
        // The empty text is a real key here: it finds the blank sample, where an unknown name
        // would bring up the message.
        choose(c.list, "");
        click(c.submit);
        EXPECT_TRUE(screen().isShown("Picture4(5)")) << c.village;
        const auto f = cardFields();
        for (int i : {1, 4, 10, 11}) EXPECT_EQ(f[static_cast<std::size_t>(i)], "") << c.village << i;
        for (int i = 18; i <= 29; ++i) EXPECT_EQ(f[static_cast<std::size_t>(i)], "") << c.village << i;
        // Fields 16 and 17 of a blank sample hold two apostrophes, not an empty text, so they stay
        // out of the loops above.
        EXPECT_EQ(f[16], "''");
        EXPECT_EQ(f[17], "''");
        EXPECT_EQ(f[6], c.village6);
        EXPECT_EQ(f[7], c.block7);
        EXPECT_EQ(f[8], c.district8);
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(AngulScreen, TheMapButtonsLeaveTheCascadeAlone) {
    toFarmerLevel("ANGUL", "HARIBARENI", 1);
    // What the cascade shows: the panel's visible controls that are not the viewer's.
    const auto cascadeShown = [this] {
        Ids out;
        for (const std::string& id : visiblePanelControls())
            if (id != "Command23" && std::find(mapControls.begin(), mapControls.end(), id) == mapControls.end())
                out.push_back(id);
        return out;
    };
    // Taken once and compared after each click, so the clicks build on one another and the first
    // button to disturb the cascade is named in the failure.
    const auto before = cascadeShown();
    for (const char* id : {"Command23", "Command32", "Command22", "Command36"}) {
        click(id);
        EXPECT_EQ(cascadeShown(), before) << id;
    }
    EXPECT_EQ(screen().text("Label2"), "SELECT THE FARMER");
}
