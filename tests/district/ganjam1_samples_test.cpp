// Ganjam-I's farmer list and samples through the screen.
#include <map>

#include "stored_sample_scenario.h"

namespace {

using stored_sample_test::StoredSamples;

// Follows a chosen or typed name from the list through submit to the card's fields, then through
// generate to the finished card. The fixture opens Form14 in its constructor, so the list is
// loaded before a test's first step. A test that submits again after a card first goes through
// generate and cardBack. In the samples quoted here sulphur is the sample number written twice,
// which tells which sample was written.
class Ganjam1 : public StoredSamples {
protected:
    Ganjam1() { open("Form14"); }
};

TEST_F(Ganjam1, OpensWithFortyEntriesTheNineteenthRepeatingTheFourteenth) {
    EXPECT_EQ(screen().window().caption, "GANJAM-I");
    ASSERT_EQ(entries().size(), 40u);
    EXPECT_EQ(entry(19), entry(14));
    EXPECT_EQ(screen().text(list), "SELECT");
    EXPECT_FALSE(screen().isShown("Combo1(0)"));
    screen().click("Command1");
    open("Form14");
    // Still 40 and not 80: a second opening must not add to the entries of the first.
    EXPECT_EQ(entries().size(), 40u);
    EXPECT_EQ(field("latitude"), "Latitude");
}

TEST_F(Ganjam1, EntryFourWritesSampleFourAsRegistered) {
    choose(4);
    submit();
    ASSERT_TRUE(onCard());
    // The comparison is by text, so pH has to keep all its stored digits and zinc its trailing
    // blank. A value read as a number and written back would fail.
    const std::map<std::string, std::string> expected = {
        {"coverFarmerName", entry(4)}, {"farmerName", entry(4)}, {"block", "Bhanjanagar"}, {"district", "Ganjam-1"},
        {"village", "Sorisamulli"}, {"irrigation", "Irrigated"}, {"idNumber", ""},
        {"ph", "5.7800000000000002"}, {"ec", "4.0000000000000001E-2"}, {"organicCarbon", "0.68999999999999995"},
        {"nitrogen", "291"}, {"phosphorus", "18.100000000000001"}, {"potassium", "182.30000000000001"},
        {"sulphur", "44"}, {"zinc", "0.83999999999999997 "}, {"boron", "0.63"}, {"iron", "32.219999999999999"},
        {"manganese", ""}, {"copper", ""}};
    for (const auto& [name, text] : expected) EXPECT_EQ(field(name), text) << name;
    EXPECT_EQ(field("mobileNumber").size(), 10u);
    EXPECT_EQ(field("latitude").front(), 'E');   // the east coordinate stands in the "Latitude" box
    EXPECT_EQ(field("longitude").front(), 'N');
    generate();
    expectCompleteCard();
}

// Entry 19 carries sample 14's name: sample 19 is never written.
TEST_F(Ganjam1, EntryNineteenWritesSampleFourteen) {
    choose(19);
    submit();
    EXPECT_EQ(field("village"), "Turumu");
    EXPECT_EQ(field("sulphur"), "1414");
    EXPECT_EQ(field("mobileNumber").size(), 10u);
    // The card of entry 19 is still open here, so each round generates and goes back before it
    // chooses.
    for (int k = 1; k <= 40; ++k) {
        generate();
        cardBack();
        choose(k);
        submit();
        EXPECT_NE(field("sulphur"), "1919") << k;
    }
}

TEST_F(Ganjam1, ANameWithOtherCaseOrATrailingBlankFindsNoSample) {
    const std::string upper = stored_sample_test::upperCase(entry(1));
    for (const std::string& text : {upper, entry(1) + " ", std::string("SELECT")}) {
        const auto before = cardFields();
        type(text);
        submit();
        expectNoSample(before);
    }
}

TEST_F(Ganjam1, EveryMatchWritesItsOwnNumbersAndEmptiesTheRest) {
    choose(22);
    submit();
    EXPECT_EQ(field("mobileNumber"), "");
    EXPECT_EQ(field("zinc"), "1.22 ");
    EXPECT_EQ(field("ec"), "2.9999999999999999E-2");
    generate();
    cardBack();
    // Sample 4 holds nothing for these three fields, so the typed text has to give way to an empty
    // one.
    for (const char* typed : {"idNumber", "manganese", "copper"}) screen().type(district::recordFieldId(typed), "typed");
    choose(4);
    submit();
    EXPECT_EQ(field("mobileNumber").size(), 10u);
    for (const char* emptied : {"idNumber", "manganese", "copper"}) EXPECT_EQ(field(emptied), "") << emptied;
    generate();
    cardBack();
    // Entry 22 has no mobile number and entry 4 has one, so the number of the card before must not
    // stay.
    choose(22);
    submit();
    EXPECT_EQ(field("mobileNumber"), "");
}

TEST_F(Ganjam1, SampleThirtyTwoKeepsItsIronText) {
    choose(32);
    submit();
    EXPECT_EQ(field("iron"), "1111");
    EXPECT_EQ(field("sulphur"), "3232");
    generate();
    expectCompleteCard();
}

TEST_F(Ganjam1, EveryEntryMakesACompleteCard) {
    for (int k = 1; k <= 40; ++k) cardOfEntry(k);
    EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
