// Malkangiri's farmer list and samples through the screen.
#include "stored_sample_scenario.h"

namespace {

using stored_sample_test::StoredSamples;

class Malkangiri : public StoredSamples {
protected:
    Malkangiri() { open("Form16"); }
};

TEST_F(Malkangiri, OpensWithItsTwelveFarmersEveryTime) {
    EXPECT_EQ(entries().size(), 12u);
    EXPECT_EQ(screen().text(list), "SELECT");
    const auto first = entries();
    screen().click("Command1");
    open("Form16");
    EXPECT_EQ(entries(), first);
}

// Two names that differ only in the case of one letter lead to two samples.
TEST_F(Malkangiri, EntriesFourAndTenFindTheirOwnSamples) {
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
    screen().type("Text5(10)", "123456789012");
    screen().type("Text5(11)", "9437000000");
    screen().type("Text5(5)", "typed address");
    EXPECT_EQ(field("ec"), "4");
    choose(1);
    submit();
    EXPECT_TRUE(onCard());
    EXPECT_TRUE(messages.shown.empty());
    for (const char* empty : {"idNumber", "mobileNumber", "ec", "manganese", "copper"}) EXPECT_EQ(field(empty), "") << empty;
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
        const auto before = cardFields();
        type(text);
        submit();
        expectNoSample(before);
    }
}

// Every farmer of the list makes a card.
TEST_F(Malkangiri, EveryEntryMakesACompleteCard) {
    for (int k = 1; k <= 12; ++k) {
        SCOPED_TRACE(k);
        choose(k);
        submit();
        ASSERT_TRUE(onCard());
        generate();
        expectCompleteCard();
        cardBack();
    }
    EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
