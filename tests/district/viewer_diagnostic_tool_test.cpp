// The visual diagnostic tool Form17: its start state, the sheet of each of the
// sixteen elements, "Refresh" back to the exact start state, and the way in and out.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "district/palvera.h"
#include "forms/program.h"
#include "forms/recording_ports.h"
#include "support/designed_controls.h"

namespace {

// Label1 shows this while the elements can be chosen. The comma has no blank after it, and the
// comparison is exact.
const char* const instruction =
    "Click on the name of element for determining the role in plant nutrition,Deficiency symptoms and Toxicity symptoms";
// Takes the place of the instruction in Label1 as soon as an element's sheet is shown.
const char* const heading = "Role in plant nutrition, Deficiency symptoms and Toxicity symptoms";

// What the tests expect of one element: the button that opens its sheet, the name shown on the
// button and in Label2, the form of the sheet and the numbers of its pictures.
struct Element {
    const char* button;
    const char* name;
    // True for a sheet with three headed columns, in Label3, Label4 and Label5. False for one with
    // a single text in Label4 under a heading in Label7, the other columns staying empty.
    bool full;
    std::set<int> pictures;
};

// The form of the sheet and the pictures are independent: Chlorine has a full sheet but no
// picture. The numbers do not run in order of the elements either, as Phosphorus has 5 and 7 while
// 6 belongs to Potassium.
const std::vector<Element> elements = {
    {"Command1", "Carbon", false, {}},
    {"Command2", "Oxygen", false, {}},
    {"Command3", "Hydrogen", false, {}},
    {"Command4", "Nitrogen", true, {1, 2, 3, 4}},
    {"Command5", "Phosphorus", true, {5, 7}},
    {"Command6", "Potassium", true, {6, 8, 15, 18}},
    {"Command7", "Calcium", true, {12, 13, 14}},
    {"Command8", "Magnesium", true, {9, 10, 11}},
    {"Command9", "Sulphur", true, {16, 17}},
    {"Command10", "Iron", true, {19, 20, 21, 39}},
    {"Command11", "Zinc", true, {25, 26, 27, 37}},
    {"Command12", "Manganese", true, {22, 23, 24, 38}},
    {"Command13", "Copper", true, {28, 29, 30}},
    {"Command14", "Boron", true, {31, 32, 33}},
    {"Command15", "Molybdenum", true, {34, 35, 36}},
    {"Command16", "Chlorine", true, {}},
};

// These controls are single ones and not an array, so the number is part of the name: picture(7)
// gives "Picture7", without brackets.
std::string picture(int n) { return "Picture" + std::to_string(n); }
std::string label(int n) { return "Label" + std::to_string(n); }

// Every control's text and own shown flag, to compare whole screens.
std::vector<std::tuple<std::string, std::string, bool>> snapshot(const forms::Screen& s) {
    // The entries keep the order of the controls, so two snapshots also differ if that order
    // changes. Positions and styles are left out.
    std::vector<std::tuple<std::string, std::string, bool>> out;
    for (const forms::Control& c : s.controls()) out.emplace_back(c.id(), c.text, c.shown);
    return out;
}

// Opens the tool the way a user does, through the menu's Command39, so each test begins on Form17
// with no element chosen.
struct DiagnosticTool : ::testing::Test {
    forms::RecordingMessages messages;
    forms::RecordingPrinter printer;
    forms::Program program{messages, printer};

    DiagnosticTool() {
        district::registerPalvera(program);
        program.start("Form1");
        program.current()->click("Command39");
    }
    // Returns whatever screen is current, which is the menu after "Back to Main Page" has been
    // clicked.
    forms::Screen& tool() { return *program.current(); }
};

}  // namespace

TEST_F(DiagnosticTool, OpensFromTheMenuOnTheChoiceOfElements) {
    forms::Screen& s = tool();
    ASSERT_EQ(s.id(), "Form17");
    // One loaded screen means that the menu was unloaded when the tool opened, not left behind it.
    ASSERT_EQ(program.loaded().size(), 1u);
    EXPECT_EQ(s.window().caption, "VISUAL DIAGNOSTIC TOOL");
    EXPECT_EQ(s.window().width, 11865);
    EXPECT_EQ(s.window().height, 8355);
    EXPECT_EQ(s.window().back, (forms::Rgb{0, 0, 64}));
    EXPECT_FALSE(s.window().fixedSize);
    EXPECT_FALSE(s.window().frameless);
    EXPECT_EQ(s.text("Label1"), instruction);
    // Pins the length of the expected text itself: a blank slipped in after the comma would make
    // it 115 and fail here, even if the screen had been changed to match.
    EXPECT_EQ(std::string(instruction).size(), 114u);
    for (int n = 2; n <= 8; ++n) EXPECT_EQ(s.text(label(n)), "") << n;
    for (const Element& e : elements) {
        EXPECT_TRUE(s.isVisible(e.button)) << e.button;
        EXPECT_EQ(s.text(e.button), e.name);
    }
    // "Refresh" appears along with a sheet. Before that there is nothing to go back from.
    EXPECT_FALSE(s.isShown("Command17"));
    EXPECT_EQ(s.text("Command17"), "Refresh");
    EXPECT_TRUE(s.isVisible("Command18"));
    EXPECT_EQ(s.text("Command18"), "Back to Main Page");
    for (int n = 1; n <= 39; ++n) EXPECT_FALSE(s.isShown(picture(n))) << n;
}

// The sheet of every element: texts written, labels left empty, pictures shown.
TEST_F(DiagnosticTool, EachElementShowsItsSheet) {
    // The rounds depend on each other: a sheet hides the element buttons, so the click on
    // "Refresh" at the end is what lets the next element be chosen.
    for (const Element& e : elements) {
        SCOPED_TRACE(e.name);
        forms::Screen& s = tool();
        s.click(e.button);
        EXPECT_EQ(s.text("Label1"), heading);
        EXPECT_EQ(s.text("Label2"), e.name);
        if (e.full) {
            for (int n : {3, 4, 5}) EXPECT_FALSE(s.text(label(n)).empty()) << n;
            EXPECT_EQ(s.text("Label6"), "Role in plant nutrition");
            EXPECT_EQ(s.text("Label7"), "Deficiency symptoms");
            EXPECT_EQ(s.text("Label8"), "Toxicity synptoms");
        } else {
            EXPECT_FALSE(s.text("Label4").empty());
            // The short sheet puts its heading in Label7, above the middle column where its text
            // stands, while a full sheet has this heading in Label6 on the left.
            EXPECT_EQ(s.text("Label7"), "Role in plant nutrition");
            for (int n : {3, 5, 6, 8}) EXPECT_EQ(s.text(label(n)), "") << n;
        }
        // The chosen element's own button is in this loop as well: all sixteen go, not just the
        // other fifteen.
        for (const Element& other : elements) EXPECT_FALSE(s.isShown(other.button)) << other.button;
        EXPECT_TRUE(s.isVisible("Command17"));
        EXPECT_TRUE(s.isVisible("Command18"));
        // Gathers the visible pictures over the whole range and compares sets, so a picture too
        // many fails just as a missing one does.
        std::set<int> shown;
        for (int n = 1; n <= 39; ++n)
            if (s.isVisible(picture(n))) shown.insert(n);
        EXPECT_EQ(shown, e.pictures);
        s.click("Command17");
    }
}

TEST_F(DiagnosticTool, TheShortTextsReadLetterForLetter) {
    struct Case {
        const char* button;
        const char* label;
        const char* text;
    };
    // Several of these texts end in a blank, and the comparison is exact, so trimming them here or
    // on the screen breaks the test.
    const std::vector<Case> cases = {
        {"Command6", "Label5", "May lead to Mg and possibly Mn, Zn and Fe deficiency."},
        {"Command7", "Label5", "Not common"},
        {"Command8", "Label5", "May induce K deficiency. "},
        {"Command11", "Label5", "Induce iron chlorosis."},
        {"Command13", "Label5", "Stunting, reduced branches induce iron chlorosis. "},
        {"Command14", "Label5", "Interveinal chlorosis. "},
        {"Command15", "Label5", "Not common"},
        {"Command16", "Label4", "Not common. "},
        {"Command16", "Label5", "Burning of leaf tips or margins, reduced leaf size. "},
    };
    for (const Case& c : cases) {
        tool().click(c.button);
        EXPECT_EQ(tool().text(c.label), c.text) << c.button;
        // Brings the element buttons back. Without it the next case would click a hidden button
        // and read the sheet of the previous element.
        tool().click("Command17");
    }
}

TEST_F(DiagnosticTool, RefreshReturnsToTheExactStartState) {
    // Taken once, before any click, and compared after each element, so a small leftover from an
    // early sheet cannot become the new norm for later ones.
    const auto start = snapshot(tool());
    for (const Element& e : elements) {
        tool().click(e.button);
        // Guards the check below: if the click did nothing, the state after "Refresh" would equal
        // the start without proving anything.
        EXPECT_NE(snapshot(tool()), start) << e.name;
        tool().click("Command17");
        EXPECT_EQ(snapshot(tool()), start) << e.name;
    }
}

TEST_F(DiagnosticTool, NothingOfOneSheetRemainsOnTheNext) {
    forms::Screen& s = tool();
    s.click("Command4");
    // Held as a string of its own, because Label3 is about to be cleared and written again for
    // Potassium.
    const std::string nitrogenRole = s.text("Label3");
    s.click("Command17");
    s.click("Command6");
    EXPECT_EQ(s.text("Label2"), "Potassium");
    EXPECT_NE(s.text("Label3"), nitrogenRole);
    for (int n : {1, 2, 3, 4}) EXPECT_FALSE(s.isShown(picture(n))) << n;
    // While a sheet is shown no other element can be chosen.
    s.click("Command4");
    // Command4 is hidden at this point, so the click on it has no effect and the Potassium sheet
    // stays.
    EXPECT_EQ(s.text("Label2"), "Potassium");
}

TEST_F(DiagnosticTool, BackToMainPageFromTheChoiceAndFromASheet) {
    // The first round leaves from the choice of elements, the second from the Iron sheet. The
    // click on Command39 further down opens the tool again for the next round.
    for (bool fromSheet : {false, true}) {
        if (fromSheet) tool().click("Command10");
        tool().click("Command18");
        ASSERT_EQ(program.loaded().size(), 1u);
        EXPECT_EQ(tool().id(), "Form1");
        EXPECT_TRUE(tool().isVisible("Picture1(2)"));
        EXPECT_TRUE(tool().isVisible("Command39"));
        tool().click("Command39");
        EXPECT_EQ(tool().text("Label1"), instruction);
        EXPECT_EQ(tool().text("Label2"), "");
        // Picture19 is one of Iron's pictures, so after the second round this shows that the sheet
        // did not survive the trip to the menu.
        EXPECT_FALSE(tool().isShown("Picture19"));
    }
}

// Each picture belongs to one element, lies in the row at top 4920 beside its
// element's other pictures, and names what it shows.
TEST_F(DiagnosticTool, ThePicturesOfAnElementStandSideBySide) {
    // A multiset keeps repeats, so a count of 0 reveals a picture without an element and a count
    // of 2 one that two elements share.
    std::multiset<int> owners;
    for (const Element& e : elements) owners.insert(e.pictures.begin(), e.pictures.end());
    for (int n = 1; n <= 39; ++n) EXPECT_EQ(owners.count(n), 1u) << n;
    const forms::Screen& s = tool();
    for (const Element& e : elements) {
        std::vector<const forms::Control*> row;
        // Positions can be read while the pictures are hidden, so no sheet needs to be opened
        // here.
        for (int n : e.pictures) row.push_back(s.control(picture(n)));
        for (const forms::Control* c : row) {
            EXPECT_EQ(c->top, 4920) << c->id();
            // The right edge must stay within the window's width of 11865. Four pictures spaced
            // 2295 apart start at most 6885 units from each other.
            EXPECT_LE(c->left + c->width, s.window().width) << c->id();
            EXPECT_FALSE(c->art.empty()) << c->id();
            EXPECT_FALSE(c->accessibleName.empty()) << c->id();
            // Side by side: no two start within a picture's width of each other.
            for (const forms::Control* d : row) {
                if (c == d) continue;
                // The distance is taken without its sign, because picture numbers need not rise
                // from left to right and each pair is met in both orders.
                EXPECT_GE(std::abs(c->left - d->left), 2295) << c->id() << " " << d->id();
            }
        }
    }
    // For these three the accessible name has to carry the word "minus", so the sign is spoken and
    // not lost as a mere mark.
    for (const char* id : {"Picture9", "Picture26", "Picture34"})
        EXPECT_NE(s.control(id)->accessibleName.find("minus"), std::string::npos) << id;
    EXPECT_EQ(s.control("Picture16")->height, 2535);
    EXPECT_EQ(s.control("Picture1")->height, 2655);
}

// The places of the sheet: the wide banner, the name and headings in the band of the
// element buttons (the buttons drawn above them), the wider first and sixth columns.
TEST_F(DiagnosticTool, TheSheetIsLaidOutAsDesigned) {
    const forms::Screen& s = tool();
    // Each row gives the id, the container, left, top, width, height and text. Label6, Label7 and
    // Label8 share top 1800 with the second row of buttons, which works because the buttons are
    // hidden while a sheet is shown.
    designcheck::expectDesigned(s, {
        {"Label1", "", 0, 0, 11895, 975, instruction},
        {"Label2", "", 3480, 960, 4455, 615, ""},
        {"Label6", "", 120, 1800, 3975, 375, ""},
        {"Label7", "", 4920, 1800, 3255, 375, ""},
        {"Label8", "", 8280, 1800, 3375, 375, ""},
        {"Label3", "", 120, 2280, 4455, 2535, ""},
        {"Label4", "", 4800, 2280, 3375, 2535, ""},
        {"Label5", "", 8280, 2280, 3495, 2535, ""},
        {"Command1", "", 0, 1200, 1335, 375, "Carbon"},
        {"Command2", "", 1560, 1200, 1215, 375, "Oxygen"},
        {"Command6", "", 7320, 1200, 1335, 375, "Potassium"},
        {"Command8", "", 10320, 1200, 1215, 375, "Magnesium"},
        {"Command9", "", 0, 1800, 1335, 375, "Sulphur"},
        {"Command14", "", 7320, 1800, 1335, 375, "Boron"},
        {"Command16", "", 10320, 1800, 1215, 375, "Chlorine"},
        {"Command17", "", 3960, 7680, 1335, 375, "Refresh"},
        {"Command18", "", 5400, 7680, 1455, 615, "Back to Main Page"},
    });
    struct Look {
        const char* id;
        double points;
        // An empty optional expects a control without a colour of its own, as with the text colour
        // of Label1. That is not the same as expecting black.
        std::optional<forms::Rgb> fore, back;
        forms::Align align;
    };
    const forms::Rgb darkBlue{0, 0, 64}, green{0, 255, 0}, magenta{255, 0, 255}, cyan{0, 255, 255};
    for (const Look& l : {Look{"Label1", 18, std::nullopt, green, forms::Align::Center},
                          Look{"Label2", 24, magenta, darkBlue, forms::Align::Center},
                          Look{"Label6", 13.5, magenta, darkBlue, forms::Align::Left},
                          Look{"Label7", 13.5, green, darkBlue, forms::Align::Left},
                          Look{"Label8", 13.5, cyan, darkBlue, forms::Align::Left},
                          Look{"Label3", 12, forms::Rgb{255, 255, 0}, darkBlue, forms::Align::Left},
                          Look{"Label4", 12, cyan, darkBlue, forms::Align::Left},
                          Look{"Label5", 12, green, darkBlue, forms::Align::Left}}) {
        const forms::Style& st = s.control(l.id)->style;
        EXPECT_EQ(st.pointSize, l.points) << l.id;
        EXPECT_EQ(st.fore, l.fore) << l.id;
        EXPECT_EQ(st.back, l.back) << l.id;
        EXPECT_EQ(st.align, l.align) << l.id;
        EXPECT_TRUE(st.bold) << l.id;
    }
    EXPECT_EQ(s.control("Command1")->style.pointSize, 8.25);
    EXPECT_EQ(s.control("Command17")->style.pointSize, 9.75);
    EXPECT_EQ(s.control("Command18")->style.pointSize, 9.75);
    // The index in the control list stands for the drawing order, a lower one lying in front. An
    // unknown id gives the size of the list, so a missing button fails the comparison below.
    auto position = [&](const std::string& id) {
        for (std::size_t i = 0; i < s.controls().size(); ++i)
            if (s.controls()[i].id() == id) return i;
        return s.controls().size();
    };
    // The buttons must come before the name and headings that share their band, so that the empty
    // labels do not cover them while an element is being chosen.
    for (const Element& e : elements)
        for (const char* id : {"Label2", "Label6", "Label7", "Label8"})
            EXPECT_LT(position(e.button), position(id)) << e.button << " lies above " << id;
}
