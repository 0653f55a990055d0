// The Andhra Pradesh screen's assessment: all ten field tests in five classes,
// and the determination of the laboratory values in words.
#include "allindia/unreachable/ap_screen.h"
#include "support/test_names.h"
#include "unreachable_fixture.h"

namespace {

// Indexed by test number, 0 to 9, as Text2 is; the caption's own index is two higher, so test 4
// writes its word to Label1(6).
const char* const statusCell[] = {"Label1(2)", "Label1(3)", "Label1(4)", "Label1(5)", "Label1(6)",
                                  "Label1(7)", "Label1(8)", "Label1(9)", "Label1(10)", "Label1(11)"};

// Opens the screen directly by id. From there the order is fixed: Command1 rates the scores,
// Command6 leads to the laboratory values, and Command5, which the tests click themselves,
// determines them.
class ApAssessment : public UnreachableTest {
protected:
    void SetUp() override { open(allindia::unreachable::apScreenId); }
    // Can be called repeatedly: when an earlier rating has hidden Command1, Command3 is clicked
    // first to bring it back. Boxes a test has not typed into keep the values the screen loads
    // with.
    void rate() {
        if (!visible("Command1")) screen().click("Command3");
        screen().click("Command1");
    }
    void toChemical() {
        rate();
        screen().click("Command6");
    }
};

}  // namespace

// Nothing is typed, so the words belong to the scores the screen loads with. Capitals differ
// between tests and are compared exactly: POOR for test 0, Poor for test 7.
TEST_F(ApAssessment, DesignScoresGiveTheirWordsLeafColourAlone) {
    rate();
    const char* words[] = {"POOR", "Average", "High", "Good", "Very Good", "Good", "Good", "Poor", "Very poor", "Average"};
    for (int t = 0; t < 10; ++t) EXPECT_EQ(text(statusCell[t]), words[t]) << t;
    // Leaf colour's remaining captions are expected to be empty, which differs from untouched: a
    // caption the rating skips still reads "Label1".
    EXPECT_EQ(text("Label1(16)"), "");
    EXPECT_EQ(text("Label1(27)"), "");
    EXPECT_EQ(text("Label1(38)"), "");
    EXPECT_EQ(text("Label1(20)"), "Loamy to sandy loam soils, with high infiltration rates");
    EXPECT_EQ(text("Label1(15)"), "Very high level of acidity ");
    EXPECT_EQ(text("Label1(0)"), "  SOIL HEALTH STATUS AND RECOMMENDATIONS");
    EXPECT_TRUE(messages.shown.empty());
}

// The score is text because it is typed into a box; test picks both that box and the status
// caption.
struct ScoreCase {
    const char* score;
    int test;
    const char* status;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// ScoreCase; without it a case would print as raw bytes.
static void PrintTo(const ScoreCase& c, std::ostream* os) { *os << "test " << c.test << " score " << c.score; }

class ApScoreClass : public ApAssessment, public ::testing::WithParamInterface<ScoreCase> {};

// A score on a limit falls in the lower class; no upper limit above 8.
TEST_P(ApScoreClass, Boundaries) {
    const ScoreCase& c = GetParam();
    type(forms::controlId("Text2", c.test), c.score);
    rate();
    EXPECT_EQ(text(statusCell[c.test]), c.status) << c.score;
}

INSTANTIATE_TEST_SUITE_P(AP, ApScoreClass,
                         ::testing::Values(ScoreCase{"2", 1, "Very poor"}, ScoreCase{"2.0001", 1, "Poor"},
                                           ScoreCase{"4", 1, "Poor"}, ScoreCase{"6", 1, "Average"},
                                           ScoreCase{"8", 1, "Good"}, ScoreCase{"8.0001", 1, "Very Good"},
                                           ScoreCase{"100", 3, "Very Good"}, ScoreCase{"2.5", 6, "Poor"},
                                           ScoreCase{"1", 0, "VERY POOR"}, ScoreCase{"5", 2, "Good"},
                                           ScoreCase{"9", 2, "Very High"}, ScoreCase{"0.5", 8, "Very poor"}),
                         testnames::printed);

TEST_F(ApAssessment, LeafColourAndInfiltrationTexts) {
    // Boxes 9, 2 and 7 are leaf colour, infiltration and earthworms; a 7 lies above 6 and not
    // above 8, which makes class 4.
    type("Text2(9)", "1");
    type("Text2(2)", "9");
    type("Text2(7)", "7");
    rate();
    EXPECT_EQ(text("Label1(11)"), "Very poor");
    EXPECT_EQ(text("Label1(16)"), "unthrifty plant ");
    // rfind from position 0 can match only at the very beginning, so this checks a prefix and
    // leaves the rest of the text open.
    EXPECT_EQ(text("Label1(27)").rfind("soil problem as indicated in tests 19, ", 0), 0u);
    EXPECT_EQ(text("Label1(38)"), "");
    EXPECT_EQ(text("Label1(20)"), "Sandy soils, very high infiltration rate and drained very fast");
    // Earthworms, class 4: the situation ends with a double quote.
    EXPECT_EQ(text("Label1(14)"), "Medium organic matter content, favourable pH, low chemical usage\"");
}

// Empty and zero are handled differently. An empty box writes N.A. across its row, while 0 or -3
// matches no class and writes nothing, so the captions keep what they held: "Label1" on a fresh
// screen, or the words of an earlier rating.
TEST_F(ApAssessment, EmptyScoresReadNAAndScoresAtOrBelowZeroKeepTheirRow) {
    type("Text2(0)", "");
    type("Text2(4)", "0");
    type("Text2(5)", "-3");
    rate();
    for (const char* id : {"Label1(2)", "Label1(18)", "Label1(29)", "Label1(40)"}) EXPECT_EQ(text(id), "N.A.") << id;
    for (const char* id : {"Label1(6)", "Label1(22)", "Label1(33)", "Label1(44)", "Label1(7)", "Label1(34)"})
        EXPECT_EQ(text(id), "Label1") << id;
    // Rated again with root development at 0: its row keeps the earlier texts.
    type("Text2(4)", "9");
    rate();
    EXPECT_EQ(text("Label1(6)"), "Very Good");
    type("Text2(4)", "0");
    // A second changed score proves that this rating ran, so the unchanged row is due to the 0 and
    // not to a click without effect.
    type("Text2(3)", "1");
    rate();
    EXPECT_EQ(text("Label1(6)"), "Very Good");
    EXPECT_EQ(text("Label1(5)"), "Very poor");
}

TEST_F(ApAssessment, AScoreThatIsNoNumberUndoesTheClick) {
    // A space is not an empty box, so it is not read as N.A. but fails as a number.
    type("Text2(6)", " ");
    screen().click("Command1");
    EXPECT_EQ(titles(), std::vector<std::string>{"INVALID NUMBER"});
    EXPECT_TRUE(visible("Picture1(0)"));
    EXPECT_FALSE(visible("Picture1(1)"));
    // Test 0 comes before the bad score in box 6, yet its caption is untouched: no part of the
    // rating is kept.
    EXPECT_EQ(text("Label1(2)"), "Label1");
    EXPECT_EQ(screen().focused(), "Text2(6)");
}

TEST_F(ApAssessment, DesignValuesGiveTheirWordsAndOpenTheDistrictStep) {
    toChemical();
    screen().click("Command5");
    const std::vector<std::pair<const char*, const char*>> expected = {
        {"Label2(1)", "Medium"},  {"Label2(2)", "Loam"},     {"Label2(26)", "Suitable"},
        {"Label2(3)", "Mildly acidic"}, {"Label2(4)", "Non saline"}, {"Label2(5)", "Low"},
        {"Label2(6)", "Medium"},  {"Label2(7)", "Medium"},   {"Label2(8)", "Medium"},
        {"Label2(9)", "Medium"},  {"Label2(10)", "Medium"},  {"Label2(11)", "Medium"},
        {"Label2(12)", "Medium"}, {"Label2(13)", "Medium"},  {"Label2(27)", "Medium"},
        {"Label2(0)", "NA"},      {"Label2(17)", "NA"},      {"Label2(23)", "NA"},
        {"Label2(24)", "Property "}, {"Label2(25)", "Behaviour"}, {"Label2(22)", "Nitrogen loss"},
        {"Label3(29)", "40"},     {"Combo3(0)", "SELECT"},   {"Label3(35)", "SELECT DISTRICT"},
        {"Label3(36)", "SELECT CROP YOU WANT TO GROW"}, {"Label2(14)", "INTERPRETATION"}};
    for (const auto& [id, word] : expected) EXPECT_EQ(text(id), word) << id;
    EXPECT_TRUE(messages.shown.empty());
    for (int i = 0; i <= 27; ++i) EXPECT_TRUE(visible(forms::controlId("Label2", i))) << i;
    for (const char* id : {"Picture3(0)", "Combo3(0)", "Combo3(1)", "Command69"}) EXPECT_TRUE(visible(id)) << id;
}

// One box to change and the caption that shows its class; the other boxes keep their loaded
// values.
struct ValueCase {
    const char* box;
    const char* value;
    const char* caption;
    const char* word;   // nullptr: the caption keeps "Label2"
};

static void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.box << " " << testnames::orEmpty(c.value); }

class ApLimits : public ApAssessment, public ::testing::WithParamInterface<ValueCase> {};

// Each case gets a fresh screen, so "Label2" after the click means that no class was written, not
// that an older word was kept.
TEST_P(ApLimits, AValueOnALimitTakesTheLowerClass) {
    const ValueCase& c = GetParam();
    toChemical();
    type(c.box, c.value);
    screen().click("Command5");
    EXPECT_EQ(text(c.caption), c.word ? c.word : "Label2") << c.box << " " << c.value;
}

// Below the lowest class the boxes differ: 0 and -5 in Text3(0), or 0 and 0.01 in Text3(6), write
// nothing, while -1 in Text3(5) still reads Very strongly acidic. An empty Text3(13) reads NA.
INSTANTIATE_TEST_SUITE_P(
    AP, ApLimits,
    ::testing::Values(ValueCase{"Text3(16)", "0.75", "Label2(27)", "Medium"},
                      ValueCase{"Text3(16)", "0.5", "Label2(27)", "Low"},
                      ValueCase{"Text3(10)", "20", "Label2(8)", "High"},
                      ValueCase{"Text3(10)", "20.5", "Label2(8)", "Excessive"},
                      ValueCase{"Text3(8)", "24.6", "Label2(6)", "Medium"},
                      ValueCase{"Text3(9)", "280.1", "Label2(7)", "High"},
                      ValueCase{"Text3(5)", "6.7", "Label2(3)", "Mildly acidic"},
                      ValueCase{"Text3(5)", "7.3", "Label2(3)", "Neutral"},
                      ValueCase{"Text3(5)", "9.5", "Label2(3)", "Very strongly alkaline"},
                      ValueCase{"Text3(5)", "-1", "Label2(3)", "Very strongly acidic"},
                      ValueCase{"Text3(6)", "0.45", "Label2(4)", "Non saline"},
                      ValueCase{"Text3(6)", "8.6", "Label2(4)", "Very strongly saline"},
                      ValueCase{"Text3(6)", "0.01", "Label2(4)", nullptr},
                      ValueCase{"Text3(6)", "0", "Label2(4)", nullptr},
                      ValueCase{"Text3(4)", "1.65", "Label2(26)", "Moderately Suitable"},
                      ValueCase{"Text3(4)", "1.7", "Label2(26)", "Not suitable"},
                      ValueCase{"Text3(0)", "25", "Label2(1)", "Very shallow"},
                      ValueCase{"Text3(0)", "150", "Label2(1)", "Deep"},
                      ValueCase{"Text3(0)", "151", "Label2(1)", "Very Deep"},
                      ValueCase{"Text3(0)", "0", "Label2(1)", nullptr},
                      ValueCase{"Text3(0)", "-5", "Label2(1)", nullptr},
                      ValueCase{"Text3(13)", "", "Label2(11)", "NA"}),
    testnames::printed);

struct TextureCase {
    const char* sand;
    const char* silt;
    const char* clay;
    const char* word;   // nullptr: no row holds and the caption keeps its text
};

static void PrintTo(const TextureCase& c, std::ostream* os) {
    *os << "sand " << testnames::orEmpty(c.sand) << " silt " << testnames::orEmpty(c.silt) << " clay "
        << testnames::orEmpty(c.clay);
}

class ApTexture : public ApAssessment, public ::testing::WithParamInterface<TextureCase> {};

TEST_P(ApTexture, FirstRowThatHoldsOrNA) {
    const TextureCase& c = GetParam();
    toChemical();
    type("Text3(1)", c.sand);
    type("Text3(2)", c.silt);
    type("Text3(3)", c.clay);
    screen().click("Command5");
    EXPECT_EQ(text("Label2(2)"), c.word ? c.word : "Label2");
    // With sand empty the caption gets the fixed text 55, otherwise the typed text unchanged, so
    // "84.5" stays "84.5".
    EXPECT_EQ(text("Label3(29)"), std::string(c.sand).empty() ? "55" : c.sand);
}

// The three parts need not add up to 100: 50, 50 and 50 make 150 and still read Silty Clay. The
// two rows adding up to 101 meet no texture. An empty sand or silt alone gives NA.
INSTANTIATE_TEST_SUITE_P(AP, ApTexture,
                         ::testing::Values(TextureCase{"85", "16", "0", nullptr},
                                           TextureCase{"84.5", "15", "0.5", "Loamy Sand"},
                                           TextureCase{"50", "50", "50", "Silty Clay"},
                                           TextureCase{"20", "20", "61", nullptr},
                                           TextureCase{"", "30", "0", "NA"},
                                           TextureCase{"40", "", "25", "NA"}),
                         testnames::printed);

// Each missing value brings its own message, potassium first, and the determination goes on: the
// three captions read NA, Label2(27) is still classed and the district step opens. Focus ends on
// the potassium box, the first one missing.
TEST_F(ApAssessment, EmptyKPAndNBringThreeMessagesAndTheStepStillOpens) {
    toChemical();
    for (const char* id : {"Text3(7)", "Text3(8)", "Text3(9)"}) type(id, "");
    screen().click("Command5");
    EXPECT_EQ(titles(), (std::vector<std::string>{"SUBMIT POTASSIUM INFORMATION", "SUBMIT PHOSPHORUS INFORMATION",
                                                  "SUBMIT NITROGEN INFORMATION"}));
    EXPECT_EQ(messages.shown[0].prompt, "You have not submitted soil potassium value. ");
    EXPECT_EQ(screen().focused(), "Text3(7)");
    for (const char* id : {"Label2(5)", "Label2(6)", "Label2(7)"}) EXPECT_EQ(text(id), "NA") << id;
    EXPECT_EQ(text("Label2(27)"), "Medium");
    EXPECT_TRUE(visible("Command69"));
}

TEST_F(ApAssessment, ColourTableWritesOnlyForAColourOfTheList) {
    toChemical();
    // The trailing space is part of the typed value. A colour without an entry clears the
    // captions, and does not give the NA seen with the loaded values.
    type("Combo2", "Black ");
    screen().click("Command5");
    for (const char* id : {"Label2(0)", "Label2(24)", "Label2(15)"}) EXPECT_EQ(text(id), "") << id;
    type("Combo2", "Yellow");
    screen().click("Command5");
    EXPECT_EQ(text("Label2(0)"), "Less drained");
    EXPECT_EQ(text("Label2(17)"), "Low - medium");
    EXPECT_EQ(text("Label2(19)"), "Medium - low");
    EXPECT_EQ(text("Label2(16)"), "Water logging");
}

TEST_F(ApAssessment, SecondDeterminationReopensTheDistrictStepAndKeepsLaterSteps) {
    toChemical();
    screen().click("Command5");
    type("Combo3(0)", "Guntur");
    type("Combo3(1)", "Rabi");
    screen().click("Command69");
    // Sand was 40 at the first determination, so 55 here shows that an empty box replaces the
    // earlier caption rather than keeping it.
    type("Text3(1)", "");
    screen().click("Command5");
    EXPECT_EQ(text("Label3(29)"), "55");
    type("Text3(1)", "62");
    screen().click("Command5");
    EXPECT_EQ(text("Label3(29)"), "62");
    // The district goes back to SELECT, while the choice in Combo3(1) and the controls of the
    // later steps stay.
    EXPECT_EQ(text("Combo3(0)"), "SELECT");
    EXPECT_EQ(text("Combo3(1)"), "Rabi");
    EXPECT_TRUE(visible("Combo3(3)") && visible("Command39") && visible("Command69"));
}

TEST_F(ApAssessment, AValueThatIsNoNumberUndoesTheDetermination) {
    toChemical();
    // The empty nitrogen box would bring its own message. Only INVALID NUMBER appears, so a value
    // that cannot be read as a number stops the click before the messages about missing values.
    type("Text3(9)", "");
    type("Text3(12)", "1.2.3");
    screen().click("Command5");
    EXPECT_EQ(titles(), std::vector<std::string>{"INVALID NUMBER"});
    EXPECT_EQ(text("Label2(27)"), "Label2");
    EXPECT_FALSE(visible("Picture3(0)"));
}
