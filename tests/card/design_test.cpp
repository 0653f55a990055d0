/*
 * Checks how the card is built and loaded, before anything is generated: where controls lie and in
 * which container, which lies in front, their texts, colours, names and artwork, and what is
 * hidden. The screen is built from the options as they stand when open() is called, so a test that
 * wants another card sets them first. Expected values sit mainly in tables that the tests walk.
 * The test of the picture groups needs no screen and reads the group list directly.
 */
#include <gtest/gtest.h>

#include "assets/word_pictures.h"
#include "card/result_pictures.h"
#include "card_fixture.h"

using namespace cardtest;
using card::label7;
using card::picture10;
using card::text5;

namespace {

// One expected control. Its position counts from the corner of its parent, so Picture10(50) at top
// 2400, in a container at top 2160, lies at 4560 on the card. An empty parent means the screen
// itself.
struct Placed {
    const char* id;
    const char* parent;
    int left, top, width, height;
    const char* text;
};

// A sample of the card's places, one or more per line of the placement table.
const Placed places[] = {
    {"Picture4(5)", "", 0, 0, 14535, 10935, ""},
    {"Text5(0)", "Picture4(5)", 1800, 3630, 2415, 285, ""},
    {"Text5(1)", "Picture4(5)", 1800, 3870, 2415, 345, ""},
    {"Text5(3)", "Picture4(5)", 2640, 4200, 735, 315, ""},
    {"Picture12", "Picture4(5)", 480, 4560, 1215, 375, ""},
    {"Combo4", "Picture4(5)", 1800, 4560, 2295, 315, "SELECT"},
    {"Text5(4)", "Picture4(5)", 4680, 720, 3975, 285, ""},
    {"Text5(11)", "Picture4(5)", 5640, 2400, 3015, 285, ""},
    {"Text5(13)", "Picture4(5)", 6600, 3120, 2055, 285, ""},
    {"Text5(30)", "Picture4(5)", 5760, 3960, 2895, 285, ""},
    {"Text5(16)", "Picture4(5)", 5760, 4320, 1455, 285, "Latitude"},
    {"Text5(17)", "Picture4(5)", 7200, 4320, 1335, 285, "Longitude"},
    {"Text5(31)", "Picture4(5)", 6960, 4560, 1695, 285, ""},
    {"Text5(18)", "Picture4(5)", 11400, 1680, 735, 285, "6.6"},
    {"Text5(24)", "Picture4(5)", 11400, 3120, 735, 285, "2"},
    {"Text5(29)", "Picture4(5)", 11400, 4560, 735, 285, "0.6"},
    {"Picture10(55)", "Picture4(5)", 12360, 1680, 2055, 255, ""},
    {"Label7(1)", "Picture4(5)", 12360, 1920, 2055, 255, ""},
    {"Picture10(0)", "Picture4(5)", 12960, 2160, 1455, 2775, ""},
    {"Picture10(1)", "Picture10(0)", 0, 0, 2775, 255, ""},
    {"Picture10(50)", "Picture10(0)", 0, 2400, 2775, 255, ""},
    {"Picture10(36)", "Picture10(0)", 0, 1800, 2775, 255, ""},
    {"Label7(6)", "Picture4(5)", 13080, 3240, 1335, 255, ""},
    {"Picture10(69)", "Picture4(5)", 1800, 5880, 2415, 1695, ""},
    {"Picture10(75)", "Picture10(69)", 0, 0, 2175, 255, ""},
    {"Picture10(70)", "Picture10(69)", 0, 240, 2175, 255, ""},
    {"Picture10(94)", "Picture10(69)", 0, 1320, 2895, 255, ""},
    {"Label7(16)", "Picture4(5)", 2160, 6960, 2055, 255, ""},
    {"Picture10(66)", "Picture4(5)", 2160, 8040, 2055, 255, ""},
    {"Label7(19)", "Picture4(5)", 2160, 7920, 2055, 255, ""},
    {"Label7(58)", "Picture4(5)", 2760, 8280, 735, 255, ""},
    {"Picture10(68)", "Picture4(5)", 3480, 8280, 735, 255, ""},
    {"Picture10(67)", "Picture4(5)", 3600, 8280, 615, 255, ""},
    {"Picture11(2)", "Picture4(5)", 4200, 4920, 10215, 6015, ""},
    {"Label8(6)", "Picture11(2)", 2640, 1080, 855, 255, "40-60"},
    {"Label8(8)", "Picture11(2)", 2640, 2520, 855, 255, "225-250"},
    {"Label7(23)", "Picture11(2)", 5160, 1440, 1335, 255, ""},
    {"Label7(36)", "Picture11(2)", 5160, 4800, 1335, 255, ""},
    {"Label7(56)", "Picture11(2)", 8280, 5280, 1335, 255, ""},
    {"Picture11(1)", "Picture4(5)", 1680, 8640, 1095, 2175, ""},
    {"Command19", "Picture4(5)", 1200, 9960, 1695, 495, "GENERATE SOIL HEALTH CARD"},
    {"Command18", "Picture4(5)", 1680, 9960, 1215, 495, "BACK"},
    {"Command20", "Picture4(5)", 120, 10320, 855, 495, "PRINT SOIL HEALTH CARD"},
};

// Index in the control list, where a lower one lies in front. An unknown id is recorded as a
// failure and gets the list's size, so the calling test goes on but fails even where its
// comparison happens to hold.
std::size_t position(const forms::Screen& s, const std::string& id) {
    const auto& cs = s.controls();
    for (std::size_t i = 0; i < cs.size(); ++i)
        if (cs[i].id() == id) return i;
    ADD_FAILURE() << "no " << id;
    return cs.size();
}

}  // namespace

TEST_F(CardTest, PlacesParentsAndDesignTexts) {
    open();
    for (const Placed& p : places) {
        SCOPED_TRACE(p.id);
        const forms::Control* c = screen().control(p.id);
        // Leaves the whole test at the first missing control, because the checks below dereference
        // the pointer.
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->parent, p.parent);
        EXPECT_EQ((std::array<int, 4>{c->left, c->top, c->width, c->height}),
                  (std::array<int, 4>{p.left, p.top, p.width, p.height}));
        EXPECT_EQ(c->text, p.text);
    }
}

TEST_F(CardTest, EveryIndexOfTheCardExists) {
    open();
    for (int i = 0; i <= 31; ++i) EXPECT_EQ(screen().control(text5(i))->kind, forms::Kind::TextBox) << i;
    for (int i = 0; i <= 94; ++i) EXPECT_EQ(screen().control(picture10(i))->kind, forms::Kind::Picture) << i;
    // Label7 has a gap at 57, between captions that do exist.
    for (int i = 0; i <= 58; ++i) EXPECT_EQ(screen().has(label7(i)), i != 57) << i;
    for (int i = 0; i <= 11; ++i) EXPECT_TRUE(screen().has(card::label8(i))) << i;
    // These captions hold a placeholder until the dose step writes them. The generate tests
    // recognise a slot without a crop row by the placeholder still being there.
    for (int i = 1; i <= 91; ++i) EXPECT_EQ(text(card::label6(i)), "Label6") << i;
    for (int i = 1; i <= 33; ++i) EXPECT_EQ(text("Label3(" + std::to_string(i) + ")"), "Label3") << i;
    for (int i = 0; i <= 25; ++i) EXPECT_EQ(text(card::text3(i)), "Text3") << i;
    EXPECT_FALSE(screen().has("Label6(0)"));
    EXPECT_FALSE(screen().has("Label6(92)"));
}

TEST_F(CardTest, SoilTypeBoxIsAnEmptyEditableList) {
    open();
    const forms::Control* c = screen().control("Combo4");
    EXPECT_EQ(c->kind, forms::Kind::ComboBox);
    // The list offers nothing to pick, so a soil type gets in by typing. "SELECT" is itself a
    // value for which the nitrogen estimate has a result.
    EXPECT_TRUE(c->items.empty());
    EXPECT_EQ(c->text, "SELECT");
}

TEST_F(CardTest, WorkingPanelsLieBesideTheCardOnOneSpot) {
    open();
    // The card is 14535 wide, so a left of 14640 or more puts these panels clear of its right
    // edge, where they can hold values without covering the card.
    for (const char* panel : {"Picture2", "Picture3", "Picture5", "Text3(7)"}) {
        const forms::Control* c = screen().control(panel);
        EXPECT_EQ(c->parent, "") << panel;
        EXPECT_GE(c->left, 14640) << panel;
    }
    // All 91 captions are stacked on one spot, so the design order decides which of them is in
    // front there.
    for (int i = 1; i <= 91; ++i) {
        const forms::Control* c = screen().control(card::label6(i));
        EXPECT_EQ(c->parent, "Picture2");
        EXPECT_EQ(std::make_pair(c->left, c->top), std::make_pair(120, 120));
    }
    for (int i = 0; i <= 25; ++i) EXPECT_EQ(screen().control(card::text3(i))->parent, i == 7 ? "" : "Picture5") << i;
    // The caption in front is one the card never writes.
    EXPECT_LT(position(screen(), "Label6(1)"), position(screen(), "Label6(19)"));
}

// The order matters where controls overlap. Picture10(66) runs from 8040 to 8295 and Label7(19)
// from 7920 to 8175, so a label in front would lie over the top of the picture. The BACK button
// likewise falls inside the area of Picture11(1).
TEST_F(CardTest, EarlierInDesignOrderLiesInFront) {
    open();
    const std::pair<const char*, const char*> inFront[] = {
        {"Command19", "Picture11(0)"}, {"Command18", "Picture11(1)"}, {"Command20", "Picture11(0)"},
        {"Picture10(51)", "Label7(0)"}, {"Picture10(64)", "Label7(1)"}, {"Picture10(0)", "Label7(2)"},
        {"Picture10(69)", "Label7(12)"}, {"Picture10(65)", "Label7(18)"}, {"Picture10(66)", "Label7(19)"},
        {"Picture4(5)", "Picture2"},
    };
    for (auto [front, back] : inFront) EXPECT_LT(position(screen(), front), position(screen(), back)) << front;
}

TEST_F(CardTest, ColoursOfTheFields) {
    open();
    const forms::Rgb lightGreen{204, 255, 204}, white{255, 255, 255};
    for (int i = 0; i <= 31; ++i) EXPECT_EQ(screen().control(text5(i))->style.back, i <= 3 ? lightGreen : white) << i;
    EXPECT_EQ(screen().control("Picture10(69)")->style.back, white);
}

TEST_F(CardTest, FieldsAreNamedForWhatTheyHold) {
    open();
    const std::pair<int, const char*> names[] = {
        {0, "Card number"}, {4, "Farmer's name"}, {18, "pH"}, {19, "EC"}, {20, "Organic carbon"},
        {21, "Available nitrogen"}, {22, "Available phosphorus"}, {23, "Available potassium"}, {29, "Copper"},
    };
    for (auto [i, name] : names) EXPECT_EQ(screen().control(text5(i))->accessibleName, name);
    // The table samples a few names; this loop makes sure that no box is left without one.
    for (int i = 0; i <= 31; ++i) EXPECT_FALSE(screen().control(text5(i))->accessibleName.empty()) << i;
    EXPECT_EQ(screen().control("Combo4")->accessibleName, "Soil type");
}

TEST_F(CardTest, ArtworkOfEveryPicture) {
    open();
    // The classes do not run the same way in every group: 1 to 5 go from very low to very high, 6
    // to 10 from very high to very low. "Sufficient" also changes place, last in 75 to 78 but
    // first in 79 to 82. A picture index therefore cannot be worked out from the class by one
    // common rule.
    const std::pair<const char*, const char*> art[] = {
        {"Picture4(5)", "card/template"}, {"Picture11(2)", "card/fertilizer-table"},
        {"Picture11(0)", "word/iys-2015"}, {"Picture11(1)", "card/iys-logo"}, {"Picture12", "word/soil-colour"},
        {"Picture10(0)", ""}, {"Picture10(69)", ""},
        {"Picture10(1)", "word/very-low"}, {"Picture10(5)", "word/very-high"},
        {"Picture10(6)", "word/very-high"}, {"Picture10(9)", "word/low"}, {"Picture10(10)", "word/very-low"},
        {"Picture10(48)", "word/medium"}, {"Picture10(50)", "word/very-low"},
        {"Picture10(51)", "word/ph-neutral"}, {"Picture10(55)", "word/ph-very-strongly-acidic"},
        {"Picture10(58)", "word/ph-strongly-alkaline"}, {"Picture10(59)", "word/ph-very-strongly-alkaline"},
        {"Picture10(60)", "word/ec-normal"}, {"Picture10(64)", "word/ec-very-highly-saline"},
        {"Picture10(65)", "word/fym-4t"}, {"Picture10(66)", "word/biofertilizer"},
        {"Picture10(67)", "word/lime"}, {"Picture10(68)", "word/gypsum"},
        {"Picture10(70)", "word/zn-10kg"}, {"Picture10(73)", "word/zn-7.5kg"}, {"Picture10(74)", "word/sufficient"},
        {"Picture10(75)", "word/s-5kg"}, {"Picture10(78)", "word/sufficient"}, {"Picture10(79)", "word/sufficient"},
        {"Picture10(82)", "word/b-0.05"}, {"Picture10(84)", "word/fe-1"}, {"Picture10(89)", "word/mn-0.75"},
        {"Picture10(91)", "word/sufficient"}, {"Picture10(93)", "word/cu-0.075"}, {"Picture10(94)", "word/cu-0.05"},
    };
    for (auto [id, key] : art) EXPECT_EQ(screen().control(id)->art, key) << id;
    // An empty key is allowed for container 69 alone; container 0 is covered by the table and lies
    // outside this loop.
    for (int i = 1; i <= 94; ++i) EXPECT_EQ(screen().control(picture10(i))->art.empty(), i == 69) << i;
}

TEST_F(CardTest, CropCaptionsWithCultivars) {
    open();
    const char* crops[] = {"RICE", "BLACKGRAM", "BRINJAL", "GROUNDNUT", "SESAMUM", "MUSTARD"};
    const char* yields[] = {"40-60", "6-10", "225-250", "20-25", "8-12", "8-12"};
    for (int r = 0; r < 6; ++r) {
        const std::string caption = text(card::label8(r));
        // rfind limited to position 0 is a prefix test: the caption must begin with the crop and
        // an opening bracket, while the cultivar itself is left open.
        EXPECT_EQ(caption.rfind(std::string(crops[r]) + " (", 0), 0u) << caption;
        EXPECT_EQ(caption.back(), ')');
        // Captions 6 to 11 hold the yields of the crops in captions 0 to 5, in the same order.
        EXPECT_EQ(text(card::label8(6 + r)), yields[r]);
    }
    EXPECT_EQ(text("Label8(0)"), "RICE (LALAT)");
}

TEST_F(CardTest, CropCaptionsWithoutCultivars) {
    // Has to come before open(), which is when the captions are made.
    options.cultivars = false;
    open();
    // The card without cultivars keeps the blanks its captions have.
    const char* crops[] = {"     RICE      ", "BLACKGRAM ", "    BRINJAL  ", "GROUNDNUT", " SESAMUM ", "MUSTARD"};
    for (int r = 0; r < 6; ++r) EXPECT_EQ(text(card::label8(r)), crops[r]);
}

TEST_F(CardTest, LoadShowsOnlyTemplateFieldsAndGenerate) {
    open();
    EXPECT_TRUE(pictures().empty());
    for (int i = 0; i <= 11; ++i) EXPECT_FALSE(screen().isVisible(card::label8(i))) << i;
    // isShown reads a control's own flag, while isVisible also needs its containers to be shown.
    // The fertility pictures 1 to 50 keep their flag and disappear with Picture10(0), whereas 51
    // to 68 have their own flags cleared.
    EXPECT_FALSE(screen().isShown("Picture10(0)"));
    EXPECT_FALSE(screen().isShown("Picture10(69)"));
    for (int i = 51; i <= 68; ++i) EXPECT_FALSE(screen().isShown(picture10(i))) << i;
    for (int i = 1; i <= 50; ++i) EXPECT_TRUE(screen().isShown(picture10(i))) << i;  // as designed, container hidden
    EXPECT_TRUE(screen().isVisible("Command19"));
    EXPECT_FALSE(screen().isShown("Command18"));
    EXPECT_FALSE(screen().isShown("Command20"));
    EXPECT_TRUE(screen().isVisible("Picture4(5)"));
}

TEST_F(CardTest, TabOrderFollowsTheRecord) {
    open();
    EXPECT_EQ(screen().focused(), "Text5(0)");
    auto tab = [&](const std::string& id) { return screen().control(id)->tabIndex; };
    // The soil type box belongs between Text5(3) and Text5(4) in the record, so its tab index has
    // to fall between theirs although it is not part of that array.
    EXPECT_LT(tab("Text5(3)"), tab("Combo4"));
    EXPECT_LT(tab("Combo4"), tab("Text5(4)"));
    EXPECT_LT(tab("Text5(31)"), tab("Command19"));
}

TEST_F(CardTest, CardInAContainerAtAPlace) {
    options.parent = "Picture1(0)";
    options.left = 120;
    options.top = 240;
    open();
    const forms::Control* c = screen().control("Picture4(5)");
    EXPECT_EQ(c->parent, "Picture1(0)");
    EXPECT_EQ(std::make_pair(c->left, c->top), std::make_pair(120, 240));
    // The working panels move with the card: left 120 puts Picture2 at 14760, still clear of the
    // card's right edge at 120 + 14535 = 14655.
    EXPECT_EQ(screen().control("Picture2")->left, 120 + 14640);
}

TEST(ResultPictures, GroupsCoverEveryPictureButTheContainersOnce) {
    // One counter per index from 0 to 94. A picture in two groups would count 2 and one left out
    // 0; both matter, because at most one picture of a group may show at a time.
    std::vector<int> seen(95, 0);
    for (const card::PictureRange& g : card::resultPictureGroups())
        for (int i = g.first; i <= g.last; ++i) ++seen[static_cast<std::size_t>(i)];
    // Besides the containers 0 and 69, the manure and bio-fertilizer pictures 65 and 66 are in no
    // group, as they are not alternatives to each other.
    for (int i = 0; i <= 94; ++i) EXPECT_EQ(seen[static_cast<std::size_t>(i)], (i == 0 || i == 65 || i == 66 || i == 69) ? 0 : 1) << i;
}

TEST_F(CardTest, EveryWordPictureOfTheCardIsDrawn) {
    open();
    for (const forms::Control& c : screen().controls()) {
        // Only keys under "word/" are looked up; "card/" artwork and the empty keys of the
        // containers are passed over.
        if (c.art.rfind("word/", 0) != 0) continue;
        EXPECT_NE(assets::findWordPicture(c.art), nullptr) << c.id() << " " << c.art;
    }
}
