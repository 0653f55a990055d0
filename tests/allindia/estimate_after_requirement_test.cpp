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
    // Maize in kharif at the given target yield, worked out by "ALL", then urea,
    // single super phosphate and MOP chosen for the estimate.
    forms::Screen& maizeProducts(const std::string& screenId, const std::string& targetYield) {
        forms::Screen& s = chooseCrop(screenId, "Khariff", "Maize");
        s.type("Combo3(4)", "Alluvial");
        s.type("Text4", targetYield);
        s.click("COMMAND15");
        s.type("Combo1(9)", "Urea");
        s.type("Combo1(8)", "Single SP");
        s.type("Combo1(7)", "MOP");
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

// Every digit past the fifteenth of a number written into a cell is a zero.
bool fifteenDigitsAtMost(const std::string& text) {
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9') digits.push_back(c);
    digits.erase(0, digits.find_first_not_of('0'));
    digits.erase(digits.find_last_not_of('0') + 1);
    return digits.size() <= 15 && text.find_first_of("eE") == std::string::npos;
}

TEST_F(EstimateAfterRequirement, HugeTargetYieldsAreWrittenWithFifteenDigitsAndOverflowIsNoResult) {
    for (const char* id : {"Form3", "Form4"}) {
        forms::Screen& s = maizeProducts(id, "123456789012345678");
        EXPECT_EQ(s.text("Label3(4)"), "517283945961728000") << id;
        for (const char* cell : {"Label3(20)", "Label3(21)", "Label3(22)", "Label3(4)", "Label3(5)", "Label3(6)"}) {
            EXPECT_FALSE(s.text(cell).empty()) << id << " " << cell;
            EXPECT_TRUE(fifteenDigitsAtMost(s.text(cell))) << id << " " << cell << " " << s.text(cell);
        }
        // 4.19 x 1e308 overflows: no N requirement at all, not a measured zero.
        forms::Screen& overflow = maizeProducts(id, "1e308");
        EXPECT_EQ(overflow.text("Label3(20)"), "") << id;
        EXPECT_EQ(overflow.text("Label3(4)"), "") << id;
        EXPECT_EQ(overflow.text("Label3(21)"), "15" + std::string(307, '0')) << id;
    }
}

TEST_F(EstimateAfterRequirement, ProductQuantitiesOfAHugeRequirementAndOfNoRequirement) {
    forms::Screen& s = maizeProducts("Form4", "123456789012345678");
    s.click("Command9");
    EXPECT_EQ(titles(), std::vector<std::string>{});
    for (const char* cell : {"Label3(9)", "Label3(11)", "Label3(13)"}) {
        EXPECT_FALSE(s.text(cell).empty()) << cell;
        EXPECT_TRUE(fifteenDigitsAtMost(s.text(cell))) << cell << " " << s.text(cell);
    }
    s.click("Command68");

    forms::Screen& overflow = maizeProducts("Form4", "1e308");
    messages.shown.clear();
    overflow.click("Command9");
    EXPECT_EQ(titles(), std::vector<std::string>{});
    // No product row for no N requirement; the P and K quantities overflow in turn.
    for (const char* cell : {"Label3(9)", "Label3(11)", "Label3(13)"}) EXPECT_EQ(overflow.text(cell), "") << cell;
}

}  // namespace
