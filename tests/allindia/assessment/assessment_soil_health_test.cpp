// "DETERMINE SOIL HEALTH": the chemical ratings of both screens at their
// limits, the messages for a missing K, P or N, and the interpretations it
// writes again as words.
#include "assessment_fixture.h"

namespace {

class SoilHealthStep : public AssessmentTest {
protected:
    // Opens a fresh screen, types the values and determines the soil health once.
    forms::Screen& determine(const std::string& screen, const Values& values) {
        forms::Screen& s = open(screen);
        toChemicalPanel(s);
        type(s, values);
        messages.shown.clear();
        press(s, "Command5");
        return s;
    }
    static std::set<int> ratings(const forms::Screen& s) {
        std::set<int> out = seen(s, "Picture2", 1, 44);
        out.merge(seen(s, "Picture2", 47, 65));
        return out;
    }
};

// Rating pictures start hidden: a row that was never rated shows nothing.
TEST_F(SoilHealthStep, RatingPicturesStartHidden) {
    for (const char* screen : {"Form3", "Form4"}) {
        forms::Screen& s = open(screen);
        const int last = s.id() == "Form3" ? 65 : 44;
        for (int i = 1; i <= last; ++i) {
            if (i != 45 && i != 46) {
                EXPECT_FALSE(s.isShown(id("Picture2", i))) << screen << " " << i;
            }
        }
        toChemicalPanel(s);
        type(s, {{"Text3(16)", ""}, {"Text3(6)", "0.01"}});
        press(s, "Command5");
        EXPECT_TRUE(s.isVisible("Picture2(0)"));
        EXPECT_TRUE(s.isVisible("Picture2(45)"));
        for (int i : {1, 2, 3, 12, 13, 14, 15, 16, 47, 48}) EXPECT_FALSE(s.isVisible(id("Picture2", i))) << screen << i;
    }
}

TEST_F(SoilHealthStep, DesignValuesOnBothScreens) {
    // Form3: OC 0.75, pH 6.5, EC 0.35, N 275, P 20, K 235, S 2, Zn 1, Cu 0.2, Mn 1, Fe 8, B 3.
    EXPECT_EQ(ratings(determine("Form3", {})), (std::set<int>{2, 7, 12, 17, 21, 24, 55, 31, 58, 37, 63, 44}));
    // Form4: S 10, Cu 1, Fe 3, B 1; every nutrient but N is medium.
    EXPECT_EQ(ratings(determine("Form4", {})), (std::set<int>{2, 7, 12, 17, 21, 24, 27, 31, 34, 37, 40, 43}));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(SoilHealthStep, EachScreensScaleAtItsLimits) {
    struct Case {
        const char* screen;
        const char* field;
        const char* value;
        int picture;
        std::vector<int> row;  // every picture of the row
    };
    const std::vector<int> oc3 = {47, 1, 2, 3, 48}, k3 = {53, 23, 24, 25, 54}, s3 = {55, 26, 27, 28, 29},
                           p3 = {51, 20, 21, 22, 52}, b3 = {64, 42, 43, 44, 65}, ph = {4, 5, 6, 7, 8, 9, 10, 11},
                           ec = {12, 13, 14, 15, 16}, n3 = {49, 17, 18, 19, 50};
    const Case cases[] = {
        // The main state screen's fertility class.
        {"Form3", "Text3(16)", "0.25", 47, oc3}, {"Form3", "Text3(16)", "0.5", 1, oc3},
        {"Form3", "Text3(16)", "1.51", 48, oc3}, {"Form3", "Text3(7)", "280", 17, n3},
        {"Form3", "Text3(7)", "841", 50, n3},    {"Form3", "Text3(8)", "24.6", 21, p3},
        {"Form3", "Text3(8)", "7", 20, p3},      {"Form3", "Text3(9)", "54", 53, k3},
        {"Form3", "Text3(9)", "54.01", 23, k3},  {"Form3", "Text3(9)", "100", 23, k3},
        {"Form3", "Text3(9)", "500", 25, k3},    {"Form3", "Text3(9)", "561", 54, k3},
        {"Form3", "Text3(10)", "20", 28, s3},    {"Form3", "Text3(10)", "20.01", 29, s3},
        {"Form3", "Text3(15)", "2", 43, b3},     {"Form3", "Text3(15)", "1", 43, b3},
        {"Form3", "Text3(15)", "4.1", 65, b3},   {"Form3", "Text3(13)", "0.5", 36, {60, 36, 37, 38, 61}},
        {"Form3", "Text3(12)", "0.5", 33, {58, 33, 34, 35, 59}}, {"Form3", "Text3(14)", "7.6", 63, {62, 39, 40, 41, 63}},
        {"Form3", "Text3(11)", "-3", 56, {56, 30, 31, 32, 57}},
        {"Form3", "Text3(5)", "0", 4, ph},       {"Form3", "Text3(5)", "6.7", 7, ph},
        {"Form3", "Text3(5)", "7.3", 8, ph},     {"Form3", "Text3(5)", "9", 10, ph},
        {"Form3", "Text3(5)", "9.01", 11, ph},   {"Form3", "Text3(6)", "0.45", 12, ec},
        {"Form3", "Text3(6)", "8.5", 15, ec},    {"Form3", "Text3(6)", "8.51", 16, ec},
        // The Maharashtra screen's nutrient status class.
        {"Form4", "Text3(16)", "0.5", 1, {1, 2, 3}},  {"Form4", "Text3(16)", "2", 3, {1, 2, 3}},
        {"Form4", "Text3(7)", "280", 17, {17, 18, 19}}, {"Form4", "Text3(7)", "280.01", 18, {17, 18, 19}},
        {"Form4", "Text3(7)", "560", 18, {17, 18, 19}}, {"Form4", "Text3(7)", "900", 19, {17, 18, 19}},
        {"Form4", "Text3(8)", "24.6", 21, {20, 21, 22}}, {"Form4", "Text3(9)", "108", 23, {23, 24, 25}},
        {"Form4", "Text3(9)", "280.01", 25, {23, 24, 25}}, {"Form4", "Text3(10)", "5", 26, {26, 27, 28, 29}},
        {"Form4", "Text3(10)", "20", 28, {26, 27, 28, 29}}, {"Form4", "Text3(10)", "20.01", 29, {26, 27, 28, 29}},
        {"Form4", "Text3(10)", "50", 29, {26, 27, 28, 29}}, {"Form4", "Text3(13)", "0.6", 36, {36, 37, 38}},
        {"Form4", "Text3(15)", "2", 43, {42, 43, 44}},  {"Form4", "Text3(11)", "0", 30, {30, 31, 32}},
        {"Form4", "Text3(11)", "-1", 30, {30, 31, 32}}, {"Form4", "Text3(5)", "4", 4, ph},
        {"Form4", "Text3(5)", "6.7", 7, ph},            {"Form4", "Text3(5)", "9", 10, ph},
        {"Form4", "Text3(5)", "9.01", 11, ph},          {"Form4", "Text3(5)", "0", 4, ph},
        {"Form4", "Text3(6)", "0.011", 12, ec},         {"Form4", "Text3(6)", "0.45", 12, ec},
        {"Form4", "Text3(6)", "8.5", 15, ec},
    };
    for (const Case& c : cases) {
        forms::Screen& s = determine(c.screen, {{c.field, c.value}});
        for (int picture : c.row)
            EXPECT_EQ(s.isVisible(id("Picture2", picture)), picture == c.picture)
                << c.screen << " " << c.field << " " << c.value << ": Picture2(" << picture << ")";
    }
}

TEST_F(SoilHealthStep, MissingPotassiumPhosphorusAndNitrogenAreAskedForInThatOrder) {
    for (const char* screen : {"Form3", "Form4"}) {
        forms::Screen& s = determine(screen, {{"Text3(7)", ""}, {"Text3(8)", ""}, {"Text3(9)", ""}});
        ASSERT_EQ(messages.shown.size(), 3u) << screen;
        EXPECT_EQ(messages.shown[0].prompt, "You have not submitted soil potassium value. ");
        EXPECT_EQ(messages.shown[0].title, "SUBMIT POTASSIUM INFORMATION");
        EXPECT_EQ(messages.shown[1].prompt, "You have not submitted soil phosphorus value. ");
        EXPECT_EQ(messages.shown[1].title, "SUBMIT PHOSPHORUS INFORMATION");
        EXPECT_EQ(messages.shown[2].prompt, "You have not submitted soil nitrogen value. ");
        EXPECT_EQ(messages.shown[2].title, "SUBMIT NITROGEN INFORMATION");
        EXPECT_EQ(s.focused(), "Text3(7)");
        // The rest of the step goes on: the other rows are rated and the chain opens.
        EXPECT_TRUE(s.isVisible("Picture2(2)")) << screen;
        EXPECT_TRUE(s.isVisible("Command69")) << screen;
        EXPECT_EQ(s.text("Label3(35)"), "SELECT DISTRICT");
        EXPECT_EQ(s.text("Label3(36)"), "SELECT CROP GROWING SEASON");
    }
    forms::Screen& form4 = determine("Form4", {{"Text3(9)", ""}});
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(form4.focused(), "Text3(9)");
    press(form4, "Command5");  // nothing is remembered between clicks
    EXPECT_EQ(messages.shown.size(), 2u);
}

// A value taken away or given no class leaves no rating of the earlier value on show.
TEST_F(SoilHealthStep, EmptyValueOrValueWithoutClassClearsItsRow) {
    forms::Screen& s = determine("Form4", {});
    EXPECT_TRUE(s.isVisible("Picture2(12)"));
    EXPECT_TRUE(s.isVisible("Picture2(40)"));
    type(s, {{"Text3(6)", "0.01"}, {"Text3(14)", ""}, {"Text3(16)", "0.4"}});
    press(s, "Command5");
    EXPECT_TRUE(seen(s, "Picture2", 12, 16).empty());
    EXPECT_TRUE(seen(s, "Picture2", 39, 41).empty());
    EXPECT_EQ(seen(s, "Picture2", 1, 3), (std::set<int>{1}));
}

TEST_F(SoilHealthStep, UnreadableValueUndoesTheClick) {
    for (const char* screen : {"Form3", "Form4"}) {
        forms::Screen& s = open(screen);
        toChemicalPanel(s);
        type(s, {{"Text3(8)", ""}, {"Text3(5)", " "}, {"Text3(1)", "33"}});
        messages.shown.clear();
        press(s, "Command5");
        // The phosphorus box came first; then the unreadable pH undid the click.
        ASSERT_EQ(messages.shown.size(), 2u);
        EXPECT_EQ(messages.shown[1].title, "INVALID NUMBER");
        EXPECT_EQ(s.focused(), "Text3(5)");
        EXPECT_FALSE(s.isShown("Picture2(0)")) << screen;
        EXPECT_FALSE(s.isShown("Picture3(0)")) << screen;
        EXPECT_TRUE(s.isVisible("Command5")) << screen;
        EXPECT_EQ(s.text("Label3(29)"), "40");  // as the physical step left it
    }
}

// The step writes the interpretations again as words into the hidden physical
// results panel; they show when the user steps back to it.
TEST_F(SoilHealthStep, WritesDepthTextureBulkDensityAndColourAsWords) {
    for (const char* screen : {"Form3", "Form4"}) {
        forms::Screen& s = determine(screen, {{"Combo2", "Brown"}, {"Text3(0)", "150.1"}, {"Text3(4)", "1.5"},
                                              {"Text3(1)", ""}, {"Text3(2)", "35"}, {"Text3(3)", "25"}});
        EXPECT_EQ(s.text("Label2(1)"), "Very Deep") << screen;
        EXPECT_EQ(s.text("Label2(26)"), "Moderately Suitable") << screen;
        EXPECT_EQ(s.text("Label2(2)"), "NA") << screen;
        EXPECT_EQ(s.text("Label3(29)"), "55") << screen;
        const std::pair<const char*, const char*> colour[] = {
            {"Label2(24)", "Property "}, {"Label2(25)", "Behaviour"}, {"Label2(15)", "Drainage"},
            {"Label2(0)", "Moderate"},   {"Label2(16)", "Water logging"}, {"Label2(17)", "Low"},
            {"Label2(18)", "Organic matter"}, {"Label2(19)", "Medium - high"}, {"Label2(20)", "Leaching"},
            {"Label2(21)", "Medium"}, {"Label2(22)", "Nitrogen loss"}, {"Label2(23)", "Low"}};
        for (const auto& [caption, word] : colour) EXPECT_EQ(s.text(caption), word) << screen << " " << caption;
        for (int i = 0; i <= 27; ++i) EXPECT_TRUE(s.isShown(id("Label2", i))) << screen << " " << i;
    }
    // On the Maharashtra screen the words of the later step show when the user goes back.
    forms::Screen& s = open("Form4");
    type(s, {{"Combo2", "Black"}});
    toChemicalPanel(s);
    type(s, {{"Combo2", "Red"}, {"Text3(1)", "30"}});
    press(s, "Command5");
    EXPECT_EQ(s.text("Label3(29)"), "30");
    press(s, "Command8");
    press(s, "Command39");
    EXPECT_TRUE(s.isVisible("Label2(0)"));
    EXPECT_EQ(s.text("Label2(0)"), "Well drained");
}

TEST_F(SoilHealthStep, RatesWhatTheEstimatesBackWroteIntoTheSoilValues) {
    forms::Screen& s = open("Form4");
    toChemicalPanel(s);
    press(s, "Command5");
    // As the estimate's BACK leaves them.
    s.setText("Text3(1)", "40");
    s.setText("Text3(2)", "35");
    s.setText("Text3(3)", "25");
    s.setText("Text3(5)", "7");
    press(s, "Command5");
    EXPECT_EQ(s.text("Label2(2)"), "Loam");
    EXPECT_EQ(seen(s, "Picture2", 4, 11), (std::set<int>{8}));
}

}  // namespace
