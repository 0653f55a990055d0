// The catalogue of the assessment's pictures as the screens carry it: places
// that differ from their neighbours, images that two indices share, the index
// gaps, and the words each picture shows to a reader.
#include "assessment_fixture.h"

namespace {

class AssessmentPictures : public AssessmentTest {
protected:
    // Goes from the control to its art name and from there to the catalogue. Art without words
    // gives an empty string, so a comparison with an expected word fails cleanly. The control must
    // exist, as the pointer is not checked.
    static std::string english(const forms::Screen& s, const std::string& picture) {
        const assets::WordPicture* w = assets::findWordPicture(s.control(picture)->art);
        return w ? std::string(w->english) : std::string();
    }
};

TEST_F(AssessmentPictures, EveryPictureHasHindiWordsOrADrawingAndLiesOnItsPanel) {
    forms::Screen& form3 = open("Form3");
    struct Array {
        const char* name;
        const char* panel;
        int count;
    };
    // Picture5 fills 0 to 48 and Picture7 fills 0 to 66. The 62 of Picture6 fit 0 to 64 less the
    // gaps 29, 55 and 60. The loop skips absent indices, so only these counts reveal a lost
    // picture.
    for (const Array& a : {Array{"Picture5", "Picture1(1)", 49}, Array{"Picture6", "Picture1(1)", 62},
                           Array{"Picture7", "Picture1(4)", 67}}) {
        int found = 0;
        for (int i = 0; i <= 66; ++i) {
            const forms::Control* c = form3.control(id(a.name, i));
            if (!c) continue;
            ++found;
            EXPECT_EQ(c->parent, a.panel) << c->id();
            const assets::WordPicture* w = assets::findWordPicture(c->art);
            if (w) {
                EXPECT_FALSE(w->hindi.empty()) << c->id();
                // In UTF-8 these two bytes begin the characters U+0900 to U+093F, the part of the
                // Devanagari block that holds its main letters.
                EXPECT_NE(w->hindi.find("\xE0\xA4"), std::string_view::npos) << c->id() << " is not in Devanagari";
            } else {
                EXPECT_EQ(c->art, "allindia/state/grid-headings") << c->id();
            }
        }
        EXPECT_EQ(found, a.count) << a.name;
    }
    // The grid keeps its index gaps.
    for (int gap : {29, 55, 60, 65}) EXPECT_FALSE(form3.has(id("Picture6", gap))) << gap;
    EXPECT_FALSE(form3.isShown("Picture5(42)"));  // poorly suitable: no rule shows it
}

TEST_F(AssessmentPictures, PlacesThatDifferFromTheirRow) {
    forms::Screen& form3 = open("Form3");
    // Picture2(29) lies 120 lower than its neighbour 28. Lining up such places, or the negative
    // left edges below, would break the layout this test pins down.
    EXPECT_EQ(form3.control("Picture2(29)")->top, 2880);
    EXPECT_EQ(form3.control("Picture2(28)")->top, 2760);
    EXPECT_EQ(form3.control("Picture2(64)")->left, -120);
    EXPECT_EQ(form3.control("Picture2(4)")->height, 375);
    EXPECT_EQ(form3.control("Picture2(17)")->height, 495);
    EXPECT_EQ(form3.control("Picture7(0)")->left, -120);
    EXPECT_EQ(form3.control("Picture7(0)")->width, 975);
    EXPECT_EQ(form3.control("Picture5(45)")->left, 6960);
    EXPECT_EQ(form3.control("Picture5(11)")->height, 495);
    forms::Screen& form4 = open("Form4");
    EXPECT_EQ(form4.control("Picture2(29)")->top, 2880);
    EXPECT_EQ(form4.control("Picture2(41)")->top, 4800);
    // Form4 lacks the added rating pictures from 47 on, and it gives depth, texture and colour as
    // words instead of Picture5.
    EXPECT_FALSE(form4.has("Picture2(47)"));
    EXPECT_FALSE(form4.has("Picture5(0)"));
}

TEST_F(AssessmentPictures, WordsAReaderHears) {
    forms::Screen& form3 = open("Form3");
    EXPECT_EQ(english(form3, "Picture2(29)"), "excessive");
    EXPECT_EQ(english(form3, "Picture2(48)"), "very high");
    EXPECT_EQ(english(form3, "Picture2(12)"), "non saline");
    EXPECT_EQ(english(form3, "Picture7(64)"), "medium");   // stands for "AVERAGE"
    EXPECT_EQ(english(form3, "Picture5(46)"), "average");
    // Comparing the art names proves that two indices share one image; equal words alone would
    // also pass with two separate images.
    EXPECT_EQ(form3.control("Picture7(66)")->art, form3.control("Picture5(48)")->art);
    EXPECT_EQ(form3.control("Picture7(60)")->art, form3.control("Picture6(13)")->art);
    EXPECT_EQ(english(form3, "Picture6(15)"), "clayey soil, water logging or saturated soil");
    EXPECT_EQ(english(form3, "Picture5(22)"), "slow");
    forms::Screen& form4 = open("Form4");
    EXPECT_EQ(english(form4, "Picture2(29)"), "excessive");
    EXPECT_EQ(form4.control("Picture2(24)")->art, "word/ai-rating-medium");
}

}  // namespace
