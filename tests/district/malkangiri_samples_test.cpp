// Malkangiri's farmer list and samples through the screen.
#include "stored_sample_scenario.h"

namespace {

using stored_sample_test::StoredSamples;

// The list screen is opened in the constructor. GoogleTest builds a new fixture for each test, so
// every body starts with Form16 open and nothing left over from the test before.
class Malkangiri : public StoredSamples {
protected:
    Malkangiri() { open("Form16"); }
};

TEST_F(Malkangiri, OpensWithItsTwelveFarmersEveryTime) {
    EXPECT_EQ(entries().size(), 12u);
    EXPECT_EQ(screen().text(list), "SELECT");
    // A copy is kept, because the list is read again after the way back and the reopening and must
    // then match in content and order.
    const auto first = entries();
    screen().click("Command1");
    open("Form16");
    EXPECT_EQ(entries(), first);
}

// Names told apart by one letter: 4 and 10 by its case, 10 and 11 by the letter itself.
TEST_F(Malkangiri, NeighbouringNamesDifferInOneLetter) {
    const auto differing = [](const std::string& a, const std::string& b) {
        int count = 0;
        for (std::size_t i = 0; i < a.size(); ++i) count += a[i] != b[i];
        return a.size() == b.size() ? count : -1;
    };
    EXPECT_EQ(differing(entry(4), entry(10)), 1);
    // One differing position that disappears in lower case can only be a matter of case; if it
    // survives, as for 10 and 11, the letters themselves differ.
    EXPECT_EQ(stored_sample_test::lowerCase(entry(4)), stored_sample_test::lowerCase(entry(10)));
    EXPECT_EQ(differing(entry(10), entry(11)), 1);
    EXPECT_NE(stored_sample_test::lowerCase(entry(10)), stored_sample_test::lowerCase(entry(11)));
}

// Two farmers' N was entered as 21; every other N lies from 191.7 to 249.5.
TEST_F(Malkangiri, TwoSamplesHoldAnNOfTwentyOne) {
    int low = 0;
    for (int k = 1; k <= 12; ++k) {
        choose(k);
        submit();
        // The comparison yields 0 or 1, so low counts the farmers whose box reads exactly "21". It
        // compares text, so "21.0" would not be counted.
        low += field("nitrogen") == "21";
        if (field("nitrogen") != "21") {
            EXPECT_GE(std::stod(field("nitrogen")), 191.7) << k;
        }
        // The card has to be generated and left again before the next farmer can be chosen from
        // the list.
        generate();
        cardBack();
    }
    EXPECT_EQ(low, 2);
}

// Two names that differ only in the case of one letter lead to two samples.
TEST_F(Malkangiri, EntriesFourAndTenFindTheirOwnSamples) {
    // Equal names would make both lookups the same one, so the test stops here rather than go on
    // without meaning.
    ASSERT_NE(entry(4), entry(10));
    ASSERT_EQ(entry(4).size(), entry(10).size());
    choose(4);
    submit();
    EXPECT_EQ(field("village"), " Tamasa");
    EXPECT_EQ(field("irrigation"), "Irrigated");
    EXPECT_EQ(field("farmerName"), entry(4));
    generate();
    cardBack();
    choose(10);
    submit();
    EXPECT_EQ(field("village"), " Tondapalli");
    EXPECT_EQ(field("irrigation"), "Unirrigated");
    EXPECT_EQ(field("coverFarmerName"), entry(10));
}

TEST_F(Malkangiri, AMatchEmptiesTheNumbersAndTheUnmeasuredValues) {
    // These boxes are filled first so that an empty one after the submit shows that the sample
    // wrote an empty text.
    screen().type("Text5(10)", "123456789012");
    screen().type("Text5(11)", "9437000000");
    screen().type("Text5(5)", "typed address");
    EXPECT_EQ(field("ec"), "4");
    choose(1);
    submit();
    EXPECT_TRUE(onCard());
    EXPECT_TRUE(messages.shown.empty());
    for (const char* empty : {"idNumber", "mobileNumber", "ec", "manganese", "copper"}) EXPECT_EQ(field(empty), "") << empty;
    // The address is not among the fields the district's samples hold, so what was typed survives
    // the match.
    EXPECT_EQ(field("address"), "typed address");
    EXPECT_EQ(field("block"), "Malkangiri");
    EXPECT_EQ(field("district"), "Malkangiri");
    const std::string nitrogen = field("nitrogen");
    ASSERT_NE(nitrogen, "");
    generate();
    expectCompleteCard();
    EXPECT_EQ(field("nitrogen"), nitrogen);  // stored, never estimated
    for (int i = 60; i <= 64; ++i) EXPECT_FALSE(screen().isShown(forms::controlId("Picture10", i))) << i;
}

TEST_F(Malkangiri, ATextThatIsNoKeyFindsNoSample) {
    for (const std::string& text : {std::string("SELECT"), entry(3) + " ", std::string(""), std::string("Nobody")}) {
        // The card is recorded before each attempt, so that a failed submit can be shown to have
        // left it alone.
        const auto before = cardFields();
        type(text);
        submit();
        expectNoSample(before);
    }
}

// Every farmer of the list makes a card.
TEST_F(Malkangiri, EveryEntryMakesACompleteCard) {
    for (int k = 1; k <= 12; ++k) cardOfEntry(k);
    EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
