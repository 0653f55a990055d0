// The Sundargarh-II district screen on the menu's own window: its panel switches,
// its sample lookup and its card.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "district/district_menu.h"
#include "district/general_card_screen.h"
#include "forms/program.h"
#include "forms/recording_ports.h"

namespace {

// Builds the id of one field in the Text5 array, so text5(16) gives "Text5(16)". Control::id()
// yields the same form, which lets the ids noted by FieldOrder be compared with these strings
// directly.
std::string text5(int i) { return "Text5(" + std::to_string(i) + ")"; }

// The order matters: the values of each sample in fixture() match these names by position. The
// submit test shows where they land: "district" goes to Text5(8), and "latitude" through "copper"
// fill Text5(16) to Text5(29) without a gap.
const std::vector<std::string> panelFields = {"district",      "latitude",   "longitude", "ph",     "ec",
                                              "organicCarbon", "nitrogen",   "phosphorus", "potassium", "sulphur",
                                              "zinc",          "boron",      "iron",      "manganese", "copper"};

// Each odd row here serves a test, so a change to one can empty a test of its meaning: the
// repeated farmer, the key ending in a blank, the blank coordinates and the entry of kind
// "nothing".
district::SampleSet fixture() {
    district::SampleSet set;
    set.fields = panelFields;
    // Sukru Munda is listed twice on purpose. The list must keep duplicates and their order, which
    // is why later tests expect four items and not three.
    set.entries = {{"Combo1", "Sukru Munda"}, {"Combo1", "Basanti Oram"}, {"Combo1", "Jema Kisan"},
                   {"Combo1", "Sukru Munda"}};
    // A row holds the list, the kind of match, the key and then the values in the order of
    // panelFields. The "nothing" row has no values, as a submit of that name must write none.
    set.samples = {
        {"Combo1", "name", "Sukru Munda",
         {"SUNDERGARH-II", "22.2351", "84.1502", "5.4", "0.12", "0.48", "212", "14.6", "198", "11.2", "0.74", "0.41",
          "38.5", "21.3", "1.9"}},
        {"Combo1", "name", "Basanti Oram",
         {"SUNDERGARH-II", "22.1807", "84.0329", "6.1", "0.08", "0.71", "278.5", "22.4", "241", "9.6", "1.02", "0.55",
          "44.1", "17.8", "2.3"}},
        // A later sample under the same name is never reached.
        {"Combo1", "name", "Sukru Munda",
         {"x", "x", "x", "x", "x", "x", "x", "x", "x", "x", "x", "x", "x", "x", "x"}},
        // Reached only by typing: no list entry carries this name.
        {"Combo1", "name", "Dasarath Ekka ",
         {"SUNDERGARH-II", "", "", "5.9", "0.1", "0.55", "", "18", "220", "8", "0.6", "0.5", "30", "12", "1.1"}},
        {"Combo1", "nothing", "Jema Kisan", {}},
    };
    return set;
}

// Notes the order in which card fields change.
struct FieldOrder : forms::ProgramObserver {
    std::vector<std::string> changed;
    void screenShown(forms::Screen&) override {}
    void screenUnloaded(forms::Screen&) override {}
    // The name leaves out the array index, so this test lets all Text5 fields through, while id()
    // keeps the index that tells them apart. A field that changed twice would be noted twice.
    void controlChanged(forms::Screen&, const forms::Control& c) override {
        if (c.name == "Text5") changed.push_back(c.id());
    }
    void focusMoved(forms::Screen&, const forms::Control&) override {}
};

// Runs the real menu on a small sample set. The messages and printer are declared before the
// program because it is constructed from them.
struct SundargarhPanel : ::testing::Test {
    forms::RecordingMessages messages;
    forms::RecordingPrinter printer;
    forms::Program program{messages, printer};
    district::SampleSet samples = fixture();

    // Both screens are registered before the start, since start() opens Form1 by its id. Form7 is
    // there for the test that leaves the menu and comes back.
    void SetUp() override {
        program.registerScreen("Form1", [this](forms::Program& p) { return district::makeDistrictMenu(p, samples); });
        program.registerScreen("Form7", district::makeGeneralCardScreen);
        program.start("Form1");
    }
    // Asks the program each time instead of keeping a reference, so it stays right after a test
    // has moved to another screen.
    forms::Screen& screen() { return *program.current(); }
    void expectCaption() { EXPECT_EQ(screen().window().caption, "SUNDERGARH - II"); }
    // Types the name rather than picking it from the list, so that names the list does not offer
    // can be submitted too. Callers click Command2 first to bring up the selection panel.
    void submit(const std::string& farmer) {
        screen().type("Combo1", farmer);
        screen().click("Command13");
    }
    // The card panel's texts that a lookup may touch, to compare before and after.
    std::vector<std::string> cardTexts() {
        std::vector<std::string> out;
        // The range takes in fields the lookup does not write, such as Text5(0) and Text5(31), so
        // a stray write there shows up as well.
        for (int i = 0; i <= 31; ++i) out.push_back(screen().text(text5(i)));
        return out;
    }
};

}  // namespace

TEST_F(SundargarhPanel, SundargarhButtonAndBackSwitchPanelsOnTheOneWindow) {
    // Keeping the address lets the test tell a panel switch from a screen change: after both
    // clicks the program must still hold this same object.
    forms::Screen* menu = &screen();
    screen().click("Command2");
    EXPECT_EQ(program.current(), menu);
    EXPECT_FALSE(screen().isShown("Picture1(2)"));
    EXPECT_TRUE(screen().isVisible("Picture1(0)"));
    EXPECT_TRUE(screen().isVisible("Combo1"));
    EXPECT_FALSE(screen().isShown("Picture4(5)"));
    expectCaption();

    screen().click("Command8");
    EXPECT_EQ(program.current(), menu);
    EXPECT_TRUE(screen().isVisible("Picture1(2)"));
    EXPECT_FALSE(screen().isShown("Picture1(0)"));
    EXPECT_FALSE(screen().isShown("Picture4(5)"));
    expectCaption();
}

TEST_F(SundargarhPanel, SubmitWritesTheFoundSampleInItsOrder) {
    FieldOrder order;
    // Attached before the first click, so a card field changed by merely opening the panel would
    // also appear in the list and break the comparison.
    program.setObserver(&order);
    screen().click("Command2");
    submit("Sukru Munda");
    // Detached before the test ends, because the observer is a local while the program belongs to
    // the fixture and lives longer.
    program.setObserver(nullptr);

    EXPECT_TRUE(screen().isVisible("Picture4(5)"));
    EXPECT_FALSE(screen().isShown("Picture1(0)"));
    EXPECT_TRUE(messages.shown.empty());
    expectCaption();

    // Only fields whose text changes are reported: every one here does.
    std::vector<std::string> written = {text5(1), text5(4), text5(8), text5(16), text5(17)};
    // With the five fields above this makes 17 writes: the farmer's name twice, in Text5(1) and
    // Text5(4), then the fifteen sample values.
    for (int i = 18; i <= 29; ++i) written.push_back(text5(i));
    EXPECT_EQ(order.changed, written);

    const std::vector<std::pair<int, std::string>> card = {
        {1, "Sukru Munda"}, {4, "Sukru Munda"}, {8, "SUNDERGARH-II"}, {16, "22.2351"}, {17, "84.1502"},
        {18, "5.4"},        {21, "212"},        {23, "198"},          {29, "1.9"},
        // Never written by this panel.
        {6, ""}, {7, ""}, {10, ""}, {11, ""}, {31, ""}};
    for (const auto& [i, t] : card) EXPECT_EQ(screen().text(text5(i)), t) << i;
}

TEST_F(SundargarhPanel, ATypedNameThatNoEntryOffersFindsItsSampleBlanksIncluded) {
    screen().click("Command2");
    // The trailing blank is part of the stored key. The next test submits the same name without it
    // and must find nothing.
    submit("Dasarath Ekka ");
    EXPECT_TRUE(screen().isVisible("Picture4(5)"));
    EXPECT_EQ(screen().text(text5(4)), "Dasarath Ekka ");
    EXPECT_EQ(screen().text(text5(16)), "");  // an empty stored text replaces the design text
    EXPECT_EQ(screen().text(text5(21)), "");
    EXPECT_EQ(screen().text(text5(18)), "5.9");
}

TEST_F(SundargarhPanel, NoSampleKeepsTheSelectionPanelAndSaysSo) {
    // The list's own text, the empty text, a name without a sample, case or blanks
    // that differ, and a name stored to write nothing.
    for (const char* farmer : {"SELECT", "", "Nobody Here", "sukru munda", "Sukru Munda ", "Dasarath Ekka", "Jema Kisan"}) {
        SCOPED_TRACE(farmer);
        // Each round begins on a fresh menu, so text or focus left by the previous name cannot
        // make this one pass.
        program.start("Form1");
        screen().click("Command2");
        const auto before = cardTexts();
        messages.shown.clear();
        submit(farmer);
        // An assertion that stops the test, since the lines below read the first message and there
        // may be none.
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].prompt, "No soil sample is stored for this farmer. ");
        EXPECT_EQ(messages.shown[0].title, "SELECT FARMER");
        EXPECT_EQ(screen().focused(), "Combo1");
        EXPECT_TRUE(screen().isVisible("Picture1(0)"));
        EXPECT_FALSE(screen().isShown("Picture4(5)"));
        EXPECT_EQ(cardTexts(), before);
        EXPECT_EQ(screen().text("Combo1"), farmer);
    }
}

TEST_F(SundargarhPanel, TheCardsBackReturnsToTheListSetToSelect) {
    screen().click("Command2");
    submit("Basanti Oram");
    // Gives Combo4 a value other than "SELECT", so that the check for "SELECT" after the return
    // proves a reset.
    screen().type("Combo4", "Red");
    screen().click("Command19");
    // Command18 is hidden until Command19 has been clicked, so the way back exists only from this
    // point.
    ASSERT_TRUE(screen().isVisible("Command18"));
    screen().click("Command18");

    EXPECT_EQ(screen().text("Combo1"), "SELECT");
    EXPECT_EQ(screen().text("Combo4"), "SELECT");
    EXPECT_TRUE(screen().isVisible("Picture1(0)"));
    EXPECT_FALSE(screen().isShown("Picture4(5)"));
    EXPECT_FALSE(screen().isShown("Picture1(2)"));
    EXPECT_TRUE(screen().isShown("Command19"));
    EXPECT_FALSE(screen().isShown("Command18"));
    // The sample stays on the card, its own nitrogen included: the reset empties only an estimated one.
    EXPECT_EQ(screen().text(text5(4)), "Basanti Oram");
    EXPECT_EQ(screen().text(text5(18)), "6.1");
    EXPECT_EQ(screen().text(text5(21)), "278.5");
    expectCaption();
}

TEST_F(SundargarhPanel, RiceOnThisCardHasAFloorOfForty) {
    screen().click("Command2");
    submit("Basanti Oram");  // soil N 278.5: rice works out to 30.1
    screen().click("Command19");
    // The 30.1 worked out from the soil nitrogen lies below the floor, so the label must read 40.
    EXPECT_EQ(screen().text("Label6(25)"), "40");
    EXPECT_EQ(screen().text("Label6(19)"), "20");  // blackgram keeps its own floor
}

TEST_F(SundargarhPanel, ListTextAndCardKeepTheirValuesAcrossAVisitToTheMenu) {
    screen().click("Command2");
    submit("Sukru Munda");
    // The lookup leaves Text5(0) alone, so this stands for text the user entered by hand, which
    // must survive next to the looked-up values.
    screen().type(text5(0), "SHC/SNG/0041");
    screen().click("Command19");
    screen().click("Command18");
    // A half-typed name that matches no entry: it must come back as typed, neither completed nor
    // reset to "SELECT".
    screen().type("Combo1", "Basanti Or");
    screen().click("Command8");
    EXPECT_TRUE(screen().isVisible("Picture1(2)"));
    EXPECT_FALSE(screen().isShown("Picture4(5)"));

    screen().click("Command2");
    EXPECT_EQ(screen().text("Combo1"), "Basanti Or");
    EXPECT_EQ(screen().text(text5(0)), "SHC/SNG/0041");
    EXPECT_EQ(screen().text(text5(4)), "Sukru Munda");
    EXPECT_EQ(screen().text(text5(18)), "5.4");
    EXPECT_EQ(screen().items("Combo1").size(), 4u);  // the list is not filled twice
    expectCaption();
}

TEST_F(SundargarhPanel, LeavingForAnotherScreenAndComingBackGivesAFreshMenu) {
    screen().click("Command2");
    submit("Sukru Munda");
    screen().click("Command19");
    screen().click("Command18");
    screen().type("Combo1", "Basanti Oram");
    screen().click("Command8");
    screen().click("Command5");  // JAJPUR: the general card screen
    ASSERT_EQ(screen().id(), "Form7");
    screen().click("Command19");
    // On Form7 this pair of clicks ends on the menu screen, whereas on the menu's own card it
    // returns to the selection panel.
    screen().click("Command18");

    ASSERT_EQ(screen().id(), "Form1");
    EXPECT_TRUE(screen().isVisible("Picture1(2)"));
    EXPECT_EQ(screen().text("Combo1"), "SELECT");
    EXPECT_EQ(screen().items("Combo1"),
              (std::vector<std::string>{"Sukru Munda", "Basanti Oram", "Jema Kisan", "Sukru Munda"}));
    EXPECT_EQ(screen().text(text5(4)), "");
    // Back to the design texts: the 5.4 and 22.2351 of Sukru Munda are gone because the menu was
    // built anew.
    EXPECT_EQ(screen().text(text5(18)), "6.6");
    EXPECT_EQ(screen().text(text5(16)), "Latitude");
}
