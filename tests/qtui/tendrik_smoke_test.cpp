// Tendrik under the Qt front end: it starts on its frameless start screen, every
// screen of the start-up opens at its size, and the guide clicked through its
// widgets shows the same texts as the model. Screenshots go to SHC_SCREENSHOT_DIR.
#include <gtest/gtest.h>

#include <QWidget>

#include "allindia/tendrik.h"
#include "qt_harness.h"

namespace {

using qtharness::QtHarness;

QSize stated(const forms::Screen& screen) { return {screen.window().width / 15, screen.window().height / 15}; }

void expectWidgetsShowModelTexts(QtHarness& app) {
    for (const forms::Control& c : app.screen()->controls()) {
        if (c.kind == forms::Kind::Picture) continue;
        EXPECT_EQ(app.widgetText(c.id()), c.text) << app.screen()->id() << " " << c.id();
    }
}

}  // namespace

TEST(TendrikSmoke, StartScreenIsFramelessAndOutOfTheTaskbar) {
    QtHarness app(allindia::registerTendrik);
    app.start(allindia::tendrikStartScreen);
    ASSERT_NE(app.window(), nullptr);
    EXPECT_EQ(app.screen()->id(), "frmSplash");
    EXPECT_EQ(app.window()->size(), stated(*app.screen()));
    EXPECT_TRUE(app.window()->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(app.window()->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_FALSE(app.screenshot("tendrik-1-start").empty());

    ASSERT_TRUE(app.click("Command1"));  // CONTINUE
    EXPECT_FALSE(app.quitRequested()) << "the program ended between the two steps of the switch";
    ASSERT_NE(app.screen(), nullptr);
    EXPECT_EQ(app.screen()->id(), "Form3");
    EXPECT_EQ(app.program().loaded().size(), 1u);
    app.screenshot("tendrik-2-main-state-screen");
}

TEST(TendrikSmoke, StateMapGuideAndBack) {
    QtHarness app(allindia::registerTendrik);
    app.start("Form1");
    ASSERT_NE(app.window(), nullptr);
    EXPECT_EQ(app.window()->size(), stated(*app.screen()));
    EXPECT_EQ(app.window()->windowTitle().toStdString(), "SOIL HEALTH CARD, Vennic Ostrel");
    // The map panel covers the hidden half; the state buttons stand on it.
    QWidget* map = app.widget("Picture1(2)");
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->isVisible());
    EXPECT_FALSE(app.widget("Picture3(1)")->isVisible());
    EXPECT_TRUE(app.widget("Command33")->isVisible());
    app.screenshot("tendrik-3-state-map");

    ASSERT_TRUE(app.click("Command2"));  // SOIL TEST PROCEDURE
    ASSERT_EQ(app.screen()->id(), "Form2");
    EXPECT_EQ(app.window()->size(), stated(*app.screen()));
    app.screenshot("tendrik-4-guide");
    ASSERT_TRUE(app.click("Command3"));  // Infiltrometer reading
    EXPECT_EQ(app.widgetText("Label2(1)"), "INFILTROMETER READING:");
    EXPECT_TRUE(app.widget("Label2(6)")->isVisible());
    EXPECT_FALSE(app.widget("Command1")->isVisible());
    expectWidgetsShowModelTexts(app);
    app.screenshot("tendrik-5-guide-infiltrometer");
    ASSERT_TRUE(app.click("Command6"));  // Ground cover is hidden: nothing happens
    ASSERT_TRUE(app.click("Command13"));  // BACK TO SOIL HEALTH CARD
    EXPECT_FALSE(app.quitRequested());
    ASSERT_EQ(app.screen()->id(), "Form1");
    EXPECT_EQ(app.program().loaded().size(), 1u);

    ASSERT_TRUE(app.click("Command33"));  // Maharashtra
    EXPECT_FALSE(app.quitRequested());
    ASSERT_EQ(app.screen()->id(), "Form4");
    app.screenshot("tendrik-6-maharashtra-screen");
}
