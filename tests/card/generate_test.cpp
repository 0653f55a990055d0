/*
 * Presses GENERATE on the card and checks the pictures, captions, messages and focus that come of
 * it. A test starts from the design texts, changes a few fields and generates; where it goes on to
 * another round it calls next(), which passes through the card's BACK. Results are read as the set
 * of visible Picture10 indices and as captions in Label6 and Label7. A click that meets an
 * unreadable number is undone as a whole, so the card is either completed or left as it was.
 */
#include <gtest/gtest.h>

#include <random>

#include "card/result_pictures.h"
#include "card_fixture.h"

using namespace cardtest;
using card::label6;
using card::label7;
using card::text5;

namespace {

// What the untouched card shows, and the base from which tests erase the one picture they expect
// to go missing. Lime and gypsum, 67 and 68, are absent because pH 6.6 calls for neither.
const std::set<int> designCardPictures{72, 76, 79, 83, 88, 91,          // advice
                                       51, 63,                          // pH, salinity
                                       3, 9, 13, 17, 25, 29, 31, 38, 45, 46,  // fertility classes
                                       65, 66};                         // manure, bio-fertilizer

}  // namespace

TEST_F(CardTest, DesignTextsGiveTheFirstWorkedCard) {
    open();
    generate();
    // The design card has no N, so generating fills the field itself: 259, from organic carbon
    // 0.62 with the soil type still at "SELECT".
    EXPECT_EQ(text("Text5(21)"), "259");
    EXPECT_EQ(pictures(), designCardPictures);
    EXPECT_EQ(text("Label7(20)"), "0");
    EXPECT_EQ(text("Label7(58)"), "(kg/ha)");
    EXPECT_TRUE(screen().isVisible("Command18"));
    EXPECT_FALSE(screen().isShown("Command19"));
    // PRINT stays hidden even on a finished card; BACK alone takes the place of GENERATE.
    EXPECT_FALSE(screen().isShown("Command20"));
    for (int i = 0; i <= 11; ++i) EXPECT_TRUE(screen().isVisible(card::label8(i))) << i;
    EXPECT_TRUE(screen().isVisible("Picture10(0)"));
    EXPECT_TRUE(screen().isVisible("Picture10(69)"));
    EXPECT_TRUE(messages.shown.empty());
    for (int i = 0; i <= 19; ++i) EXPECT_EQ(text(label7(i)), "") << i;  // nothing writes these
}

TEST_F(CardTest, SoilTypeChoosesTheNitrogenEstimate) {
    const std::pair<const char*, const char*> cases[] = {
        {"SELECT", "259"}, {"NOT KNOWN", "262"}, {"ALLUVIAL SOIL", "273"}, {"BLACK SOIL", "251"}, {"RED SOIL", "207"},
    };
    open();
    for (auto [soil, n] : cases) {
        SCOPED_TRACE(soil);
        type("Combo4", soil);
        generate();
        EXPECT_EQ(text("Text5(21)"), n);
        // An estimated N must not outlast BACK. A filled field is taken as given, so the first
        // soil type's 259 would otherwise stand for all the others.
        next();
    }
}

// A soil type that is none of the five makes no estimate: N stays empty, its
// class shows nothing and the doses take N 270.
TEST_F(CardTest, UnknownSoilTypeMakesNoEstimate) {
    open();
    // The soil type is matched exactly: lower case, an empty text and even the trailing blank of
    // "RED SOIL " find no estimate.
    for (const char* soil : {"not known", "alluvial soil", "black soil", "red soil", "select", "", "RED SOIL "}) {
        SCOPED_TRACE(soil);
        type("Combo4", soil);
        generate();
        EXPECT_EQ(text("Text5(21)"), "");
        for (int i = 6; i <= 10; ++i) EXPECT_FALSE(screen().isVisible(card::picture10(i))) << i;
        EXPECT_EQ(text(label6(25)), "42");  // rice N dose at N 270
        next();
    }
}

TEST_F(CardTest, SecondWorkedSample) {
    open();
    typeSample({"4.5", "0.3", "1.2", "", "30", "100", "7", "0.55", "0.45", "3", "1.5", "0.15"});
    type("Combo4", "RED SOIL");
    generate();
    EXPECT_EQ(text("Text5(21)"), "289");
    EXPECT_EQ(pictures(), (std::set<int>{73, 75, 82, 86, 90, 94, 54, 60, 4, 8, 12, 19, 23, 28, 33, 38, 43, 48,
                                         65, 66, 67}));
    // The lime amounts in these tests fit (6.5 - pH) x 833.3; at pH 4.5 that is 1666.7, written
    // 1667.
    EXPECT_EQ(text("Label7(20)"), "1667");
    EXPECT_EQ(text("Label7(58)"), "kg/ha");
}

namespace {

// One field of the design card is replaced and one picture group read back. Zinc has two rows for
// the same value because its field drives both the advice, 70 to 74, and the fertility class, 26
// to 30.
struct LimitCase {
    int field;
    const char* value;
    card::PictureRange group;
    // Empty when no picture of the group may show. An empty zinc field still picks an advice
    // picture, 70, while its class shows nothing. Salinity shows nothing at 0.01 and its first
    // picture at 0.011.
    std::set<int> shown;
};

// One field changed on the design card; the group of that field afterwards.
const LimitCase limitCases[] = {
    {25, "0.25", {70, 74}, {71}}, {25, "0.25", {26, 30}, {30}},
    {25, "0.6", {70, 74}, {74}},  {25, "0.6", {26, 30}, {28}},
    {24, "10", {75, 78}, {78}},   {24, "10", {21, 25}, {23}},
    {24, "7", {75, 78}, {75}},
    {18, "6.5", {51, 59}, {52}},  {18, "7.5", {51, 59}, {51}}, {18, "9", {51, 59}, {57}},
    {18, "9.01", {51, 59}, {59}}, {18, "-1", {51, 59}, {55}}, {18, "", {51, 59}, {}},
    {22, "6", {11, 15}, {15}},    {22, "12.3", {11, 15}, {14}}, {23, "108", {16, 20}, {19}},
    {19, "0.01", {60, 64}, {}},   {19, "0", {60, 64}, {}},     {19, "-2", {60, 64}, {}},
    {19, "0.011", {60, 64}, {60}}, {19, "", {60, 64}, {}},
    {21, "-5", {6, 10}, {10}},    {21, "0", {6, 10}, {10}},
    {25, "", {70, 74}, {70}},     {25, "", {26, 30}, {}},
    {24, "", {75, 78}, {75}},     {24, "", {21, 25}, {}},
    {26, "", {79, 82}, {79}},     {26, "", {31, 35}, {}},
    {27, "", {83, 86}, {83}},     {27, "", {36, 40}, {}},
    {28, "", {87, 90}, {87}},     {28, "", {41, 45}, {}},
    {29, "", {91, 94}, {91}},     {29, "", {46, 50}, {}},
    {20, "", {1, 5}, {}},
    {18, "2.0000000000000001E-4", {51, 59}, {55}}, {23, " 316 ", {16, 20}, {17}},
};

}  // namespace

TEST_F(CardTest, LimitsAndEmptyFields) {
    open();
    for (const LimitCase& c : limitCases) {
        SCOPED_TRACE(text5(c.field) + " = \"" + c.value + "\"");
        // Types all twelve fields again, with N empty, so neither the last change nor an earlier
        // estimate carries over.
        typeSample(designSample);
        type(text5(c.field), c.value);
        generate();
        std::set<int> shown;
        for (int i = c.group.first; i <= c.group.last; ++i)
            if (screen().isVisible(card::picture10(i))) shown.insert(i);
        EXPECT_EQ(shown, c.shown);
        EXPECT_TRUE(messages.shown.empty());
        next();
    }
}

TEST_F(CardTest, GivenNitrogenIsNotEstimated) {
    open();
    // Zero is a value, not an empty field: no estimate replaces it, and the class is picture 10,
    // very low.
    type("Text5(21)", "0");
    generate();
    EXPECT_EQ(text("Text5(21)"), "0");
    EXPECT_TRUE(screen().isVisible("Picture10(10)"));
}

// Organic carbon empty and N given: the OC class alone shows nothing.
TEST_F(CardTest, EmptyOrganicCarbonWithNitrogenGiven) {
    open();
    type("Text5(20)", "");
    // 259 is what the estimate gives on the design card, so everything but the organic carbon
    // class has to match that card.
    type("Text5(21)", "259");
    generate();
    std::set<int> expected = designCardPictures;
    expected.erase(3);
    EXPECT_EQ(pictures(), expected);
}

// Organic carbon empty and N empty: no estimate, and the doses take N 270.
TEST_F(CardTest, OrganicCarbonBeyondAnyEstimateLeavesNitrogenEmpty) {
    open();
    // 1e306 can be read as a number, yet no estimate comes of it; N then counts as empty and no
    // error is raised.
    type("Text5(20)", "1e306");
    generate();
    EXPECT_EQ(text("Text5(21)"), "");
    EXPECT_EQ(text(label6(25)), "42");  // rice with the default N of 270
}

TEST_F(CardTest, EmptyOrganicCarbonLeavesNitrogenEmpty) {
    open();
    type("Text5(20)", "");
    generate();
    EXPECT_EQ(text("Text5(21)"), "");
    for (int i = 6; i <= 10; ++i) EXPECT_FALSE(screen().isVisible(card::picture10(i)));
    // Compares two runs instead of fixed figures: the captions made with N empty must equal those
    // made with 270 typed in.
    const auto withoutN = doseCaptions();
    next();
    type("Text5(21)", "270");
    generate();
    EXPECT_EQ(doseCaptions(), withoutN);
    EXPECT_EQ(text(label6(25)), "42");
}

TEST_F(CardTest, EmptyPhosphorusAndPotassiumTakeTheDefaults) {
    open();
    // Typed for the first run only. The given N has to hold for the second run too, or the
    // captions of the two could not match.
    type("Text5(21)", "280");
    type("Text5(22)", "");
    type("Text5(23)", "");
    generate();
    const auto empty = doseCaptions();
    next();
    type("Text5(22)", "20");
    type("Text5(23)", "235");
    generate();
    EXPECT_EQ(doseCaptions(), empty);
}

// Soil N 280, P 20 and K 235: every caption of the worked rows.
TEST_F(CardTest, DoseTableForN280P20K235) {
    open();
    type("Text5(21)", "280");
    type("Text5(23)", "235");
    generate();
    const std::pair<const char*, const char*> captions[] = {
        // rice: dose slots, combination 1, combination 2
        {"Label6(25)", "30"}, {"Label6(26)", "188"}, {"Label6(27)", "0"},
        {"Label7(21)", "141"}, {"Label7(22)", "775"}, {"Label7(23)", "33"},
        {"Label7(39)", "36"}, {"Label7(40)", "270"}, {"Label7(41)", "33"},
        // blackgram
        {"Label6(19)", "20"}, {"Label6(20)", "68"}, {"Label6(21)", "0"},
        {"Label7(42)", "0"}, {"Label7(43)", "139"},
        // brinjal
        {"Label6(31)", "116"}, {"Label6(32)", "108"}, {"Label6(33)", "453.55"},
        {"Label7(27)", "246"}, {"Label7(28)", "556"}, {"Label7(29)", "250"},
        {"Label7(45)", "170"}, {"Label7(46)", "193"}, {"Label7(47)", "250"},
        // mustard
        {"Label6(49)", "20"}, {"Label6(50)", "0"}, {"Label6(51)", "0"},
        {"Label7(36)", "49"}, {"Label7(37)", "188"}, {"Label7(38)", "33"},
        {"Label7(54)", "23"}, {"Label7(55)", "65"}, {"Label7(56)", "33"},
    };
    for (auto [id, expected] : captions) EXPECT_EQ(text(id), expected) << id;
    // Every combination caption holds a whole number of kg/ha, none below zero.
    for (int i = 21; i <= 56; ++i) {
        // These 36 captions are six crops with three products in two combinations. Crop r, counted
        // from 0, starts at 21 + 3r in the first and 39 + 3r in the second, so mustard, r = 5,
        // starts at 36 and 54.
        const std::string t = text(label7(i));
        EXPECT_FALSE(t.empty()) << i;
        EXPECT_EQ(t.find_first_not_of("0123456789"), std::string::npos) << i << " " << t;
    }
    // Slots of no crop row keep their design caption.
    EXPECT_EQ(text(label6(1)), "Label6");
    EXPECT_EQ(text(label6(22)), "Label6");
}

namespace {

struct DoseTextCase {
    const char *soilN, *soilP, *soilK;
    const char* caption;
    const char* text;
};

// Dose texts at and near zero, and the combinations worked from the texts as
// written (a capped or floored N, a zeroed or half-kilogram dose) rather than
// from the doses as computed.
const DoseTextCase doseTextCases[] = {
    {"280", "87.5", "235", "Label6(32)", "0"},      // brinjal P2O5 exactly 0
    {"280", "20", "219.999", "Label6(27)", "0"},    // rice K2O 0.0015 rounds to 0
    {"280", "20", "220.003", "Label6(27)", "0"},    // rice K2O -0.0045 rounds to 0
    {"280", "68", "235", "Label6(38)", "0.5"},      // groundnut P2O5 0.5 stays
    {"280", "68", "235", "Label7(31)", "189"},      // groundnut SSP from that 0.5
    {"280", "20", "235", "Label7(23)", "33"},       // rice MOP from K2O "0", not -22.5
    {"200", "20", "235", "Label7(24)", "54"},       // blackgram urea from "25", not 36
    {"200", "20", "235", "Label7(30)", "54"},       // groundnut urea from "25", not 32.5
    {"250", "20", "235", "Label7(24)", "49"},       // blackgram urea from "20", not 10
};

}  // namespace

TEST_F(CardTest, DoseTextsAndWhatIsWorkedFromThem) {
    open();
    for (const DoseTextCase& c : doseTextCases) {
        SCOPED_TRACE(std::string("N ") + c.soilN + ", P " + c.soilP + ", K " + c.soilK + ": " + c.caption);
        type("Text5(21)", c.soilN);
        type("Text5(22)", c.soilP);
        type("Text5(23)", c.soilK);
        generate();
        EXPECT_EQ(text(c.caption), c.text);
        next();
    }
}

TEST_F(CardTest, BrinjalWithK400StaysBelowTheMopCap) {
    open();
    type("Text5(21)", "280");
    type("Text5(23)", "400");
    generate();
    EXPECT_EQ(text("Label6(33)"), "112");
    // A dose of 112 leads to 127, under the 250 at which the K 235 card is held, so the cap must
    // not act here.
    EXPECT_EQ(text("Label7(29)"), "127");
    EXPECT_EQ(text("Label7(47)"), "127");
}

namespace {

struct NLimitCase {
    const char* soilN;
    const char* slot;
    const char* dose;
    // Says which crop table the case is for; the test goes through the tables in turn and skips
    // the cases of the other one.
    bool riceFloor40;
};

const NLimitCase nLimitCases[] = {
    {"200", "Label6(19)", "25", false},   {"200", "Label6(37)", "25", false},
    {"215", "Label6(19)", "28.2", false}, {"215", "Label6(37)", "25", false},
    {"230", "Label6(19)", "20.4", false}, {"230", "Label6(37)", "20.5", false},
    {"250", "Label6(19)", "20", false},   {"250", "Label6(37)", "20", false},
    {"278.5", "Label6(25)", "30.1", false}, {"278.5", "Label6(25)", "40", true},
    {"280", "Label6(25)", "30", false},   {"280", "Label6(25)", "40", true},
};

}  // namespace

TEST_F(CardTest, NDoseLimitsBySoilN) {
    open();
    for (bool floor40 : {false, true}) {
        // A null table leaves the card with its default, whose rice floor is 30. The options are
        // read when the screen is built, so switchTo has to follow the change for it to take
        // effect.
        options.crops = floor40 ? &card::districtCropTableRiceFloor40() : nullptr;
        program.switchTo("Card");
        for (const NLimitCase& c : nLimitCases) {
            if (c.riceFloor40 != floor40) continue;
            SCOPED_TRACE(std::string(c.soilN) + " " + c.slot);
            type("Text5(21)", c.soilN);
            type("Text5(23)", "235");
            generate();
            EXPECT_EQ(text(c.slot), c.dose);
            next();
        }
    }
}

namespace {

struct LimeCase {
    const char* ph;
    const char* amount;
    const char* unit;
    bool lime, gypsum;
};

const LimeCase limeCases[] = {
    {"5.5", "833", "kg/ha", true, false},  {"6.3", "167", "kg/ha", true, false},
    {"6.31", "0", "(kg/ha)", false, false}, {"7", "0", "(kg/ha)", false, false},
    {"8", "0", "(kg/ha)", false, false},   {"8.01", "147", "kg/ha", false, true},
    {"8.5", "490", "kg/ha", false, true},  {"", "", "kg/ha", false, false},
};

}  // namespace

// Lime reaches up to pH 6.3 and gypsum begins above 8; between them the line reads 0 with the unit
// in brackets. The gypsum amounts fit (pH - 7.8) x 700, so just past the limit 0.21 x 700 = 147 is
// already due. An empty pH is not taken as 0, which would call for lime.
TEST_F(CardTest, LimeAndGypsumByPh) {
    open();
    for (const LimeCase& c : limeCases) {
        SCOPED_TRACE(std::string("pH \"") + c.ph + "\"");
        type("Text5(18)", c.ph);
        generate();
        EXPECT_EQ(text("Label7(20)"), c.amount);
        EXPECT_EQ(text("Label7(58)"), c.unit);
        EXPECT_EQ(screen().isVisible("Picture10(67)"), c.lime);
        EXPECT_EQ(screen().isVisible("Picture10(68)"), c.gypsum);
        next();
    }
}

// An empty pH leaves the lime or gypsum line empty; the rest of the card is made.
TEST_F(CardTest, EmptyPhLeavesTheAmendmentLineEmpty) {
    open();
    type("Text5(18)", "");
    generate();
    std::set<int> expected = designCardPictures;
    expected.erase(51);
    EXPECT_EQ(pictures(), expected);
    EXPECT_EQ(text("Label7(20)"), "");
    EXPECT_EQ(text("Label7(21)"), "171");  // rice urea of combination 1 at N 259
}

TEST_F(CardTest, MissingPhosphorusMessageComesMidwayAndLeavesTheFocus) {
    open();
    // The Text3 boxes hold the text "Text3" by design, so ordinary runs raise no such message. The
    // check asks whether this box is empty, not whether the card's own phosphorus field is, which
    // is why the card can still be completed.
    type("Text3(8)", "");
    generate();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].prompt, "You have not submitted soil phosphorus value. ");
    EXPECT_EQ(messages.shown[0].title, "SUBMIT PHOSPHORUS INFORMATION");
    // As it opens, the card shows advice, pH, salinity, OC and N, and nothing of the doses yet.
    for (int i : {72, 76, 79, 83, 88, 91, 51, 63, 3, 9}) EXPECT_EQ(messages.shown[0].pictures.count(i), 1u) << i;
    // Picture 65 comes with the doses, so its absence shows that the message opens before that
    // step.
    EXPECT_EQ(messages.shown[0].pictures.count(65), 0u);
    EXPECT_EQ(screen().focused(), "Text3(8)");
    EXPECT_EQ(pictures(), designCardPictures);  // and the card is completed
}

TEST_F(CardTest, MissingValueMessagesInOrder) {
    open();
    for (int i : {7, 8, 9}) type(card::text3(i), "");
    generate();
    ASSERT_EQ(messages.shown.size(), 3u);
    EXPECT_EQ(messages.shown[0].title, "SUBMIT NITROGEN INFORMATION");
    EXPECT_EQ(messages.shown[0].prompt, "You have not submitted soil nitrogen value. ");
    EXPECT_EQ(messages.shown[1].title, "SUBMIT PHOSPHORUS INFORMATION");
    EXPECT_EQ(messages.shown[2].title, "SUBMIT POTASSIUM INFORMATION");
    EXPECT_EQ(messages.shown[2].prompt, "You have not submitted soil potassium value. ");
    // The focus ends on the box of the last message, potassium, and not on the first empty one.
    EXPECT_EQ(screen().focused(), "Text3(9)");
    EXPECT_EQ(pictures(), designCardPictures);
}

TEST_F(CardTest, BlanksAloneAreNotAnEmptyBox) {
    open();
    // A blank passes here, unlike in the card's phosphorus field, where " " is refused as not a
    // number.
    type("Text3(7)", " ");
    generate();
    EXPECT_TRUE(messages.shown.empty());
}

namespace {

// The text and own shown flag of each control, in control order. Focus is not part of it, so two
// states can be equal although the focus has moved to the bad field.
struct State {
    std::vector<std::string> texts;
    std::vector<bool> shown;
    friend bool operator==(const State&, const State&) = default;
};

State stateOf(const forms::Screen& s) {
    State out;
    for (const forms::Control& c : s.controls()) {
        out.texts.push_back(c.text);
        out.shown.push_back(c.shown);
    }
    return out;
}

}  // namespace

TEST_F(CardTest, UnreadableNumberChangesNothing) {
    const std::pair<int, const char*> cases[] = {
        {18, "6,5"}, {19, "abc"}, {20, "1.2.3"}, {22, " "}, {23, "316 kg"}, {29, "0.6 0.2"},
    };
    open();
    for (auto [field, bad] : cases) {
        SCOPED_TRACE(text5(field) + " = \"" + bad + "\"");
        messages.shown.clear();
        typeSample(designSample);
        type(text5(field), bad);
        // Taken after the bad value is typed and before the click, so equality covers the click
        // alone and the bad text is expected to stay for correction.
        const State before = stateOf(screen());
        generate();
        EXPECT_EQ(stateOf(screen()), before);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].prompt, std::string("The value \"") + bad + "\" is not a number. Correct it and try again. ");
        EXPECT_EQ(messages.shown[0].title, "INVALID NUMBER");
        EXPECT_EQ(screen().focused(), text5(field));
        EXPECT_TRUE(screen().isVisible("Command19"));
    }
}

// After an undone click the card's BACK is not there; fixing the value and
// generating again gives the whole card.
TEST_F(CardTest, CorrectedValueGeneratesTheCard) {
    open();
    // Begins with the letter O, not a zero. N must still be empty afterwards, or the corrected run
    // would take a leftover value as given.
    type("Text5(20)", "O.62");
    generate();
    EXPECT_EQ(text("Text5(21)"), "");
    type("Text5(20)", "0.62");
    generate();
    EXPECT_EQ(text("Text5(21)"), "259");
    EXPECT_EQ(pictures(), designCardPictures);
}

TEST_F(CardTest, NoPictureGroupEverShowsTwoPictures) {
    open();
    // A fixed seed makes the rounds repeat exactly, and plain modulo keeps them alike across
    // standard libraries, whose distributions may differ.
    std::mt19937 random(20150);
    // Several values sit on limits, such as 0.25, 6.3 and 7.5. "abc" makes a round fail and be
    // undone, so the rule is also checked on a card with nothing generated.
    const char* values[] = {"", "0", "-1", "0.01", "0.25", "0.5", "0.6", "1", "2.5", "4", "6.3", "7.5", "8", "9",
                            "12.3", "24.6", "54", "108", "140", "280", "560", "841", "abc"};
    const char* soils[] = {"SELECT", "RED SOIL", "BLACK SOIL", "red soil", ""};
    auto pick = [&](auto& list) { return list[random() % std::size(list)]; };
    for (int round = 0; round < 200; ++round) {
        for (int f = 18; f <= 29; ++f) type(text5(f), pick(values));
        type("Combo4", pick(soils));
        generate();
        for (const card::PictureRange& g : card::resultPictureGroups()) {
            int seen = 0;
            for (int i = g.first; i <= g.last; ++i) seen += screen().isVisible(card::picture10(i));
            EXPECT_LE(seen, 1) << "group " << g.first << " in round " << round;
        }
        EXPECT_FALSE(screen().isVisible("Picture10(58)")) << "round " << round;  // strongly alkaline: no band
        next();
    }
}
