// "CLICK FOR BIOLOGICAL HEALTH": the overall biological status and the five
// rows of its grid, as words on the Maharashtra screen and as pictures on the
// main state screen.
#include "assessment_fixture.h"

namespace {

// Tests type scores where they need their own, walk the steps and read the results; scores left
// untyped are the ones the screen opens with.
class BiologicalStep : public AssessmentTest {
protected:
    // Expects a screen in its start state, since press fails on a button that is not visible. That
    // ASSERT leaves only press, so the remaining steps are still tried after a failure.
    static void toBiologicalResults(forms::Screen& s) {
        for (const char* step : {"Command1", "Command37", "Command38"}) press(s, step);
    }
    // Ground cover, diversity of soil life, earthworms, leaf colour, root development.
    static Values scores(const std::vector<std::string>& five) {
        // Follows the order of the grid rows, not of the field numbers: root development is
        // Text2(4) but comes last. The caller must pass five strings, as the loop reads five[0] to
        // five[4] unchecked.
        const char* fields[] = {"Text2(0)", "Text2(3)", "Text2(7)", "Text2(9)", "Text2(4)"};
        Values out;
        for (std::size_t i = 0; i < 5; ++i) out.push_back({fields[i], five[i]});
        return out;
    }
};

TEST_F(BiologicalStep, DesignScoresGiveAverageAndTheRowsTopToBottom) {
    forms::Screen& s = open("Form4");
    toBiologicalResults(s);
    EXPECT_EQ(s.text("Label2(30)"), "OVERALL SOIL BIOLOGICAL HEALTH STATUS");
    EXPECT_EQ(s.text("Label2(31)"), "AVERAGE");  // 4 + 7 + 9 + 3 + 5 = 28
    // Ground cover, diversity, earthworms, leaf colour, root development.
    EXPECT_EQ(s.text("Label1(2)"), "Average");
    // Ground cover has its word in cell 2 and its details 16, 27 and 38 further on, in 18, 29 and
    // 40. Diversity takes the same steps from 5, but leaf colour, with its word in 11, uses cells
    // 16, 27 and 38 themselves.
    EXPECT_EQ(s.text("Label1(18)"), "Plant growth is moderate to poor  ");
    EXPECT_EQ(s.text("Label1(5)"), "Good");
    EXPECT_EQ(s.text("Label1(43)"), "Maintain/ addition of organic matter, need based chemical application ");
    EXPECT_EQ(s.text("Label1(9)"), "POOR");
    EXPECT_EQ(s.text("Label1(25)"),
              "Low pH, sparse litter and low organic matter content, low populations of fungi and bacteria, loss of "
              "topsoil, soil compaction, poor structure, predators and parasites, mortality due to use of  cumulative "
              "chemical(s) such as copper ");
    EXPECT_EQ(s.text("Label1(11)"), "Average");
    for (int c : {16, 27, 38}) EXPECT_EQ(s.text(id("Label1", c)), "") << c;
    EXPECT_EQ(s.text("Label1(6)"), "Good");
    EXPECT_EQ(s.text("Label1(22)"), "Friable soil, good porosity, medium in organic matter");
}

// The comparisons are exact, so spelling, trailing spaces and quote marks are part of each
// expected text; tidying one on either side alone makes the test fail.
TEST_F(BiologicalStep, OddTextsAreWrittenAsTheyStand) {
    forms::Screen& s = open("Form4");
    type(s, scores({"1", "2", "5", "2", "5"}));
    toBiologicalResults(s);
    EXPECT_EQ(s.text("Label2(31)"), "POOR");
    EXPECT_EQ(s.text("Label1(2)"), "POOR");
    EXPECT_EQ(s.text("Label1(40)"), "Plantation of suitable plant type, correction of causal factor");
    EXPECT_EQ(s.text("Label1(43)"), "Addition of organic manure, restriction in chemical application,Minimum tillage,");
    EXPECT_EQ(s.text("Label1(36)"),
              "Need based pplication of soil ammendment, organic matter addition, need based chemical usage, low soil "
              "disturbance and compaction. \"");
    EXPECT_EQ(s.text("Label1(11)"), "POOR");
    EXPECT_EQ(s.text("Label1(16)"), "unthrifty plant ");
    EXPECT_EQ(s.text("Label1(38)"), "");
    EXPECT_EQ(s.text("Label1(33)"), "Moderately eroded, soil compaction, soil pH not adequate, medium in organic matter, ");
    // Command38 is not offered while the results show, so rating new scores means going back to
    // the physical results and forward again. The five nines total 45, above the 40 where GOOD
    // ends.
    press(s, "Command39");
    press(s, "Command37");
    type(s, scores({"9", "9", "9", "9", "9"}));
    press(s, "Command38");
    EXPECT_EQ(s.text("Label2(31)"), "VERY GOOD");
    EXPECT_EQ(s.text("Label1(14)"), "Medium organic matter content, favourable pH, low chemical usage\"");
}

TEST_F(BiologicalStep, OverallStatusAtItsLimits) {
    struct Case {
        std::vector<std::string> scores;
        const char* word;
        int picture;
    };
    // The totals lie on both sides of each limit: 23 is POOR and 23.5 AVERAGE, 35 AVERAGE and 36
    // GOOD, 40 GOOD and 40.5 VERY GOOD. Five zeros still count as a total and give POOR, not a
    // blank.
    const Case cases[] = {{{"5", "5", "5", "5", "3"}, "POOR", 63},    {{"5", "5", "5", "5", "3.5"}, "AVERAGE", 64},
                          {{"7", "7", "7", "7", "7"}, "AVERAGE", 64}, {{"7", "7", "7", "7", "8"}, "GOOD", 65},
                          {{"8", "8", "8", "8", "8"}, "GOOD", 65},    {{"8", "8", "8", "8", "8.5"}, "VERY GOOD", 66},
                          {{"0", "0", "0", "0", "0"}, "POOR", 63}};
    for (const Case& c : cases) {
        for (const char* screen : {"Form3", "Form4"}) {
            forms::Screen& s = open(screen);
            type(s, scores(c.scores));
            toBiologicalResults(s);
            EXPECT_EQ(s.text("Label2(31)"), c.word) << screen;
            if (s.id() == "Form3") {
                // Pictures 60 to 62 come with every status; just one of 63 to 66 tells which it
                // is.
                EXPECT_EQ(seen(s, "Picture7", 60, 66), (std::set<int>{60, 61, 62, c.picture})) << c.word;
            }
        }
    }
}

TEST_F(BiologicalStep, ScoresWithoutClassClearTheirRowsAndEmptyScoresReadNA) {
    forms::Screen& s = open("Form4");
    // This first pass fills the grid from the opening scores, so the blanks expected below prove
    // that old texts are cleared.
    toBiologicalResults(s);
    press(s, "Command39");
    press(s, "Command37");
    // Empty gives N.A. across the row, -2 has no class and blanks its row, and 12 still rates
    // Good. The filled scores add up to 20, yet the overall status stays blank instead of POOR.
    type(s, scores({"", "-2", "3", "7", "12"}));
    press(s, "Command38");
    for (int c : {2, 18, 29, 40}) EXPECT_EQ(s.text(id("Label1", c)), "N.A.") << c;
    for (int c : {5, 21, 32, 43}) EXPECT_EQ(s.text(id("Label1", c)), "") << c;
    EXPECT_EQ(s.text("Label1(9)"), "POOR");
    EXPECT_EQ(s.text("Label1(11)"), "Good");
    EXPECT_EQ(s.text("Label1(6)"), "Good");
    EXPECT_EQ(s.text("Label2(31)"), "");
}

TEST_F(BiologicalStep, MainStateScreenShowsEachTestsPicturesInItsOwnRow) {
    forms::Screen& s = open("Form3");
    toBiologicalResults(s);
    // Ground cover average, diversity good, root development good, earthworms poor, leaf colour average.
    std::set<int> expected = {4, 5, 6, 7, 20, 21, 22, 23, 32, 33, 34, 35, 48, 49, 50, 51, 40, 41, 42, 43, 60, 61, 62, 64};
    // Each row owns twelve pictures, four per class from poor to good: diversity starts at 12, so
    // good is 20 to 23. Earthworms start at 48, so poor is 48 to 51.
    EXPECT_EQ(seen(s, "Picture7", 0, 66), expected);
    EXPECT_EQ(s.control("Picture7(48)")->top, 2640);  // earthworms in the third row
    EXPECT_EQ(s.control("Picture7(32)")->top, 4560);  // root development in the fifth
    // Leaf colour's words lie under its pictures; the other rows keep their captions.
    EXPECT_EQ(s.text("Label1(11)"), "Average");
    EXPECT_EQ(s.text("Label1(2)"), "Label1");
    EXPECT_EQ(s.text("Label2(31)"), "AVERAGE");
    // An empty score shows its N.A. captions and no picture.
    press(s, "Command39");
    press(s, "Command37");
    type(s, scores({"", "7", "3", "5", "9"}));
    press(s, "Command38");
    // Pictures 0 to 11 are ground cover's whole block, so no class of that row may show.
    for (int i = 0; i <= 11; ++i) EXPECT_FALSE(s.isVisible(id("Picture7", i))) << i;
    for (int c : {2, 18, 29, 40}) {
        EXPECT_EQ(s.text(id("Label1", c)), "N.A.");
        EXPECT_TRUE(s.isVisible(id("Label1", c)));
    }
}

TEST_F(BiologicalStep, BiologicalPicturesGoWithTheResultsPanelOnTheWayToTheChemicalStep) {
    forms::Screen& s = open("Form3");
    toBiologicalResults(s);
    // Goes on to the chemical panel and back without Command39, the button that hides the
    // biological pictures one by one.
    press(s, "Command6");
    press(s, "Command8");
    EXPECT_TRUE(s.isVisible("Picture1(0)"));
    EXPECT_TRUE(seen(s, "Picture7", 0, 66).empty());
}

}  // namespace
