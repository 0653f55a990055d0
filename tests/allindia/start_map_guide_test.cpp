#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "allindia/common_lists.h"
#include "allindia/tendrik.h"
#include "forms/program.h"
#include "forms/recording_ports.h"

namespace {

struct StartMapGuide : ::testing::Test {
    forms::RecordingMessages messages;
    forms::RecordingPrinter printer;
    forms::Program program{messages, printer};
    void SetUp() override { allindia::registerTendrik(program); }
    forms::Screen& open(const std::string& id) {
        program.start(id);
        return *program.current();
    }
};

std::filesystem::path artFile(const std::string& key) {
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "src" / "assets" / "art" /
           (key + ".svg");
}

struct Rect {
    int left, top, right, bottom;
};

// A control's place on the window, through its containers.
Rect onWindow(const forms::Screen& s, const forms::Control& c) {
    Rect r{c.left, c.top, c.left + c.width, c.top + c.height};
    for (const forms::Control* p = s.control(c.parent); p; p = s.control(p->parent)) {
        r.left += p->left;
        r.right += p->left;
        r.top += p->top;
        r.bottom += p->top;
    }
    return r;
}

bool overlap(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::size_t position(const forms::Screen& s, const std::string& id) {
    for (std::size_t i = 0; i < s.controls().size(); ++i)
        if (s.controls()[i].id() == id) return i;
    return s.controls().size();
}

const std::vector<std::string> hiddenByTheMapLoad = {
    "Picture1(0)", "Picture1(1)", "Picture1(3)", "Picture3(0)", "Picture3(1)", "Command1",  "Command3",
    "Command7",    "Command8",    "Command6",    "Command37",   "Command38",   "Command39", "Command67",
    "Command68",   "Label3(16)",  "Label3(23)",  "Label3(14)",  "Label3(15)",  "Label3(24)", "Label3(25)",
    "Combo1(11)",  "Combo3(0)",
};

}  // namespace

TEST_F(StartMapGuide, TheProgramStartsOnItsFramelessCentredStartScreen) {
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
    EXPECT_EQ(open("Form1").control("Picture1(2)")->art, "allindia/map/india");
}

TEST_F(StartMapGuide, TheStateMapLoadHidesTheHiddenHalf) {
    forms::Screen& map = open("Form1");
    EXPECT_EQ(map.window().caption, "SOIL HEALTH CARD, Vennic Ostrel");
    for (const std::string& id : hiddenByTheMapLoad) {
        ASSERT_TRUE(map.has(id)) << id;
        EXPECT_FALSE(map.isShown(id)) << id;
    }
    for (int i = 0; i <= 27; ++i) EXPECT_FALSE(map.isShown("Label2(" + std::to_string(i) + ")")) << i;
    for (const char* id : {"Picture1(2)", "Command2", "Command4"}) EXPECT_TRUE(map.isVisible(id)) << id;
    EXPECT_EQ(map.focused(), "Command2");
}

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
    ASSERT_EQ(states.size(), 27u);
    const forms::Control& panel = *map.control("Picture1(2)");
    for (std::size_t i = 0; i < states.size(); ++i) {
        const forms::Control& a = *states[i];
        EXPECT_EQ(a.kind, forms::Kind::Button) << a.id();
        EXPECT_TRUE(a.style.bold) << a.id();
        EXPECT_TRUE(a.left >= 0 && a.top >= 0 && a.left + a.width <= panel.width && a.top + a.height <= panel.height)
            << a.id();
        for (std::size_t j = i + 1; j < states.size(); ++j)
            EXPECT_FALSE(overlap(onWindow(map, a), onWindow(map, *states[j]))) << a.id() << " " << states[j]->id();
    }
}

TEST_F(StartMapGuide, StateButtonsWithoutAHandlerChangeNothing) {
    forms::Screen& map = open("Form1");
    std::vector<forms::Control> before = map.controls();
    for (const forms::Control& c : before) {
        if (c.parent != "Picture1(2)") continue;
        if (c.id() == "Command28" || c.id() == "Command33" || c.id() == "Command36") continue;
        map.click(c.id());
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
    for (const allindia::CommonList& list : allindia::commonLists()) {
        EXPECT_EQ(map.items(list.box), list.items) << list.box;
        EXPECT_EQ(map.text(list.box), list.designText) << list.box;
    }
    std::vector<std::string> crops = map.items("Combo3(0)");
    ASSERT_EQ(crops.size(), 25u);
    EXPECT_EQ(crops.front(), "Rice (40-80 q/ha)");
    EXPECT_EQ(crops[21], "Tobacco (15-30 q/ha)");
    EXPECT_EQ(std::vector<std::string>(crops.begin() + 22, crops.end()), std::vector<std::string>(3, ""));
    EXPECT_EQ(map.text("Combo3(0)"), "SELECT");
    EXPECT_EQ(map.text("Text1(4)"), "") << "the manure quantity starts empty on this screen";
}

TEST_F(StartMapGuide, TheStateMapStartsAfreshOnEveryVisit) {
    forms::Screen& map = open("Form1");
    map.type("Text1(0)", "Ramesh");
    map.type("Combo2", "Red");
    map.click("Command2");
    program.current()->click("Command13");
    forms::Screen& again = *program.current();
    ASSERT_EQ(again.id(), "Form1");
    EXPECT_EQ(again.text("Text1(0)"), "");
    EXPECT_EQ(again.text("Combo2"), "SELECT");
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
