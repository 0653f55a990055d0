// What assistive technology is offered of a screen, on a small screen made for
// these tests: a control a person can see, or reach with the keyboard, wherever
// it lies; nothing else. A panel covers the left half of the window and two
// more lie beyond its right edge.
#include <gtest/gtest.h>

#include "offered_on_screen.h"
#include "qt_harness.h"

namespace {

using forms::Kind;
using qtharness::listedBy;
using qtharness::QtHarness;

// Earlier rows lie in front. The window is 400 by 200 pixels.
const std::vector<forms::Design> kDesign = {
    {Kind::Picture, "Picture1", forms::noIndex, "", 0, 0, 3000, 3000},
    {Kind::TextBox, "Text1", 0, "", 300, 300, 1500, 300},   // behind Picture1, in the tab order
    {Kind::TextBox, "Text1", 1, "", 300, 900, 1500, 300},   // behind Picture1, out of the tab order
    {Kind::TextBox, "Text1", 2, "", 300, 1500, 1500, 300},  // behind Picture1, disabled
    {Kind::Label, "Label1", forms::noIndex, "", 300, 2100, 1500, 300, "Covered words"},
    {Kind::Button, "Command1", forms::noIndex, "", 3600, 300, 1500, 400, "FOCUS"},
    {Kind::Button, "Command2", forms::noIndex, "", 3600, 900, 1500, 400, "ELSEWHERE"},
    {Kind::Label, "Label2", forms::noIndex, "", 3600, 1500, 1500, 300, "Seen words"},
    {Kind::Label, "Label3", forms::noIndex, "", 5700, 2100, 1500, 300, "Half seen words"},
    {Kind::Picture, "Picture2", forms::noIndex, "", 6600, 300, 3000, 1500},  // beyond the right edge
    {Kind::TextBox, "Text2", forms::noIndex, "Picture2", 120, 120, 1500, 300},
    {Kind::Label, "Label4", forms::noIndex, "Picture2", 120, 600, 1500, 300, "Working words"},
    {Kind::Picture, "Picture3", forms::noIndex, "", 6600, 2100, 3000, 600},  // beyond the right edge
    {Kind::Label, "Label5", forms::noIndex, "Picture3", 120, 120, 1500, 300, "Far words"},
    {Kind::Label, "Label6", forms::noIndex, "Picture2", 3300, 120, 1500, 300, "Outside its panel"},
};

std::unique_ptr<forms::Screen> testScreen(forms::Program& program) {
    auto s = std::make_unique<forms::Screen>(program, "Test1", forms::Window{"OFFERED", 6000, 3000});
    s->add(kDesign);
    s->control("Picture1")->style.back = forms::Rgb{200, 220, 255};
    s->control("Picture2")->style.back = forms::Rgb{255, 255, 255};
    s->control("Picture3")->style.back = forms::Rgb{255, 255, 255};
    s->control("Text1(1)")->tabStop = false;
    s->control("Text1(2)")->enabled = false;
    forms::Screen& screen = *s;
    s->onClick("Command1", [&screen] { screen.focus("Text1(1)"); });
    s->onClick("Command2", [&screen] { screen.focus("Command2"); });
    return s;
}

void registerTestScreen(forms::Program& program) { program.registerScreen("Test1", testScreen); }

struct OfferedControls : ::testing::Test {
    QtHarness app{registerTestScreen};
    void SetUp() override { app.start("Test1"); }
    bool offered(const std::string& id) {
        QWidget* widget = app.widget(id);
        QWidget* holder = widget->parentWidget();
        return listedBy(holder, widget);
    }
};

TEST_F(OfferedControls, WhatIsSeenOrReachedAndNothingElse) {
    struct Case {
        const char* control;
        bool offered;
        const char* why;
    };
    const Case cases[] = {
        {"Picture1", true, "seen"},
        {"Text1(0)", true, "covered, yet Tab reaches it"},
        {"Text1(1)", false, "covered and out of the tab order"},
        {"Text1(2)", false, "covered and disabled"},
        {"Label1", false, "covered"},
        {"Command1", true, "seen"},
        {"Label2", true, "seen"},
        {"Label3", true, "partly inside the window"},
        {"Picture2", true, "outside the window, yet it holds a box Tab reaches"},
        {"Text2", true, "outside the window, yet Tab reaches it"},
        {"Label4", false, "outside the window"},
        {"Label6", false, "outside its panel and the window"},
        {"Picture3", false, "outside the window, and holds nothing Tab reaches"},
        {"Label5", false, "outside the window"},
    };
    for (const Case& c : cases) EXPECT_EQ(offered(c.control), c.offered) << c.control << ": " << c.why;
    EXPECT_TRUE(qtharness::offeredUnlikeSeen(app).empty());
}

// A handler may put the focus on a control out of the tab order that nobody
// sees; while it holds the focus it is offered, and no longer once it has left.
TEST_F(OfferedControls, TheControlWithTheFocusIsOfferedWhereverItLies) {
    ASSERT_FALSE(offered("Text1(1)"));
    ASSERT_TRUE(app.click("Command1"));
    ASSERT_EQ(app.window()->focusWidget(), app.widget("Text1(1)"));
    EXPECT_TRUE(offered("Text1(1)"));
    EXPECT_TRUE(qtharness::offeredUnlikeSeen(app).empty());

    ASSERT_TRUE(app.click("Command2"));
    ASSERT_EQ(app.window()->focusWidget(), app.widget("Command2"));
    EXPECT_FALSE(offered("Text1(1)"));
}

// Hiding the panel in front brings what it covered into sight.
TEST_F(OfferedControls, WhatComesOutFromBehindIsOffered) {
    ASSERT_FALSE(offered("Label1"));
    app.screen()->hide("Picture1");
    app.settle();
    EXPECT_TRUE(offered("Label1"));
    EXPECT_TRUE(offered("Text1(1)"));
    EXPECT_TRUE(offered("Text1(2)"));
    EXPECT_TRUE(qtharness::offeredUnlikeSeen(app).empty());
}

// A screen of many captions, every one in plain view: a column of them on the
// left and a panel on the right that holds as many more. The covering lists the
// window's widgets one after another, the panel's own after the panel, so the
// list grows while the panel's captions are placed inside it.
constexpr int kCaptionsEach = 40;

std::unique_ptr<forms::Screen> manyCaptionsScreen(forms::Program& program) {
    auto s = std::make_unique<forms::Screen>(program, "Test2", forms::Window{"MANY", 9000, 9000});
    std::vector<forms::Design> design = {{Kind::Picture, "Picture1", forms::noIndex, "", 4500, 0, 4500, 9000}};
    for (int i = 0; i < kCaptionsEach; ++i)
        design.push_back({Kind::Label, "Label2", i, "Picture1", (i % 2) * 2000, (i / 2) * 420, 1800, 300, "Inner words"});
    for (int i = 0; i < kCaptionsEach; ++i)
        design.push_back({Kind::Label, "Label1", i, "", (i % 2) * 2000, (i / 2) * 420, 1800, 300, "Outer words"});
    s->add(design);
    s->control("Picture1")->style.back = forms::Rgb{255, 255, 255};
    return s;
}

void registerManyCaptionsScreen(forms::Program& program) { program.registerScreen("Test2", manyCaptionsScreen); }

TEST(OfferedCaptions, EveryCaptionInPlainViewIsOfferedHoweverManyThePanelHolds) {
    QtHarness app{registerManyCaptionsScreen};
    app.start("Test2");
    for (const char* name : {"Label1", "Label2"}) {
        for (int i = 0; i < kCaptionsEach; ++i) {
            const std::string id = std::string(name) + "(" + std::to_string(i) + ")";
            QWidget* widget = app.widget(id);
            ASSERT_NE(widget, nullptr) << id;
            EXPECT_TRUE(listedBy(widget->parentWidget(), widget)) << id << " is in plain view";
        }
    }
    EXPECT_TRUE(listedBy(app.window(), app.widget("Picture1")));
    EXPECT_TRUE(qtharness::offeredUnlikeSeen(app).empty());
}

}  // namespace
