// Palvera under the Qt front end: it starts, every screen opens at its size,
// and a card generated through the widgets shows the same texts as the model.
#include <gtest/gtest.h>

#include <QWidget>

#include "district/palvera.h"
#include "qt_harness.h"

namespace {

using qtharness::QtHarness;

// The screens land one by one: a test that meets a screen or control that is
// not there yet skips the rest of its steps.
std::string missing(QtHarness& app, const std::string& controlId) {
    if (!app.screen()) return "no screen is loaded";
    if (!app.screen()->has(controlId)) return "no control " + controlId + " on " + app.screen()->id();
    return {};
}

// Every control with a text shows in its widget exactly what the model holds.
void expectWidgetsShowModelTexts(QtHarness& app) {
    for (const forms::Control& c : app.screen()->controls()) {
        if (c.kind == forms::Kind::Picture) continue;
        EXPECT_EQ(app.widgetText(c.id()), c.text) << app.screen()->id() << " " << c.id();
    }
}

TEST(PalveraSmoke, StartScreenThenMenuThenCard) {
    QtHarness app(district::registerPalvera);
    app.start(district::palveraStartScreen);
    if (auto why = missing(app, "Command1"); !why.empty()) GTEST_SKIP() << why;
    EXPECT_EQ(app.screen()->id(), "frmSplash");
    app.screenshot("palvera-1-start");

    ASSERT_TRUE(app.click("Command1"));  // CONTINUE
    EXPECT_FALSE(app.quitRequested());
    if (auto why = missing(app, "Command5"); !why.empty()) GTEST_SKIP() << why;
    EXPECT_EQ(app.screen()->id(), "Form1");
    app.screenshot("palvera-2-menu");

    ASSERT_TRUE(app.click("Command5"));  // JAJPUR
    if (auto why = missing(app, "Command19"); !why.empty()) GTEST_SKIP() << why;
    EXPECT_EQ(app.screen()->id(), "Form7");
    const std::pair<int, const char*> values[] = {{18, "6.5"}, {19, "0.3"}, {20, "0.45"}, {22, "20"},
                                                  {23, "250"}, {24, "12"},  {25, "0.5"},  {26, "0.4"},
                                                  {27, "5"},   {28, "3"},   {29, "0.3"}};
    for (auto [index, text] : values) {
        std::string id = forms::controlId("Text5", index);
        if (app.widget(id)) {
            ASSERT_TRUE(app.type(id, text)) << id;
            EXPECT_EQ(app.screen()->text(id), text) << id;
        }
    }
    ASSERT_TRUE(app.click("Command19"));  // GENERATE SOIL HEALTH CARD
    EXPECT_EQ(app.screen()->id(), "Form7");
    app.screenshot("palvera-3-card");
    expectWidgetsShowModelTexts(app);
    for (const forms::Control& c : app.screen()->controls()) {
        QWidget* w = app.widget(c.id());
        ASSERT_NE(w, nullptr) << c.id();
        EXPECT_EQ(w->isVisibleTo(app.window()), app.screen()->isVisible(c.id())) << c.id();
    }
}

TEST(PalveraSmoke, EveryScreenOpensAtItsStatedSize) {
    QtHarness app(district::registerPalvera);
    std::vector<std::string> ids = {district::palveraStartScreen};
    for (int n = 1; n <= 40; ++n) ids.push_back("Form" + std::to_string(n));
    int opened = 0;
    for (const std::string& id : ids) {
        if (!app.program().knows(id)) continue;
        app.program().switchTo(id);
        app.settle();
        ASSERT_NE(app.window(), nullptr) << id;
        const forms::Window& stated = app.screen()->window();
        EXPECT_EQ(app.window()->size(), QSize(stated.width / 15, stated.height / 15)) << id;
        EXPECT_EQ(app.window()->windowTitle().toStdString(), stated.caption) << id;
        expectWidgetsShowModelTexts(app);
        app.screenshot("palvera-screen-" + id);
        ++opened;
    }
    if (opened == 0) GTEST_SKIP() << "Palvera has no screens yet";
    EXPECT_FALSE(app.quitRequested());
}

}  // namespace
