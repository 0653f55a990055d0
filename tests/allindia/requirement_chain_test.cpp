// The selection chains of both state screens: each step's checks, the state it
// leads to, and what stays from an earlier pass.
#include <gtest/gtest.h>

#include <map>

#include "requirement_fixture.h"

namespace {

class SelectionChain : public RequirementTest {
protected:
    // Which of the chain's lists, field, buttons and step pictures are on show.
    // On the main state screen Command12 and Command13 belong to the requirement table.
    static std::vector<std::string> shownMembers(const forms::Screen& s) {
        // Ids are collected in the fixed order of the array below, not in the order of the screen.
        // Expected lists must follow it: lists first, then Text4, the buttons and last the step
        // pictures.
        std::vector<std::string> out;
        // On Form4 the same two ids are the buttons of the Summer steps, so there they have to be
        // counted.
        const bool table = s.id() == "Form3";
        for (const char* id : {"Combo3(0)", "Combo3(1)", "Combo3(2)", "Combo3(3)", "Combo3(4)", "Combo3(5)", "Text4",
                               "Command69", "Command7", "Command10", "Command12", "Command11", "COMMAND15",
                               "Command13", "Picture4(2)", "Picture4(3)", "Picture4(4)"})
            if (s.isShown(id) && !(table && (std::string(id) == "Command12" || std::string(id) == "Command13")))
                out.push_back(id);
        return out;
    }
    using Ids = std::vector<std::string>;
};

TEST_F(SelectionChain, MainStateScreenStatesAlongEachSeason) {
    struct Case {
        const char* season;
        const char* crop;
        Ids afterSeason, afterCrop;
        const char* variety;
    };
    // The crop text is matched exactly. "Rice(40-80 q/ha)" brings up the variety list Combo3(5),
    // while the same text with a space before the bracket is treated like any other crop. The
    // kharif step also writes the variety text, "SELECT" for rice and "Select" otherwise; the rabi
    // step leaves the design text "SELECT".
    const Case cases[] = {
        {"Khariff", "Maize", {"Combo3(2)", "Command7", "Picture4(2)"},
         {"Combo3(4)", "Text4", "COMMAND15", "Picture4(3)"}, "Select"},
        {"Khariff", "Rice(40-80 q/ha)", {"Combo3(2)", "Command7", "Picture4(2)"},
         {"Combo3(4)", "Combo3(5)", "Text4", "COMMAND15", "Picture4(3)", "Picture4(4)"}, "SELECT"},
        {"Khariff", "Rice (40-80 q/ha)", {"Combo3(2)", "Command7", "Picture4(2)"},
         {"Combo3(4)", "Text4", "COMMAND15", "Picture4(3)"}, "Select"},
        {"Rabi", "Rice(40-80 q/ha)", {"Combo3(3)", "Command10", "Picture4(2)"},
         {"Combo3(4)", "Combo3(5)", "Text4", "Command11", "Picture4(3)", "Picture4(4)"}, "SELECT"},
        {"Rabi", "Onion", {"Combo3(3)", "Command10", "Picture4(2)"}, {"Combo3(4)", "Text4", "Command11", "Picture4(3)"},
         "SELECT"},
        // Any other season passes but leads nowhere.
        {"Kharif", "", {"Picture4(2)"}, {"Picture4(2)"}, "SELECT"},
    };
    for (const Case& c : cases) {
        forms::Screen& s = openChain("Form3");
        // An empty district passes the check without a message. Only the text "SELECT" is reported
        // as a missing choice, as EachStepReportsItsMissingChoiceOnly shows.
        s.type("Combo3(0)", "");
        s.type("Combo3(1)", c.season);
        s.click("Command69");
        EXPECT_EQ(shownMembers(s), c.afterSeason) << c.season;
        EXPECT_EQ(s.text("Label3(35)"), "SELECT DISTRICT");
        EXPECT_EQ(s.text("Label3(36)"), "");
        // Any season but "Rabi" takes the kharif list and button. For "Kharif" both are hidden,
        // and the expected state stays at Picture4(2) with the variety still "SELECT", so clicking
        // the hidden Command7 must have no effect.
        s.type(std::string(c.season) == "Rabi" ? "Combo3(3)" : "Combo3(2)", c.crop);
        s.click(std::string(c.season) == "Rabi" ? "Command10" : "Command7");
        EXPECT_EQ(shownMembers(s), c.afterCrop) << c.season << " " << c.crop;
        EXPECT_EQ(s.text("Combo3(5)"), c.variety) << c.season << " " << c.crop;
        EXPECT_TRUE(messages.shown.empty());
    }
}

TEST_F(SelectionChain, MaharashtraStatesAlongEachSeason) {
    struct Case {
        const char* season;
        const char* crop;
        Ids afterSeason, afterCrop;
        std::array<const char*, 3> prompts;  // Label3(35) to Label3(37) after the crop step
    };
    // The seasons differ in what they leave behind. After the crop step Khariff and Summer keep
    // Picture4(2) and write new prompts, whereas Rabi moves on to Picture4(3) and leaves "SELECT
    // CROP" standing. In Summer, Combo3(5) is the crop list, while for rice in the other seasons
    // it is the variety list. The season is case-sensitive: "summer" leads nowhere.
    const Case cases[] = {
        {"Khariff", "Maize", {"Combo3(2)", "Command7", "Picture4(2)"},
         {"Combo3(4)", "Text4", "COMMAND15", "Picture4(2)"}, {"SELECT SOIL TYPE", "SET TARGET YIELD(q/ha)", ""}},
        {"Khariff", "Rice(40-80 q/ha)", {"Combo3(2)", "Command7", "Picture4(2)"},
         {"Combo3(4)", "Combo3(5)", "Text4", "COMMAND15", "Picture4(2)"},
         {"SELECT SOIL TYPE", "SET TARGET YIELD(q/ha)", "SELECT VARIETY"}},
        {"Rabi", "Wheat", {"Combo3(3)", "Command10", "Picture4(2)"}, {"Combo3(4)", "Text4", "Command11", "Picture4(3)"},
         {"SELECT CROP", "", ""}},
        {"Rabi", "Rice(40-80 q/ha)", {"Combo3(3)", "Command10", "Picture4(2)"},
         {"Combo3(4)", "Combo3(5)", "Text4", "Command11", "Picture4(3)", "Picture4(4)"}, {"SELECT CROP", "", ""}},
        {"Summer", "Okra", {"Combo3(5)", "Command12", "Picture4(2)"}, {"Combo3(4)", "Text4", "Command13", "Picture4(2)"},
         {"SELECT SOIL TYPE", "SET TARGET YIELD(q/ha)", ""}},
        {"summer", "", {"Picture4(2)"}, {"Picture4(2)"}, {"SELECT CROP", "", ""}},
    };
    // Maps a season to its crop list and the button that confirms the crop.
    const std::map<std::string, std::pair<std::string, std::string>> stepOf = {
        {"Khariff", {"Combo3(2)", "Command7"}}, {"Rabi", {"Combo3(3)", "Command10"}}, {"Summer", {"Combo3(5)", "Command12"}}};
    for (const Case& c : cases) {
        forms::Screen& s = openChain("Form4");
        s.type("Combo3(0)", "Akola");
        s.type("Combo3(1)", c.season);
        s.click("Command69");
        EXPECT_EQ(shownMembers(s), c.afterSeason) << c.season;
        EXPECT_EQ(s.text("Label3(35)"), "SELECT CROP");
        auto step = stepOf.find(c.season);
        // "summer" has no entry, so no crop step is taken and the checks below confirm that the
        // state after the first step is unchanged.
        if (step != stepOf.end()) {
            s.type(step->second.first, c.crop);
            s.click(step->second.second);
        }
        EXPECT_EQ(shownMembers(s), c.afterCrop) << c.season << " " << c.crop;
        EXPECT_EQ(cells(s, "Label3", 35), (Three{c.prompts[0], c.prompts[1], c.prompts[2]})) << c.season << " " << c.crop;
        // Of these cases, only maize in Khariff is expected to have Command1 on show at this
        // point.
        EXPECT_EQ(s.isShown("Command1"), std::string(c.season) == "Khariff" && std::string(c.crop) == "Maize")
            << c.season << " " << c.crop;
        EXPECT_TRUE(messages.shown.empty());
    }
}

TEST_F(SelectionChain, EachStepReportsItsMissingChoiceOnly) {
    struct Case {
        const char* screen;
        const char* season;
        const char* step;     // the crop step clicked with its list at "SELECT"; nullptr: the first step
        const char* district;
        std::string title;
        const char* focus;
    };
    // The first row leaves both district and season at "SELECT" and expects one message, about the
    // district. The checks therefore run in that order and stop at the first one that fails.
    const Case cases[] = {
        {"Form3", "SELECT", nullptr, "SELECT", "SELECT DISTRICT", "Combo3(0)"},
        {"Form3", "SELECT", nullptr, "Guntur", "SELECT SEASON", "Combo3(1)"},
        {"Form3", "Khariff", "Command7", "Guntur", "SELECT CROP", "Combo3(2)"},
        {"Form3", "Rabi", "Command10", "Guntur", "SELECT CROP", "Combo3(3)"},
        {"Form4", "SELECT", nullptr, "SELECT", "SELECT DISTRICT", "Combo3(0)"},
        {"Form4", "Khariff", "Command7", "Akola", "SELECT CROP", "Combo3(2)"},
        {"Form4", "Rabi", "Command10", "Akola", "SELECT CROP", "Combo3(3)"},
        {"Form4", "Summer", "Command12", "Akola", "SELECT CROP", "Combo3(5)"},
    };
    for (const Case& c : cases) {
        // The message list outlives a screen, so without this the titles of earlier cases would be
        // counted too.
        messages.shown.clear();
        forms::Screen& s = openChain(c.screen);
        s.type("Combo3(0)", c.district);
        s.type("Combo3(1)", c.season);
        s.click("Command69");
        if (c.step) {
            // The first step has to pass silently; otherwise the single title expected below could
            // come from the wrong step.
            ASSERT_TRUE(messages.shown.empty());
            // Puts in a recognisable variety, to see below whether the step overwrites it.
            // Command12 is left out because Combo3(5) is its crop list and must stay at "SELECT"
            // for the message to appear.
            if (std::string(c.step) != "Command12") s.type("Combo3(5)", "Other HYV (80 q/ha)");
            s.click(c.step);
        }
        const std::string what = std::string(c.screen) + " " + (c.step ? c.step : "Command69");
        ASSERT_EQ(titles(), std::vector<std::string>{c.title}) << what;
        // After the message the focus must be on the list that still lacks a choice.
        EXPECT_EQ(s.focused(), c.focus) << what;
        // The step's own button stays for another try.
        EXPECT_TRUE(s.isShown(c.step ? c.step : "Command69")) << what;
        if (c.title == "SELECT CROP") {
            EXPECT_EQ(messages.shown[0].prompt, "You have not selected any crop. ");
        }
        // Only the main state screen's kharif step writes the variety, and it does so after its box.
        if (std::string(c.screen) == "Form3" && c.step && std::string(c.step) == "Command7") {
            EXPECT_EQ(s.text("Combo3(5)"), "Select");
        } else if (c.step && std::string(c.step) != "Command12") {
            EXPECT_EQ(s.text("Combo3(5)"), "Other HYV (80 q/ha)") << what;
        }
    }
}

TEST_F(SelectionChain, AReopenedChainKeepsTheEarlierPassesTexts) {
    forms::Screen& s = chooseCrop("Form3", "Khariff", "Rice(40-80 q/ha)");
    s.type("Combo3(5)", "Mahsuri (55 q/ha)");
    // Reopened as "DETERMINE SOIL HEALTH" does: the district alone goes back to "SELECT".
    s.setText("Combo3(0)", "SELECT");
    // Sets the panel back by hand, control by control, so only what these lines touch changes. The
    // season stays "Khariff" and the crop stays rice.
    for (const char* id : {"Combo3(0)", "Combo3(1)", "Command69"}) s.show(id);
    for (const char* id : {"Combo3(2)", "Combo3(4)", "Combo3(5)", "Text4", "COMMAND15"}) s.hide(id);
    EXPECT_TRUE(s.isShown("Picture4(3)")) << "the step pictures of the earlier pass stay";
    s.type("Combo3(0)", "Medak");
    s.click("Command69");
    EXPECT_TRUE(s.isShown("Command7"));
    // The crop of the earlier pass is still selected, so Command7 goes on without a new choice and
    // without the missing crop message.
    EXPECT_EQ(s.text("Combo3(2)"), "Rice(40-80 q/ha)");
    s.click("Command7");
    EXPECT_TRUE(s.isShown("COMMAND15"));
    EXPECT_EQ(s.text("Combo3(5)"), "SELECT") << "the kharif step asks for the variety again";
}

}  // namespace

namespace {

TEST_F(SelectionChain, DetermineSoilHealthOpensTheChainAtItsFirstStep) {
    for (const char* screen : {"Form3", "Form4"}) {
        forms::Screen& s = open(screen);
        // The order matters. On Form3 only Command1 is on show at the start; the next three are
        // hidden by the Load and Command5 sits in the hidden Picture3(1), so each press has to
        // open the way for the next.
        for (const char* step : {"Command1", "Command37", "Command38", "Command6", "Command5"}) s.click(step);
        EXPECT_EQ(shownMembers(s), (Ids{"Combo3(0)", "Combo3(1)", "Command69"})) << screen;
        // isVisible is needed here. The shown flag of Command69 is already true on Form3 after the
        // Load, so only this check proves that the panels around it have been opened.
        EXPECT_TRUE(s.isVisible("Command69")) << screen;
        EXPECT_EQ(s.text("Label3(35)"), "SELECT DISTRICT") << screen;
        // From there the chain leads on to a requirement.
        s.type("Combo3(0)", screen == std::string("Form3") ? "Guntur" : "Pune");
        s.type("Combo3(1)", "Khariff");
        s.click("Command69");
        s.type("Combo3(2)", "Maize");
        s.click("Command7");
        // Takes the first soil type of whichever screen is open, which is "Vertisol (Black)" on
        // Form3. An empty list makes at(0) throw.
        s.type("Combo3(4)", s.items("Combo3(4)").at(0));
        s.click("COMMAND15");
        // Compares the second of the three requirement values, for which both screens must arrive
        // at 29 with maize.
        EXPECT_EQ(need(s).at(1), "29") << screen;
        EXPECT_TRUE(s.isVisible("Picture1(3)")) << screen;
    }
}

}  // namespace
