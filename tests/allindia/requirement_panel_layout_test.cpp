// The requirement panel of both state screens reads as a page: after a
// requirement click, and after ESTIMATE, every caption that shows something
// lies inside the part of the panel that the window shows, and no two such
// captions share any of their places.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "requirement_panel_scenarios.h"

namespace {

using panelscenarios::Scenario;

class RequirementPanelLayout : public RequirementTest, public ::testing::WithParamInterface<Scenario> {
protected:
    void expectReadable(const forms::Screen& s, const std::string& moment) {
        const forms::Control& panel = *s.control(panelscenarios::requirementPanel);
        ASSERT_TRUE(s.isVisible(panel.id())) << moment;
        // The panel reaches below the window; only its upper part is ever seen.
        const int width = std::min(panel.width, s.window().width - panel.left);
        const int height = std::min(panel.height, s.window().height - panel.top);
        const auto captions = panelscenarios::shownCaptions(s);
        ASSERT_FALSE(captions.empty()) << moment;
        for (const forms::Control* c : captions) {
            const std::string what = moment + ": " + c->id() + " '" + c->text + "'";
            EXPECT_GE(c->left, 0) << what;
            EXPECT_GE(c->top, 0) << what;
            EXPECT_LE(c->left + c->width, width) << what;
            EXPECT_LE(c->top + c->height, height) << what;
        }
        for (std::size_t i = 0; i < captions.size(); ++i) {
            for (std::size_t j = i + 1; j < captions.size(); ++j) {
                const forms::Control& a = *captions[i];
                const forms::Control& b = *captions[j];
                const bool apart = a.left + a.width <= b.left || b.left + b.width <= a.left ||
                                   a.top + a.height <= b.top || b.top + b.height <= a.top;
                EXPECT_TRUE(apart) << moment << ": " << a.id() << " '" << a.text << "' overlaps " << b.id() << " '"
                                   << b.text << "'";
            }
        }
    }
};

TEST_P(RequirementPanelLayout, EveryShownCaptionReadsWholeAndApart) {
    const Scenario& c = GetParam();
    forms::Screen& s = open(c.screen);
    panelscenarios::clickRequirement(s, c);
    ASSERT_TRUE(messages.shown.empty()) << messages.shown.front().title;
    EXPECT_EQ(s.text("Label3(39)"), c.crop);
    EXPECT_EQ(s.text("Label3(17)"), c.district);
    expectReadable(s, "after the requirement");

    panelscenarios::clickEstimate(s, c);
    ASSERT_TRUE(messages.shown.empty()) << messages.shown.front().title;
    EXPECT_FALSE(s.text("Label3(9)").empty());
    expectReadable(s, "after ESTIMATE");
}

INSTANTIATE_TEST_SUITE_P(BothStateScreens, RequirementPanelLayout, ::testing::ValuesIn(panelscenarios::scenarios()),
                         [](const ::testing::TestParamInfo<Scenario>& info) { return std::string(info.param.key); });

}  // namespace
