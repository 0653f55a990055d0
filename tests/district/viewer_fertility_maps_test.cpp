// The fertility status map viewers of Angul, Puri, Cuttack and Dhenkanal: which
// map each button shows, what each "BACK" leaves, the maps in front of the sample
// selection, and the viewer's life with its screen.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "district/one_level_screen.h"
#include "district/one_level_table.h"
#include "district/palvera.h"
#include "district/sample_data.h"
#include "forms/program.h"
#include "forms/recording_ports.h"
#include "support/designed_controls.h"

namespace {

// Ties a button to the number of its map in the Picture6 array. The number is stored because it
// does not always follow the order of the buttons.
struct MapButton {
    const char* name;
    const char* caption;
    int map;
};

// The viewers work alike but use different control ids, so the tests run one sequence of clicks
// over these rows. listBack closes the list of maps, mapBack the map on show.
struct Viewer {
    const char* screen;
    const char* listButton;
    const char* listBack;
    const char* mapBack;
    std::vector<MapButton> buttons;
};

// Iron shows map 9 and boron map 8, so the numbers are not in button order here. Command13 is
// skipped because it submits the farmer on these screens and opens no map.
const std::vector<MapButton> puriButtons = {
    {"Command3", "pH", 0},         {"Command4", "EC", 1},        {"Command5", "ORGANIC CARBON", 2},
    {"Command6", "NITROGEN", 3},   {"Command7", "PHOSPHORUS", 4}, {"Command8", "POTASSIUM", 5},
    {"Command9", "SULPHUR", 6},    {"Command10", "ZINC", 7},      {"Command11", "IRON", 9},
    {"Command12", "BORON", 8},     {"Command14", "MANGNESE", 10}, {"Command15", "COPPER", 11},
};

// Form3 has iron and boron the other way round, at 8 and 9. Form11 takes the first six Puri
// buttons, pH to potassium. The rows copy puriButtons when they are built, so that list must stay
// above this one.
const std::vector<Viewer> viewers = {
    {"Form3", "Command23", "Command36", "Command22",
     {{"Command24", "pH", 0}, {"Command25", "EC", 1}, {"Command26", "ORGANIC CARBON", 2},
      {"Command27", "NITROGEN", 3}, {"Command28", "PHOSPHORUS", 4}, {"Command29", "POTASSIUM", 5},
      {"Command30", "SULPHUR", 6}, {"Command31", "ZINC", 7}, {"Command32", "IRON", 8},
      {"Command33", "BORON", 9}, {"Command34", "MANGNESE", 10}, {"Command35", "COPPER", 11}}},
    {"Form10", "Command2", "Command16", "Command17", puriButtons},
    {"Form18", "Command2", "Command16", "Command17", puriButtons},
    {"Form11", "Command2", "Command16", "Command17", std::vector<MapButton>(puriButtons.begin(), puriButtons.begin() + 6)},
};

// Gives the id of one map in the array, so mapId(3) is "Picture6(3)".
std::string mapId(int i) { return "Picture6(" + std::to_string(i) + ")"; }

// The viewer's state as one line: list button, map buttons, list BACK, shown maps, map BACK.
// "-" stands for hidden, "+" for shown, "?" for map buttons that differ among themselves.
std::string stateOf(const forms::Screen& s, const Viewer& v) {
    // Reads a control's own flag and not whether it can be seen, so the state line stays the same
    // while the panel around the viewer is hidden. The card trip test relies on this.
    auto flag = [&](const std::string& id) { return s.isShown(id) ? "+" : "-"; };
    // A set of flags holds one value when the buttons agree and two when they differ, which is the
    // case written as "?".
    std::set<bool> buttons;
    for (const MapButton& b : v.buttons) buttons.insert(s.isShown(b.name));
    std::string maps;
    // Lists whichever maps are shown and not just the first: if maps 0 and 5 were both left on,
    // the line would read "maps[0,5]" and match no expected state.
    for (int i = 0; i < 12; ++i)
        if (s.isShown(mapId(i))) maps += (maps.empty() ? "" : ",") + std::to_string(i);
    return std::string("list") + flag(v.listButton) + " buttons" +
           (buttons.size() == 1 ? (*buttons.begin() ? "+" : "-") : "?") + " listBack" + flag(v.listBack) +
           " maps[" + maps + "] mapBack" + flag(v.mapBack);
}

// Starts no screen by itself. Tests open the viewers directly with switchTo, without passing
// through the menu.
struct MapViewers : ::testing::Test {
    forms::RecordingMessages messages;
    forms::RecordingPrinter printer;
    forms::Program program{messages, printer};

    MapViewers() { district::registerPalvera(program); }
    forms::Screen& screen() { return *program.current(); }
    // Switches first and then returns the screen that has become current, so a caller should take
    // a new reference from each call.
    forms::Screen& open(const char* id) {
        program.switchTo(id);
        return screen();
    }
};

// Closed is the state at rest, and listOpen follows a click on the list button, which hides
// itself.
const char* const closed = "list+ buttons- listBack- maps[] mapBack-";
const char* const listOpen = "list- buttons+ listBack+ maps[] mapBack-";
// What the map "BACK" leaves: the list is still open, but the list button is shown again beside
// it. This is neither of the two states above, so it has its own line.
const char* const reopened = "list+ buttons+ listBack+ maps[] mapBack-";

}  // namespace

TEST_F(MapViewers, EveryViewerRestsClosedWithItsButtonsReadingAsDesigned) {
    for (const Viewer& v : viewers) {
        SCOPED_TRACE(v.screen);
        forms::Screen& s = open(v.screen);
        EXPECT_EQ(stateOf(s, v), closed);
        EXPECT_TRUE(s.isVisible(v.listButton));
        EXPECT_EQ(s.text(v.listButton), "CLICK HERE FOR FERTILITY STATUS MAPS");
        EXPECT_EQ(s.text(v.listBack), "BACK");
        EXPECT_EQ(s.text(v.mapBack), "BACK");
        for (const MapButton& b : v.buttons) EXPECT_EQ(s.text(b.name), b.caption) << b.name;
        // All twelve maps exist on each screen, on Form11 too, where six buttons open the first
        // six.
        for (int i = 0; i < 12; ++i) EXPECT_TRUE(s.has(mapId(i))) << i;
    }
}

// Each screen's transition table, from the list button through every map to both "BACK"s.
TEST_F(MapViewers, EachClickLeavesTheViewerInTheStateOfItsTable) {
    for (const Viewer& v : viewers) {
        SCOPED_TRACE(v.screen);
        forms::Screen& s = open(v.screen);
        s.click(v.listButton);
        EXPECT_EQ(stateOf(s, v), listOpen);
        // Goes from map to map without "BACK" in between, so each click has to hide the previous
        // map as well as show its own. A map left on would add a second number to the state.
        for (const MapButton& b : v.buttons) {
            SCOPED_TRACE(b.caption);
            s.click(b.name);
            const std::string map = "[" + std::to_string(b.map) + "]";
            EXPECT_EQ(stateOf(s, v), "list- buttons+ listBack+ maps" + map + " mapBack+");
        }
        s.click(v.mapBack);
        EXPECT_EQ(stateOf(s, v), reopened);
        // From the reopened list a map shows with the list button still shown beneath it.
        s.click(v.buttons.front().name);
        // The literal 0 fits because the first button of each row is pH, which opens map 0.
        EXPECT_EQ(stateOf(s, v), "list+ buttons+ listBack+ maps[0] mapBack+");
        s.click(v.mapBack);
        EXPECT_EQ(stateOf(s, v), reopened);
        // In the reopened state the list button works once more, and hides itself again while the
        // list stays open.
        s.click(v.listButton);
        EXPECT_EQ(stateOf(s, v), listOpen);
        s.click(v.listBack);
        EXPECT_EQ(stateOf(s, v), closed);
        // The list "BACK" from the reopened list closes it too, and leaves the maps alone.
        s.click(v.listButton);
        // Opens the last map of the row and returns from it, so that the list "BACK" is tried from
        // the reopened state. Above it was clicked from the plain open list.
        s.click(v.buttons.back().name);
        s.click(v.mapBack);
        s.click(v.listBack);
        EXPECT_EQ(stateOf(s, v), closed);
        EXPECT_TRUE(messages.shown.empty());
    }
}

TEST_F(MapViewers, IronAndBoronShowTheirOwnMapsOnEveryScreen) {
    struct Case {
        const char* screen;
        const char* iron;
        const char* boron;
        const char* ironMap;
        const char* boronMap;
    };
    // Form11 is not among the cases, as its six buttons end with potassium and it has none for
    // iron or boron.
    for (const Case& c : {Case{"Form3", "Command32", "Command33", "Picture6(8)", "Picture6(9)"},
                          Case{"Form10", "Command11", "Command12", "Picture6(9)", "Picture6(8)"},
                          Case{"Form18", "Command11", "Command12", "Picture6(9)", "Picture6(8)"}}) {
        forms::Screen& s = open(c.screen);
        // Opens the list first, since the map buttons are hidden until then. Form3 uses another id
        // for this button than the other two screens.
        s.click(s.id() == "Form3" ? "Command23" : "Command2");
        s.click(c.iron);
        EXPECT_TRUE(s.isVisible(c.ironMap)) << c.screen;
        // Looks at the drawing and the spoken name as well as the index, so that a right number
        // with the wrong picture behind it fails.
        EXPECT_NE(s.control(c.ironMap)->art.find("-iron"), std::string::npos) << c.screen;
        EXPECT_NE(s.control(c.ironMap)->accessibleName.find("iron"), std::string::npos) << c.screen;
        s.click(c.boron);
        EXPECT_TRUE(s.isVisible(c.boronMap)) << c.screen;
        EXPECT_FALSE(s.isShown(c.ironMap)) << c.screen;
        EXPECT_NE(s.control(c.boronMap)->art.find("-boron"), std::string::npos) << c.screen;
    }
}

// Dhenkanal's six maps without a button hold Puri's drawings and never show.
TEST_F(MapViewers, DhenkanalsLaterSixMapsNeverShow) {
    forms::Screen& s = open("Form11");
    for (int i = 6; i < 12; ++i) {
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means that the name begins with this prefix.
        EXPECT_EQ(s.control(mapId(i))->art.rfind("district/maps/puri-", 0), 0u) << s.control(mapId(i))->art;
        s.show(mapId(i));  // as if a map had been left on show: a map button hides it
    }
    s.click("Command2");
    s.click("Command8");
    // Command8 is potassium, map 5. The six maps forced on above must be hidden by that click,
    // although no button of this screen opens them.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(s.isShown(mapId(i)), i == 5) << i;
    EXPECT_EQ(s.control("Picture6(0)")->art, "district/maps/dhenkanal-ph");
}

// A shown map covers every button and list of the viewer and of the sample
// selection: each lies inside the map and behind it. Only the map "BACK" stays free.
TEST_F(MapViewers, AShownMapCoversEverythingButItsBack) {
    // Adds the offsets of all containers to a control's own place and returns left, top, right and
    // bottom in window terms. On Form11 the panel stands at 0,0, so Command16 at 1800,5640 with
    // size 1575 by 495 gives 1800, 5640, 3375, 6135.
    auto windowRect = [](const forms::Screen& s, const forms::Control& c) {
        int left = c.left, top = c.top;
        for (const forms::Control* p = &c; !p->parent.empty();) {
            p = s.control(p->parent);
            left += p->left;
            top += p->top;
        }
        return std::vector<int>{left, top, left + c.width, top + c.height};
    };
    // The ancestor of `id` (or `id` itself) whose parent is `parent`.
    auto under = [](const forms::Screen& s, std::string id, const std::string& parent) {
        while (!id.empty() && s.control(id)->parent != parent) id = s.control(id)->parent;
        // Empty when the climb passes the top level without meeting that parent, as for a Form3
        // map, which is not inside Picture1(0). The caller tests for this before comparing.
        return id;
    };
    // A lower index lies further in front, so the map has to come out with the smaller number of
    // the two.
    auto positionOf = [](const forms::Screen& s, const std::string& id) {
        for (std::size_t i = 0; i < s.controls().size(); ++i)
            if (s.controls()[i].id() == id) return i;
        return s.controls().size();
    };
    for (const Viewer& v : viewers) {
        SCOPED_TRACE(v.screen);
        forms::Screen& s = open(v.screen);
        s.click(v.listButton);
        for (const MapButton& b : v.buttons) {
            s.click(b.name);
            const forms::Control& map = *s.control(mapId(b.map));
            const std::vector<int> m = windowRect(s, map);
            for (const forms::Control& c : s.controls()) {
                // Labels and pictures are left out, which also keeps the map itself and the panels
                // from being measured against the map.
                if (c.kind == forms::Kind::Label || c.kind == forms::Kind::Picture) continue;
                // Keeps what can be seen inside the selection panel, found by climbing to the
                // top-level container. The map's own "BACK" is excluded because it must remain
                // free.
                if (!s.isVisible(c.id()) || c.id() == v.mapBack || under(s, c.id(), "") != "Picture1(0)") continue;
                const std::vector<int> r = windowRect(s, c);
                EXPECT_TRUE(r[0] >= m[0] && r[1] >= m[1] && r[2] <= m[2] && r[3] <= m[3]) << c.id() << " under " << b.caption;
                // Compare the two where their containers meet.
                std::string a = map.id(), o = c.id();
                // Drawing order can be compared only between controls of one container. On Form3
                // the map and the panel are both top-level, so the first pass settles it. On
                // Form10 both climb to Picture1(0), so the second pass compares them inside that
                // panel.
                for (const std::string& parent : {std::string(""), std::string("Picture1(0)")}) {
                    if (under(s, a, parent) != under(s, o, parent) && !under(s, a, parent).empty() &&
                        !under(s, o, parent).empty()) {
                        EXPECT_LT(positionOf(s, under(s, a, parent)), positionOf(s, under(s, o, parent)))
                            << c.id() << " lies in front of " << map.id();
                        // The outermost level where the two part decides which is in front, so
                        // deeper levels are not looked at.
                        break;
                    }
                }
            }
            const std::vector<int> back = windowRect(s, *s.control(v.mapBack));
            // Allows the button to overlap the map's lower edge by up to 120 units. On Form10 map
            // 0 ends at 240 + 9255 = 9495 within the panel and the button starts at 9720, so it is
            // well clear there.
            EXPECT_GE(back[1], m[3] - 120) << "the map BACK lies below the map";
        }
    }
}

TEST_F(MapViewers, LeavingTheScreenAndComingBackClosesTheViewer) {
    for (const Viewer& v : viewers) {
        SCOPED_TRACE(v.screen);
        forms::Screen& s = open(v.screen);
        s.click(v.listButton);
        s.click(v.buttons[2].name);
        // Leaves the viewer reopened, with its list still showing, so that finding it closed later
        // proves a fresh start and not a state it already had.
        s.click(v.mapBack);
        s.click("Command1");  // the screen's own "BACK" to the menu
        ASSERT_EQ(screen().id(), "Form1");
        // Opens the screen again instead of using the earlier reference, which belonged to the
        // screen that was left.
        EXPECT_EQ(stateOf(open(v.screen), v), closed);
    }
}

// A trip to the card and back leaves the viewer as it was.
TEST(FertilityMapViewer, TheCardTripLeavesTheViewerAsItWas) {
    forms::RecordingMessages messages;
    forms::RecordingPrinter printer;
    forms::Program program{messages, printer};
    district::registerPalvera(program);
    // Static, so the set outlives the program and the lambda below can use it without a capture.
    // The first text lists the farmers offered, the second has one row for each sample. The single
    // farmer appears in both, so the submit finds a sample.
    static const district::SampleSet puri = district::parseSampleSet(
        "puri fixture", "\"list\",\"text\"\n\"Combo1(1)\",\"Sarat Chandra Das\"\n",
        "\"list\",\"kind\",\"key\",\"block\",\"district\",\"irrigation\",\"village\",\"mobileNumber\",\"idNumber\","
        "\"latitude\",\"longitude\",\"ph\",\"ec\",\"organicCarbon\",\"nitrogen\",\"phosphorus\",\"potassium\","
        "\"sulphur\",\"zinc\",\"boron\",\"iron\",\"manganese\",\"copper\"\n"
        "\"Combo1(1)\",\"name\",\"Sarat Chandra Das\",\"Pipili\",\" Puri\",\"Irrigated\",\"Dadhimachhagadia\","
        "\"\",\"\",\"20.1\",\"85.8\",\"6.2\",\"0.3\",\"0.55\",\"\",\"18\",\"160\",\"12\",\"0.7\",\"0.6\",\"30\",\"8\","
        "\"1\"\n");
    // Registered after registerPalvera and under the same id, so that Form10 opens with the
    // fixture's farmer.
    program.registerScreen("Form10", [](forms::Program& p) {
        return district::makeOneLevelScreen(p, *district::oneLevelSettings("Form10"), puri);
    });
    program.switchTo("Form10");
    forms::Screen& s = *program.current();
    // The second row of the table is Form10. A row added in front of it would make this point at
    // another screen's controls.
    const Viewer& v = viewers[1];
    s.click("Command2");
    s.click("Command6");
    s.click("Command17");
    // The clicks above open the list, show the nitrogen map and close it, so the viewer is in the
    // reopened state. That is a better witness than the closed one, which a rebuilt screen would
    // have too.
    const std::string before = stateOf(s, v);
    s.type("Combo1(1)", "Sarat Chandra Das");
    s.click("Command13");
    ASSERT_TRUE(s.isVisible("Picture4(5)"));
    EXPECT_FALSE(s.isVisible("Command2"));
    // Command2 cannot be seen now, yet the state is unchanged: the panel around the viewer was
    // hidden and the viewer's own flags were left alone.
    EXPECT_EQ(stateOf(s, v), before);
    s.click("Command19");
    // Command18 is the card's way back and follows Command19, as on the other cards. The panel
    // then shows again with the viewer as it was left.
    s.click("Command18");
    EXPECT_TRUE(s.isVisible("Picture1(0)"));
    EXPECT_EQ(stateOf(s, v), before);
    EXPECT_TRUE(s.isVisible("Command2"));
    EXPECT_TRUE(s.isVisible("Command6"));
}

// Where the screens' viewers differ: the maps' own places and widths, the
// "BACK"s' places, and the panels that hold them.
TEST_F(MapViewers, EachScreenLaysItsViewerOutItsOwnWay) {
    using designcheck::Designed;
    // Each row gives the id, the container, left, top, width, height and text. On Form3 the maps
    // and their "BACK" have no container, while on the other three screens they lie inside
    // Picture1(0). The small shifts between maps, such as top -120 for map 7 on Form3, are part of
    // the design and must not be evened out.
    const std::vector<std::pair<const char*, std::vector<Designed>>> screens = {
        {"Form3",
         {{"Picture1(0)", "", 0, 0, 14535, 9135, ""},
          {"Command23", "Picture1(0)", 120, 1800, 3495, 975, "CLICK HERE FOR FERTILITY STATUS MAPS"},
          {"Command34", "Picture1(0)", 1920, 5520, 1575, 495, "MANGNESE"},
          {"Command36", "Picture1(0)", 1080, 6720, 1575, 495, "BACK"},
          {"Command22", "", 5280, 9600, 1695, 495, "BACK"},
          {"Picture6(0)", "", 0, 0, 12015, 9255, ""},
          {"Picture6(7)", "", 0, -120, 12015, 9255, ""},
          {"Picture6(8)", "", 120, 0, 12015, 9255, ""}}},
        {"Form10",
         {{"Command2", "Picture1(0)", 960, 2640, 3495, 975, "CLICK HERE FOR FERTILITY STATUS MAPS"},
          {"Command15", "Picture1(0)", 2760, 6960, 1575, 495, "COPPER"},
          {"Command16", "Picture1(0)", 1920, 7560, 1575, 495, "BACK"},
          {"Command17", "Picture1(0)", 5400, 9720, 1695, 495, "BACK"},
          {"Picture6(0)", "Picture1(0)", 360, 240, 12015, 9255, ""},
          {"Picture6(2)", "Picture1(0)", 240, 120, 12015, 9255, ""},
          {"Picture6(7)", "Picture1(0)", 360, 120, 12015, 9255, ""}}},
        {"Form18",
         {{"Command17", "Picture1(0)", 5400, 9360, 1695, 495, "BACK"},
          {"Picture6(1)", "Picture1(0)", 120, -240, 12015, 9255, ""},
          {"Picture6(11)", "Picture1(0)", 120, 0, 12015, 9255, ""}}},
        {"Form11",
         {{"Picture1(0)", "", 0, 0, 16095, 10935, ""},
          {"Command16", "Picture1(0)", 1800, 5640, 1575, 495, "BACK"},
          {"Command17", "Picture1(0)", 5400, 9600, 1695, 495, "BACK"},
          {"Picture6(0)", "Picture1(0)", 0, 0, 12495, 9255, ""},
          {"Picture6(4)", "Picture1(0)", 0, 0, 12255, 9255, ""},
          {"Picture6(5)", "Picture1(0)", 0, -120, 12495, 9255, ""},
          {"Picture6(6)", "Picture1(0)", 13320, 120, 12015, 9255, ""},
          {"Picture6(7)", "Picture1(0)", 12960, 360, 12015, 9255, ""}}},
    };
    for (const auto& [id, rows] : screens) {
        SCOPED_TRACE(id);
        // The viewer need not be opened first, because places and texts can be read from hidden
        // controls.
        designcheck::expectDesigned(open(id), rows);
    }
}
