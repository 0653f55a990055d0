/*
 * Drives the soil test guide on Form2 by clicking its buttons and reading back texts and shown
 * states. The fixture starts the program on that screen and records messages and printouts. One
 * table lists the ten test buttons with what each must display, and most checks loop over it.
 * Choosing a test hides the other nine buttons until Command11 resets the screen, so a loop has to
 * reset or leave the guide before its next choice. The shared check for the reset state serves the
 * first opening, the reset and a return from Form1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "allindia/tendrik.h"
#include "forms/program.h"
#include "forms/recording_ports.h"

namespace {

struct FieldTestCase {
    const char* button;
    const char* heading;
    // Size of the whole procedure text in bytes. Together with the opening sentence it catches a
    // cut or altered text without repeating all of it here.
    std::size_t length;
    const char* opening;  // the sentence each procedure text begins with
};

const std::vector<FieldTestCase>& cases() {
    // Static, so every call returns the same rows at the same addresses. The check of the hidden
    // buttons compares those addresses.
    static const std::vector<FieldTestCase> rows = {
        {"Command1", "GROUND COVER ASSESSMENT:", 444,
         "Throw the quadrant onto the ground at random and estimate the proportion of bare soil within the frame."},
        {"Command2", "PENETROMETER READING:", 296,
         "Push your homemade penetrometer into the soil as deep as you can with modest effort."},
        {"Command3", "INFILTROMETER READING:", 273,
         "If the top 7 cm of soil is dry you must perform this test twice in each location and record the time of "
         "the second test for an accurate assessment."},
        {"Command4", "DIVERSITY OF SOIL LIFE: ", 384,
         "Throw your coat hanger quadrant on the ground in an area not disturbed be earlier tests."},
        {"Command5", "ROOT DEVELOPMENT: ", 321, "With your spade cut a 20 cm square hole to a depth of 20 cm."},
        {"Command6", "SOIL STRUCTURE: ", 665,
         "Break a small handful of soil away from near the original surface of the block you have dug up and "
         "examine the size and arrangement of the soil aggregates or 'crumbs' (discrete clumps of soil particles)."},
        {"Command7", "AGGREGATE STABILITY: ", 638,
         "Select three or four peasized soil aggregates from about 10 cm depth, avoiding small stones."},
        {"Command8", "EARTHWORMS :", 376,
         "Break up your entire soil block into crumbs and place any worms found into a jar."},
        {"Command9", "SOIL pH: ", 298,
         "Take two small samples of soil from the side of the hole, one from 5 cm and one from 20 cm depth."},
        {"Command10", "LEAF COLOUR: ", 361,
         "Examining your crop, trees or pasture at the soil test site may reveal plant health problems not "
         "identified by the completed soil tests."},
    };
    return rows;
}

// Shown only for Command3. Element 0 belongs to Label2(2), so label i takes element i - 2.
const std::vector<std::string> infiltrometerSteps = {
    "Clear the area of residue and trim the vegetation as close to the soil as possible without disturbing the soil.",
    "Push the infiltrometer ring 2 cm into the soil, avoiding cracks and other holes in the ground. The ring should be "
    "nearly level for accurate testing. Use your finger to gently firm the soil around the inside edge of the ring to "
    "prevent leakage of water here.",
    "Carefully pour 500 ml of water into the ring and note the time.",
    "Stop timing when the surface is just glistening.",
    "A higher rate of infiltration will mean your soil will absorb rainfall more quickly, resulting in less run off "
    "and erosion.",
};

// Label2 serves three purposes: index 0 holds the procedure text, 1 the heading and 2 to 6 the
// separate steps.
std::string step(int i) { return "Label2(" + std::to_string(i) + ")"; }

struct Guide : ::testing::Test {
    // The two recorders must be declared before program, which is constructed from them; members
    // are built in declaration order and destroyed in reverse.
    forms::RecordingMessages messages;
    forms::RecordingPrinter printer;
    forms::Program program{messages, printer};
    void SetUp() override {
        // The screens have to be registered before start can open one by its id.
        allindia::registerTendrik(program);
        program.start("Form2");
    }
    // Asks for the current screen on each call, since clicks can replace it. There must be a
    // current screen, as the pointer is dereferenced unchecked.
    forms::Screen& guide() { return *program.current(); }

    // The state with no test chosen, as the Load and REFRESH leave it.
    void expectNoTestChosen() {
        forms::Screen& g = guide();
        for (const FieldTestCase& t : cases()) EXPECT_TRUE(g.isShown(t.button)) << t.button;
        EXPECT_FALSE(g.isShown("Command11"));
        // All seven labels are emptied, but only the steps are hidden as well; the heading and
        // procedure labels stay visible while blank.
        for (int i = 0; i <= 6; ++i) EXPECT_EQ(g.text(step(i)), "") << step(i);
        for (int i = 2; i <= 6; ++i) EXPECT_FALSE(g.isShown(step(i))) << step(i);
        for (const char* always : {"Label1", "Command13", "Command12", "Label2(0)", "Label2(1)"})
            EXPECT_TRUE(g.isVisible(always)) << always;
    }
};

}  // namespace

TEST_F(Guide, OpensWithNoTestChosen) {
    EXPECT_EQ(guide().text("Label1"),
              "CLICK ON THE TEST TO GET DETAILED INFORMATION ON PROCEDURE TO CONDUCT THE TEST");
    expectNoTestChosen();
}

TEST_F(Guide, EachTestShowsItsHeadingAndTextAndHidesTheOtherNine) {
    for (const FieldTestCase& t : cases()) {
        guide().click(t.button);
        forms::Screen& g = guide();
        EXPECT_EQ(g.text("Label2(1)"), t.heading);
        std::string text = g.text("Label2(0)");
        EXPECT_EQ(text.size(), t.length) << t.button;
        // A search limited to position 0 gives 0 only if the text begins with the sentence.
        EXPECT_EQ(text.rfind(t.opening, 0), 0u) << t.button << ": " << text;
        // Both references point into the same static table, so equal addresses mean the same
        // button. Only the chosen one may remain shown.
        for (const FieldTestCase& other : cases()) EXPECT_EQ(g.isShown(other.button), &other == &t) << other.button;
        EXPECT_TRUE(g.isShown("Command11"));
        bool infiltrometer = std::string(t.button) == "Command3";
        for (int i = 2; i <= 6; ++i) {
            EXPECT_EQ(g.isShown(step(i)), infiltrometer) << t.button << " " << step(i);
            EXPECT_EQ(g.text(step(i)), infiltrometer ? infiltrometerSteps[i - 2] : "") << t.button << " " << step(i);
        }
        // Brings the hidden buttons back. Without this the next pass would click a button that
        // cannot be pressed.
        g.click("Command11");
        expectNoTestChosen();
    }
}

TEST_F(Guide, NoOtherTestCanBeChosenBeforeRefresh) {
    guide().click("Command6");
    guide().click("Command3");  // hidden: the user cannot press it
    EXPECT_EQ(guide().text("Label2(1)"), "SOIL STRUCTURE: ");
    EXPECT_FALSE(guide().isShown(step(2)));
}

TEST_F(Guide, ChoosingTheShownTestAgainChangesNothing) {
    guide().click("Command3");
    // A copy, not a reference: it has to keep the state from before the second click. The later
    // list can be a reference because it is only read.
    std::vector<forms::Control> before = guide().controls();
    guide().click("Command3");
    const std::vector<forms::Control>& after = guide().controls();
    // The loop indexes both lists by the size of the first, so unequal sizes must end the test.
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(before[i].text, after[i].text) << before[i].id();
        EXPECT_EQ(before[i].shown, after[i].shown) << before[i].id();
    }
}

TEST_F(Guide, PrintOutputPrintsTheGuideAsShownAndKeepsIt) {
    guide().click("Command3");
    guide().click("Command12");
    // Comparing the whole list shows that exactly one printout was made, and of this screen.
    EXPECT_EQ(printer.printed, std::vector<std::string>{"Form2"});
    EXPECT_EQ(guide().text("Label2(1)"), "INFILTROMETER READING:");
    EXPECT_TRUE(guide().isShown(step(6)));
    EXPECT_TRUE(guide().isShown("Command11"));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(Guide, OpenedAgainAfterLeavingInAnyStateItShowsNoTestChosen) {
    for (const FieldTestCase& t : cases()) {
        guide().click(t.button);
        // Leaves while the test is still chosen, without a reset, so the clean state on return
        // must come from opening the screen.
        guide().click("Command13");
        // Must hold before the next click: Command2 also exists on the guide, where it would
        // choose the penetrometer test instead of opening Form2.
        ASSERT_EQ(program.current()->id(), "Form1");
        program.current()->click("Command2");
        ASSERT_EQ(program.current()->id(), "Form2");
        expectNoTestChosen();
    }
}

TEST_F(Guide, StepsLieInFrontOfTheProcedureText) {
    auto position = [this](const std::string& id) {
        const auto& cs = guide().controls();
        for (std::size_t i = 0; i < cs.size(); ++i)
            if (cs[i].id() == id) return i;
        // An id that is not found gets the position past the end, so a step absent from the screen
        // fails the comparison.
        return cs.size();
    };
    for (int i = 2; i <= 6; ++i) EXPECT_LT(position(step(i)), position("Label2(0)")) << step(i);
}
