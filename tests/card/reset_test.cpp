/*
 * Runs the card through opening, generating and going back, and checks what the reset clears, what
 * it keeps and which screen or panel is left showing. Much of it turns on Text5(21): generate()
 * fills it with an estimate when it is empty, and back() empties it only if it still holds that
 * estimate. In the usual setup back() also hides Picture4(5), which is why several tests show that
 * panel by hand before going on. Tests that vary the way back set the fixture's reset member
 * before open().
 */
#include <gtest/gtest.h>

#include "card_fixture.h"

using namespace cardtest;
using card::label7;
using card::picture10;

TEST_F(CardTest, ResetClearsTheResultsAndOffersGenerateAgain) {
    open();
    type("Combo1", "GITANJALI PRADHAN");
    type("Text5(4)", "GITANJALI PRADHAN");
    type("Combo4", "RED SOIL");
    generate();
    // Nothing writes these captions; the reset clears 12 to 17 and leaves the others.
    for (int i = 0; i <= 19; ++i) screen().setText(label7(i), "x");
    // Read after generate() and compared again at the end, so the test proves the slot is kept
    // without fixing its value.
    const std::string slot = text("Label6(26)");
    back();

    for (int i = 0; i <= 11; ++i) EXPECT_FALSE(screen().isShown(card::label8(i))) << i;
    EXPECT_FALSE(screen().isShown("Picture4(5)"));
    EXPECT_TRUE(screen().isShown("Picture1(0)"));
    EXPECT_EQ(text("Combo1"), "SELECT");
    EXPECT_EQ(text("Combo4"), "SELECT");
    EXPECT_EQ(text("Text5(21)"), "");
    EXPECT_TRUE(screen().isShown("Command19"));
    EXPECT_FALSE(screen().isShown("Command18"));
    EXPECT_FALSE(screen().isShown("Command20"));
    EXPECT_FALSE(screen().isShown("Picture10(0)"));
    for (int i = 51; i <= 68; ++i) EXPECT_FALSE(screen().isShown(picture10(i))) << i;
    for (int i = 70; i <= 94; ++i) EXPECT_FALSE(screen().isShown(picture10(i))) << i;
    for (int i = 12; i <= 58; ++i) {
        // 18 and 19 still hold the "x" planted above, which is checked further down.
        if (i == 18 || i == 19 || i == 57) continue;
        EXPECT_EQ(text(label7(i)), "") << i;
    }

    // What it leaves: the advice box, the hidden classes, the other fields, the dose slots.
    EXPECT_TRUE(screen().isShown("Picture10(69)"));
    // RED SOIL with organic carbon 0.62 gives an N of 207. That lies above 140 and not above 280,
    // the class of picture 9; picture 8 is the next class up.
    EXPECT_TRUE(screen().isShown("Picture10(9)") || screen().isShown("Picture10(8)"));
    EXPECT_EQ(text("Text5(4)"), "GITANJALI PRADHAN");
    EXPECT_EQ(text("Text5(20)"), "0.62");
    EXPECT_EQ(text("Label6(26)"), slot);
    for (int i : {0, 1, 2, 11, 18, 19}) EXPECT_EQ(text(label7(i)), "x") << i;
    EXPECT_TRUE(messages.shown.empty());
}

// Widened, the window shows the same working boxes and front captions before a
// card, on a generated card and after its reset.
TEST_F(CardTest, WorkingPanelsLookTheSameThroughACard) {
    open();
    auto front = [&] {
        std::vector<std::string> out{text("Label6(1)"), text("Label3(1)")};
        for (int i = 0; i <= 25; ++i) out.push_back(text(card::text3(i)));
        return out;
    };
    const std::vector<std::string> atLoad = front();
    // Fixing these two captions keeps the later comparisons from passing on a snapshot of nothing
    // but empty texts.
    EXPECT_EQ(atLoad[0], "Label6");
    EXPECT_EQ(atLoad[1], "Label3");
    generate();
    EXPECT_EQ(front(), atLoad);
    back();
    EXPECT_EQ(front(), atLoad);
}

TEST_F(CardTest, ShownAgainTheCardIsReadyToGenerate) {
    open();
    generate();
    back();
    // Swaps the two panels back by hand, since back() has left the selection shown and the card
    // hidden.
    screen().hide("Picture1(0)");
    screen().show("Picture4(5)");
    EXPECT_TRUE(visiblePictures(screen()).empty());
    EXPECT_TRUE(screen().isVisible("Command19"));
    for (int i = 0; i <= 11; ++i) EXPECT_FALSE(screen().isVisible(card::label8(i))) << i;
}

// The reset empties N only when GENERATE estimated it.
TEST_F(CardTest, ResetKeepsATypedNitrogen) {
    // The last case types exactly the number the estimate would give. It must survive, so the
    // reset has to go by where the value came from and not by the value alone.
    const std::pair<const char*, const char*> cases[] = {{"", ""}, {"300", "300"}, {"259", "259"}};
    open();
    for (auto [typed, after] : cases) {
        SCOPED_TRACE(std::string("N \"") + typed + "\"");
        screen().show("Picture4(5)");
        type("Text5(21)", typed);
        generate();
        back();
        EXPECT_EQ(text("Text5(21)"), after);
    }
}

// Here GENERATE did estimate, but 150 has replaced its 259, so knowing that an estimate took place
// is not enough to empty the box.
TEST_F(CardTest, ResetKeepsANitrogenTypedOverTheEstimate) {
    open();
    generate();
    EXPECT_EQ(text("Text5(21)"), "259");
    type("Text5(21)", "150");
    back();
    EXPECT_EQ(text("Text5(21)"), "150");
}

TEST_F(CardTest, GenerateAfterResetEstimatesAfresh) {
    open();
    generate();
    back();
    screen().show("Picture4(5)");
    type("Combo4", "RED SOIL");
    generate();
    // The same organic carbon gave 259 with the soil type unchosen; RED SOIL lowers it to 207,
    // which shows that no earlier estimate is reused.
    EXPECT_EQ(text("Text5(21)"), "207");
    back();
    EXPECT_EQ(text("Text5(21)"), "");
}

// An undone GENERATE estimates nothing the reset could later take for its own.
TEST_F(CardTest, UndoneGenerateLeavesTheResetAlone) {
    open();
    type("Text5(22)", "x");
    generate();
    EXPECT_EQ(text("Text5(21)"), "");
    type("Text5(22)", "20");
    // The typed 259 equals what the estimate would have been. Had the failed run left a record of
    // it, back() would empty this box.
    type("Text5(21)", "259");
    generate();
    back();
    EXPECT_EQ(text("Text5(21)"), "259");
}

TEST_F(CardTest, ResetWithoutFarmerListOrSelectionPanelSwitchesScreens) {
    reset = {false, "", "Menu"};
    open();
    type("Combo1", "GITANJALI PRADHAN");
    generate();
    back();
    // One loaded screen, and that one the menu, means the card is not kept loaded behind it.
    ASSERT_EQ(program.loaded().size(), 1u);
    EXPECT_EQ(screen().id(), "Menu");
    screen().click("Command1");
    EXPECT_EQ(screen().id(), "Card");
    EXPECT_EQ(text("Text5(21)"), "");
    EXPECT_EQ(text("Combo1"), "SELECT");
    EXPECT_TRUE(screen().isVisible("Command19"));
}

TEST_F(CardTest, ResetWithoutSelectionPanelLeavesTheCardShown) {
    // With no screen named either, back() has nowhere to go: the card stays up and Combo1 keeps
    // the farmer, where the other resets return it to SELECT.
    reset = {false, "", ""};
    open();
    type("Combo1", "GITANJALI PRADHAN");
    generate();
    back();
    EXPECT_TRUE(screen().isShown("Picture4(5)"));
    EXPECT_FALSE(screen().isShown("Picture1(0)"));
    EXPECT_EQ(text("Combo1"), "GITANJALI PRADHAN");
    EXPECT_TRUE(screen().isVisible("Command19"));
}

// Checked before, on and after a card, because generating and resetting both change which buttons
// are shown.
TEST_F(CardTest, PrintButtonIsNeverVisible) {
    open();
    EXPECT_FALSE(screen().isVisible("Command20"));
    generate();
    EXPECT_FALSE(screen().isVisible("Command20"));
    back();
    EXPECT_FALSE(screen().isVisible("Command20"));
}
