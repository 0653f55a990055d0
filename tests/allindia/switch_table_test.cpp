/*
 * Checks the table of screen changes twice: first as plain data against lists written out here,
 * then by clicking each row's button in a running program and comparing the outcome with the row.
 * The first two tests need no program; the others share a fixture that registers the screens and
 * starts the one a test asks for. What is left after a click is read from the program's loaded
 * screens, and the order of coming and going from a journal attached only around the click.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "allindia/screen_switches.h"
#include "allindia/tendrik.h"
#include "forms/program.h"
#include "forms/recording_ports.h"

namespace {

using allindia::ScreenSwitch;

// Remembers which screens came and went, in order.
struct Journal : forms::ProgramObserver {
    std::vector<std::string> events;
    void screenShown(forms::Screen& s) override { events.push_back("shown " + s.id()); }
    void screenUnloaded(forms::Screen& s) override { events.push_back("unloaded " + s.id()); }
    void controlChanged(forms::Screen&, const forms::Control&) override {}
    void focusMoved(forms::Screen&, const forms::Control&) override {}
};

// Members are built in the order written, so messages and printer exist before the program that
// takes them. The journal is built last and destroyed first, so a test detaches it rather than
// leave the program pointing at a dead observer.
struct ScreenSwitches : ::testing::Test {
    forms::RecordingMessages messages;
    forms::RecordingPrinter printer;
    forms::Program program{messages, printer};
    Journal journal;
    void SetUp() override { allindia::registerTendrik(program); }
    // The reference is to the screen just started. After a click that changes screens, the new one
    // is read through program.current() instead.
    forms::Screen& open(const std::string& id) {
        program.start(id);
        return *program.current();
    }
    std::vector<std::string> loadedIds() const {
        std::vector<std::string> ids;
        for (forms::Screen* s : program.loaded()) ids.push_back(s->id());
        return ids;
    }
};

}  // namespace

TEST(ScreenSwitchTable, NamesEveryMoveOfTheProgramOnce) {
    const std::set<std::pair<std::string, std::string>> expected = {
        {"frmSplash", "Command1"}, {"Form1", "Command28"}, {"Form1", "Command36"}, {"Form1", "Command33"},
        {"Form1", "Command2"},     {"Form3", "Command2"},  {"Form3", "Command67"}, {"Form4", "Command2"},
        {"Form4", "Command67"},    {"Form2", "Command13"}, {"AP", "Command2"},     {"AP", "Command67"},
    };
    std::set<std::pair<std::string, std::string>> seen;
    for (const ScreenSwitch& row : allindia::screenSwitches()) {
        // insert() reports false for a pair already present. The set comparison below cannot see a
        // repeated row, since a set holds it once.
        EXPECT_TRUE(seen.insert({row.screen, row.button}).second) << row.screen << " " << row.button;
        EXPECT_NE(std::string(row.target), "AP") << "no screen opens AP";
    }
    EXPECT_EQ(seen, expected);
}

TEST(ScreenSwitchTable, EachRowHasItsCaptionTargetAndOrder) {
    using allindia::SwitchOrder;
    struct Row {
        const char* screen;
        const char* button;
        const char* caption;
        const char* target;
        SwitchOrder order;
    };
    const std::vector<Row> expected = {
        {"frmSplash", "Command1", "CONTINUE", "Form3", SwitchOrder::UnloadThenShow},
        {"Form1", "Command28", "Andhra Pradesh", "Form3", SwitchOrder::UnloadThenShow},
        {"Form1", "Command36", "Madhya Pradesh", "Form3", SwitchOrder::UnloadThenShow},
        {"Form1", "Command33", "Maharashtra", "Form4", SwitchOrder::UnloadThenShow},
        {"Form1", "Command2", " SOIL TEST PROCEDURE", "Form2", SwitchOrder::UnloadThenShow},
        {"Form3", "Command2", " SOIL TEST PROCEDURE", "Form2", SwitchOrder::UnloadThenShow},
        {"Form3", "Command67", "BACK", "Form1", SwitchOrder::UnloadThenShow},
        {"Form4", "Command2", " SOIL TEST PROCEDURE", "Form2", SwitchOrder::UnloadThenShow},
        {"Form4", "Command67", "BACK67", "Form1", SwitchOrder::UnloadThenShow},
        {"Form2", "Command13", "BACK TO SOIL HEALTH CARD", "Form1", SwitchOrder::ShowThenUnload},
        {"AP", "Command2", " SOIL TEST PROCEDURE", "Form2", SwitchOrder::UnloadThenShow},
        {"AP", "Command67", "BACK", "Form1", SwitchOrder::UnloadThenShow},
    };
    const std::vector<ScreenSwitch>& table = allindia::screenSwitches();
    // The loop indexes the table by the length of the expected list, so a shorter table has to
    // stop the test here. Rows are compared by position, so reordering the table fails too.
    ASSERT_EQ(table.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Compares characters; EXPECT_EQ on two const char* would compare addresses.
        EXPECT_STREQ(table[i].screen, expected[i].screen) << i;
        EXPECT_STREQ(table[i].button, expected[i].button) << i;
        EXPECT_STREQ(table[i].caption, expected[i].caption) << i;
        EXPECT_STREQ(table[i].target, expected[i].target) << i;
        EXPECT_EQ(table[i].order, expected[i].order) << i;
    }
}

TEST_F(ScreenSwitches, EachMoveUnloadsItsScreenAndOpensTheTargetAlone) {
    for (const ScreenSwitch& row : allindia::screenSwitches()) {
        // One program serves all rows, so the single expected id also requires that start() leaves
        // no screen over from the row before.
        forms::Screen& from = open(row.screen);
        ASSERT_TRUE(from.has(row.button)) << row.screen << " " << row.button;
        EXPECT_EQ(from.text(row.button), row.caption) << row.screen << " " << row.button;
        from.click(row.button);
        EXPECT_EQ(loadedIds(), std::vector<std::string>{row.target}) << row.screen << " " << row.button;
        EXPECT_TRUE(messages.shown.empty());
    }
}

TEST_F(ScreenSwitches, TheScreenSwitchUnloadsBeforeItShows) {
    for (const ScreenSwitch& row : allindia::screenSwitches()) {
        forms::Screen& from = open(row.screen);
        // Attached after open(), so the "shown" event of the start does not enter the journal.
        program.setObserver(&journal);
        journal.events.clear();
        from.click(row.button);
        program.setObserver(nullptr);
        std::vector<std::string> expected = {"unloaded " + std::string(row.screen), "shown " + std::string(row.target)};
        // The list is written for UnloadThenShow and turned round for the other order: Form2's row
        // expects "shown Form1" and then "unloaded Form2".
        if (row.order == allindia::SwitchOrder::ShowThenUnload) std::swap(expected[0], expected[1]);
        EXPECT_EQ(journal.events, expected) << row.screen << " " << row.button;
    }
}

TEST_F(ScreenSwitches, TheGuideShowsTheStateMapBeforeItGoesAndLoadsItOnce) {
    forms::Screen& guide = open("Form2");
    program.setObserver(&journal);
    guide.click("Command13");
    program.setObserver(nullptr);
    EXPECT_EQ(journal.events, (std::vector<std::string>{"shown Form1", "unloaded Form2"}));
    // A second Load would have filled every list twice.
    EXPECT_EQ(program.current()->items("Combo1(9)").size(), 4u);
    // Filled twice, the two lists would hold 8 and 50 items.
    EXPECT_EQ(program.current()->items("Combo3(0)").size(), 25u);
}

TEST_F(ScreenSwitches, ContinueIsTheOnlyWayOffTheStartScreen) {
    forms::Screen& start = open("frmSplash");
    for (const forms::Control& c : start.controls()) {
        if (c.id() == "Command1") continue;
        start.click(c.id());
        // Must stop the test on failure: once the start screen is unloaded, the loop cannot go on
        // clicking its controls.
        ASSERT_EQ(loadedIds(), std::vector<std::string>{"frmSplash"}) << c.id();
    }
    EXPECT_EQ(start.focused(), "Command1");
    start.pressEnter();
    EXPECT_EQ(loadedIds(), std::vector<std::string>{"Form3"});
}

TEST_F(ScreenSwitches, AndhraPradeshAndMadhyaPradeshOpenTheSameMainStateScreen) {
    std::vector<std::vector<std::string>> lists;
    for (const char* button : {"Command28", "Command36"}) {
        open("Form1").click(button);
        ASSERT_EQ(program.current()->id(), "Form3");
        std::vector<std::string> items;
        // Each item carries its control's id, so equal items in different lists still count as a
        // difference.
        for (const forms::Control& c : program.current()->controls())
            for (const std::string& item : c.items) items.push_back(c.id() + ":" + item);
        lists.push_back(items);
    }
    EXPECT_EQ(lists[0], lists[1]);
}
