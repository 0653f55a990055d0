// A new user's walk through Palvera's windows: the district menu, farmers chosen one
// after another on the district screens (SUBMIT, GENERATE, the card's BACK, another
// farmer), the cascade screens up and down their levels, the fertility status maps
// and the diagnostic tool on every element. Each card is compared with the farmer's
// stored sample as the widgets show it; screenshots of each step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "district/palvera.h"
#include "district/record_fields.h"
#include "district/sample_data.h"
#include "qt_harness.h"

namespace {

using qtharness::QtHarness;

// Goes through the start screen to the menu, where a walk begins. The ASSERT macros return from
// the function they stand in, so this helper must return void; when one fails only the helper
// ends, and the caller carries on with its own next step.
void toMenu(QtHarness& app) {
    app.start(district::palveraStartScreen);
    ASSERT_TRUE(app.click("Command1"));  // CONTINUE
}

// A control without a widget counts as not shown. isVisibleTo asks whether the widget would be
// visible if the window were, so a hidden panel between the two hides the control as well, while
// the window itself need not be on a display.
bool shown(QtHarness& app, const std::string& id) {
    QWidget* w = app.widget(id);
    return w && w->isVisibleTo(app.window());
}

// A click as a person makes it: only on a button that the window shows.
bool press(QtHarness& app, const std::string& id) {
    // ADD_FAILURE records the failure without returning, which lets this function hand back a
    // bool. The callers wrap it in ASSERT_TRUE, so a button that is not shown is named here and
    // then stops the caller.
    if (!shown(app, id)) {
        ADD_FAILURE() << id << " is not shown";
        return false;
    }
    return app.click(id);
}

// The item's place in the list as the widget offers it.
int itemIndex(QtHarness& app, const std::string& list, const std::string& text) {
    const auto& items = app.screen()->items(list);
    // The text must match exactly, and of equal entries the first place is returned. A text that
    // is not in the list gives -1, which pickAndSubmit turns away before it picks.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] == text) return static_cast<int>(i);
    return -1;
}

// The first stored sample the lookup reaches for this text of this list.
const district::SampleRow* firstSample(const district::SampleSet& set, const std::string& list, const std::string& key) {
    // The same key may stand under another list or with another kind, so all three must match.
    // Storage order decides between equal rows. The pointer leads into the set's own rows, so it
    // is good only as long as the set is.
    for (const district::SampleRow& row : set.samples)
        if (row.list == list && row.key == key && row.kind == district::kindName) return &row;
    return nullptr;
}

// Every field the lookup writes shows the chosen farmer's stored value, whatever the
// farmer before had.
void expectCardShowsSample(QtHarness& app, const std::string& folder, const std::string& list, const std::string& farmer) {
    SCOPED_TRACE(list + " \"" + farmer + "\"");
    const district::SampleSet& set = district::sampleSet(folder);
    const district::SampleRow* row = firstSample(set, list, farmer);
    // Fatal, because the row is dereferenced below: a null row means that the list offers a name
    // for which no sample of kindName is stored under that list.
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(app.widgetText("Text5(4)"), farmer);
    // The two vectors run in parallel: values[i] belongs to fields[i], so a row needs at least as
    // many values as the set has fields. EXPECT lets the loop go on after a mismatch, so one run
    // reports all the fields that differ.
    for (std::size_t i = 0; i < set.fields.size(); ++i)
        EXPECT_EQ(app.widgetText(district::recordFieldId(set.fields[i])), row->values[i]) << set.fields[i];
}

// Chooses by text and looks the place up anew at each call, so a list that was refilled or has
// grown since the last visit still gives the right entry. The list's level must already be on
// show: the levels above it have to be submitted first.
void pickAndSubmit(QtHarness& app, const std::string& list, const std::string& text, const std::string& submit) {
    SCOPED_TRACE(list + " " + text);
    ASSERT_TRUE(shown(app, list));
    const int index = itemIndex(app, list, text);
    ASSERT_GE(index, 0);
    ASSERT_TRUE(app.pick(list, index));
    ASSERT_TRUE(press(app, submit));
}

// Call it once a farmer has been submitted. It leaves the card open, so the caller must press
// Command18 before it can choose another farmer.
void generate(QtHarness& app, const std::string& shot) {
    ASSERT_TRUE(press(app, "Command19"));  // GENERATE SOIL HEALTH CARD
    EXPECT_TRUE(app.messages().empty());
    EXPECT_TRUE(shown(app, "Command18"));
    // Label7(21) to Label7(56) are 36 captions. They are only required to say something; the
    // stored values are compared in expectCardShowsSample.
    for (int i = 21; i <= 56; ++i) {
        const std::string caption = "Label7(" + std::to_string(i) + ")";
        EXPECT_NE(app.widgetText(caption), "") << caption;
    }
    app.screenshot(shot);
}

// One district's path: the menu button, the screen it must open, the folder of its samples and the
// list to choose from. The list id serves twice, to find the widget and to match SampleRow::list.
// Only the second place is checked against the list's length, so first must stay below second.
struct OneLevel {
    const char* button;
    const char* screen;
    const char* folder;
    const char* list;
    int first, second;  // list places of the two farmers
    const char* name;
};

}  // namespace

// Makes the two steps of toMenu itself, so that it can take a picture of the start screen before
// the click.
TEST(PalveraUserWalk, TheDistrictMenu) {
    QtHarness app(district::registerPalvera);
    app.start(district::palveraStartScreen);
    app.screenshot("walk-00-start");
    ASSERT_TRUE(press(app, "Command1"));
    app.screenshot("walk-01-menu");
}

// Two farmers one after the other on each one-level screen: the second card shows
// only the second farmer's sample.
TEST(PalveraUserWalk, AnotherFarmerAfterACardOnEachOneLevelScreen) {
    // The submit button is Command13 on all these screens, so it is not in the table. The last row
    // expects Form1, which is the menu's own id: its list opens without a change of screen.
    const OneLevel screens[] = {
        {"Command1", "Form2", "deogarh", "Combo1", 0, 12, "deogarh"},
        {"Command4", "Form20", "kandhamal", "Combo1(1)", 3, 20, "kandhamal"},
        {"Command6", "Form10", "puri", "Combo1(1)", 2, 9, "puri"},
        {"Command24", "Form18", "cuttack", "Combo1(1)", 1, 30, "cuttack"},
        {"Command10", "Form19", "jharsuguda", "Combo1(1)", 0, 5, "jharsuguda"},
        {"Command26", "Form15", "jagatsinghpur", "Combo1(1)", 4, 27, "jagatsinghpur"},
        {"Command38", "Form13", "gajapati", "Combo1(1)", 2, 44, "gajapati"},
        {"Command28", "Form14", "ganjam1", "Combo1(1)", 3, 10, "ganjam1"},
        {"Command36", "Form21", "koraput", "Combo1(1)", 1, 9, "koraput"},
        {"Command25", "Form8", "kendrapada", "Combo1(1)", 0, 6, "kendrapada"},
        {"Command33", "Form12", "kalahandi", "Combo1(1)", 0, 3, "kalahandi"},
        {"Command37", "Form16", "malkangiri", "Combo1(1)", 2, 9, "malkangiri"},
        {"Command14", "Form9", "keonjhar", "Combo1(1)", 1, 4, "keonjhar"},
        {"Command2", "Form1", "sundargarh2", "Combo1", 5, 30, "sundargarh2"},
    };
    for (const OneLevel& s : screens) {
        SCOPED_TRACE(s.name);
        // A fresh program for each district, so that the first farmer's card is the only thing
        // that can leave values behind for the second.
        QtHarness app(district::registerPalvera);
        toMenu(app);
        ASSERT_TRUE(press(app, s.button));
        ASSERT_EQ(app.screen()->id(), s.screen);
        app.screenshot(std::string("walk-one-") + s.name + "-0-list");
        const auto& items = app.screen()->items(s.list);
        ASSERT_GT(items.size(), static_cast<std::size_t>(s.second));
        // Both names are copied before the first submit, since items is a reference into the
        // screen and the clicks below act on that screen while the names are still needed.
        const std::string first = items[static_cast<std::size_t>(s.first)];
        const std::string second = items[static_cast<std::size_t>(s.second)];
        pickAndSubmit(app, s.list, first, "Command13");
        ASSERT_TRUE(app.messages().empty());
        expectCardShowsSample(app, s.folder, s.list, first);
        generate(app, std::string("walk-one-") + s.name + "-1-card");
        ASSERT_TRUE(press(app, "Command18"));  // the card's BACK
        app.screenshot(std::string("walk-one-") + s.name + "-2-back");
        // Nothing is cleared between the two submits. For deogarh this is place 0 and then place
        // 12, and a field that kept the value of place 0 would show as a mismatch in the check
        // below, unless both farmers have the same value.
        pickAndSubmit(app, s.list, second, "Command13");
        // Reports the words of each message before the assertion below ends the test; that
        // assertion alone would say only that the list was not empty.
        for (const auto& m : app.messages()) ADD_FAILURE() << m.prompt;
        ASSERT_TRUE(app.messages().empty());
        app.screenshot(std::string("walk-one-") + s.name + "-3-second");
        expectCardShowsSample(app, s.folder, s.list, second);
        generate(app, std::string("walk-one-") + s.name + "-4-second-card");
    }
}

// Angul: a farmer, the card and its BACK, another farmer of the same village, then
// up through the village and block levels to a farmer of another block.
TEST(PalveraUserWalk, AngulUpAndDownItsLevels) {
    QtHarness app(district::registerPalvera);
    toMenu(app);
    ASSERT_TRUE(press(app, "Command3"));
    ASSERT_EQ(app.screen()->id(), "Form3");
    app.screenshot("walk-angul-0-blocks");
    // A choice on one level decides which list and which submit button the next level shows.
    // BANARPAL leads to the villages in Combo1(3), and KUSHASINGHA there to the farmers in
    // Combo1(12) with Command11; the ids below hold for this path only.
    pickAndSubmit(app, "Combo1(0)", "BANARPAL", "Command2");
    app.screenshot("walk-angul-1-villages");
    pickAndSubmit(app, "Combo1(3)", "KUSHASINGHA", "Command3");
    app.screenshot("walk-angul-2-farmers");
    // A copy, because the names are used again after the card has been opened and closed.
    const auto farmers = app.screen()->items("Combo1(12)");
    ASSERT_GE(farmers.size(), 3u);
    pickAndSubmit(app, "Combo1(12)", farmers[0], "Command11");
    expectCardShowsSample(app, "angul", "Combo1(12)", farmers[0]);
    generate(app, "walk-angul-3-card");
    ASSERT_TRUE(press(app, "Command18"));
    pickAndSubmit(app, "Combo1(12)", farmers[2], "Command11");
    app.screenshot("walk-angul-4-second");
    expectCardShowsSample(app, "angul", "Combo1(12)", farmers[2]);
    generate(app, "walk-angul-5-second-card");
    ASSERT_TRUE(press(app, "Command18"));
    // The way up goes one level at a time: the card's BACK, then the farmer level's, then the
    // village level's. In another order press would meet a button that is not on show and fail.
    ASSERT_TRUE(press(app, "Command14"));  // farmer level's BACK
    app.screenshot("walk-angul-6-back-villages");
    ASSERT_TRUE(press(app, "Command8"));  // village level's BACK
    app.screenshot("walk-angul-7-back-blocks");
    // The other block has lists of its own: villages in Combo1(1), farmers in Combo1(7), submitted
    // with Command5. The sample check then covers fields last filled from a farmer of the first
    // block.
    pickAndSubmit(app, "Combo1(0)", "ANGUL", "Command2");
    pickAndSubmit(app, "Combo1(1)", "HARIBARENI", "Command3");
    const auto others = app.screen()->items("Combo1(7)");
    ASSERT_FALSE(others.empty());
    pickAndSubmit(app, "Combo1(7)", others[1], "Command5");
    app.screenshot("walk-angul-8-other-block");
    expectCardShowsSample(app, "angul", "Combo1(7)", others[1]);
    generate(app, "walk-angul-9-other-card");
}

// Goes down three levels by place instead of by name: the fifth block, its first village, then the
// farmers in Combo1(18). The later farmer is taken before the earlier one, and the walk ends back
// at the blocks.
TEST(PalveraUserWalk, BhadrakUpAndDownItsLevels) {
    QtHarness app(district::registerPalvera);
    toMenu(app);
    ASSERT_TRUE(press(app, "Command16"));
    ASSERT_EQ(app.screen()->id(), "Form6");
    app.screenshot("walk-bhadrak-0-blocks");
    // Has to be a copy: the count seen at the start is compared with the list's count after the
    // return.
    const auto blocks = app.screen()->items("Combo1(0)");
    // Place 4 is picked next, so five entries are needed.
    ASSERT_GE(blocks.size(), 5u);
    ASSERT_TRUE(app.pick("Combo1(0)", 4));
    ASSERT_TRUE(press(app, "Command2"));
    ASSERT_TRUE(app.pick("Combo1(5)", 0));
    ASSERT_TRUE(press(app, "Command3"));
    app.screenshot("walk-bhadrak-1-farmers");
    const auto farmers = app.screen()->items("Combo1(18)");
    ASSERT_GE(farmers.size(), 3u);
    pickAndSubmit(app, "Combo1(18)", farmers[2], "Command17");
    expectCardShowsSample(app, "bhadrak", "Combo1(18)", farmers[2]);
    generate(app, "walk-bhadrak-2-card");
    ASSERT_TRUE(press(app, "Command18"));
    pickAndSubmit(app, "Combo1(18)", farmers[0], "Command17");
    app.screenshot("walk-bhadrak-3-second");
    expectCardShowsSample(app, "bhadrak", "Combo1(18)", farmers[0]);
    generate(app, "walk-bhadrak-4-second-card");
    ASSERT_TRUE(press(app, "Command18"));
    ASSERT_TRUE(press(app, "Command14"));
    app.screenshot("walk-bhadrak-5-back-villages");
    ASSERT_TRUE(press(app, "Command8"));
    app.screenshot("walk-bhadrak-6-back-blocks");
    const auto blocksAgain = app.screen()->items("Combo1(0)");
    EXPECT_GE(blocksAgain.size(), blocks.size());  // the block list grows on each return, as designed
}

// This screen has two levels, blocks and then farmers, with no villages between. The block at
// place 2 leads to Combo1(8) and Command6, the one at place 0 to Combo1(6) and Command4, so the
// second half of the walk uses other controls than the first.
TEST(PalveraUserWalk, BalangirTwoBlocks) {
    QtHarness app(district::registerPalvera);
    toMenu(app);
    ASSERT_TRUE(press(app, "Command7"));
    ASSERT_EQ(app.screen()->id(), "Form4");
    app.screenshot("walk-balangir-0-blocks");
    ASSERT_TRUE(app.pick("Combo1(0)", 2));
    ASSERT_TRUE(press(app, "Command2"));
    app.screenshot("walk-balangir-1-farmers");
    auto farmers = app.screen()->items("Combo1(8)");
    ASSERT_GE(farmers.size(), 3u);
    pickAndSubmit(app, "Combo1(8)", farmers[0], "Command6");
    expectCardShowsSample(app, "balangir", "Combo1(8)", farmers[0]);
    generate(app, "walk-balangir-2-card");
    ASSERT_TRUE(press(app, "Command18"));
    pickAndSubmit(app, "Combo1(8)", farmers[3], "Command6");
    app.screenshot("walk-balangir-3-second");
    expectCardShowsSample(app, "balangir", "Combo1(8)", farmers[3]);
    generate(app, "walk-balangir-4-second-card");
    ASSERT_TRUE(press(app, "Command18"));
    ASSERT_TRUE(press(app, "Command8"));  // back to the blocks
    app.screenshot("walk-balangir-5-back-blocks");
    ASSERT_TRUE(app.pick("Combo1(0)", 0));
    ASSERT_TRUE(press(app, "Command2"));
    app.screenshot("walk-balangir-6-other-block");
    auto others = app.screen()->items("Combo1(6)");
    // others[1] is read below, which takes at least two farmers.
    ASSERT_GE(others.size(), 2u);
    pickAndSubmit(app, "Combo1(6)", others[1], "Command4");
    expectCardShowsSample(app, "balangir", "Combo1(6)", others[1]);
    generate(app, "walk-balangir-7-other-card");
}

// The levels differ by block here: place 3 leads straight to its farmers, while HINDOL puts a list
// of villages between. One run takes both ways, returning to the blocks in the middle.
TEST(PalveraUserWalk, DhenkanalABlockThenHindol) {
    QtHarness app(district::registerPalvera);
    toMenu(app);
    ASSERT_TRUE(press(app, "Command17"));
    ASSERT_EQ(app.screen()->id(), "Form11");
    app.screenshot("walk-dhenkanal-0-blocks");
    ASSERT_TRUE(app.pick("Combo1(0)", 3));
    ASSERT_TRUE(press(app, "Command13"));
    app.screenshot("walk-dhenkanal-1-farmers");
    const auto farmers = app.screen()->items("Combo1(4)");
    ASSERT_GE(farmers.size(), 3u);
    pickAndSubmit(app, "Combo1(4)", farmers[1], "Command12");
    expectCardShowsSample(app, "dhenkanal", "Combo1(4)", farmers[1]);
    generate(app, "walk-dhenkanal-2-card");
    ASSERT_TRUE(press(app, "Command18"));
    pickAndSubmit(app, "Combo1(4)", farmers[2], "Command12");
    expectCardShowsSample(app, "dhenkanal", "Combo1(4)", farmers[2]);
    generate(app, "walk-dhenkanal-2b-second-card");
    ASSERT_TRUE(press(app, "Command18"));
    // Only after the card's BACK is the farmer level on show again, and with it this button.
    ASSERT_TRUE(press(app, "Command22"));  // back to the blocks
    app.screenshot("walk-dhenkanal-3-back-blocks");
    ASSERT_TRUE(app.pick("Combo1(0)", 6));  // HINDOL
    ASSERT_TRUE(press(app, "Command13"));
    app.screenshot("walk-dhenkanal-4-hindol-villages");
    // The extra level: the eighth village, submitted with Command21, decides that the farmers are
    // those in Combo1(15) with Command30.
    ASSERT_TRUE(app.pick("Combo1(7)", 7));
    ASSERT_TRUE(press(app, "Command21"));
    const auto hindol = app.screen()->items("Combo1(15)");
    // The highest place read below is 11, hence twelve entries.
    ASSERT_GE(hindol.size(), 12u);
    pickAndSubmit(app, "Combo1(15)", hindol[3], "Command30");
    app.screenshot("walk-dhenkanal-5-hindol-farmer");
    expectCardShowsSample(app, "dhenkanal", "Combo1(15)", hindol[3]);
    generate(app, "walk-dhenkanal-6-hindol-card");
    ASSERT_TRUE(press(app, "Command18"));
    pickAndSubmit(app, "Combo1(15)", hindol[11], "Command30");
    app.screenshot("walk-dhenkanal-7-hindol-second");
    expectCardShowsSample(app, "dhenkanal", "Combo1(15)", hindol[11]);
    generate(app, "walk-dhenkanal-8-hindol-second-card");
}

// Every map of the four viewers, each closed by its BACK; the place in the list kept.
TEST(PalveraUserWalk, EveryFertilityMap) {
    // The buttons of one map viewer in the order they are pressed. An id counts only on the
    // current screen: for puri, Command6 opens the district from the menu and is later one of the
    // map buttons on Form10.
    struct Viewer {
        const char* menuButton;
        const char* screen;
        const char* listButton;
        std::vector<std::string> mapButtons;
        const char* mapBack;
        const char* listBack;
        const char* name;
    };
    // The first three viewers have twelve maps and dhenkanal has six. Command13 is left out of the
    // puri and cuttack rows because it submits a farmer on those screens.
    const Viewer viewers[] = {
        {"Command6", "Form10", "Command2",
         {"Command3", "Command4", "Command5", "Command6", "Command7", "Command8", "Command9", "Command10", "Command11",
          "Command12", "Command14", "Command15"},
         "Command17", "Command16", "puri"},
        {"Command24", "Form18", "Command2",
         {"Command3", "Command4", "Command5", "Command6", "Command7", "Command8", "Command9", "Command10", "Command11",
          "Command12", "Command14", "Command15"},
         "Command17", "Command16", "cuttack"},
        {"Command3", "Form3", "Command23",
         {"Command24", "Command25", "Command26", "Command27", "Command28", "Command29", "Command30", "Command31",
          "Command32", "Command33", "Command34", "Command35"},
         "Command22", "Command36", "angul"},
        {"Command17", "Form11", "Command2", {"Command3", "Command4", "Command5", "Command6", "Command7", "Command8"},
         "Command17", "Command16", "dhenkanal"},
    };
    for (const Viewer& v : viewers) {
        SCOPED_TRACE(v.name);
        QtHarness app(district::registerPalvera);
        toMenu(app);
        ASSERT_TRUE(press(app, v.menuButton));
        ASSERT_EQ(app.screen()->id(), v.screen);
        ASSERT_TRUE(press(app, v.listButton));
        app.screenshot(std::string("walk-maps-") + v.name + "-0-list");
        int n = 0;
        for (const std::string& button : v.mapButtons) {
            // press makes the same check, but here the failure carries the button's name and comes
            // before any click.
            ASSERT_TRUE(shown(app, button)) << button;
            ASSERT_TRUE(press(app, button));
            int maps = 0;
            // Looks at all twelve pictures, Picture6(0) to Picture6(11), so that no map (0) fails
            // as well as an earlier map left open beside the new one (2). It does not tell which
            // map is on show. A picture the screen does not have counts as not shown.
            for (int k = 0; k < 12; ++k) maps += shown(app, "Picture6(" + std::to_string(k) + ")") ? 1 : 0;
            EXPECT_EQ(maps, 1) << button;
            ++n;
            // The number is padded to two digits, 3 giving "03" and 12 giving "12", so that the
            // screenshots sort in the order they were taken.
            app.screenshot(std::string("walk-maps-") + v.name + "-" + (n < 10 ? "0" : "") + std::to_string(n));
            // The map must be closed before the next turn, which expects the next map button on
            // show and a single picture open.
            ASSERT_TRUE(press(app, v.mapBack));
            EXPECT_TRUE(shown(app, v.listButton));
        }
        app.screenshot(std::string("walk-maps-") + v.name + "-after-back");
        // Pressed once, after the last map: it closes the list of maps, whereas mapBack closes one
        // map and returns to that list.
        ASSERT_TRUE(press(app, v.listBack));
        app.screenshot(std::string("walk-maps-") + v.name + "-closed");
    }
}

TEST(PalveraUserWalk, EveryElementOfTheDiagnosticTool) {
    QtHarness app(district::registerPalvera);
    toMenu(app);
    ASSERT_TRUE(press(app, "Command39"));
    ASSERT_EQ(app.screen()->id(), "Form17");
    // Command1 to Command16 are the elements. The test requires that each button is on show and
    // takes the click; what the tool then displays is kept in the screenshot.
    for (int e = 1; e <= 16; ++e) {
        const std::string button = "Command" + std::to_string(e);
        ASSERT_TRUE(shown(app, button));
        ASSERT_TRUE(press(app, button));
        app.screenshot("walk-tool-" + std::string(e < 10 ? "0" : "") + std::to_string(e));
        // Comes after the screenshot, which would otherwise miss the element's result, and before
        // the next element, so that each one starts from the refreshed tool.
        ASSERT_TRUE(press(app, "Command17"));  // Refresh
    }
    app.screenshot("walk-tool-refreshed");
}
