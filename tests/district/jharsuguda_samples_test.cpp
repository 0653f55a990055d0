// Jharsuguda's farmer list and samples through the screen.
#include <algorithm>

#include "stored_sample_scenario.h"

namespace {

using stored_sample_test::StoredSamples;

// Checks which sample each entry of Form19 leads to, and that a name without one brings a message
// and leaves the card alone. The helper writtenBy makes one full round for an entry: it submits,
// keeps the card's texts, generates and goes back, so rounds can follow each other. It takes the
// texts before generate, so they are what submit left on the card.
class Jharsuguda : public StoredSamples {
protected:
    Jharsuguda() { open("Form19"); }
    std::vector<std::string> writtenBy(int entryNumber) {
        choose(entryNumber);
        submit();
        EXPECT_TRUE(onCard()) << "entry " << entryNumber;
        auto texts = cardFields();
        generate();
        cardBack();
        return texts;
    }
};

TEST_F(Jharsuguda, OpensWithItsHundredAndTwelveEntries) {
    EXPECT_EQ(screen().window().caption, "Form19");
    const auto listed = entries();
    ASSERT_EQ(listed.size(), 112u);
    // Exactly one name holds two blanks in a row, so the list must not tidy its texts.
    EXPECT_EQ(std::count_if(listed.begin(), listed.end(), [](const std::string& t) { return t.find("  ") != std::string::npos; }), 1);
    screen().click("Command1");
    open("Form19");
    // Compares the whole list, so order and texts must return as well as the number.
    EXPECT_EQ(entries(), listed);
}

// Entries that carry one name show one sample: the first stored under it.
TEST_F(Jharsuguda, RepeatedNamesShowTheSameSample) {
    for (const auto& [later, earlier] : std::vector<std::pair<int, int>>{{27, 26}, {29, 25}, {39, 1}, {41, 6}, {33, 9}, {32, 12}}) {
        SCOPED_TRACE(later);
        EXPECT_EQ(entry(later), entry(earlier));
        EXPECT_EQ(writtenBy(later), writtenBy(earlier));
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(Jharsuguda, EveryEntryWithoutASampleIsAnsweredSoAndChangesNothing) {
    // Puts a real sample on the card first, so that there are values which a failed search could
    // spoil.
    choose(3);
    submit();
    generate();
    cardBack();
    int without = 0;
    for (int k = 31; k <= 112; ++k) {
        // These four repeat the names of entries 12, 9, 1 and 6 and so have a sample. Entries 31
        // to 112 are 82, and without these four 78 remain.
        if (k == 32 || k == 33 || k == 39 || k == 41) continue;
        SCOPED_TRACE(k);
        const auto before = cardFields();
        // Messages add up over the loop, so each round checks for exactly one more than before.
        const std::size_t shown = messages.shown.size();
        choose(k);
        submit();
        ASSERT_EQ(messages.shown.size(), shown + 1);
        expectNoSample(before);
        ++without;
    }
    EXPECT_EQ(without, 78);
}

TEST_F(Jharsuguda, AMatchWritesItsTextsWithTheirBlanks) {
    screen().type("Text5(10)", "typed");
    screen().type("Text5(0)", "card 7");
    choose(1);
    submit();
    EXPECT_EQ(field("village"), " Gudigaon");
    EXPECT_EQ(field("block"), "Kolabira");
    EXPECT_EQ(field("irrigation"), "Unirrigated");
    EXPECT_EQ(field("idNumber"), "");
    EXPECT_EQ(field("cardNumber"), "card 7");
    EXPECT_EQ(field("longitude").front(), ' ');
    // Noted before generate, to show that an N already on the card is not replaced by one worked
    // out from organic carbon.
    const std::string nitrogen = field("nitrogen");
    generate();
    expectCompleteCard();
    EXPECT_EQ(field("nitrogen"), nitrogen);
}

TEST_F(Jharsuguda, ANameWithOtherCaseOrABlankAddedFindsNoSample) {
    const std::string upper = stored_sample_test::upperCase(entry(2));
    for (const std::string& text : {upper, " " + entry(2), entry(2) + " ", std::string("SELECT")}) {
        const auto before = cardFields();
        type(text);
        submit();
        expectNoSample(before);
    }
}

TEST_F(Jharsuguda, EverySampleThatCanBeReachedMakesACompleteCard) {
    // Later entries either repeat one of these names or have no sample. All twelve values must be
    // present before generate, so none of them can be filled in by it.
    for (int k = 1; k <= 30; ++k) {
        SCOPED_TRACE(k);
        choose(k);
        submit();
        for (const char* f : {"ph", "ec", "organicCarbon", "nitrogen", "phosphorus", "potassium", "sulphur", "zinc",
                              "boron", "iron", "manganese", "copper"})
            EXPECT_NE(field(f), "") << f;
        generate();
        expectCompleteCard();
        cardBack();
    }
    EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
