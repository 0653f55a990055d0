// The shared scenario of the cascade screens, and the engine's own rules tried
// on a small level table of this file.
#include "cascade_scenario.h"

#include <algorithm>

#include "district/cascade_layout.h"
#include "district/cascade_screen.h"
#include "district/palvera.h"

namespace cascade_test {

// The log is walked in its own order, so the result shows which id changed first, whatever the
// order of ids. An id appears once, at its first change: changes b, a, c, b with ids {a, b} give
// {b, a}. An id that never changed is absent.
std::vector<std::string> ChangeLog::firstChangesAmong(const std::vector<std::string>& ids) const {
    std::vector<std::string> out;
    for (const std::string& id : changed) {
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) continue;
        if (std::find(out.begin(), out.end(), id) == out.end()) out.push_back(id);
    }
    return out;
}

// The sample set is moved into the member first, because the factory registered below hands that
// member to make when the screen is built. That factory also captures this, so the scenario must
// outlive any building of the screen. The observer is attached before start, so the log is already
// in place when the screen opens.
void Scenario::open(const std::string& id, Factory make, district::SampleSet set) {
    samples = std::move(set);
    program.registerScreen("Form1", [](forms::Program& p) {
        auto menu = std::make_unique<forms::Screen>(p, "Form1", forms::Window{"MENU", 3000, 2000});
        menu->add({{forms::Kind::Button, "Command1", forms::noIndex, "", 0, 0, 1200, 400, "ANGUL"}});
        return menu;
    });
    program.registerScreen(id, [this, make](forms::Program& p) { return make(p, samples); });
    program.setObserver(&log);
    program.start(id);
}

std::vector<std::string> Scenario::visiblePanelControls() {
    std::vector<std::string> out;
    for (const forms::Control& c : screen().controls()) {
        if (c.parent != district::cascade::selectionPanel || c.id() == district::cascade::promptLabel) continue;
        if (screen().isVisible(c.id())) out.push_back(c.id());
    }
    return out;
}

// Reads the 32 boxes Text5(0) to Text5(31) in index order, so that two calls can be compared whole
// to see whether a submit wrote anything.
std::vector<std::string> Scenario::cardFields() {
    std::vector<std::string> out;
    for (int i = 0; i <= 31; ++i) out.push_back(screen().text("Text5(" + std::to_string(i) + ")"));
    return out;
}

}  // namespace cascade_test

namespace {

using namespace district::cascade;
using cascade_test::Scenario;

// A small cascade of two blocks, one with two villages, to try the engine's
// matching rules apart from any screen's table.
const LevelTable& smallTable() {
    // NORTH stands twice in Combo1(0) with different targets, and the two ALPHA routes lead to
    // different lists, so the list shown tells which row was taken. The table is static because
    // the function returns a reference, which must stay valid after the call.
    static const LevelTable table = {
        .routes =
            {
                {"Combo1(0)", "NORTH", "Combo1(1)"},
                {"Combo1(0)", "SOUTH", "Combo1(2)", "", "SELECT THE SOUTH"},
                {"Combo1(0)", "NORTH", "Combo1(2)"},
                {"Combo1(1)", "ALPHA", "Combo1(3)", "Command4"},
                {"Combo1(1)", "BETA", "Combo1(4)", "Command5"},
                {"Combo1(2)", "ALPHA", "Combo1(4)", "Command5"},
            },
        .load = {fill(), hide(ids("Combo1", 1, 4), "Command4", "Command5", "Picture4(5)")},
        .handlers =
            {
                {"Command2", {match("Combo1(0)")}},
                {"Command3", {match("Combo1(1)", "Combo1(2)")}},
                {"Command6", {rematch("Combo1(1)", "Combo1(2)")}},
                {"Command7", {appendItem(cat("Combo1(0)", "Combo1(1)"), ""), setText(cat("Combo1(3)"), "X")}},
            },
        .farmerSubmits = {{"Command4", "Combo1(3)"}, {"Command5", "Combo1(4)"}},
    };
    return table;
}

// Every id that smallTable() names has to be added here: the lists Combo1(0) to Combo1(4), the
// buttons Command2 to Command7 and Picture4(5). Lists share one place and buttons another, which
// does no harm since the tests reach controls by id.
std::unique_ptr<forms::Screen> makeSmall(forms::Program& p, const district::SampleSet& samples) {
    auto s = std::make_unique<CascadeScreen>(p, "Small", cascadeWindow("SMALL"), smallTable(), samples);
    s->add(selectionPanelRows());
    s->add(run(forms::Kind::ComboBox, "Combo1", 0, 4, selectionPanel, listPlace, "SELECT"));
    for (const char* name : {"Command2", "Command3", "Command4", "Command5", "Command6", "Command7"}) {
        s->add(at(forms::Kind::Button, name, forms::noIndex, selectionPanel, submitPlace, "SUBMIT"));
    }
    s->add({forms::Kind::Picture, "Picture4", 5, "", 0, 0, 100, 100});
    for (int i = 0; i <= 31; ++i) s->add({forms::Kind::TextBox, "Text5", i, "Picture4(5)", 0, 0, 100, 100});
    return s;
}

class SmallCascade : public Scenario {
protected:
    // Each village list gets one farmer from the entries, but only Asha has a sample row, so Bina
    // can be chosen and not found. The 7 in Asha's row is what the card test expects in Text5(18).
    void SetUp() override {
        open("Small", makeSmall,
             district::parseSampleSet("small", "\"list\",\"text\"\n\"Combo1(3)\",\"Asha\"\n\"Combo1(4)\",\"Bina\"\n",
                                      std::string(cascade_test::sampleHeader) +
                                          "\"Combo1(3)\",\"name\",\"Asha\",\"B\",\"D\",\"I\",\"V\",\"\",\"\",\"1\","
                                          "\"2\",\"7\",\"0.1\",\"0.5\",\"\",\"20\",\"300\",\"\",\"\",\"\",\"\",\"\",\"\"\n"));
    }
};

}  // namespace

// Lists 0 to 2 take their items from the route texts in table order, and the second NORTH stays as
// an item of its own. Lists 3 and 4 start no route, so their single items come from the entries.
TEST_F(SmallCascade, TheLoadAppendsTheRoutesThenTheEntriesEachToItsList) {
    EXPECT_EQ(screen().items("Combo1(0)"), (std::vector<std::string>{"NORTH", "SOUTH", "NORTH"}));
    EXPECT_EQ(screen().items("Combo1(1)"), (std::vector<std::string>{"ALPHA", "BETA"}));
    EXPECT_EQ(screen().items("Combo1(2)"), (std::vector<std::string>{"ALPHA"}));
    EXPECT_EQ(screen().items("Combo1(3)"), (std::vector<std::string>{"Asha"}));
    EXPECT_EQ(screen().items("Combo1(4)"), (std::vector<std::string>{"Bina"}));
}

TEST_F(SmallCascade, TheFirstEqualTextWinsAndOnlyItsOwnListIsCompared) {
    struct Case {
        std::string block;
        std::vector<std::string> shown;
        std::string prompt;
    };
    // The rows after SOUTH miss for different reasons: letter case, a trailing blank, a text only
    // other lists hold, an empty text. A miss shows no further list, leaves the usual prompt and
    // raises no message.
    const std::vector<Case> cases = {
        {"NORTH", {"Combo1(0)", "Combo1(1)"}, "SELECT THE BLOCK"},  // the later "NORTH" is never reached
        {"SOUTH", {"Combo1(0)", "Combo1(2)"}, "SELECT THE SOUTH"},
        {"north", {"Combo1(0)"}, "SELECT THE BLOCK"},
        {"NORTH ", {"Combo1(0)"}, "SELECT THE BLOCK"},
        {"ALPHA", {"Combo1(0)"}, "SELECT THE BLOCK"},  // a text of another list
        {"", {"Combo1(0)"}, "SELECT THE BLOCK"},
    };
    for (const Case& c : cases) {
        // Switching to the screen again keeps one case out of the next: the list that SOUTH showed
        // is not expected for "north".
        program.switchTo("Small");
        choose("Combo1(0)", c.block);
        click("Command2");
        std::vector<std::string> lists;
        for (const std::string& id : visiblePanelControls())
            if (id.rfind("Combo1", 0) == 0) lists.push_back(id);
        EXPECT_EQ(lists, c.shown) << c.block;
        EXPECT_EQ(screen().text("Label2"), c.prompt) << c.block;
        EXPECT_TRUE(messages.shown.empty());
    }
}

TEST_F(SmallCascade, HiddenListsTakePartInTableOrder) {
    // Both village lists read "ALPHA": the first list's route wins.
    choose("Combo1(1)", "ALPHA");
    // The load has hidden both lists, yet choosing still sets the text that the match compares.
    choose("Combo1(2)", "ALPHA");
    click("Command3");
    EXPECT_TRUE(screen().isShown("Combo1(3)"));
    EXPECT_TRUE(screen().isShown("Command4"));
    // The route of Combo1(2) would show Combo1(4) and Command5, so their absence means the match
    // stopped at its first hit.
    EXPECT_FALSE(screen().isShown("Combo1(4)"));
    // The rematch shows the list that was compared, not what its route leads to.
    click("Command6");
    EXPECT_TRUE(screen().isShown("Combo1(1)"));
    EXPECT_FALSE(screen().isShown("Combo1(2)"));
}

// Two clicks tell the steps apart: appendItem adds a blank item each time, even when one is
// already there, while setText replaces, so Combo1(3) reads X and not XX.
TEST_F(SmallCascade, AnAppendedItemGrowsEveryListNamedAndTextsAreSet) {
    click("Command7");
    click("Command7");
    EXPECT_EQ(screen().items("Combo1(0)"), (std::vector<std::string>{"NORTH", "SOUTH", "NORTH", "", ""}));
    EXPECT_EQ(screen().items("Combo1(1)"), (std::vector<std::string>{"ALPHA", "BETA", "", ""}));
    EXPECT_EQ(screen().text("Combo1(3)"), "X");
}

TEST_F(SmallCascade, AFarmerWithoutSampleIsToldAndNothingChanges) {
    choose("Combo1(1)", "BETA");
    click("Command3");
    choose("Combo1(4)", "Bina");  // an entry without a sample
    // Taken after the choices, so the comparison at the end covers the submit alone.
    const auto before = cardFields();
    click("Command5");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].prompt, "No soil sample is stored for this farmer. ");
    EXPECT_EQ(messages.shown[0].title, "SELECT FARMER");
    EXPECT_EQ(screen().focused(), "Combo1(4)");
    // When a sample is found, these two pictures change places; here both must stay as they were.
    EXPECT_TRUE(screen().isShown("Picture1(0)"));
    EXPECT_FALSE(screen().isShown("Picture4(5)"));
    EXPECT_EQ(cardFields(), before);
}

// Two submits lead to the card: Command3 matches ALPHA and shows Combo1(3) with Command4, then
// Command4 looks up the text of Combo1(3) among the samples.
TEST_F(SmallCascade, AFarmerWithASampleShowsTheCardWithItsRecord) {
    choose("Combo1(1)", "ALPHA");
    click("Command3");
    choose("Combo1(3)", "Asha");
    click("Command4");
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(screen().isShown("Picture1(0)"));
    EXPECT_TRUE(screen().isShown("Picture4(5)"));
    EXPECT_EQ(screen().text("Text5(1)"), "Asha");
    EXPECT_EQ(screen().text("Text5(18)"), "7");
}

TEST(CascadeRegistration, TheMenuOpensEachCascadeScreenAndItsBackReturns) {
    forms::RecordingMessages messages;
    forms::RecordingPrinter printer;
    forms::Program program{messages, printer};
    district::registerPalvera(program);
    struct Case {
        std::string button, screen, caption, firstList;
    };
    const std::vector<Case> cases = {
        {"Command3", "Form3", "ANGUL", "SELECT BLOCK"},
        {"Command7", "Form4", "BALANGIR", "SELECT BLOCK"},
        {"Command16", "Form6", "BHADRAK", "SELECT BLOCK"},
        {"Command17", "Form11", "DHENKENAL", "SELECT"},
    };
    for (const Case& c : cases) {
        program.switchTo("Form1");
        program.current()->click(c.button);
        forms::Screen& screen = *program.current();
        ASSERT_EQ(screen.id(), c.screen);
        EXPECT_EQ(screen.window().caption, c.caption);
        EXPECT_EQ(screen.text("Combo1(0)"), c.firstList);
        EXPECT_TRUE(screen.isVisible("Combo1(0)"));
        // Command1 leaves the screen, so the check after it asks the program for the current
        // screen and does not use the reference taken before.
        screen.click("Command1");
        EXPECT_EQ(program.current()->id(), "Form1");
    }
    EXPECT_TRUE(messages.shown.empty());
}

namespace {

struct Rect {
    int left, top, width, height;
    friend bool operator==(const Rect&, const Rect&) = default;
};

Rect rectOf(const forms::Control& c) { return {c.left, c.top, c.width, c.height}; }

// Makes ids without an index, such as Command13, and keeps the order given. The first one matters,
// since the layout test measures the rest of a group against it.
std::vector<std::string> names(const char* prefix, std::initializer_list<int> numbers) {
    std::vector<std::string> out;
    for (int n : numbers) out.push_back(prefix + std::to_string(n));
    return out;
}

std::vector<std::string> combos(int first, int last) { return district::cascade::ids("Combo1", first, last); }

}  // namespace

// Each level shows its list, its "SUBMIT" and its "BACK" in the same three places,
// and a shown map lies in front of everything of the selection panel.
TEST(CascadeLayout, ListsSubmitsAndBacksShareTheirPlacesAndMapsLieInFront) {
    struct Case {
        std::string screen;
        std::vector<std::string> lists, submits, backs, maps;
    };
    const std::vector<Case> cases = {
        {"Form3", combos(0, 14), names("Command", {2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13}), names("Command", {1, 8, 14}),
         ids("Picture6", 0, 11)},
        {"Form4", cat(combos(0, 0), combos(6, 10)), names("Command", {2, 4, 5, 6, 7, 9}), names("Command", {1, 8}), {}},
        {"Form6", combos(0, 20), names("Command", {2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 15, 16, 17, 22, 23}),
         names("Command", {1, 8, 14}), {}},
        {"Form11", combos(0, 16), names("Command", {13, 9, 10, 11, 12, 14, 15, 21, 23, 24, 25, 26, 27, 28, 29, 30, 31}),
         names("Command", {1, 22}), ids("Picture6", 0, 5)},
    };
    forms::RecordingMessages messages;
    forms::RecordingPrinter printer;
    forms::Program program{messages, printer};
    district::registerPalvera(program);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        program.switchTo(c.screen);
        const forms::Screen& s = *program.current();
        for (const auto* group : {&c.lists, &c.submits, &c.backs}) {
            for (const std::string& id : *group) {
                // Fatal, because the next lines dereference the control.
                ASSERT_TRUE(s.has(id)) << id;
                EXPECT_EQ(s.control(id)->parent, selectionPanel) << id;
                EXPECT_EQ(rectOf(*s.control(id)), rectOf(*s.control(group->front()))) << id;
            }
        }
        EXPECT_NE(rectOf(*s.control(c.lists.front())), rectOf(*s.control(c.submits.front())));
        EXPECT_NE(rectOf(*s.control(c.submits.front())), rectOf(*s.control(c.backs.front())));
        // Earlier in design order lies in front: every map comes before every other
        // control of the selection panel, and before the panel itself where the maps lie on the window.
        if (c.maps.empty()) continue;
        // Maps that lie on the window compete with the panel itself, so in that case the panel
        // counts among the things they must cover.
        const bool mapsOnPanel = s.control(c.maps.front())->parent == selectionPanel;
        // Maps lie in front when their highest index is below the lowest index of what they cover.
        // With maps at 0 to 11 and the first other panel control at 12, 11 < 12 holds; one map at
        // 20 gives 20 < 12 and fails.
        std::size_t lastMap = 0, firstBehind = s.controls().size();
        for (std::size_t i = 0; i < s.controls().size(); ++i) {
            const forms::Control& control = s.controls()[i];
            if (std::find(c.maps.begin(), c.maps.end(), control.id()) != c.maps.end()) {
                lastMap = i;
            } else if (control.parent == selectionPanel || (!mapsOnPanel && control.id() == selectionPanel)) {
                firstBehind = std::min(firstBehind, i);
            }
        }
        // The message is built only on failure, so its index is valid: with nothing behind the
        // maps, firstBehind is the control count, which lastMap cannot reach.
        EXPECT_LT(lastMap, firstBehind) << s.controls()[firstBehind].id() << " lies in front of a map";
    }
}
