// Cuttack's farmer list and samples through the screen.
#include <algorithm>

#include "district/sample_data.h"
#include "stored_sample_scenario.h"

namespace {

using stored_sample_test::StoredSamples;

// The stored name of sample k (1-based, in lookup order).
std::string keyOf(int k) { return district::sampleSet("cuttack").samples.at(static_cast<std::size_t>(k - 1)).key; }

class Cuttack : public StoredSamples {
protected:
    Cuttack() { open("Form18"); }
    // The fields the lookup writes, as they read now.
    std::vector<std::string> written() {
        std::vector<std::string> texts;
        for (const char* f : {"coverFarmerName", "block", "village", "mobileNumber", "idNumber", "latitude", "longitude",
                              "ph", "ec", "organicCarbon", "nitrogen", "phosphorus", "potassium", "sulphur", "zinc",
                              "boron", "iron", "manganese", "copper", "irrigation"})
            texts.push_back(field(f));
        return texts;
    }
    std::vector<std::string> writtenBy(int entryNumber) {
        choose(entryNumber);
        submit();
        auto texts = written();
        generate();
        cardBack();
        return texts;
    }
};

TEST_F(Cuttack, OpensWithThirtyFiveEntriesAndItsMapsAtRest) {
    EXPECT_EQ(screen().window().caption, "CUTTACK");
    EXPECT_EQ(entries().size(), 35u);
    EXPECT_TRUE(screen().isVisible("Command2"));
    EXPECT_FALSE(screen().isShown("Picture6(0)"));
    EXPECT_FALSE(screen().isShown("Command3"));
}

// Entries carrying one name find the first sample stored under it.
TEST_F(Cuttack, RepeatedNamesFindTheFirstOfTheirSamples) {
    EXPECT_EQ(entry(18), entry(19));
    EXPECT_EQ(writtenBy(18), writtenBy(19));
    EXPECT_EQ(entry(29), entry(32));
    EXPECT_EQ(entry(29), entry(34));
    const auto thirty = writtenBy(29);
    EXPECT_EQ(writtenBy(32), thirty);
    EXPECT_EQ(writtenBy(34), thirty);
    // The shadowed samples hold other values than the ones that are reached.
    const auto& samples = district::sampleSet("cuttack").samples;
    EXPECT_NE(samples[19].values, samples[18].values);
    EXPECT_NE(samples[33].values, samples[29].values);
    EXPECT_NE(samples[35].values, samples[29].values);
}

TEST_F(Cuttack, SamplesTenAndThirtyThreeAreFoundOnlyByTypingTheirNames) {
    for (int k : {10, 33}) {
        SCOPED_TRACE(k);
        const auto listed = entries();
        EXPECT_EQ(std::count(listed.begin(), listed.end(), keyOf(k)), 0);
        type(keyOf(k));
        submit();
        ASSERT_TRUE(onCard());
        EXPECT_EQ(field("farmerName"), keyOf(k));
        generate();
        expectCompleteCard();
        cardBack();
        const std::string lower = stored_sample_test::lowerCase(keyOf(k));
        for (const std::string& near : {lower, " " + keyOf(k), keyOf(k) + " "}) {
            const auto before = cardFields();
            type(near);
            submit();
            expectNoSample(before);
        }
    }
}

TEST_F(Cuttack, SampleThirtyTwoEmptiesItsCoordinatesAndItsLaterValues) {
    EXPECT_EQ(field("latitude"), "Latitude");
    choose(31);  // sample 32
    submit();
    EXPECT_EQ(field("latitude"), "");
    EXPECT_EQ(field("longitude"), "");
    for (const char* f : {"sulphur", "zinc", "boron", "iron", "manganese", "copper"}) EXPECT_EQ(field(f), "") << f;
    const std::string nitrogen = field("nitrogen");
    generate();
    expectCompleteCard();
    EXPECT_EQ(field("nitrogen"), nitrogen);  // every sample has its N
    // The advice kept for an empty value, one picture per nutrient.
    for (int p : {75, 70, 79, 83, 87, 91}) EXPECT_TRUE(screen().isVisible(forms::controlId("Picture10", p))) << p;
}

TEST_F(Cuttack, ANumberOfOneSampleDoesNotStayWithTheNext) {
    choose(1);
    submit();
    EXPECT_EQ(field("idNumber").size(), 12u);
    EXPECT_EQ(field("mobileNumber").size(), 10u);
    generate();
    cardBack();
    choose(30);  // sample 31: neither number, sulphur to copper empty
    submit();
    EXPECT_EQ(field("idNumber"), "");
    EXPECT_EQ(field("mobileNumber"), "");
    EXPECT_EQ(field("copper"), "");
    EXPECT_NE(field("latitude"), "");
}

TEST_F(Cuttack, SelectFindsNoSample) {
    const auto before = cardFields();
    submit();
    expectNoSample(before);
}

TEST_F(Cuttack, EveryEntryMakesACompleteCard) {
    for (int k = 1; k <= 35; ++k) cardOfEntry(k);
    EXPECT_TRUE(messages.shown.empty());
}

// Identity and mobile numbers as the farmers gave them: both in twelve samples, neither in eleven.
TEST(CuttackData, NumbersStandTogetherAsOftenAsStated) {
    const district::SampleSet& set = district::sampleSet("cuttack");
    const auto column = [&](const char* name) {
        return static_cast<std::size_t>(std::find(set.fields.begin(), set.fields.end(), name) - set.fields.begin());
    };
    int both = 0, neither = 0;
    for (const district::SampleRow& row : set.samples) {
        const bool id = !row.values.at(column("idNumber")).empty();
        const bool mobile = !row.values.at(column("mobileNumber")).empty();
        both += id && mobile;
        neither += !id && !mobile;
    }
    EXPECT_EQ(both, 12);
    EXPECT_EQ(neither, 11);
}

}  // namespace
