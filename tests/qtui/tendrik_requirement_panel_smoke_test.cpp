// The requirement panel of both state screens in a real window: after a
// requirement click and after ESTIMATE, every caption that shows something
// shows its text on one line inside its own box in the face the window gives
// it, so no caption is cut at its box or the panel's edge. On the main state
// screen the card container lies in front of the panel, so the steps go through
// the model and the panel is grabbed on its own. Each moment leaves a picture
// of the panel in SHC_SCREENSHOT_DIR.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <string>

#include "allindia/requirement_panel_scenarios.h"
#include "allindia/tendrik.h"
#include "qt_harness.h"

namespace {

using panelscenarios::Scenario;
using qtharness::QtHarness;

void expectCaptionsFitTheirBoxes(QtHarness& app, const std::string& moment) {
    const auto captions = panelscenarios::shownCaptions(*app.screen());
    ASSERT_FALSE(captions.empty()) << moment;
    for (const forms::Control* c : captions) {
        const std::string what = moment + ": " + c->id() + " '" + c->text + "'";
        auto* label = app.widgetAs<QLabel>(c->id());
        ASSERT_NE(label, nullptr) << what;
        EXPECT_TRUE(label->isVisible()) << what;
        EXPECT_EQ(label->text().toStdString(), c->text) << what;
        // The part of its box that can show: the panel cuts what reaches past
        // its edges, and the window what reaches past the window's.
        QWidget* panel = label->parentWidget();
        const QRect panelInWindow(panel->mapFrom(panel->window(), QPoint(0, 0)), panel->window()->size());
        const QRect box = QRect(label->mapToParent(label->contentsRect().topLeft()), label->contentsRect().size())
                              .intersected(panel->rect())
                              .intersected(panelInWindow);
        const QFontMetrics metrics(label->font());
        EXPECT_LE(metrics.horizontalAdvance(label->text()), box.width()) << what;
        EXPECT_LE(metrics.height(), box.height()) << what;
    }
}

void savePanel(QtHarness& app, const std::string& name) {
    QWidget* panel = app.widget(panelscenarios::requirementPanel);
    ASSERT_NE(panel, nullptr);
    const auto file = qtharness::screenshotDir() / (name + ".png");
    EXPECT_TRUE(panel->grab().save(QString::fromStdString(file.string()), "PNG")) << file;
}

class RequirementPanelInWindow : public ::testing::TestWithParam<Scenario> {};

TEST_P(RequirementPanelInWindow, EveryShownCaptionFitsItsBox) {
    const Scenario& c = GetParam();
    QtHarness app(allindia::registerTendrik);
    app.start(c.screen);
    forms::Screen& s = *app.screen();
    const std::string name = std::string("tendrik-requirement-panel-") + c.key;

    panelscenarios::clickRequirement(s, c);
    app.settle();
    ASSERT_TRUE(app.messages().empty()) << app.messages().front().title;
    expectCaptionsFitTheirBoxes(app, "after the requirement");
    savePanel(app, name + "-1-requirement");

    panelscenarios::clickEstimate(s, c);
    app.settle();
    ASSERT_TRUE(app.messages().empty()) << app.messages().front().title;
    expectCaptionsFitTheirBoxes(app, "after ESTIMATE");
    savePanel(app, name + "-2-estimate");
    // Where no card lies in front, the panel as the window shows it too.
    if (std::string(c.screen) == "Form4") app.screenshot(name + "-3-window");
}

INSTANTIATE_TEST_SUITE_P(BothStateScreens, RequirementPanelInWindow, ::testing::ValuesIn(panelscenarios::scenarios()),
                         [](const ::testing::TestParamInfo<Scenario>& info) { return std::string(info.param.key); });

}  // namespace
