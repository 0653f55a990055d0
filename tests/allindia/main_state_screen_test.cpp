/*
 * Checks Form3 in two stages: first its state directly after opening (window, shown flags, list
 * items, texts, parents, stacking and tab order), then what its buttons do to the loaded screens,
 * the printer and the messages. Each test has its own fixture object, so none relies on another.
 * Controls are looked up by id, with the index in brackets for members of an array, such as
 * Combo3(5). Once a test has left Form3 or opened another screen, it works with the reference from
 * a new open() call and no longer with form3.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state_screen_fixture.h"

namespace {

using Items = std::vector<std::string>;

class MainStateScreen : public StateScreenTest {
protected:
    // Bound while the fixture is constructed, so the screen is already open when a test body
    // begins.
    forms::Screen& form3 = open("Form3");
};

TEST_F(MainStateScreen, WindowAsDesigned) {
    EXPECT_EQ(form3.id(), "Form3");
    EXPECT_EQ(form3.window().caption, "SOIL HEALTH CARD");
    EXPECT_EQ(form3.window().width, 14385);
    EXPECT_EQ(form3.window().height, 10935);
}

// isShown reports a control's own flag and ignores its parents. Command69 is expected as shown
// although its parent Picture3(0) is hidden, so a true here does not mean that the user can see
// the control.
TEST_F(MainStateScreen, LoadSetsTheStartStateOfEveryPanelAndButton) {
    struct Case {
        const char* id;
        bool shown;
    };
    const Case cases[] = {
        // Shown: the card and the controls of the physical input sheet.
        {"Picture9", true}, {"Picture4(5)", true}, {"Command19", true}, {"Combo4", true}, {"Picture8", true},
        {"Command14", true}, {"Command16", true}, {"Command17", true}, {"Command1", true}, {"Command67", true},
        {"Command4", true}, {"Command2", true}, {"Picture4(0)", true}, {"Picture4(1)", true}, {"Combo1(12)", true},
        {"Combo2", true}, {"Text3(0)", true}, {"Text2(8)", true}, {"Text1(4)", true}, {"Combo1(5)", true},
        // Kept as designed inside hidden panels.
        {"Command69", true}, {"Command5", true}, {"Command9", true}, {"Combo1(10)", true}, {"Picture1(4)", true},
        {"Command13", true}, {"Label3(35)", true}, {"Label2(28)", true}, {"Label2(31)", true},
        // Hidden by the Load.
        {"Command18", false}, {"Command20", false}, {"Picture10(0)", false}, {"Picture10(51)", false},
        {"Picture10(69)", false}, {"Command12", false}, {"Picture2(46)", false}, {"Picture2(0)", false},
        {"Picture2(45)", false}, {"Picture4(2)", false}, {"Picture4(3)", false}, {"Picture4(4)", false},
        {"Text4", false}, {"Combo3(0)", false}, {"Combo3(1)", false}, {"Combo3(2)", false}, {"Combo3(3)", false},
        {"Combo3(4)", false}, {"Combo3(5)", false}, {"Command11", false}, {"COMMAND15", false},
        {"Picture1(0)", false}, {"Picture1(1)", false}, {"Picture1(3)", false}, {"Picture3(0)", false},
        {"Picture3(1)", false}, {"Command3", false}, {"Command7", false}, {"Command10", false}, {"Command8", false},
        {"Command6", false}, {"Command37", false}, {"Command38", false}, {"Command39", false}, {"Command68", false},
        {"Label3(14)", false}, {"Label3(15)", false}, {"Label3(16)", false}, {"Label3(23)", false},
        {"Label3(24)", false}, {"Label3(25)", false}, {"Combo1(11)", false}, {"Label2(0)", false},
        {"Label2(14)", false}, {"Label2(27)", false},
    };
    for (const Case& c : cases) {
        // Ends the test at an id the screen does not have, so that a mistyped id cannot pass as a
        // hidden control.
        ASSERT_TRUE(form3.has(c.id)) << c.id;
        EXPECT_EQ(form3.isShown(c.id), c.shown) << c.id;
    }
    // The table samples only indexes 0, 14 and 27 of this run. The loop covers the whole of it and
    // stops before Label2(28), which stays shown.
    for (int i = 0; i <= 27; ++i) EXPECT_FALSE(form3.isShown("Label2(" + std::to_string(i) + ")")) << i;
}

// The design text is what the box displays before a choice and is not itself an item. Its case
// matters: Combo1(12) starts at "Select", the other boxes at "SELECT".
TEST_F(MainStateScreen, OwnListsHoldTheirItemsBehindTheirDesignTexts) {
    struct Case {
        const char* box;
        const char* design;
        Items items;
    };
    // Items are compared as whole vectors, so order and duplicates count. "Krishna" is expected
    // twice in Combo3(0), at positions 6 and 10 counted from 0; dropping the second one would fail
    // the test.
    const Case cases[] = {
        {"Combo4", "SELECT", {"NOT KNOWN", "ALLUVIAL SOIL", "BLACK SOIL", "RED SOIL"}},
        {"Combo1(12)", "Select", {"FYM", "Vermicompost", "Green manure"}},
        {"Combo3(1)", "SELECT", {"Rabi", "Khariff"}},
        {"Combo3(2)", "SELECT",
         {"Rice(40-80 q/ha)", "Maize", "Sorghum", "Ragi", "Cotton", "Sugarcane", "Sugarcane (Ratoon)", "Sunflower",
          "Castor", "Pigeonpea", "Colocassia", "Turmeric", "Soybean"}},
        {"Combo3(3)", "SELECT",
         {"Rice(40-80 q/ha)", "Maize", "Mustard", "Sunflower", "Safflower", "Chickpea", "Cabbage", "Onion",
          "Muskmelon", "Foxtail millet", "Senna"}},
        {"Combo3(4)", "SELECT",
         {"Vertisol (Black)", "Alluvial", "Sandy Clay", "Sandy Loam", "Chalka Soils", "Sandy clay loam", "Alfisol"}},
        {"Combo3(5)", "SELECT",
         {"Mahsuri (55 q/ha)", "Pothana (60 q/ha)", "MTU 2067 (70 q/ha)", "MTU 5182 (70 q/ha)", "NLR 9672 (80 q/ha)",
          "NLR 33057 (50 q/ha)", "Tellahamsa (70 q/ha)", "IR 64 (80 q/ha)", "Other HYV (80 q/ha)"}},
        {"Combo3(0)", "SELECT",
         {"Adilabad", "Anantpur", "Cuddapah", "Chittoor", "East Godavari", "Guntur", "Krishna", "Kadapa",
          "Karimnagar", "Khammam", "Krishna", "Kurnool", "Mahboobnagar", "Medak", "Nalgonda", "Nellore",
          "Nizamabad", "Northern Telengana", "Ongole", "Prakasham", "Rajendranagar", "Ranga Reddy",
          "Southern Telengana", "Sanga Reddy", "West Godavari", "Warangal"}},
    };
    // The second round repeats the checks on a newly opened Form3. It would catch items being
    // added a second time or a typed text surviving from the earlier opening.
    for (int opening = 0; opening < 2; ++opening) {
        forms::Screen& s = opening == 0 ? form3 : open("Form3");
        for (const Case& c : cases) {
            EXPECT_EQ(s.items(c.box), c.items) << c.box;
            EXPECT_EQ(s.text(c.box), c.design) << c.box;
        }
        // Moves the box away from "SELECT", so the next round can only pass if opening the screen
        // restores the design text.
        s.type("Combo3(0)", "Krishna");
        open("Form1");
    }
}

TEST_F(MainStateScreen, FieldsStartAtTheirDesignTexts) {
    // Texts are compared exactly, leading and trailing spaces included. Text3(7) to Text3(9) start
    // at 275, 20 and 235, the same values the worked examples for the earlier requirement buttons
    // use as their design soil values, so a change here goes together with those examples.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"Text3(0)", "100"}, {"Text3(1)", "40"},  {"Text3(2)", "35"},   {"Text3(3)", "25"},  {"Text3(4)", "1.4"},
        {"Text3(5)", "6.5"}, {"Text3(6)", "0.35"}, {"Text3(7)", "275"}, {"Text3(8)", "20"},  {"Text3(9)", "235"},
        {"Text3(10)", "2"},  {"Text3(11)", "1"},   {"Text3(12)", "0.2"}, {"Text3(13)", "1"},  {"Text3(14)", "8"},
        {"Text3(15)", "3"},  {"Text3(16)", "0.75"}, {"Text2(0)", "4"},   {"Text2(1)", "6"},   {"Text2(2)", "7"},
        {"Text2(3)", "7"},   {"Text2(4)", "9"},    {"Text2(5)", "8"},    {"Text2(6)", "7"},   {"Text2(7)", "3"},
        {"Text2(8)", "6"},   {"Text2(9)", "5"},    {"Text4", "40"},      {"Text1(4)", "0"},   {"Label3(29)", ""},
        {"Label5(0)", ""},   {"Label3(4)", ""},    {"Label2(1)", "Label2"}, {"Label2(14)", "INTERPRETATION"},
        {"Label1(0)", "  SOIL PHYSICAL HEALTH STATUS AND RECOMMENDATIONS"},
        {"Label1(88)", "  SOIL BIOLOGICAL HEALTH STATUS AND RECOMMENDATIONS"}, {"Label1(3)", "Label1"},
        {"Label3(0)", "YOUR FERTILIZER NUTRIENT REQUIREMENT FOR "}, {"Label3(2)", "PHOSPHORUS  (Kg/ha)"},
        {"Text5(16)", "Latitude"}, {"Text5(18)", "6.6"}, {"Text5(21)", ""}, {"Text5(29)", "0.6"},
        {"Command6", " SOIL CHEMICAL HEALTH"}, {"Command69", "AP"}, {"Command12", "DETERMINE NUTRIENT REQUIREMENT"},
        {"Command17", "Command17"}, {"Command18", ""},
    };
    for (const auto& [id, text] : cases) EXPECT_EQ(form3.text(id), text) << id;
}

// The runs of spaces inside the range captions are part of the stored text and must not be tidied
// up.
TEST_F(MainStateScreen, RequirementTableCaptionsStartAsStored) {
    const std::vector<std::pair<int, const char*>> cases = {
        {13, "20          30"}, {14, "50            60"}, {15, "60        70"}, {16, "20           30"},
        {17, "50         60"},  {18, "20         30"},    {19, "N"},  {20, "P"},  {21, "K"},  {54, "K"},
        {59, "N"},  {94, "K"},  {98, "K"},  {99, "P"},  {100, "N"}, {115, "N"}, {117, "K"}, {134, "N"},
        {95, ""},   {97, ""},   {142, ""},  {145, ""},
    };
    for (const auto& [index, text] : cases) EXPECT_EQ(form3.text("Label6(" + std::to_string(index) + ")"), text) << index;
    // Goes through all 133 indexes from 13 to 145, also those without a row above, and requires
    // each label to exist and to sit directly in Picture2(46). The null check has to come first
    // because the pointer is dereferenced after it.
    for (int i = 13; i <= 145; ++i) {
        const forms::Control* c = form3.control("Label6(" + std::to_string(i) + ")");
        ASSERT_NE(c, nullptr) << i;
        EXPECT_EQ(c->parent, "Picture2(46)") << i;
    }
}

TEST_F(MainStateScreen, CardContainerLiesInFrontAndCoversTheWindow) {
    // The test takes the first entry of controls() as the control in front, so the order of that
    // list is part of what is checked.
    const forms::Control& container = form3.controls().front();
    EXPECT_EQ(container.id(), "Picture9");
    EXPECT_GE(container.width, form3.window().width);
    EXPECT_GE(container.height, form3.window().height);
    // Every control on the window lies within the container's area, so nothing
    // shows past it.
    for (const forms::Control& c : form3.controls()) {
        // Only shown controls placed directly on the window are measured. Those with a parent
        // belong to a panel, and the container and FormPicture are left out by name.
        if (!c.parent.empty() || c.id() == "Picture9" || !form3.isShown(c.id()) || c.name == "FormPicture") continue;
        EXPECT_LE(c.left + c.width, container.width) << c.id();
        EXPECT_LE(c.top + c.height, container.height) << c.id();
    }
    // The card panel comes first in the container and covers the three earlier requirement buttons.
    EXPECT_EQ(form3.control("Picture4(5)")->parent, "Picture9");
    // A lower design position means nearer to the front, so the card panel must come before all
    // three buttons. They still count as visible, because isVisible does not consider being
    // covered by a sibling. That is what lets the keyboard reach them.
    for (const char* id : {"Command17", "Command16", "Command14"}) {
        EXPECT_EQ(form3.control(id)->parent, "Picture9") << id;
        EXPECT_LT(designPosition(form3, "Picture4(5)"), designPosition(form3, id)) << id;
        EXPECT_TRUE(form3.isVisible(id)) << id;
    }
    // The negative top places the panel's upper edge above that of its container.
    EXPECT_EQ(form3.control("Picture4(5)")->top, -120);
}

TEST_F(MainStateScreen, PanelsHoldTheirMembers) {
    // Only the direct parent is listed, so nesting takes several rows: Label2(30) is in
    // Picture1(4), which is in Picture1(0). An empty parent means the window itself. Members of
    // one array may live in different places: Text2(0) is in Picture1(0), Text2(1) on the window.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"Picture3(0)", "Picture3(1)"}, {"Picture2(0)", "Picture3(1)"}, {"Command5", "Picture3(1)"},
        {"Command12", "Picture3(1)"},   {"Text3(16)", "Picture3(1)"},   {"Combo3(0)", "Picture3(0)"},
        {"Command69", "Picture3(0)"},   {"Label3(29)", "Picture3(0)"},  {"Picture4(4)", "Picture3(0)"},
        {"Picture1(4)", "Picture1(0)"}, {"Text2(0)", "Picture1(0)"},    {"Label2(30)", "Picture1(4)"},
        {"Label1(0)", "Picture1(1)"},   {"Label2(29)", "Picture1(1)"},  {"Combo1(6)", "Picture1(3)"},
        {"Command9", "Picture1(3)"},    {"Label5(2)", "Picture1(3)"},   {"Command13", "Picture2(46)"},
        {"Text2(1)", ""},               {"Text3(0)", ""},               {"Combo2", ""},
        {"Combo1(12)", ""},             {"Text5(0)", "Picture4(5)"},
    };
    for (const auto& [id, parent] : cases) {
        ASSERT_TRUE(form3.has(id)) << id;
        EXPECT_EQ(form3.control(id)->parent, parent) << id;
    }
}

TEST_F(MainStateScreen, FocusStartsOnTheProcedureButtonAndFollowsTheTabOrder) {
    EXPECT_EQ(form3.focused(), "Command2");
    const std::vector<std::string> first = {"Command2", "Command4", "Command67", "Command1", "Text1(0)"};
    // Compares neighbours, four pairs for five names. Only the relative order is fixed, so other
    // controls may have tab indexes in between.
    for (std::size_t i = 0; i + 1 < first.size(); ++i)
        EXPECT_LT(form3.control(first[i])->tabIndex, form3.control(first[i + 1])->tabIndex) << first[i];
    EXPECT_LT(form3.control("Combo2")->tabIndex, form3.control("Command17")->tabIndex);
    EXPECT_LT(form3.control("Command17")->tabIndex, form3.control("Command19")->tabIndex);
    EXPECT_LT(form3.control("Picture12")->tabIndex, form3.control("Command5")->tabIndex);
}

TEST_F(MainStateScreen, EnterAtStartOpensTheGuideAlone) {
    // Enter acts on the focused button, which is Command2 at the start, so the result is the same
    // as clicking it.
    form3.pressEnter();
    EXPECT_EQ(loadedIds(), std::vector<std::string>{"Form2"});
}

TEST_F(MainStateScreen, ButtonsThatLeaveTheScreen) {
    struct Case {
        const char* button;
        const char* target;
    };
    for (const Case& c : {Case{"Command67", "Form1"}, Case{"Command2", "Form2"}}) {
        // Each round needs a new Form3, since the click of the round before has replaced it.
        forms::Screen& s = open("Form3");
        s.type("Text1(0)", "Lakshmi");
        s.click(c.button);
        // Comparing the complete list also proves that Form3 itself is no longer loaded.
        EXPECT_EQ(loadedIds(), std::vector<std::string>{c.target}) << c.button;
    }
    // Opened again, the screen starts afresh.
    EXPECT_EQ(open("Form3").text("Text1(0)"), "");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(MainStateScreen, PrintOutputPrintsOnceAndChangesNothing) {
    form3.type("Text5(4)", "Lakshmi");
    // A copy of the controls, not a reference, so that changes made by the click cannot alter the
    // state it is compared with.
    std::vector<forms::Control> before = form3.controls();
    form3.click("Command4");
    EXPECT_EQ(printer.printed, std::vector<std::string>{"Form3"});
    EXPECT_EQ(loadedIds(), std::vector<std::string>{"Form3"});
    // Has to hold before the loop, which uses one index for both vectors.
    ASSERT_EQ(form3.controls().size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(form3.controls()[i].text, before[i].text) << before[i].id();
        EXPECT_EQ(form3.controls()[i].shown, before[i].shown) << before[i].id();
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(MainStateScreen, AFailedPrintIsToldAndChangesNothing) {
    printer.failure = "no printer is installed";
    form3.click("Command4");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(loadedIds(), std::vector<std::string>{"Form3"});
    EXPECT_TRUE(form3.isShown("Command4"));
}

TEST_F(MainStateScreen, EveryPictureShowsItsDrawing) {
    // Includes pictures that the Load hides, such as Picture3(0), because their drawing must be
    // there when a later step shows them.
    for (const char* id : {"Picture9", "Picture8", "Picture2(46)", "Picture3(1)", "Picture3(0)", "Picture1(0)", "Picture1(1)", "Picture1(3)", "Picture4(0)", "Picture4(1)", "Picture4(2)", "Picture4(3)", "Picture4(4)", "Picture2(45)", "FormPicture"}) EXPECT_FALSE(form3.control(id)->art.empty()) << id;
    expectEveryPictureDrawn(form3);
}

}  // namespace
