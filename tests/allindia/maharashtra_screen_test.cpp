/*
 * Checks the Maharashtra screen, Form4, as it stands just after loading, and then the few buttons
 * that leave or print it. The fixture opens the screen, and the tests compare its controls with
 * tables of expected flags, texts, list items, parents and order. Two notions of visibility run
 * through them: isShown reads a control's own flag, while isVisible also depends on the panels
 * around it. Tests that need a fresh screen open it again and work with the newly returned
 * reference.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state_screen_fixture.h"

namespace {

using Items = std::vector<std::string>;

class MaharashtraScreen : public StateScreenTest {
protected:
    // This initializer runs once the base class is built but before SetUp, so opening a screen
    // must not depend on work done in SetUp.
    forms::Screen& form4 = open("Form4");
};

TEST_F(MaharashtraScreen, WindowAsDesigned) {
    EXPECT_EQ(form4.id(), "Form4");
    EXPECT_EQ(form4.window().caption, "MAHARASHTRA");
    EXPECT_EQ(form4.window().width, 12885);
    EXPECT_EQ(form4.window().height, 10935);
}

// The table gives each control's own flag. A control inside a hidden panel can therefore be listed
// as shown although the user does not see it.
TEST_F(MaharashtraScreen, LoadSetsTheStartStateOfEveryPanelAndButton) {
    struct Case {
        const char* id;
        bool shown;
    };
    const Case cases[] = {
        // The sample header, the physical field tests and four buttons are on show.
        {"Command1", true}, {"Command67", true}, {"Command4", true}, {"Command2", true}, {"Picture4(0)", true},
        {"Picture4(1)", true}, {"Combo1(12)", true}, {"Combo1(0)", true}, {"Combo1(5)", true}, {"Text1(0)", true},
        {"Text1(5)", true}, {"Text2(1)", true}, {"Text2(8)", true}, {"Combo2", true}, {"Text3(0)", true},
        {"Text3(4)", true},
        // Kept as designed inside hidden panels.
        {"Command69", true}, {"Command5", true}, {"Command9", true}, {"Combo1(10)", true}, {"Combo1(6)", true},
        {"Picture1(4)", true}, {"Label3(35)", true}, {"Label3(29)", true}, {"Label2(28)", true},
        {"Label2(31)", true},
        // Hidden by the Load.
        {"Picture1(0)", false}, {"Picture1(1)", false}, {"Picture1(3)", false}, {"Picture3(0)", false},
        {"Picture3(1)", false}, {"Picture2(0)", false}, {"Picture2(45)", false}, {"Picture4(2)", false},
        {"Picture4(3)", false}, {"Picture4(4)", false}, {"Text4", false}, {"Combo3(0)", false},
        {"Combo3(1)", false}, {"Combo3(2)", false}, {"Combo3(3)", false}, {"Combo3(4)", false},
        {"Combo3(5)", false}, {"Command7", false}, {"Command10", false}, {"Command11", false},
        {"Command12", false}, {"Command13", false}, {"COMMAND15", false}, {"Command14", false},
        {"Command16", false}, {"Command17", false}, {"Command3", false}, {"Command8", false}, {"Command6", false},
        {"Command37", false}, {"Command38", false}, {"Command39", false}, {"Command68", false},
        {"Label3(14)", false}, {"Label3(15)", false}, {"Label3(16)", false}, {"Label3(23)", false},
        {"Label3(24)", false}, {"Label3(25)", false}, {"Combo1(11)", false},
    };
    for (const Case& c : cases) {
        // Stops at an unknown id, so a misspelt or removed control is reported by name and its
        // flag is not asked for.
        ASSERT_TRUE(form4.has(c.id)) << c.id;
        EXPECT_EQ(form4.isShown(c.id), c.shown) << c.id;
    }
    // Ends at 27 on purpose: Label2(28) and Label2(31) keep their shown flag, as the table above
    // expects.
    for (int i = 0; i <= 27; ++i) EXPECT_FALSE(form4.isShown("Label2(" + std::to_string(i) + ")")) << i;
    // No card on this screen, no nutrient requirement table, no final requirement.
    for (const char* id : {"Picture4(5)", "Picture9", "Picture2(46)", "Label5(0)", "Combo4"}) EXPECT_FALSE(form4.has(id)) << id;
}

TEST_F(MaharashtraScreen, OnlyTheSheetAndTheButtonColumnAreSeenAtStart) {
    std::vector<std::string> seen;
    // Labels are left out to keep the list to boxes, buttons and pictures. Panels count here:
    // Picture1(4) has its own flag set but lies in the hidden Picture1(0), so it must not turn up.
    for (const forms::Control& c : form4.controls())
        if (form4.isVisible(c.id()) && c.kind != forms::Kind::Label) seen.push_back(c.id());
    const std::vector<std::string> expected = {
        "Picture4(0)", "Picture4(1)", "Combo1(12)", "Combo1(5)", "Combo1(4)", "Combo1(3)", "Combo1(2)",
        "Combo1(1)",   "Combo1(0)",   "Text1(5)",   "Text1(4)",  "Text1(3)",  "Text1(2)",  "Text1(1)",
        "Text1(0)",    "Command2",    "Command4",   "Command1",  "Command67", "Text2(1)",  "Text2(2)",
        "Text2(6)",    "Text2(5)",    "Text2(8)",   "Text3(4)",  "Combo2",    "Text3(0)",  "Text3(1)",
        "Text3(2)",    "Text3(3)",    "FormPicture"};
    // The ids are collected in the order of controls(), so this comparison fixes the order as well
    // as the selection.
    EXPECT_EQ(seen, expected);
}

TEST_F(MaharashtraScreen, OwnListsHoldTheirItemsBehindTheirDesignTexts) {
    struct Case {
        const char* box;
        const char* design;
        Items items;
    };
    // The design text is what the box displays before a choice. "Select" or "SELECT" must not
    // appear among the items, and the items must come in exactly this order.
    const Case cases[] = {
        {"Combo1(12)", "Select", {"FYM", "Green manure", "Vermicompost"}},
        {"Combo3(1)", "SELECT", {"Rabi", "Khariff", "Summer"}},
        {"Combo3(2)", "SELECT",
         {"Rice(40-80 q/ha)", "Maize", "Sorghum", "Ragi", "Cotton", "Sugarcane", "Bajra", "Castor", "Pigeonpea",
          "Greengram", "Turmeric", "Soybean", "Groundnut"}},
        {"Combo3(3)", "SELECT",
         {"Rice(40-80 q/ha)", "Wheat", "Sorghum", "Maize", "Mustard", "Groundnut", "Sunflower", "Chickpea",
          "Cabbage", "Cauliflower", "Onion", "Chilli", "Potato"}},
        {"Combo3(5)", "SELECT", {"Fodder Maize", "Okra", "Brinjal", "Tomato", "Groundnut"}},
        {"Combo3(4)", "SELECT", {"Haplusterts", "Haplustepts", "Ustorthents", "Ustropepts"}},
        {"Combo3(0)", "SELECT",
         {"Ahmednagar", "Akola", "Amravati", "Aurangabad", "Beed", "Buldhana", "Bhandara", "Chandrapur", "Dhule",
          "Gadchiroli", "Jalna", "Jalgaon", "Kolhapur", "Latur", "Nagpur", "Nasik", "Nanded", "Nandurbar",
          "Osmanabad", "Parbhani", "Pune", "Raigad", "Ratnagiri", "Satara", "Sangli", "Sindhudurg", "Solapur",
          "Thane", "Wardha", "Washim", "Yeotmal"}},
    };
    // The second pass opens the screen again after it was left. Lists that were filled on top of
    // their old items would show each entry twice and fail here.
    for (int opening = 0; opening < 2; ++opening) {
        forms::Screen& s = opening == 0 ? form4 : open("Form4");
        for (const Case& c : cases) {
            EXPECT_EQ(s.items(c.box), c.items) << c.box;
            EXPECT_EQ(s.text(c.box), c.design) << c.box;
        }
        s.type("Combo3(0)", "Pune");
        // Command67 goes back to Form1, so the next pass loads Form4 anew and does not find it
        // still open.
        s.click("Command67");
    }
}

TEST_F(MaharashtraScreen, FieldsStartAtTheirDesignTexts) {
    // Texts can be read from hidden controls too. Text2(0), for example, lies in the hidden
    // Picture1(0) and still must hold "4". Some captions here are placeholders such as "Label2"
    // and "BACK8", and they are expected letter for letter.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"Text3(0)", "100"}, {"Text3(1)", "40"},  {"Text3(2)", "35"},   {"Text3(3)", "25"},  {"Text3(4)", "1.4"},
        {"Text3(5)", "6.5"}, {"Text3(6)", "0.35"}, {"Text3(7)", "275"}, {"Text3(8)", "20"},  {"Text3(9)", "235"},
        {"Text3(10)", "10"}, {"Text3(11)", "1"},   {"Text3(12)", "1"},   {"Text3(13)", "1"},  {"Text3(14)", "3"},
        {"Text3(15)", "1"},  {"Text3(16)", "0.75"}, {"Text2(0)", "4"},   {"Text2(3)", "7"},   {"Text2(7)", "3"},
        {"Text2(9)", "5"},   {"Text2(4)", "9"},    {"Text4", "40"},      {"Text1(4)", "0"},   {"Label3(29)", ""},
        {"Label3(4)", ""},   {"Label3(35)", ""},   {"Label2(3)", "Label2"}, {"Label2(0)", ""},
        {"Label1(39)", "RECOMMENDATIONS"}, {"Label1(44)", "Label1"}, {"Label3(18)", "TARGET YIELD (q/ha)"},
        {"Label3(7)", "SELECT YOUR CHOICE OF FERTILIZER"}, {"Command8", "BACK8"}, {"Command3", "BACK3"},
        {"Command39", "BACK39"}, {"Command67", "BACK67"}, {"Command69", "MAHA"}, {"Command13", "13"},
        {"COMMAND15", "ALL"},
    };
    for (const auto& [id, text] : cases) EXPECT_EQ(form4.text(id), text) << id;
}

TEST_F(MaharashtraScreen, PanelsLieInTheDesignOrderOfTheWindow) {
    // Earlier lies in front: the hint pictures before every panel, the sheet's
    // boxes behind every panel, the background picture last.
    const std::vector<std::string> order = {"Picture4(0)", "Picture4(1)", "Combo1(12)", "Picture3(1)", "Combo1(5)",
                                            "Text1(0)",    "Picture1(1)", "Command2",   "Command1",    "Picture1(0)",
                                            "Command39",   "Command67",   "Picture1(3)", "Text2(1)",   "Text3(3)",
                                            "FormPicture"};
    // Each id is compared with its neighbour only, which is enough to order the whole list.
    // Controls not named may lie in between. The bound i + 1 keeps the last comparison inside the
    // list.
    for (std::size_t i = 0; i + 1 < order.size(); ++i)
        EXPECT_LT(designPosition(form4, order[i]), designPosition(form4, order[i + 1])) << order[i];
    // The parent decides what disappears together. Combo3(5) lies in Picture3(0), which lies in
    // Picture3(1), so both panels must be shown before the user can see the box.
    const std::vector<std::pair<const char*, const char*>> parents = {
        {"Picture3(0)", "Picture3(1)"}, {"Command14", "Picture3(0)"}, {"Command16", "Picture3(0)"},
        {"Command17", "Picture3(0)"},   {"Command12", "Picture3(0)"}, {"Command13", "Picture3(0)"},
        {"Combo3(5)", "Picture3(0)"},   {"Picture1(4)", "Picture1(0)"}, {"Text2(0)", "Picture1(0)"},
        {"Label1(88)", "Picture1(4)"},  {"Combo1(11)", "Picture1(3)"}, {"Command68", "Picture1(3)"},
        {"Label2(14)", "Picture3(1)"},  {"Picture2(0)", "Picture3(1)"},
    };
    for (const auto& [id, parent] : parents) EXPECT_EQ(form4.control(id)->parent, parent) << id;
}

TEST_F(MaharashtraScreen, FocusStartsOnSoilPhysicalHealthAndFollowsTheTabOrder) {
    EXPECT_EQ(form4.focused(), "Command1");
    // Picks points along the tab order and does not name every stop; the indexes between two
    // entries are free. Command1 leads the list, in keeping with the focus checked above.
    const std::vector<std::string> order = {"Command1", "Command67", "Command4", "Command2", "Text1(0)", "Text1(5)",
                                            "Combo1(0)", "Combo1(5)", "Text2(8)", "Text2(1)", "Text3(4)", "Text3(0)",
                                            "Combo2",    "Combo1(12)"};
    for (std::size_t i = 0; i + 1 < order.size(); ++i)
        EXPECT_LT(form4.control(order[i])->tabIndex, form4.control(order[i + 1])->tabIndex) << order[i];
}

TEST_F(MaharashtraScreen, ButtonsThatLeaveTheScreen) {
    struct Case {
        const char* button;
        const char* target;
    };
    for (const Case& c : {Case{"Command67", "Form1"}, Case{"Command2", "Form2"}}) {
        forms::Screen& s = open("Form4");
        // Changes a field from its design text "100", so that the last check can tell a fresh
        // screen from one that was kept.
        s.type("Text3(0)", "60");
        s.click(c.button);
        // Exactly one screen may remain loaded. Form4 still in this list would mean that it was
        // only covered and not unloaded.
        EXPECT_EQ(loadedIds(), std::vector<std::string>{c.target}) << c.button;
    }
    // Leaving discards what was typed: the field reads "100" again, not "60".
    EXPECT_EQ(open("Form4").text("Text3(0)"), "100");
}

TEST_F(MaharashtraScreen, PrintOutputPrintsOnceAndChangesNothing) {
    form4.type("Text1(0)", "Sunita");
    form4.click("Command4");
    EXPECT_EQ(printer.printed, std::vector<std::string>{"Form4"});
    // Printing neither closes the screen nor loads another one.
    EXPECT_EQ(loadedIds(), std::vector<std::string>{"Form4"});
    EXPECT_EQ(form4.text("Text1(0)"), "Sunita");
    EXPECT_TRUE(form4.isShown("Command4"));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(MaharashtraScreen, EveryPictureShowsItsDrawing) {
    // Names the pictures that must carry a drawing, so a failure points at the id. The pointer
    // from control is used directly, so each id listed must exist on Form4.
    for (const char* id : {"Picture3(1)", "Picture3(0)", "Picture1(0)", "Picture1(1)", "Picture1(3)", "Picture4(0)", "Picture4(1)", "Picture4(2)", "Picture4(3)", "Picture4(4)", "Picture2(45)", "FormPicture"}) EXPECT_FALSE(form4.control(id)->art.empty()) << id;
    expectEveryPictureDrawn(form4);
}

}  // namespace
