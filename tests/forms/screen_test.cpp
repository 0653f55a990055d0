/*
 * Drives a Program through two small screens and checks what a user would notice: visibility,
 * focus, clicks, messages, printing and screen changes. Each test starts on a fresh "First", whose
 * load handler hides the label that its button later fills. Clicks run the handlers given to the
 * screen, which act on it and may ask the program to switch. Recording ports stand in for the
 * message box and the printer, so the tests can read what was reported.
 */
#include <gtest/gtest.h>

#include "forms/program.h"
#include "forms/recording_ports.h"

using namespace forms;

namespace {

// A small two-screen program: a panel with a field and a button, and a second screen.
std::unique_ptr<Screen> first(Program& p) {
    auto s = std::make_unique<Screen>(p, "First", Window{"FIRST", 3000, 2000});
    // Each row gives kind, name, index, parent, left, top, width, height and text. A control with
    // an index is addressed as "Text1(0)", one with noIndex by its bare name. Command2 has no
    // parent, so it stays visible when the picture is hidden.
    s->add({{Kind::Picture, "Picture1", 0, "", 0, 0, 3000, 2000},
            {Kind::TextBox, "Text1", 0, "Picture1(0)", 100, 100, 800, 285, "5"},
            {Kind::Label, "Label1", noIndex, "Picture1(0)", 100, 500, 800, 285, ""},
            {Kind::Button, "Command1", noIndex, "Picture1(0)", 100, 900, 800, 400, "DOUBLE"},
            {Kind::Button, "Command2", noIndex, "", 1000, 900, 800, 400, "NEXT"}});
    // The handlers keep a plain pointer: the screen stays at the same address when its unique_ptr
    // is handed to the caller.
    Screen* self = s.get();
    s->onLoad([self] { self->hide("Label1"); });
    s->onClick("Command1", [self] {
        // The label is shown and changed before the number is read, so that an unreadable number
        // strikes after there is something to undo.
        self->show("Label1");
        self->setText("Label1", "changed");
        double x = self->number("Text1(0)");
        self->setText("Label1", std::to_string(static_cast<int>(x * 2)));
    });
    s->onClick("Command2", [self] {
        self->program().switchTo("Second");
        self->setText("Label1", "after the switch");  // the unloaded screen is still alive here
    });
    return s;
}

std::unique_ptr<Screen> second(Program& p) {
    auto s = std::make_unique<Screen>(p, "Second", Window{"SECOND", 3000, 2000});
    s->add({{Kind::Button, "Command1", noIndex, "", 0, 0, 800, 400, "BACK"}});
    Screen* self = s.get();
    s->onClick("Command1", [self] { self->program().switchTo("First"); });
    return s;
}

struct ScreenTest : ::testing::Test {
    RecordingMessages messages;
    RecordingPrinter printer;
    Program program{messages, printer};
    void SetUp() override {
        // Both factories are registered before start, which needs the one for "First".
        program.registerScreen("First", first);
        program.registerScreen("Second", second);
        program.start("First");
    }
    Screen& screen() { return *program.current(); }
};

}  // namespace

TEST_F(ScreenTest, VisibilityFollowsContainersButKeepsOwnFlags) {
    EXPECT_FALSE(screen().isShown("Label1"));
    screen().hide("Picture1(0)");
    // isShown reads the control's own flag; isVisible also needs its containers to be shown.
    // Showing the picture again therefore brings the field back without touching its flag.
    EXPECT_TRUE(screen().isShown("Text1(0)"));
    EXPECT_FALSE(screen().isVisible("Text1(0)"));
    screen().show("Picture1(0)");
    EXPECT_TRUE(screen().isVisible("Text1(0)"));
    // An unknown id counts as not visible and raises no error.
    EXPECT_FALSE(screen().isVisible("Nothing(3)"));
}

TEST_F(ScreenTest, FocusOnlyReachesVisibleControls) {
    EXPECT_EQ(screen().focused(), "Text1(0)");  // first in tab order
    screen().focus("Command2");
    screen().hide("Picture1(0)");
    // Command1 sits in the hidden picture, so the request is ignored and the focus stays on
    // Command2.
    screen().focus("Command1");
    EXPECT_EQ(screen().focused(), "Command2");
}

TEST_F(ScreenTest, ClickOnANumberComputes) {
    // The blanks are accepted by the number reader: 21 * 2 is written as "42".
    screen().type("Text1(0)", " 21 ");
    screen().click("Command1");
    EXPECT_EQ(screen().text("Label1"), "42");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ScreenTest, UnreadableNumberUndoesTheClickAndSaysSo) {
    screen().type("Text1(0)", "6,5");
    // Moves the focus off the field first, so that finding it there again proves that the failed
    // click sent it back.
    screen().focus("Command1");
    screen().click("Command1");
    // The handler had already shown the label and written "changed"; both the text and the hidden
    // flag must be restored.
    EXPECT_EQ(screen().text("Label1"), "");
    EXPECT_FALSE(screen().isShown("Label1"));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].prompt, "The value \"6,5\" is not a number. Correct it and try again. ");
    EXPECT_EQ(messages.shown[0].title, "INVALID NUMBER");
    EXPECT_EQ(screen().focused(), "Text1(0)");
    EXPECT_EQ(screen().text("Text1(0)"), "6,5");  // the user's text is never lost
}

TEST_F(ScreenTest, ScreenSwitchCreatesTheTargetAfresh) {
    screen().type("Text1(0)", "7");
    screen().click("Command2");
    // The old screen outlives its handler but is gone once the click has returned.
    ASSERT_EQ(program.loaded().size(), 1u);
    EXPECT_EQ(screen().id(), "Second");
    screen().click("Command1");
    EXPECT_EQ(screen().id(), "First");
    // The typed "7" went with the old screen: the factory ran again with its "5", and the load
    // handler hid the label anew.
    EXPECT_EQ(screen().text("Text1(0)"), "5");
    EXPECT_FALSE(screen().isShown("Label1"));
}

TEST_F(ScreenTest, HiddenButtonsCannotBeClicked) {
    screen().hide("Command2");
    screen().click("Command2");
    EXPECT_EQ(screen().id(), "First");
}

TEST_F(ScreenTest, PrintFailureIsReportedAndChangesNothing) {
    printer.failure = "no printer is installed";
    screen().print();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].prompt, "The screen could not be printed: no printer is installed ");
    // The recorder lists the attempt even though it failed.
    EXPECT_EQ(printer.printed, std::vector<std::string>{"First"});
}

TEST_F(ScreenTest, ShowThenUnloadLeavesOnlyTheTarget) {
    // Called outside a click, so no handler is still running on the screen that goes.
    program.showThenUnload("Second");
    ASSERT_EQ(program.loaded().size(), 1u);
    EXPECT_EQ(screen().id(), "Second");
}
