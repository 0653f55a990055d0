// The front end's own rules, on two small screens made for these tests.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "assets/word_pictures.h"
#include "qt_harness.h"
#include "qtui/names.h"

namespace {

using forms::Kind;
using qtharness::QtHarness;

// Each row gives kind, name, array index, container, left, top, width, height and, for some, a
// caption. Measures are in twips, 15 to a pixel here, and count from the container's corner, so
// the first Text1 lies at 8,8 inside Picture1. The order of rows matters: an earlier control lies
// in front of a later one, and the focus tests rely on it as well.
const std::vector<forms::Design> kFirstDesign = {
    {Kind::Button, "Command1", forms::noIndex, "", 600, 600, 1500, 495, "FRONT"},
    {Kind::Label, "Label1", forms::noIndex, "", 600, 600, 3000, 900, "BEHIND"},
    {Kind::Picture, "Picture1", forms::noIndex, "", 300, 1800, 4000, 2000},
    {Kind::TextBox, "Text1", 0, "Picture1", 120, 120, 1500, 300},
    {Kind::TextBox, "Text1", 1, "Picture1", 1800, 120, 1500, 300},
    {Kind::ComboBox, "Combo1", forms::noIndex, "Picture1", 120, 600, 2000, 315, "SELECT"},
    {Kind::Button, "Command2", forms::noIndex, "", 4500, 300, 1400, 400, "HIDE PANEL"},
    {Kind::Button, "Command3", forms::noIndex, "", 4500, 750, 1400, 400, "SHOW PANEL"},
    {Kind::Button, "Command4", forms::noIndex, "", 4500, 1200, 1400, 400, "NEXT"},
    {Kind::Button, "Command5", forms::noIndex, "", 4500, 1650, 1400, 400, "FILL"},
    {Kind::Button, "Command6", forms::noIndex, "", 4500, 2100, 1400, 400, "MESSAGE"},
    {Kind::Button, "Command7", forms::noIndex, "", 4500, 2550, 1400, 400, "WRITE"},
    {Kind::Button, "Command8", forms::noIndex, "", 4500, 3000, 1400, 400, "FOCUS BOX"},
    {Kind::Button, "Command9", forms::noIndex, "", 4500, 3450, 1400, 400, "HIDE BOX"},
    {Kind::Button, "Command10", forms::noIndex, "", 4500, 3900, 1400, 400, "PRINT"},
    {Kind::Picture, "Picture2", forms::noIndex, "", 300, 3900, 2055, 255},
    {Kind::Picture, "Picture3", forms::noIndex, "", 2500, 3900, 1500, 255},
};

std::unique_ptr<forms::Screen> firstScreen(forms::Program& program) {
    // 6000 by 4500 twips make the 400 by 300 pixels that the window test expects.
    forms::Window window{"TEST SCREEN", 6000, 4500, false, true, false, true, forms::Rgb{230, 240, 220}};
    auto s = std::make_unique<forms::Screen>(program, "Test1", window);
    // The controls have to be added before the lines below look them up by id and write through
    // the result.
    s->add(kFirstDesign);
    s->control("Label1")->style.back = forms::Rgb{255, 255, 192};
    s->control("Picture1")->style.back = forms::Rgb{200, 220, 255};
    s->control("Picture1")->style.border = true;
    s->control("Picture2")->art = "word/low";
    // Picture3 gets no art, so its back colour is what the paint test sees; Picture2 above shows a
    // word picture instead.
    s->control("Picture3")->style.back = forms::Rgb{0, 128, 0};
    s->control("Text1(1)")->accessibleName = "pH";
    // Takes the button out of the Tab order but leaves it clickable, which the focus test checks.
    s->control("Command9")->tabStop = false;
    // The handlers capture the Screen object, not the local pointer s, which is gone after the
    // return. Handing over the unique_ptr does not move the object, so the reference stays good
    // for as long as the screen lives.
    forms::Screen& screen = *s;
    s->onClick("Command2", [&screen] { screen.hide("Picture1"); });
    s->onClick("Command3", [&screen] { screen.show("Picture1"); });
    // Switching unloads the very screen whose handler is running, which is the case the screen
    // switch test is about.
    s->onClick("Command4", [&program] { program.switchTo("Test2"); });
    s->onClick("Command5", [&screen] {
        screen.addItem("Combo1", "RED SOIL");
        screen.addItem("Combo1", "BLACK SOIL");
    });
    // The blank at the end of the prompt belongs to the text, and the message test expects it
    // unchanged.
    s->onClick("Command6", [&screen] { screen.message("Hello there ", "GREETING"); });
    s->onClick("Command7", [&screen] {
        screen.setText("Text1(0)", "written");
        screen.setText("Label1", "changed");
    });
    s->onClick("Command8", [&screen] { screen.focus("Text1(0)"); });
    s->onClick("Command9", [&screen] { screen.hide("Text1(0)"); });
    s->onClick("Command10", [&screen] { screen.print(); });
    return s;
}

// Reuses the ids Label1 and Command1 of the first screen, so after a switch the same id has to
// lead to the new window's widget.
std::unique_ptr<forms::Screen> secondScreen(forms::Program& program) {
    auto s = std::make_unique<forms::Screen>(program, "Test2", forms::Window{"SECOND", 3000, 1500});
    s->add({{Kind::Label, "Label1", forms::noIndex, "", 120, 120, 2000, 300, "SECOND SCREEN"},
            {Kind::Button, "Command1", forms::noIndex, "", 120, 600, 1200, 400, "BACK"}});
    s->onClick("Command1", [&program] { program.switchTo("Test1"); });
    return s;
}

// Hands over the building functions, not finished screens, so a screen opened a second time can be
// built anew with its design values.
void registerTestScreens(forms::Program& program) {
    program.registerScreen("Test1", firstScreen);
    program.registerScreen("Test2", secondScreen);
}

// GoogleTest makes a new fixture object for each test, so every test has its own harness and
// changes do not carry over. The member app is built before SetUp runs, and a failed ASSERT in
// SetUp keeps the test body from running.
class FrontEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.start("Test1");
        ASSERT_NE(app.window(), nullptr);
    }
    QtHarness app{registerTestScreens};
};

TEST_F(FrontEndTest, WindowTakesCaptionSizeAndFlagsOfTheScreen) {
    qtui::ScreenWindow* w = app.window();
    EXPECT_EQ(w->windowTitle(), "TEST SCREEN");
    EXPECT_EQ(w->size(), QSize(400, 300));
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->palette().color(QPalette::Window), QColor(230, 240, 220));
    // The position is relative to Picture1: 120 / 15 = 8 for left and top, 1500 / 15 = 100 wide
    // and 300 / 15 = 20 high.
    EXPECT_EQ(app.widget("Text1(0)")->geometry(), QRect(8, 8, 100, 20));
    EXPECT_EQ(app.widget("Text1(0)")->parentWidget(), app.widget("Picture1"));
    app.screenshot("front-end-test-screen");
}

TEST_F(FrontEndTest, TheControlEarlierInDesignOrderLiesInFront) {
    // Command1 and Label1 overlap at 40,40 (600 twips); Command1 comes first.
    EXPECT_EQ(app.window()->childAt(QPoint(45, 45)), app.widget("Command1"));
    // Where only the label lies, the label is hit.
    EXPECT_EQ(app.window()->childAt(QPoint(180, 90)), app.widget("Label1"));
}

// Qt's isVisible is false for a child of a hidden parent, while isHidden tells only whether the
// child itself was hidden. The front end must therefore hide the panel alone, or the box would
// lose its own state.
TEST_F(FrontEndTest, HiddenPanelKeepsTheFlagsOfItsControls) {
    ASSERT_TRUE(app.click("Command2"));
    QWidget* box = app.widget("Text1(0)");
    EXPECT_FALSE(app.widget("Picture1")->isVisible());
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(box->isHidden()) << "the box's own flag stays on";
    EXPECT_TRUE(app.screen()->isShown("Text1(0)"));

    ASSERT_TRUE(app.click("Command3"));
    EXPECT_TRUE(box->isVisible());
}

// The order is the point: the box is hidden first, then its panel is hidden and shown. Showing the
// panel must not show every child, so Text1(1) returns and Text1(0) does not.
TEST_F(FrontEndTest, ControlHiddenInsideHiddenPanelStaysHiddenWhenThePanelReturns) {
    ASSERT_TRUE(app.click("Command9"));
    ASSERT_TRUE(app.click("Command2"));
    ASSERT_TRUE(app.click("Command3"));
    EXPECT_FALSE(app.widget("Text1(0)")->isVisible());
    EXPECT_TRUE(app.widget("Text1(1)")->isVisible());
}

TEST_F(FrontEndTest, TypedTextInAListStaysExactlyAsTyped) {
    ASSERT_TRUE(app.type("Combo1", "black soil "));
    EXPECT_EQ(app.screen()->text("Combo1"), "black soil ");

    // The list is filled after the typing, so the text must outlast both the new items and an item
    // that differs from it only in case and a blank.
    ASSERT_TRUE(app.click("Command5"));
    auto* list = app.widgetAs<QComboBox>("Combo1");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->itemText(1), "BLACK SOIL");
    EXPECT_EQ(app.widgetText("Combo1"), "black soil ");

    // Enter on a text that matches an item but for case and blanks keeps the text.
    ASSERT_TRUE(app.type("Combo1", "black soil"));
    // The key press needs the focus on the list.
    list->setFocus();
    app.pressEnter();
    EXPECT_EQ(app.widgetText("Combo1"), "black soil");
    EXPECT_EQ(app.screen()->text("Combo1"), "black soil");
}

// QComboBox makes the first item added to an empty list its current one, which would put "RED
// SOIL" in the edit line. The front end has to keep "SELECT" in both the widget and the model.
TEST_F(FrontEndTest, FillingAListNeverChangesItsText) {
    ASSERT_TRUE(app.click("Command5"));
    EXPECT_EQ(app.widgetText("Combo1"), "SELECT");
    EXPECT_EQ(app.screen()->text("Combo1"), "SELECT");
}

TEST_F(FrontEndTest, PickingAnItemTypesItIntoTheModel) {
    ASSERT_TRUE(app.click("Command5"));
    ASSERT_TRUE(app.pick("Combo1", 0));
    EXPECT_EQ(app.screen()->text("Combo1"), "RED SOIL");
    EXPECT_EQ(app.widgetText("Combo1"), "RED SOIL");
}

TEST_F(FrontEndTest, FocusRequestOnAControlThatIsNotVisibleDoesNothing) {
    app.widget("Command6")->setFocus();
    ASSERT_TRUE(app.click("Command2"));
    // Read after the panel is hidden, since hiding can itself move the focus; the click on
    // Command8 must then leave it where it is.
    QWidget* before = app.window()->focusWidget();
    ASSERT_TRUE(app.click("Command8"));
    EXPECT_NE(app.window()->focusWidget(), app.widget("Text1(0)"));
    EXPECT_EQ(app.window()->focusWidget(), before);

    // Told directly, the front end refuses too.
    app.frontEnd().focusMoved(*app.screen(), *app.screen()->control("Text1(0)"));
    EXPECT_NE(app.window()->focusWidget(), app.widget("Text1(0)"));

    ASSERT_TRUE(app.click("Command3"));
    // The same request works once the panel is back, so the refusal above came from visibility
    // alone.
    ASSERT_TRUE(app.click("Command8"));
    EXPECT_EQ(app.window()->focusWidget(), app.widget("Text1(0)"));
}

TEST_F(FrontEndTest, ScreenSwitchFromInsideAClickKeepsTheProgramRunning) {
    // A QPointer turns null when its object is deleted, so the test can ask for the old window
    // afterwards without touching freed memory.
    QPointer<qtui::ScreenWindow> first = app.window();
    ASSERT_TRUE(app.click("Command4"));
    EXPECT_FALSE(app.quitRequested());
    ASSERT_NE(app.screen(), nullptr);
    EXPECT_EQ(app.screen()->id(), "Test2");
    ASSERT_NE(app.window(), nullptr);
    EXPECT_TRUE(app.window()->isVisible());
    EXPECT_EQ(app.widgetText("Label1"), "SECOND SCREEN");
    EXPECT_TRUE(first.isNull()) << "the unloaded screen's window is gone";
    // With Qt's default setting, the application could quit when the old window closes during a
    // switch.
    EXPECT_FALSE(QApplication::quitOnLastWindowClosed());

    ASSERT_TRUE(app.click("Command1"));
    EXPECT_FALSE(app.quitRequested());
    EXPECT_EQ(app.screen()->id(), "Test1");
    EXPECT_EQ(app.widgetText("Combo1"), "SELECT") << "a screen opened again starts afresh";
}

// Closing the window must reach the model as well: no screen stays loaded, and only with that is
// the end of the program asked for.
TEST_F(FrontEndTest, ClosingTheLastWindowEndsTheProgram) {
    app.closeWindow();
    EXPECT_TRUE(app.program().loaded().empty());
    EXPECT_TRUE(app.quitRequested());
}

TEST_F(FrontEndTest, WidgetsFollowTheModelAndTypingFollowsToTheModel) {
    ASSERT_TRUE(app.click("Command7"));
    EXPECT_EQ(app.widgetText("Text1(0)"), "written");
    EXPECT_EQ(app.widgetText("Label1"), "changed");
    // A label's accessible name follows its text, so a screen reader does not go on reading the
    // old caption.
    EXPECT_EQ(app.widget("Label1")->accessibleName(), "changed");

    ASSERT_TRUE(app.type("Text1(1)", "  6.5 "));
    // The blanks around the number stay; typing passes the text on untrimmed.
    EXPECT_EQ(app.screen()->text("Text1(1)"), "  6.5 ");
    ASSERT_TRUE(app.type("Text1(1)", ""));
    EXPECT_EQ(app.screen()->text("Text1(1)"), "");
}

TEST_F(FrontEndTest, MessageBoxShowsPromptAndTitle) {
    ASSERT_TRUE(app.click("Command6"));
    ASSERT_EQ(app.messages().size(), 1u);
    EXPECT_EQ(app.messages()[0].prompt, "Hello there ");
    EXPECT_EQ(app.messages()[0].title, "GREETING");
}

TEST_F(FrontEndTest, EnterOnAFocusedButtonPressesIt) {
    // The focus is set through the model and then checked in the window, so the key press is known
    // to land on Command6.
    app.screen()->focus("Command6");
    ASSERT_EQ(app.window()->focusWidget(), app.widget("Command6"));
    app.pressEnter();
    ASSERT_EQ(app.messages().size(), 1u);
    EXPECT_EQ(app.messages()[0].focusBefore, "Command6");
}

TEST_F(FrontEndTest, WidgetsCarryObjectAndAccessibleNames) {
    struct Case {
        std::string id;
        QString objectName;
        QString accessibleName;
    };
    const Case cases[] = {
        {"Command1", "Command1", "FRONT"},
        {"Label1", "Label1", "BEHIND"},
        {"Text1(0)", "Text1_0", "Text box"},  // never the id, not even when the screen names nothing
        {"Text1(1)", "Text1_1", "pH"},
        {"Picture2", "Picture2", "low"},
        {"Combo1", "Combo1", "List"},
    };
    for (const Case& c : cases) {
        QWidget* w = app.widget(c.id);
        ASSERT_NE(w, nullptr) << c.id;
        EXPECT_EQ(w->objectName(), c.objectName) << c.id;
        EXPECT_EQ(w->accessibleName(), c.accessibleName) << c.id;
    }
    // An index in brackets becomes a suffix after an underscore, while a name without an index
    // stays as it is, as the table above shows.
    EXPECT_EQ(qtui::objectNameFor("Picture10(51)"), "Picture10_51");
    // The readable name drops the folder and turns the hyphen into a space.
    EXPECT_EQ(qtui::readableArtName("start/crop-strip"), "crop strip");
}

TEST_F(FrontEndTest, FocusFollowsTabStops) {
    EXPECT_EQ(app.widget("Label1")->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(app.widget("Picture1")->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(app.widget("Command9")->focusPolicy(), Qt::ClickFocus);
    EXPECT_EQ(app.widget("Command1")->focusPolicy(), Qt::StrongFocus);
    // Tab goes from Command1 to the first box, past the label and the panel.
    QWidget* next = app.widget("Command1")->nextInFocusChain();
    while (next->focusPolicy() != Qt::StrongFocus) next = next->nextInFocusChain();
    EXPECT_EQ(next, app.widget("Text1(0)"));
    // The window opens with the focus where the model put it: the first control in tab order.
    EXPECT_EQ(app.window()->focusWidget(), app.widget("Command1"));
}

TEST_F(FrontEndTest, PicturesPaintTheirWordsOrTheirBackColour) {
    const assets::WordPicture* low = assets::findWordPicture("word/low");
    ASSERT_NE(low, nullptr);
    QImage words = app.widget("Picture2")->grab().toImage();
    // The mask drops the alpha byte, because the table's colours hold only red, green and blue.
    // The pixel at 1,1 is expected to be plain ground, clear of the letters.
    EXPECT_EQ(words.pixelColor(1, 1).rgb() & 0xFFFFFF, low->back);
    bool inked = false;
    // Both loops stop at the first pixel that differs from the ground; one is enough to show that
    // something was drawn.
    for (int x = 0; x < words.width() && !inked; ++x)
        for (int y = 0; y < words.height() && !inked; ++y) inked = (words.pixelColor(x, y).rgb() & 0xFFFFFF) != low->back;
    EXPECT_TRUE(inked) << "the Hindi words are drawn";

    QImage plain = app.widget("Picture3")->grab().toImage();
    EXPECT_EQ(plain.pixelColor(5, 5), QColor(0, 128, 0));
}

// Builds its own harness, because the fixture's harness does not print to a PDF.
TEST(FrontEndPrinting, PrintsTheWindowAsShownWithoutADialog) {
    QtHarness app(registerTestScreens, qtharness::Printing::ToPdf);
    app.start("Test1");
    // A file left from an earlier run would satisfy the checks below even if nothing were printed
    // now.
    std::filesystem::remove(app.pdfPath());
    ASSERT_TRUE(app.click("Command10"));
    EXPECT_TRUE(app.messages().empty());
    ASSERT_TRUE(std::filesystem::exists(app.pdfPath()));
    // The size limit tells a page with content from an empty or broken file.
    EXPECT_GT(std::filesystem::file_size(app.pdfPath()), 1000u);
    EXPECT_EQ(app.screen()->text("Combo1"), "SELECT") << "printing changes nothing";
}

TEST(FrontEndPrinting, RecordedPrintsNameTheScreen) {
    QtHarness app(registerTestScreens);
    app.start("Test1");
    // Set before the click, so that the print attempt fails. The attempt is still recorded with
    // the screen's id, and the reason given here ends up inside the prompt, followed by a blank.
    app.recordedPrints().failure = "the printer is out of paper.";
    ASSERT_TRUE(app.click("Command10"));
    ASSERT_EQ(app.recordedPrints().printed, std::vector<std::string>{"Test1"});
    ASSERT_EQ(app.messages().size(), 1u);
    EXPECT_EQ(app.messages()[0].prompt, "The screen could not be printed: the printer is out of paper. ");
}

}  // namespace
