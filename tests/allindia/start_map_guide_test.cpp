#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "allindia/common_lists.h"
#include "allindia/tendrik.h"
#include "forms/program.h"
#include "forms/recording_ports.h"
#include "support/designed_controls.h"

namespace {

// The recorders stand before the program because members are built in the order of declaration and
// the program is constructed from them. Googletest makes a new fixture for each test, so no
// recorded message or print-out carries over.
struct StartMapGuide : ::testing::Test {
    forms::RecordingMessages messages;
    forms::RecordingPrinter printer;
    forms::Program program{messages, printer};
    void SetUp() override { allindia::registerTendrik(program); }
    // The reference stays bound to the screen that is current right after the start; once a click
    // switches screens, ask program.current() again. The pointer is dereferenced as it is, so the
    // id has to be one that SetUp registered.
    forms::Screen& open(const std::string& id) {
        program.start(id);
        return *program.current();
    }
};

// Climbs from this source file over tests/allindia and tests to the project root, so moving the
// file to another depth breaks the path. A key may hold slashes: "allindia/map/india" leads to
// src/assets/art/allindia/map/india.svg.
std::filesystem::path artFile(const std::string& key) {
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "src" / "assets" / "art" /
           (key + ".svg");
}

struct Rect {
    int left, top, right, bottom;
};

// A control's place on the window, through its containers.
Rect onWindow(const forms::Screen& s, const forms::Control& c) {
    // Starts in the container's coordinates and adds the corner of each container on the way up,
    // until no parent is found. Both edges move alike, so the size stays. A button at 4800, 8160
    // sized 1095 by 255 in a panel at 0, 720 gives left 4800, top 8880, right 5895, bottom 9135.
    Rect r{c.left, c.top, c.left + c.width, c.top + c.height};
    for (const forms::Control* p = s.control(c.parent); p; p = s.control(p->parent)) {
        r.left += p->left;
        r.right += p->left;
        r.top += p->top;
        r.bottom += p->top;
    }
    return r;
}

// The comparisons are strict, so rectangles that merely share an edge don't overlap: one ending at
// 4695 and one starting at 4695 pass as apart. Both must be in the same coordinates.
bool overlap(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// A lower index means nearer the front. An id that isn't found gives the length of the list, which
// is past the index of any real control.
std::size_t position(const forms::Screen& s, const std::string& id) {
    for (std::size_t i = 0; i < s.controls().size(); ++i)
        if (s.controls()[i].id() == id) return i;
    return s.controls().size();
}

// Picture1(2) is absent from this list because it is the map panel itself, which stays visible.
// The Label2 captions hidden with these are checked by number in the test.
const std::vector<std::string> hiddenByTheMapLoad = {
    "Picture1(0)", "Picture1(1)", "Picture1(3)", "Picture3(0)", "Picture3(1)", "Command1",  "Command3",
    "Command7",    "Command8",    "Command6",    "Command37",   "Command38",   "Command39", "Command67",
    "Command68",   "Label3(16)",  "Label3(23)",  "Label3(14)",  "Label3(15)",  "Label3(24)", "Label3(25)",
    "Combo1(11)",  "Combo3(0)",
};

}  // namespace

TEST_F(StartMapGuide, TheProgramStartsOnItsFramelessCentredStartScreen) {
    // Starts from the program's own constant; the id check below then pins that constant to
    // "frmSplash".
    program.start(allindia::tendrikStartScreen);
    forms::Screen& start = *program.current();
    EXPECT_EQ(start.id(), "frmSplash");
    const forms::Window& w = start.window();
    EXPECT_EQ(w.width, 14100);
    EXPECT_EQ(w.height, 10185);
    EXPECT_TRUE(w.frameless);
    EXPECT_TRUE(w.centred);
    EXPECT_TRUE(w.fixedSize);
    EXPECT_FALSE(w.inTaskbar);
    EXPECT_EQ(w.back, (forms::Rgb{64, 0, 0}));
    EXPECT_EQ(start.text("Command1"), "CONTINUE");
    EXPECT_EQ(start.focused(), "Command1");
    for (const forms::Control& c : start.controls()) EXPECT_TRUE(start.isVisible(c.id())) << c.id();
}

// The panel starts at 120 and is 13980 wide, so it ends at 14100, the window's right edge, and it
// is as high as the window. What stays free is a strip 120 wide in the window's own darker ground.
TEST_F(StartMapGuide, TheMaroonPanelLeavesADarkStripAtTheLeft) {
    forms::Screen& start = open("frmSplash");
    const forms::Control& panel = *start.control("Picture1");
    EXPECT_EQ(panel.left, 120);
    EXPECT_EQ(panel.left + panel.width, start.window().width);
    EXPECT_EQ(panel.height, start.window().height);
    EXPECT_EQ(panel.style.back, (forms::Rgb{128, 0, 0}));
}

TEST_F(StartMapGuide, EveryPictureOfTheOwnScreensHasItsDrawing) {
    for (const char* id : {"frmSplash", "Form1", "Form2"}) {
        forms::Screen& s = open(id);
        for (const forms::Control& c : s.controls()) {
            if (c.art.empty()) continue;
            EXPECT_TRUE(std::filesystem::exists(artFile(c.art))) << id << " " << c.id() << ": " << c.art;
            EXPECT_FALSE(c.accessibleName.empty()) << id << " " << c.id();
        }
    }
    // Controls without artwork are skipped in the loop, so a map that had lost its picture would
    // pass there. This line demands the map's drawing by its key.
    EXPECT_EQ(open("Form1").control("Picture1(2)")->art, "allindia/map/india");
}

TEST_F(StartMapGuide, TheStateMapLoadHidesTheHiddenHalf) {
    forms::Screen& map = open("Form1");
    EXPECT_EQ(map.window().caption, "SOIL HEALTH CARD, Vennic Ostrel");
    for (const std::string& id : hiddenByTheMapLoad) {
        // Separates an id that doesn't exist from one that is hidden, and stops the test there.
        ASSERT_TRUE(map.has(id)) << id;
        EXPECT_FALSE(map.isShown(id)) << id;
    }
    for (int i = 0; i <= 27; ++i) EXPECT_FALSE(map.isShown("Label2(" + std::to_string(i) + ")")) << i;
    for (const char* id : {"Picture1(2)", "Command2", "Command4"}) EXPECT_TRUE(map.isVisible(id)) << id;
    EXPECT_EQ(map.focused(), "Command2");
}

// Works on the controls that stand directly on the window, since the others lie inside those. A
// visible one in front of the map panel must be one of the two buttons; one behind it must have
// its part inside the window covered by the panel.
TEST_F(StartMapGuide, NothingOfTheHiddenHalfIsSeenBesideTheMap) {
    forms::Screen& map = open("Form1");
    const forms::Control& panel = *map.control("Picture1(2)");
    Rect window{0, 0, map.window().width, map.window().height};
    Rect covered = onWindow(map, panel);
    std::size_t mapAt = position(map, "Picture1(2)");
    for (const forms::Control& c : map.controls()) {
        if (c.parent != "" || !map.isVisible(c.id()) || c.id() == "Sheet") continue;
        if (position(map, c.id()) < mapAt) {
            EXPECT_TRUE(c.id() == "Command2" || c.id() == "Command4") << c.id() << " lies in front of the map";
            continue;
        }
        if (c.id() == "Picture1(2)") continue;
        // Clipping comes first because controls may reach past the window. The panel covers 0 to
        // 11535 across and 720 to 11775 down, the window is 11505 by 10935. A control from 10560
        // to 22095 is cut to 11505 and counts as covered, while one starting above 720 would show
        // in the strip over the map and fail.
        Rect r = onWindow(map, c);
        // What the window shows of it lies under the map panel.
        Rect seen{std::max(r.left, window.left), std::max(r.top, window.top), std::min(r.right, window.right),
                  std::min(r.bottom, window.bottom)};
        EXPECT_TRUE(seen.left >= covered.left && seen.top >= covered.top && seen.right <= covered.right &&
                    seen.bottom <= covered.bottom)
            << c.id();
    }
}

TEST_F(StartMapGuide, TheStateButtonsLieOnTheMapApartFromEachOther) {
    forms::Screen& map = open("Form1");
    std::vector<const forms::Control*> states;
    for (const forms::Control& c : map.controls())
        if (c.parent == "Picture1(2)") states.push_back(&c);
    // Fixes the count first, so that the loops below can't pass on an empty or shortened list.
    ASSERT_EQ(states.size(), 27u);
    const forms::Control& panel = *map.control("Picture1(2)");
    for (std::size_t i = 0; i < states.size(); ++i) {
        const forms::Control& a = *states[i];
        EXPECT_EQ(a.kind, forms::Kind::Button) << a.id();
        EXPECT_TRUE(a.style.bold) << a.id();
        EXPECT_TRUE(a.left >= 0 && a.top >= 0 && a.left + a.width <= panel.width && a.top + a.height <= panel.height)
            << a.id();
        // Starting at i + 1 compares each pair once and no button with itself: 27 buttons make 351
        // pairs.
        for (std::size_t j = i + 1; j < states.size(); ++j)
            EXPECT_FALSE(overlap(onWindow(map, a), onWindow(map, *states[j]))) << a.id() << " " << states[j]->id();
    }
}

TEST_F(StartMapGuide, StateButtonsWithoutAHandlerChangeNothing) {
    forms::Screen& map = open("Form1");
    // This has to be a copy, as a reference would show the state after the clicks and compare the
    // list with itself.
    std::vector<forms::Control> before = map.controls();
    for (const forms::Control& c : before) {
        if (c.parent != "Picture1(2)") continue;
        // These three, captioned Andhra Pradesh, Maharashtra and Madhya Pradesh, are left out of
        // the claim that a click changes nothing.
        if (c.id() == "Command28" || c.id() == "Command33" || c.id() == "Command36") continue;
        map.click(c.id());
        // A click that left the map would make the comparisons below meaningless, so the test
        // stops at the button that did it.
        ASSERT_EQ(program.current(), &map) << c.id();
    }
    const std::vector<forms::Control>& after = map.controls();
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(before[i].text, after[i].text) << before[i].id();
        EXPECT_EQ(before[i].shown, after[i].shown) << before[i].id();
    }
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(printer.printed.empty());
}

TEST_F(StartMapGuide, TheStateMapLoadFillsEachListOnceAndKeepsTheDesignTexts) {
    forms::Screen& map = open("Form1");
    // Comparing whole lists also catches a double fill, which would repeat the entries. The text
    // check shows that filling a list doesn't select an entry in place of the design text.
    for (const allindia::CommonList& list : allindia::commonLists()) {
        EXPECT_EQ(map.items(list.box), list.items) << list.box;
        EXPECT_EQ(map.text(list.box), list.designText) << list.box;
    }
    // The list has 25 entries, 22 crops and three empty ones at the end; the empty ones count in
    // the comparison.
    EXPECT_EQ(map.items("Combo3(0)"),
              (std::vector<std::string>{
                  "Rice (40-80 q/ha)",      "Maize (40-80 q/ha)",     "Wheat (40-70 q/ha)",
                  "Barley (30-50 q/ha)",    "Sorghum (25-40 q/ha)",   "Bajra (25-40 q/ha)",
                  "Millets (25-40 q/ha)",   "Groundnut (15-35 q/ha)", "Mustard (15-30 q/ha)",
                  "Sunflower (15-30 q/ha)", "Safflower (15-30 q/ha)", "Castor (15-30 q/ha)",
                  "Sesamum (5-15 q/ha)",    "Gram (15-30 q/ha)",      "Pigeon pea (15-25 q/ha)",
                  "Lentil (15-25 q/ha)",    "Blackgram (10-25 q/ha)", "Greengram (15-20 q/ha)",
                  "Pea (15-30 q/ha)",       "Soybean (15-25 q/ha)",   "Cotton (15-30 q/ha)",
                  "Tobacco (15-30 q/ha)",   "",                       "",
                  "",
              }));
    EXPECT_EQ(map.text("Combo3(0)"), "SELECT");
    EXPECT_EQ(map.text("Text1(4)"), "") << "the manure quantity starts empty on this screen";
}

TEST_F(StartMapGuide, TheStateMapStartsAfreshOnEveryVisit) {
    forms::Screen& map = open("Form1");
    map.type("Text1(0)", "Ramesh");
    map.type("Combo2", "Red");
    map.click("Command2");
    program.current()->click("Command13");
    // The way back has made another visit, so the screen is fetched anew and `map` isn't read
    // again.
    forms::Screen& again = *program.current();
    ASSERT_EQ(again.id(), "Form1");
    EXPECT_EQ(again.text("Text1(0)"), "");
    EXPECT_EQ(again.text("Combo2"), "SELECT");
    // A second fill on top of the old entries would give eight instead of four.
    EXPECT_EQ(again.items("Combo1(9)").size(), 4u);
}

TEST_F(StartMapGuide, PrintOutputPrintsTheMapAndLeavesItUnchanged) {
    forms::Screen& map = open("Form1");
    std::vector<forms::Control> before = map.controls();
    map.click("Command4");
    EXPECT_EQ(printer.printed, std::vector<std::string>{"Form1"});
    ASSERT_EQ(program.current(), &map);
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(before[i].text, map.controls()[i].text) << before[i].id();
        EXPECT_EQ(before[i].shown, map.controls()[i].shown) << before[i].id();
    }
}

namespace {

using designcheck::Designed;
using designcheck::expectDesigned;

}  // namespace

TEST_F(StartMapGuide, TheStartScreenAsDesignedFrontToBack) {
    forms::Screen& start = open("frmSplash");
    const std::vector<Designed> rows = {
        {"Picture1", "", 120, 0, 13980, 10185, ""},
        {"Image3", "Picture1", 10320, 5160, 3495, 2535, ""},
        {"Image2", "Picture1", 120, 5160, 3375, 2535, ""},
        {"Image1", "Picture1", -120, 120, 14295, 3255, ""},
        {"Command1", "Picture1", 5520, 7320, 1695, 495, "CONTINUE"},
        {"Picture2", "Picture1", 0, 3360, 14055, 8055, ""},
        {"Image4", "Picture2", -360, 4440, 14535, 2655, ""},
    };
    expectDesigned(start, rows);
    // Each row is compared with the next, which chains the whole table into one front-to-back
    // order. The last row has no successor, hence i + 1 in the condition.
    for (std::size_t i = 0; i + 1 < rows.size(); ++i)
        EXPECT_LT(position(start, rows[i].id), position(start, rows[i + 1].id)) << rows[i].id;
    const forms::Style& caption = start.control("Command1")->style;
    EXPECT_EQ(caption.pointSize, 12);
    EXPECT_TRUE(caption.bold);
}

// The 27 state buttons: caption, size and place on the map panel. A few stand a
// little off their designed place so that each lies over its state on our map;
// none strays further than `slack` twips.
TEST_F(StartMapGuide, TheStateButtonsAsDesigned) {
    struct StateButton {
        const char* id;
        const char* caption;
        int left, top, width, height;
    };
    const StateButton rows[] = {
        {"Command10", "Tamilnadu", 4800, 8160, 1095, 255},
        {"Command11", "Kerla", 3840, 8160, 855, 255},
        {"Command12", "Orissa", 6720, 5160, 855, 255},
        {"Command13", "Chattishgarh", 5400, 5280, 1215, 255},
        {"Command14", "Haryana", 3960, 2880, 855, 255},
        {"Command15", "Punjab", 3960, 2520, 735, 255},
        {"Command16", "Jammu and Kashmir", 4200, 1320, 855, 615},
        {"Command17", "Himachal Pradesh", 4560, 2040, 1095, 375},
        {"Command18", "Uttarakhand", 4920, 3000, 1215, 255},
        {"Command19", "West Bengal", 7440, 4560, 855, 375},
        {"Command20", "Sikkim", 7680, 3240, 735, 255},
        {"Command21", "Arunachal Pradesh", 9240, 2880, 1095, 375},
        {"Command22", "Assam", 8760, 3600, 735, 255},
        {"Command23", "Nagaland", 9600, 3600, 975, 255},
        {"Command24", "Meghalaya", 8160, 3840, 1095, 255},
        {"Command25", "Manipur", 9480, 4080, 855, 255},
        {"Command26", "Tripura", 8400, 4200, 735, 255},
        {"Command27", "Mizoram", 8880, 4680, 855, 195},
        {"Command28", "Andhra Pradesh", 5040, 6720, 855, 375},
        {"Command29", "Goa", 3240, 6720, 615, 255},
        {"Command30", "Karnataka", 3840, 6840, 1095, 375},
        {"Command31", "Rajasthan", 3240, 3600, 1095, 375},
        {"Command32", "Gujarat", 2880, 4560, 855, 375},
        {"Command33", "Maharashtra", 3480, 5640, 1215, 375},
        {"Command34", "Bihar", 6720, 4080, 735, 255},
        {"Command35", "Uttar Pradesh", 5400, 3480, 1095, 375},
        {"Command36", "Madhya Pradesh", 4800, 4560, 855, 375},
    };
    // Applies to left and top alone; width, height and caption must match exactly, spelling
    // included. Tamilnadu, designed at left 4800, may stand from 4350 to 5250.
    constexpr int slack = 450;
    forms::Screen& map = open("Form1");
    for (const StateButton& b : rows) {
        const forms::Control* c = map.control(b.id);
        ASSERT_NE(c, nullptr) << b.id;
        EXPECT_EQ(c->kind, forms::Kind::Button) << b.id;
        EXPECT_EQ(c->parent, "Picture1(2)") << b.id;
        EXPECT_EQ(c->text, b.caption) << b.id;
        EXPECT_EQ(c->width, b.width) << b.id;
        EXPECT_EQ(c->height, b.height) << b.id;
        EXPECT_LE(std::abs(c->left - b.left), slack) << b.id;
        EXPECT_LE(std::abs(c->top - b.top), slack) << b.id;
    }
    // No slack for these three: the two buttons and the map panel stand exactly as designed.
    expectDesigned(map, {
                            {"Command2", "", 10200, 10560, 1335, 480, " SOIL TEST PROCEDURE"},
                            {"Command4", "", 10200, 10080, 1335, 495, "PRINT OUTPUT"},
                            {"Picture1(2)", "", 0, 720, 11535, 11055, ""},
                        });
    EXPECT_EQ(map.window().width, 11505);
    EXPECT_EQ(map.window().height, 10935);
    EXPECT_FALSE(map.window().frameless);
    EXPECT_FALSE(map.window().fixedSize);
    EXPECT_EQ(map.window().back, (forms::Rgb{255, 255, 255}));
}

TEST_F(StartMapGuide, TheGuideAsDesigned) {
    forms::Screen& guide = open("Form2");
    EXPECT_EQ(guide.window().caption, "SOIL TEST PROCEDURE");
    EXPECT_EQ(guide.window().width, 12420);
    EXPECT_EQ(guide.window().height, 9075);
    EXPECT_FALSE(guide.window().fixedSize);
    // Texts are compared with their spaces, so the blank after "Ground cover" belongs to the
    // design. The seven Label2 captions start empty.
    expectDesigned(guide, {
                              {"Label1", "", 0, 0, 12375, 495,
                               "CLICK ON THE TEST TO GET DETAILED INFORMATION ON PROCEDURE TO CONDUCT THE TEST"},
                              {"Command1", "", 480, 480, 2055, 495, "Ground cover "},
                              {"Command2", "", 9360, 480, 2535, 495, "Penetrometer reading"},
                              {"Command3", "", 2520, 480, 2295, 495, "Infiltrometer reading"},
                              {"Command4", "", 4800, 480, 2295, 495, "Diversity of soil life"},
                              {"Command5", "", 7080, 480, 2295, 495, "Root development"},
                              {"Command6", "", 1560, 960, 1695, 495, "Soil structure"},
                              {"Command7", "", 3240, 960, 2295, 495, "Aggregate stability"},
                              {"Command8", "", 5520, 960, 1695, 495, "Earthworms"},
                              {"Command9", "", 7200, 960, 1695, 495, "Soil pH"},
                              {"Command10", "", 8880, 960, 1935, 495, "Leaf colour"},
                              {"Label2(1)", "", 120, 1560, 4815, 375, ""},
                              {"Label2(0)", "", 840, 2040, 10695, 2055, ""},
                              {"Label2(2)", "", 840, 2880, 10695, 615, ""},
                              {"Label2(3)", "", 840, 3600, 10695, 855, ""},
                              {"Label2(4)", "", 840, 4560, 10695, 375, ""},
                              {"Label2(5)", "", 840, 5040, 10695, 375, ""},
                              {"Label2(6)", "", 840, 5520, 10695, 975, ""},
                              {"Command13", "", 2760, 6720, 2175, 495, "BACK TO SOIL HEALTH CARD"},
                              {"Command11", "", 4920, 6720, 1695, 495, "REFRESH"},
                              {"Command12", "", 6840, 6720, 1335, 495, "PRINT OUTPUT"},
                          });
    // Colours of the captions: the heading dark red, the text green, the steps
    // dark blue and green in turn, all on white; the instruction on yellow.
    const forms::Rgb darkRed{128, 0, 0}, green{0, 128, 0}, darkBlue{0, 0, 192}, white{255, 255, 255};
    const std::vector<std::pair<const char*, forms::Rgb>> fores = {
        {"Label1", darkRed}, {"Label2(1)", darkRed}, {"Label2(0)", green},    {"Label2(2)", darkBlue},
        {"Label2(3)", green}, {"Label2(4)", darkBlue}, {"Label2(5)", green}, {"Label2(6)", darkBlue},
    };
    for (const auto& [id, colour] : fores) EXPECT_EQ(guide.control(id)->style.fore, colour) << id;
    EXPECT_EQ(guide.control("Label1")->style.back, (forms::Rgb{255, 255, 0}));
    EXPECT_EQ(guide.control("Label1")->style.pointSize, 12);
    for (int i = 0; i <= 6; ++i) {
        const forms::Style& style = guide.control("Label2(" + std::to_string(i) + ")")->style;
        EXPECT_EQ(style.back, white) << i;
        // 9.75 is held exactly in binary floating point, so plain equality is enough.
        EXPECT_EQ(style.pointSize, 9.75) << i;
        EXPECT_TRUE(style.bold) << i;
    }
}
