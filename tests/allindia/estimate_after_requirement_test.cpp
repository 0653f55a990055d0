// From the selection chain through a requirement button to "ESTIMATE": the
// estimate reads what the requirement step left on each screen.
#include <gtest/gtest.h>

#include "requirement_fixture.h"

namespace {

class EstimateAfterRequirement : public RequirementTest {
protected:
    // Maize in kharif at 40 q/ha with the design soil test values, then the products chosen.
    forms::Screen& maizeRequirement(const std::string& screenId) {
        forms::Screen& s = chooseCrop(screenId, "Khariff", "Maize");
        s.type("Combo3(4)", "Alluvial");
        s.type("Text4", "40");
        s.click("COMMAND15");
        return s;
    }
};

TEST_F(EstimateAfterRequirement, ProductsForTheRequirementJustWorkedOut) {
    for (const char* id : {"Form3", "Form4"}) {
        forms::Screen& s = maizeRequirement(id);
        ASSERT_TRUE(s.isVisible("Command9")) << id;
        EXPECT_EQ(need(s), (Three{"57.6", "29", "22"})) << id;
        s.click("Command9");   // the step left the placeholders: nothing chosen yet
        ASSERT_FALSE(messages.shown.empty());
        EXPECT_EQ(messages.shown.back().title, "SELECT NITROGEN FERTILIZER");
        s.type("Combo1(9)", "Urea");
        s.type("Combo1(8)", "Single SP");
        s.type("Combo1(7)", "MOP");
        s.type("Combo1(10)", "Limestone");
        messages.shown.clear();
        s.click("Command9");
        EXPECT_TRUE(messages.shown.empty()) << id;
        const std::pair<const char*, const char*> rows[] = {
            {"Label3(8)", "Urea"},  {"Label3(9)", "125.22"},  {"Label3(10)", "Single Super Phosphate"},
            {"Label3(11)", "181.25"}, {"Label3(12)", "MOP"},  {"Label3(13)", "37.93"},
            // pH 6.5 with sand 40, silt 35 and clay 25: clay 11 to 26, no lime needed.
            {"Label3(14)", "Limestone"}, {"Label3(15)", "0"}, {"Label3(24)", "(t/ha)"},
        };
        for (const auto& [cell, text] : rows) EXPECT_EQ(s.text(cell), text) << id << " " << cell;
        EXPECT_TRUE(s.isVisible("Label3(15)")) << id;
        s.click("Command68");
        EXPECT_TRUE(s.isVisible("Picture3(1)")) << id;
        EXPECT_EQ(s.text("Label3(9)"), "") << id;
    }
}

}  // namespace
