// The soil health assessment in real windows: on the Maharashtra screen a user
// types scores and values and clicks through the physical, biological and
// chemical steps with the mouse; the main state screen's assessment panels are
// shown with the card container set aside for the picture only. Screenshots go
// to SHC_SCREENSHOT_DIR.
#include <gtest/gtest.h>

#include <QWidget>

#include "allindia/tendrik.h"
#include "qt_harness.h"

namespace {

using qtharness::QtHarness;

bool seen(QtHarness& app, const std::string& id) {
    QWidget* w = app.widget(id);
    return w && w->isVisible();
}

}  // namespace

TEST(TendrikAssessmentSmoke, MaharashtraScreenThroughItsWidgets) {
    QtHarness app(allindia::registerTendrik);
    app.start("Form4");
    ASSERT_TRUE(app.type("Text2(1)", "2"));
    ASSERT_TRUE(app.type("Text2(8)", "9"));
    ASSERT_TRUE(app.pick("Combo2", 4));  // Brown
    ASSERT_TRUE(app.type("Text3(0)", "45"));
    ASSERT_TRUE(app.click("Command1"));
    EXPECT_EQ(app.widgetText("Label2(29)"), "AVERAGE");  // 2 + 7 + 8 + 7 + 9 = 33
    EXPECT_EQ(app.widgetText("Label1(3)"), "Poor");
    EXPECT_EQ(app.widgetText("Label1(10)"), "Good");
    EXPECT_EQ(app.widgetText("Label2(1)"), "Shallow");
    EXPECT_EQ(app.widgetText("Label2(2)"), "Loam");
    EXPECT_EQ(app.widgetText("Label2(19)"), "Medium - high");
    EXPECT_TRUE(seen(app, "Label1(41)"));
    app.screenshot("tendrik-assessment-1-maharashtra-physical");

    ASSERT_TRUE(app.click("Command37"));
    ASSERT_TRUE(app.type("Text2(7)", "8"));
    ASSERT_TRUE(app.click("Command38"));
    EXPECT_EQ(app.widgetText("Label2(31)"), "AVERAGE");  // 4 + 7 + 9 + 8 + 5 = 33
    EXPECT_EQ(app.widgetText("Label1(9)"), "Good");
    EXPECT_TRUE(seen(app, "Label1(14)"));
    app.screenshot("tendrik-assessment-2-maharashtra-biological");

    ASSERT_TRUE(app.click("Command6"));
    ASSERT_TRUE(app.type("Text3(9)", ""));
    ASSERT_TRUE(app.type("Text3(10)", "25"));
    ASSERT_TRUE(app.click("Command5"));
    ASSERT_EQ(app.messages().size(), 1u);
    EXPECT_EQ(app.messages()[0].title, "SUBMIT POTASSIUM INFORMATION");
    EXPECT_TRUE(seen(app, "Picture2(29)"));  // sulphur excessive
    EXPECT_FALSE(seen(app, "Picture2(23)"));
    EXPECT_TRUE(seen(app, "Picture2(7)"));  // pH 6.5 mildly acidic
    EXPECT_TRUE(seen(app, "Combo3(0)"));
    EXPECT_EQ(app.widgetText("Label3(35)"), "SELECT DISTRICT");
    app.screenshot("tendrik-assessment-3-maharashtra-soil-health");

    ASSERT_TRUE(app.click("Command8"));
    ASSERT_TRUE(app.click("Command39"));
    EXPECT_EQ(app.widgetText("Label2(0)"), "Moderate");
    app.screenshot("tendrik-assessment-4-maharashtra-physical-after-soil-health");
}

TEST(TendrikAssessmentSmoke, MainStateScreenPanelsWithTheCardSetAside) {
    QtHarness app(allindia::registerTendrik);
    app.start("Form3");
    forms::Screen& s = *app.screen();
    // The card container lies in front of the assessment; for the pictures only it is set aside.
    s.hide("Picture9");
    app.settle();
    s.type("Combo2", "Black");
    s.type("Text2(2)", "2");
    s.click("Command1");
    app.settle();
    EXPECT_TRUE(seen(app, "Picture5(46)"));
    EXPECT_TRUE(seen(app, "Picture6(14)"));
    EXPECT_TRUE(seen(app, "Picture5(22)"));
    app.screenshot("tendrik-assessment-5-main-physical");

    s.click("Command37");
    s.click("Command38");
    app.settle();
    EXPECT_TRUE(seen(app, "Picture7(64)"));
    EXPECT_TRUE(seen(app, "Picture7(48)"));
    app.screenshot("tendrik-assessment-6-main-biological");

    s.click("Command6");
    s.click("Command5");
    app.settle();
    EXPECT_TRUE(seen(app, "Picture2(55)"));
    EXPECT_TRUE(seen(app, "Picture2(63)"));
    EXPECT_TRUE(seen(app, "Command12"));
    app.screenshot("tendrik-assessment-7-main-soil-health");

    // Back to the physical results: the words of the soil health step lie under the pictures.
    s.click("Command8");
    s.click("Command39");
    app.settle();
    EXPECT_TRUE(seen(app, "Picture5(46)"));
    EXPECT_EQ(app.widgetText("Label2(0)"), "Slow");
    app.screenshot("tendrik-assessment-8-main-physical-after-soil-health");
}

// With the card container in front, the assessment's first button is reached
// by the keyboard and pressed with Return.
TEST(TendrikAssessmentSmoke, MainStateScreenPhysicalStepByKeyboard) {
    QtHarness app(allindia::registerTendrik);
    app.start("Form3");
    QWidget* button = app.widget("Command1");
    ASSERT_NE(button, nullptr);
    button->setFocus(Qt::TabFocusReason);
    app.settle();
    app.pressEnter();
    EXPECT_TRUE(app.screen()->isShown("Picture1(1)"));
    EXPECT_TRUE(app.screen()->isShown("Picture5(46)"));
    EXPECT_FALSE(app.screen()->isShown("Command1"));
}
