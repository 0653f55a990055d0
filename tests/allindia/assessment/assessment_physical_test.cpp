// "SOIL PHYSICAL HEALTH": the overall status, the five rows of the grid, and
// depth, texture, bulk density and soil colour, as words on the Maharashtra
// screen and as pictures on the main state screen.
#include "assessment_fixture.h"

namespace {

// Each test opens a state screen, types over some of the values it opens with, presses Command1
// and reads the result. Form4 answers in captions and Form3 mostly in pictures, so several tests
// check one input twice: as text and as a set of visible picture indices.
class PhysicalStep : public AssessmentTest {
protected:
    // The physical scores in grid order: penetrometer, infiltrometer, structure, aggregates, soil pH.
    static Values scores(const std::vector<std::string>& five) {
        // The indices skip 3, 4 and 7, so a score is tied to its field by its position in the
        // vector. At least five entries are needed: five[0] to five[4] are read without a check.
        const char* fields[] = {"Text2(1)", "Text2(2)", "Text2(5)", "Text2(6)", "Text2(8)"};
        Values out;
        for (std::size_t i = 0; i < 5; ++i) out.push_back({fields[i], five[i]});
        return out;
    }
    // Reads one line of the grid in the order class, finding, causes, advice. The caller names the
    // cells because the indices keep no fixed step: soil structure is 7, 12, 23, 34, the
    // penetrometer 3, 19, 30, 41.
    static std::vector<std::string> row(const forms::Screen& s, std::vector<int> cells) {
        std::vector<std::string> out;
        for (int c : cells) out.push_back(s.text(id("Label1", c)));
        return out;
    }
};

TEST_F(PhysicalStep, DesignValuesOnTheMaharashtraScreen) {
    // Nothing is typed, so the expected texts rest on the values Form4 opens with; a changed
    // default breaks this test even if the rules stay the same.
    forms::Screen& s = open("Form4");
    press(s, "Command1");
    EXPECT_EQ(s.text("Label2(28)"), "OVERALL SOIL PHYSICAL HEALTH STATUS");
    EXPECT_EQ(s.text("Label2(29)"), "AVERAGE");  // 6 + 7 + 8 + 7 + 6 = 34
    EXPECT_EQ(row(s, {3, 19, 30, 41}),
              (std::vector<std::string>{"Average", "Soil is moderately hard and penetrated with pressure. ",
                                        "Low to medium in organic matter, Compacted due to improper management and "
                                        "formation of hard pan by soil inverting cultivators ",
                                        "Avoid heavy traffic and overworking, improve organic matter content level by "
                                        "addition of manures and incorporation of crop residues"}));
    EXPECT_EQ(row(s, {4, 20, 31, 42}),
              (std::vector<std::string>{"Good", "Loamy to sandy loam soils, with high infiltration rates",
                                        "Higher proportion of sand with lot of macropores",
                                        "Addition of soil ammendments, organic matter,apply compaction through heavy "
                                        "machinery"}));
    EXPECT_EQ(row(s, {7, 12, 23, 34}),
              (std::vector<std::string>{"Good", "Mostly crumbs",
                                        "Well structured soil, presence of high number of worms, moderate to high in "
                                        "organic matter content",
                                        "Addition of organic manures"}));
    EXPECT_EQ(s.text("Label1(8)"), "Good");
    EXPECT_EQ(s.text("Label1(13)"), "Soil particles disperse slowly when wet");
    EXPECT_EQ(s.text("Label1(10)"), "Average");
    EXPECT_EQ(s.text("Label1(26)"),
              "Application of nitrogen mostly through inorganic fertilisers, poor drainage, low to moderate organic "
              "matter.");
    // The interpretations: depth 100, sand 40, silt 35, clay 25, bulk density 1.4, colour "SELECT".
    EXPECT_EQ(s.text("Label2(1)"), "Medium");
    EXPECT_EQ(s.text("Label2(2)"), "Loam");
    EXPECT_EQ(s.text("Label3(29)"), "40");
    EXPECT_EQ(s.text("Label2(26)"), "Suitable");
    for (int v : {0, 17, 19, 21, 23}) EXPECT_EQ(s.text(id("Label2", v)), "NA") << v;
    EXPECT_EQ(s.text("Label2(24)"), "Property ");
    EXPECT_EQ(s.text("Label2(15)"), "Drainage");
    // Visibility is checked apart from the text, since a hidden caption can hold the right words.
    for (int c : {0, 1, 2, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26}) EXPECT_TRUE(s.isVisible(id("Label2", c))) << c;
}

TEST_F(PhysicalStep, ScoresPoorAtTheLowEndOfEachTest) {
    forms::Screen& s = open("Form4");
    // The sum is 1 + 3 + 2 + 0.5 + 3 = 9.5. A score of 0.5 still has a class, and 3 is still poor
    // for the infiltrometer and for soil pH.
    type(s, scores({"1", "3", "2", "0.5", "3"}));
    press(s, "Command1");
    EXPECT_EQ(s.text("Label2(29)"), "POOR");
    EXPECT_EQ(row(s, {3, 19}), (std::vector<std::string>{"Poor", "Soil is very hard at the surface alongwith hard layer at greater depth. "}));
    EXPECT_EQ(s.text("Label1(31)"),
              "Clayey soil, lack of pore spaces, channels or burrows in soil,loss of topsoil soil compaction, poor soil "
              "structure,  ");
    EXPECT_EQ(s.text("Label1(23)"),
              "Lack of soilbinding substances and processes, low soil organic matter, topsoil loss and compaction, low "
              "organic matter, 'puddling of wet soil. ");
    EXPECT_EQ(s.text("Label1(13)"), "Soil particles disperse very fast when wet ");
    EXPECT_EQ(s.text("Label1(37)"),
              "Addition of large quantity of organic matter, green manuring, application of soil ammendments,check soil "
              "erosion.");
}

TEST_F(PhysicalStep, OverallStatusAtItsLimitsOnBothScreens) {
    struct Case {
        std::vector<std::string> scores;
        const char* word;
        int picture;
    };
    // The sums are 23, 23.5, 35, 36, 40, 40.5, 45 and -1. POOR therefore includes 23, AVERAGE
    // includes 35 and GOOD includes 40. A negative score is added as it is: -5 + 4 = -1, which is
    // still POOR.
    const Case cases[] = {
        {{"5", "5", "5", "5", "3"}, "POOR", 45},     {{"5", "5", "5", "5", "3.5"}, "AVERAGE", 46},
        {{"7", "7", "7", "7", "7"}, "AVERAGE", 46},  {{"7", "7", "7", "7", "8"}, "GOOD", 47},
        {{"8", "8", "8", "8", "8"}, "GOOD", 47},     {{"8", "8", "8", "8", "8.5"}, "VERY GOOD", 48},
        {{"9", "9", "9", "9", "9"}, "VERY GOOD", 48}, {{"-5", "1", "1", "1", "1"}, "POOR", 45},
    };
    for (const Case& c : cases) {
        forms::Screen& form4 = open("Form4");
        type(form4, scores(c.scores));
        press(form4, "Command1");
        EXPECT_EQ(form4.text("Label2(29)"), c.word);
        forms::Screen& form3 = open("Form3");
        type(form3, scores(c.scores));
        press(form3, "Command1");
        // Picture5(44) is the heading and shows with every status here; of 45 to 48 just one may
        // show.
        EXPECT_EQ(seen(form3, "Picture5", 44, 48), (std::set<int>{44, c.picture})) << c.word;
    }
}

// A score of 0 or below has no class: its row is cleared, so no earlier result
// stays on show; its value still counts in the sum.
TEST_F(PhysicalStep, ScoreWithoutClassClearsItsRowAndEmptyScoreReadsNA) {
    forms::Screen& s = open("Form4");
    // This first run gives the structure row a result, so the cells found empty later were really
    // cleared and not merely never written.
    type(s, scores({"5", "5", "5", "5", "5"}));
    press(s, "Command1");
    EXPECT_EQ(s.text("Label1(7)"), "Average");
    press(s, "Command3");
    // Structure is 0 and soil pH is empty, and the two must not be mixed up: the 0 blanks its four
    // cells, while the empty score writes N.A. into its four and also keeps the overall status
    // blank.
    type(s, scores({"8", "9", "0", "8", ""}));
    press(s, "Command1");
    EXPECT_EQ(row(s, {7, 12, 23, 34}), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_EQ(row(s, {10, 15, 26, 37}), (std::vector<std::string>{"N.A.", "N.A.", "N.A.", "N.A."}));
    EXPECT_EQ(s.text("Label1(3)"), "Good");
    EXPECT_EQ(s.text("Label2(29)"), "");  // with a score missing the status is left open
    press(s, "Command3");
    type(s, scores({"8", "9", "8", "8", "-1"}));
    press(s, "Command1");
    EXPECT_EQ(s.text("Label1(7)"), "Good");
    EXPECT_EQ(row(s, {10, 15, 26, 37}), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_EQ(s.text("Label2(29)"), "AVERAGE");  // 8 + 9 + 8 + 8 - 1 = 32
}

TEST_F(PhysicalStep, MainStateScreenShowsOneGroupOfPicturesPerRatedTest) {
    forms::Screen& s = open("Form3");
    press(s, "Command1");
    // Average, good, good, good, average.
    std::set<int> expected = {12, 13, 4, 5, 6, 7, 22, 23, 24, 25, 35, 36, 37, 38, 47, 48, 49, 50, 56, 57, 58, 59};
    // Picture6(12) and (13) show in both runs of this test, and each rated test adds four
    // pictures: 2 + 5 x 4 = 22. In grid order the groups are 4 to 7, 22 to 25, 35 to 38, 47 to 50
    // and 56 to 59.
    EXPECT_EQ(seen(s, "Picture6", 0, 64), expected);
    // Headings of the colour table and of the status, depth medium, loam, suitable, average.
    EXPECT_EQ(seen(s, "Picture5", 0, 48), (std::set<int>{0, 1, 2, 3, 4, 5, 6, 25, 31, 40, 44, 46}));
    // "SELECT": the five value captions read NA; nothing is written under a picture.
    for (int v : {0, 17, 19, 21, 23}) {
        EXPECT_TRUE(s.isVisible(id("Label2", v))) << v;
        EXPECT_EQ(s.text(id("Label2", v)), "NA") << v;
    }
    // A result that has a picture leaves its caption alone: the depth caption stays hidden, and
    // the grid and status captions keep the text they were created with.
    EXPECT_FALSE(s.isShown("Label2(1)"));
    EXPECT_EQ(s.text("Label1(3)"), "Label1");
    EXPECT_EQ(s.text("Label2(29)"), "Label2");

    // Poor soil structure uses 26, 27, 28 and 30; poor soil pH 51 to 54; an empty score shows N.A.
    press(s, "Command3");
    type(s, scores({"", "2", "1", "4", "2"}));
    press(s, "Command1");
    EXPECT_EQ(seen(s, "Picture6", 0, 64),
              (std::set<int>{12, 13, 14, 15, 16, 17, 26, 27, 28, 30, 43, 44, 45, 46, 51, 52, 53, 54}));
    for (int c : {3, 19, 30, 41}) EXPECT_EQ(s.text(id("Label1", c)), "N.A.") << c;
    // The range begins at 45 to leave out the heading 44. One missing score means no status
    // picture, just as Form4 leaves its status caption blank.
    EXPECT_TRUE(seen(s, "Picture5", 45, 48).empty());
}

TEST_F(PhysicalStep, MainStateScreenAfterBackShowsOnlyTheNewResults) {
    forms::Screen& s = open("Form3");
    // The sum 4 x 9 + 5 = 41 is just above 40, so picture 48 shows. The second run sums to 5 and
    // must replace it with 45, not add to it.
    type(s, scores({"9", "9", "9", "9", "5"}));
    press(s, "Command1");
    EXPECT_EQ(seen(s, "Picture5", 45, 48), (std::set<int>{48}));
    press(s, "Command3");
    type(s, scores({"1", "1", "1", "1", "1"}));
    press(s, "Command1");
    EXPECT_EQ(seen(s, "Picture5", 45, 48), (std::set<int>{45}));
    for (int i : {8, 9, 10, 11, 35, 61}) EXPECT_FALSE(s.isVisible(id("Picture6", i))) << i;
}

TEST_F(PhysicalStep, DepthAndBulkDensityAtTheirLimits) {
    struct Case {
        const char* text;
        const char* word;  // "" where the row is cleared
        int picture;       // -1: none
    };
    // A limit belongs to the class below it: 25 is still very shallow and 25.01 is shallow. A
    // depth of 0 or less has no class and blanks the caption, whereas an empty field reads NA.
    const Case depth[] = {{"25", "Very shallow", 23}, {"25.01", "Shallow", 24}, {"50", "Shallow", 24},
                          {"100", "Medium", 25},      {"150", "Deep", 26},        {"150.1", "Very Deep", 27},
                          {"0", "", -1},              {"-5", "", -1},             {"", "NA", -1}};
    // Bulk density has no lower limit, so 0 and -1 are rated Suitable where the same depth would
    // be cleared. The pictures go from 41 to 43 because no rule shows 42.
    const Case bulk[] = {{"1.4", "Suitable", 40}, {"1.41", "Moderately Suitable", 41}, {"1.65", "Moderately Suitable", 41},
                         {"1.651", "Not suitable", 43}, {"0", "Suitable", 40}, {"-1", "Suitable", 40},
                         {"", "NA", -1}};
    // Runs one value through both screens. The bounds first and last pick out the pictures of this
    // property, because the others show their default results in the same Picture5 array.
    auto check = [&](const char* field, const char* caption, const Case& c, int first, int last) {
        forms::Screen& form4 = open("Form4");
        type(form4, {{field, c.text}});
        press(form4, "Command1");
        EXPECT_EQ(form4.text(caption), c.word) << field << " " << c.text;
        forms::Screen& form3 = open("Form3");
        type(form3, {{field, c.text}});
        press(form3, "Command1");
        EXPECT_EQ(seen(form3, "Picture5", first, last), c.picture < 0 ? std::set<int>{} : std::set<int>{c.picture})
            << field << " " << c.text;
        // On Form3 the caption stands in only for a missing value: a rated value shows a picture,
        // and a cleared row shows neither.
        EXPECT_EQ(form3.isVisible(caption), std::string(c.word) == "NA") << field << " " << c.text;
        if (std::string(c.word) == "NA") {
            EXPECT_EQ(form3.text(caption), "NA");
        }
    };
    for (const Case& c : depth) check("Text3(0)", "Label2(1)", c, 23, 27);
    for (const Case& c : bulk) check("Text3(4)", "Label2(26)", c, 40, 43);
}

TEST_F(PhysicalStep, TextureAndItsMarker) {
    struct Case {
        const char *sand, *silt, *clay;
        const char* word;    // "" where the row is cleared
        int picture;         // -1: none
        const char* marker;
    };
    // The parts need not add up to 100: 50/50/50 is Silty Clay. Sand 85 with clay 10 is Sand and
    // 84.9 with clay 12 is Loamy Sand, but 85 with clay 12 fits no class and clears the row. One
    // empty part is enough for NA.
    const Case cases[] = {
        {"40", "35", "25", "Loam", 31, "40"},       {"85", "5", "10", "Sand", 28, "85"},
        {"84.9", "3", "12", "Loamy Sand", 29, "84.9"}, {"85", "3", "12", "", -1, "85"},
        {"50", "10", "40", "Sandy Clay Loam", 34, "50"}, {"50", "50", "50", "Silty Clay", 38, "50"},
        {"", "35", "25", "NA", -1, "55"},           {"", "", "", "NA", -1, "55"},
        {"40", "", "", "NA", -1, "40"},             {"55", "35", "10", "Sandy Loam", 30, "55"},
        {"0", "0", "0", "", -1, "0"},
    };
    for (const Case& c : cases) {
        forms::Screen& form4 = open("Form4");
        type(form4, {{"Text3(1)", c.sand}, {"Text3(2)", c.silt}, {"Text3(3)", c.clay}});
        press(form4, "Command1");
        EXPECT_EQ(form4.text("Label2(2)"), c.word) << c.sand << "/" << c.silt << "/" << c.clay;
        // The marker depends on the sand field alone. It repeats the typed sand even when the
        // texture is NA, as with 40 and no silt or clay, and falls back to 55 when sand is empty.
        EXPECT_EQ(form4.text("Label3(29)"), c.marker);
        forms::Screen& form3 = open("Form3");
        type(form3, {{"Text3(1)", c.sand}, {"Text3(2)", c.silt}, {"Text3(3)", c.clay}});
        press(form3, "Command1");
        EXPECT_EQ(seen(form3, "Picture5", 28, 39), c.picture < 0 ? std::set<int>{} : std::set<int>{c.picture});
        EXPECT_EQ(form3.text("Label3(29)"), c.marker);
    }
}

TEST_F(PhysicalStep, SoilColourRowsInWordsAndPictures) {
    struct Case {
        const char* colour;
        std::vector<std::string> words;  // drainage, water logging, organic matter, leaching, nitrogen loss
        std::set<int> pictures;
    };
    // The pictures are coarser than the words: 22 serves both Slow and Less drained, and 14 serves
    // Medium, Medium - high and Medium - low. A colour name must match exactly, so a lower-case
    // letter or a blank at the end finds no row and clears all five captions.
    const Case cases[] = {
        {"Black", {"Slow", "Medium", "High", "Low", "Medium"}, {22, 12, 19, 10, 16}},
        {"Light grey", {"Well drained", "Low", "Low", "High", "Low"}, {18, 7, 9, 20, 11}},
        {"Red", {"Well drained", "Low", "Medium", "Medium", "Low"}, {18, 7, 14, 15, 11}},
        {"Brown", {"Moderate", "Low", "Medium - high", "Medium", "Low"}, {13, 7, 14, 15, 11}},
        {"Yellow", {"Less drained", "Low - medium", "Medium - low", "Medium", "Low - medium"}, {22, 12, 14, 15, 16}},
        {"Grey/Blue", {"Poor", "High", "Low", "Low", "High"}, {8, 17, 9, 10, 21}},
        {"black", {"", "", "", "", ""}, {}},
        {"Black ", {"", "", "", "", ""}, {}},
    };
    const char* values[] = {"Label2(0)", "Label2(17)", "Label2(19)", "Label2(21)", "Label2(23)"};
    for (const Case& c : cases) {
        forms::Screen& form4 = open("Form4");
        type(form4, {{"Combo2", c.colour}});
        press(form4, "Command1");
        for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(form4.text(values[i]), c.words[i]) << c.colour << " " << i;
        forms::Screen& form3 = open("Form3");
        type(form3, {{"Combo2", c.colour}});
        press(form3, "Command1");
        std::set<int> expected = c.pictures;
        // The headings 0 to 6 show even for a name that matches no colour, so they are added to
        // every case.
        for (int heading = 0; heading <= 6; ++heading) expected.insert(heading);
        EXPECT_EQ(seen(form3, "Picture5", 0, 22), expected) << c.colour;
    }
}

// The main state screen's colour captions stand under the picture columns of
// the same behaviour.
TEST_F(PhysicalStep, MainStateScreenColourCaptionsLieUnderTheirOwnPictureColumns) {
    forms::Screen& s = open("Form3");
    // The pairs alternate between heading and value. Caption numbers do not follow the picture
    // order: water logging (16 and 17) is the first column and drainage (15 and 0) the second.
    const std::pair<const char*, const char*> columns[] = {
        {"Label2(16)", "Picture5(1)"}, {"Label2(17)", "Picture5(7)"},  {"Label2(15)", "Picture5(2)"},
        {"Label2(0)", "Picture5(8)"},  {"Label2(18)", "Picture5(3)"},  {"Label2(19)", "Picture5(9)"},
        {"Label2(20)", "Picture5(4)"}, {"Label2(21)", "Picture5(10)"}, {"Label2(22)", "Picture5(5)"},
        {"Label2(23)", "Picture5(11)"}};
    for (const auto& [caption, picture] : columns) EXPECT_EQ(s.control(caption)->left, s.control(picture)->left) << caption;
}

TEST_F(PhysicalStep, UnreadableValueUndoesTheClickAndPointsAtIt) {
    for (const char* screen : {"Form3", "Form4"}) {
        for (const char* field : {"Text2(5)", "Text3(0)", "Text3(2)", "Text3(4)"}) {
            forms::Screen& s = open(screen);
            // Recorded messages outlast a screen, so the list is emptied before each case;
            // otherwise the count of 1 below would fail from the second case on.
            messages.shown.clear();
            type(s, {{field, "6,5"}});
            press(s, "Command1");
            ASSERT_EQ(messages.shown.size(), 1u) << screen << " " << field;
            EXPECT_EQ(messages.shown[0].prompt, "The value \"6,5\" is not a number. Correct it and try again. ");
            EXPECT_EQ(messages.shown[0].title, "INVALID NUMBER");
            EXPECT_EQ(s.focused(), field);
            EXPECT_TRUE(s.isVisible("Command1")) << screen << " " << field;
            // The click leaves nothing half done: the results panel stays closed and the marker is
            // empty, although the sand value itself was readable.
            EXPECT_FALSE(s.isShown("Picture1(1)"));
            EXPECT_EQ(s.text("Label3(29)"), "");
        }
    }
}

}  // namespace
