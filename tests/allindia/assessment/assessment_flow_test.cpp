// The steps of the assessment on both state screens: what each button offers
// next, what each BACK hides, and the selection chain that the last step opens.
#include "assessment_fixture.h"

namespace {

using Buttons = std::vector<std::string>;

class AssessmentFlow : public AssessmentTest {};

// Each state offers its one way forward and its one way back (and the chain's
// first step once the soil health is determined).
TEST_F(AssessmentFlow, EachStateOffersTheButtonsOfItsStep) {
    struct Step {
        const char* press;
        Buttons main, maharashtra;
        Buttons panels;  // the panels seen in the work area afterwards
    };
    const Step steps[] = {
        {"", {"Command1", "Command67"}, {"Command1", "Command67"}, {}},
        {"Command1", {"Command37", "Command3"}, {"Command37", "Command3"}, {"Picture1(1)"}},
        {"Command3", {"Command1", "Command67"}, {"Command1", "Command67"}, {}},
        {"Command1", {"Command37", "Command3"}, {"Command37", "Command3"}, {"Picture1(1)"}},
        {"Command37", {"Command38", "Command39"}, {"Command38", "Command39"}, {"Picture1(0)"}},
        {"Command39", {"Command37", "Command3"}, {"Command37", "Command3"}, {"Picture1(1)"}},
        {"Command37", {"Command38", "Command39"}, {"Command38", "Command39"}, {"Picture1(0)"}},
        {"Command38", {"Command6", "Command39"}, {"Command6", "Command39"}, {"Picture1(0)", "Picture1(4)"}},
        {"Command6", {"Command5", "Command8"}, {"Command5", "Command8"}, {"Picture3(1)"}},
        {"Command5", {"Command12", "Command8", "Command69"}, {"Command5", "Command8", "Command69"},
         {"Picture3(1)", "Picture3(0)"}},  // in the order they are looked at
    };
    for (const char* screen : {"Form3", "Form4"}) {
        forms::Screen& s = open(screen);
        const bool main = s.id() == "Form3";
        for (const Step& step : steps) {
            if (*step.press) press(s, step.press);
            EXPECT_EQ(offered(s), main ? step.main : step.maharashtra) << screen << " after " << step.press;
            Buttons panels;
            for (const char* panel : {"Picture1(0)", "Picture1(1)", "Picture1(3)", "Picture1(4)", "Picture3(1)", "Picture3(0)"})
                if (s.isVisible(panel)) panels.push_back(panel);
            EXPECT_EQ(panels, step.panels) << screen << " after " << step.press;
        }
    }
}

// The BACK of the chemical input panel: the main state screen offers the
// chemical step again (and then "DETERMINE NUTRIENT REQUIREMENT" in place of
// "DETERMINE SOIL HEALTH"); the Maharashtra screen offers the biological step.
TEST_F(AssessmentFlow, ChemicalBackLeadsToEachScreensOwnState) {
    forms::Screen& form3 = open("Form3");
    toChemicalPanel(form3);
    press(form3, "Command5");
    press(form3, "Command8");
    EXPECT_EQ(offered(form3), (Buttons{"Command6", "Command39"}));
    EXPECT_TRUE(form3.isVisible("Picture1(0)"));
    EXPECT_FALSE(form3.isVisible("Picture1(4)"));
    EXPECT_TRUE(form3.isShown("Picture4(0)"));
    for (int i : {35, 36, 37}) EXPECT_EQ(form3.text(id("Label3", i)), "") << i;
    press(form3, "Command6");
    EXPECT_EQ(offered(form3), (Buttons{"Command12", "Command8"}));
    EXPECT_FALSE(form3.isVisible("Picture3(0)"));
    EXPECT_FALSE(form3.isShown("Picture4(0)"));  // the go-ahead arrow is hidden in the chemical states
    EXPECT_TRUE(form3.isVisible("Picture2(0)"));  // the ratings as before

    forms::Screen& form4 = open("Form4");
    toChemicalPanel(form4);
    press(form4, "Command5");
    press(form4, "Command8");
    EXPECT_EQ(offered(form4), (Buttons{"Command38", "Command39"}));
    EXPECT_TRUE(form4.isShown("Picture4(0)"));
    press(form4, "Command38");  // the biological step can run again
    EXPECT_EQ(offered(form4), (Buttons{"Command6", "Command39"}));
}

TEST_F(AssessmentFlow, BackOfTheBiologicalPanelsShowsThePhysicalResultsAsTheyWereAndClosesTheChain) {
    for (const char* screen : {"Form3", "Form4"}) {
        forms::Screen& s = open(screen);
        press(s, "Command1");
        const std::string status = s.text("Label2(29)");
        const std::set<int> pictures = seen(s, "Picture5", 0, 48);
        for (const char* step : {"Command37", "Command38", "Command6", "Command5"}) press(s, step);
        press(s, "Command8");
        s.type("Text2(1)", "1");  // a changed score is not rated by going back
        press(s, "Command39");
        EXPECT_EQ(s.text("Label2(29)"), status) << screen;
        EXPECT_EQ(seen(s, "Picture5", 0, 48), pictures) << screen;
        EXPECT_TRUE(s.isVisible("Picture1(1)")) << screen;
        for (const char* chain : {"Picture3(0)", "Combo3(0)", "Combo3(1)", "Combo3(2)", "Combo3(3)", "Combo3(4)",
                                  "Combo3(5)", "Text4", "Command10", "Command7", "Command11", "Command69", "COMMAND15"})
            EXPECT_FALSE(s.isShown(chain)) << screen << " " << chain;
    }
}

TEST_F(AssessmentFlow, GoingForwardAndBackKeepsEveryTypedValue) {
    for (const char* screen : {"Form3", "Form4"}) {
        forms::Screen& s = open(screen);
        Values typed;
        for (int i = 0; i <= 9; ++i) typed.push_back({id("Text2", i), std::to_string(i + 1)});
        for (int i = 0; i <= 16; ++i) typed.push_back({id("Text3", i), std::to_string(10 + i)});
        typed.push_back({"Combo2", "Red"});
        type(s, typed);
        for (const char* step : {"Command1", "Command3", "Command1", "Command37", "Command38", "Command39", "Command37",
                                 "Command38", "Command6", "Command5", "Command8"})
            press(s, step);
        for (const auto& [field, text] : typed) EXPECT_EQ(s.text(field), text) << screen << " " << field;
    }
}

// Each run of "DETERMINE SOIL HEALTH" opens the chain at district and season,
// whatever an earlier pass left.
TEST_F(AssessmentFlow, SoilHealthOpensTheSelectionChainAtItsFirstTwoSteps) {
    for (const char* screen : {"Form3", "Form4"}) {
        forms::Screen& s = open(screen);
        toChemicalPanel(s);
        // What an earlier pass through the chain might have left on show.
        for (const char* left : {"Combo3(2)", "Combo3(3)", "Combo3(4)", "Combo3(5)", "Text4", "Command10", "Command7",
                                 "Command11", "COMMAND15", "Picture4(2)", "Picture4(3)", "Picture4(4)"})
            s.show(left);
        s.type("Combo3(0)", "Pune");
        s.type("Combo3(1)", "Rabi");
        s.setText("Label3(37)", "SELECT VARIETY");
        press(s, "Command5");
        EXPECT_EQ(s.text("Combo3(0)"), "SELECT") << screen;
        EXPECT_EQ(s.text("Combo3(1)"), "Rabi") << screen;  // the season chosen before stays
        EXPECT_EQ(s.text("Label3(35)"), "SELECT DISTRICT");
        EXPECT_EQ(s.text("Label3(36)"), "SELECT CROP GROWING SEASON");
        EXPECT_EQ(s.text("Label3(37)"), "");
        for (const char* on : {"Picture3(0)", "Combo3(0)", "Combo3(1)", "Command69"}) EXPECT_TRUE(s.isVisible(on)) << screen << on;
        for (const char* off : {"Combo3(2)", "Combo3(3)", "Combo3(4)", "Combo3(5)", "Text4", "Command10", "Command7",
                                "Command11", "COMMAND15", "Picture4(2)", "Picture4(3)", "Picture4(4)"})
            EXPECT_FALSE(s.isShown(off)) << screen << " " << off;
    }
}

TEST_F(AssessmentFlow, MainStateScreenSwapsSoilHealthForTheRequirementTableUntilTheTablesBack) {
    forms::Screen& s = open("Form3");
    toChemicalPanel(s);
    press(s, "Command5");
    EXPECT_FALSE(s.isShown("Command5"));
    EXPECT_TRUE(s.isVisible("Command12"));
    // The table's BACK gives the place back.
    press(s, "Command12");
    press(s, "Command13");
    EXPECT_TRUE(s.isVisible("Command5"));
    EXPECT_FALSE(s.isShown("Command12"));

    forms::Screen& form4 = open("Form4");
    toChemicalPanel(form4);
    press(form4, "Command5");
    EXPECT_TRUE(form4.isVisible("Command5"));
    press(form4, "Command5");  // computed again
    EXPECT_TRUE(form4.isVisible("Command69"));
}

TEST_F(AssessmentFlow, PhysicalBackOfTheMainStateScreenHidesEveryPhysicalResultPicture) {
    forms::Screen& s = open("Form3");
    type(s, {{"Combo2", "Black"}});
    press(s, "Command1");
    EXPECT_FALSE(seen(s, "Picture5", 0, 48).empty());
    EXPECT_FALSE(seen(s, "Picture6", 0, 64).empty());
    press(s, "Command3");
    for (int i = 0; i <= 48; ++i) EXPECT_FALSE(s.isShown(id("Picture5", i))) << i;
    for (int i = 0; i <= 64; ++i) {
        if (i != 12 && i != 13 && s.has(id("Picture6", i))) {
            EXPECT_FALSE(s.isShown(id("Picture6", i))) << i;
        }
    }
    EXPECT_TRUE(s.isShown("Picture6(12)"));
    EXPECT_TRUE(s.isShown("Picture6(13)"));
    EXPECT_EQ(s.text("Label3(29)"), "40");  // the marker and the captions stay as the step left them
}

TEST_F(AssessmentFlow, BiologicalBackOfTheMainStateScreenHidesEveryBiologicalPicture) {
    forms::Screen& s = open("Form3");
    for (const char* step : {"Command1", "Command37", "Command38"}) press(s, step);
    EXPECT_FALSE(seen(s, "Picture7", 0, 66).empty());
    press(s, "Command39");
    for (int i = 0; i <= 66; ++i) EXPECT_FALSE(s.isShown(id("Picture7", i))) << i;
}

TEST_F(AssessmentFlow, LeavingTheScreenStartsItAfreshOnReturn) {
    for (const char* screen : {"Form3", "Form4"}) {
        forms::Screen& s = open(screen);
        type(s, {{"Text3(1)", "", }, {"Text3(0)", "20"}});
        press(s, "Command1");
        press(s, "Command3");
        press(s, "Command67");
        forms::Screen& again = open(screen);
        EXPECT_EQ(again.text("Text3(1)"), "40");
        EXPECT_EQ(again.text("Label3(29)"), "");
        EXPECT_TRUE(seen(again, "Picture5", 0, 48).empty());
        EXPECT_FALSE(again.isShown("Label2(1)"));
    }
}

}  // namespace

namespace {

// On the main state screen the card container lies in front of the assessment;
// its buttons stay in the tab order, so the whole assessment is done with the keyboard.
TEST_F(AssessmentTest, MainStateScreenAssessmentByKeyboard) {
    forms::Screen& s = open("Form3");
    for (const char* button : {"Command1", "Command37", "Command38", "Command6", "Command5", "Command8", "Command3",
                               "Command39"})
        EXPECT_TRUE(s.control(button)->takesFocus()) << button;
    for (const char* step : {"Command1", "Command37", "Command38", "Command6", "Command5"}) {
        s.focus(step);
        ASSERT_EQ(s.focused(), step);
        s.pressEnter();
    }
    EXPECT_TRUE(s.isVisible("Picture2(0)"));
    EXPECT_TRUE(s.isVisible("Command69"));
    EXPECT_EQ(s.text("Label3(35)"), "SELECT DISTRICT");
    // The result pictures take no focus.
    for (const forms::Control& c : s.controls()) {
        if (c.name == "Picture5" || c.name == "Picture6" || c.name == "Picture7") {
            EXPECT_FALSE(c.takesFocus()) << c.id();
        }
    }
}

}  // namespace
