// Jagatsinghpur's farmer list and samples through the screen: every text that
// names no stored farmer gets the sample of Bagoi, which belongs to nobody.
#include <algorithm>
#include <map>
#include <regex>

#include "cascade_scenario.h"
#include "district/sample_data.h"
#include "stored_sample_scenario.h"

namespace {

using stored_sample_test::StoredSamples;

// Follows names from the list or the keyboard through submit to the card, and compares the texts
// written there with the stored ones. Sulphur serves as the marker: in the samples quoted by
// number it is that number twice, so 4545 means sample 45. Between submissions the fixture goes
// through generate and cardBack to reach the list again. The JagatsinghpurData tests read the
// stored set without a screen, and the last test watches the order of changes while forms load.
// Sample numbers start at 1, which is why keyOf subtracts one.
std::string keyOf(int k) { return district::sampleSet("jagatsinghpur").samples.at(static_cast<std::size_t>(k - 1)).key; }

class Jagatsinghpur : public StoredSamples {
protected:
    Jagatsinghpur() { open("Form15"); }
    // Call it with a card open: it completes that card and goes back, so that the next name can be
    // chosen or typed.
    void again() {
        generate();
        cardBack();
    }
    // Both name fields must be empty, so a text without a match does not reach the card as a name.
    // The blank before Bagoi belongs to the stored text. Messages are not looked at here; the
    // tests check them separately.
    void expectNameless() {
        EXPECT_TRUE(onCard());
        EXPECT_EQ(field("coverFarmerName"), "");
        EXPECT_EQ(field("farmerName"), "");
        EXPECT_EQ(field("village"), " Bagoi");
        EXPECT_EQ(field("block"), "Kujanga");
        EXPECT_EQ(field("sulphur"), "8383");
    }
    // Only the fields named in the map are compared, as exact text; a field left out of it goes
    // unchecked.
    void expectFields(const std::map<std::string, std::string>& expected) {
        for (const auto& [name, text] : expected) EXPECT_EQ(field(name), text) << name;
    }
};

TEST_F(Jagatsinghpur, OpensWithEightyFourEntriesFiveOfThemTwice) {
    EXPECT_EQ(screen().window().caption, "JAGATSINGHPUR");
    ASSERT_EQ(entries().size(), 84u);
    for (const auto& [first, second] : std::vector<std::pair<int, int>>{{44, 60}, {61, 67}, {62, 68}, {63, 69}, {64, 70}})
        EXPECT_EQ(entry(first), entry(second));
    EXPECT_EQ(screen().text(list), "SELECT");
    EXPECT_FALSE(screen().isShown("Combo1(0)"));
    EXPECT_FALSE(screen().isShown("Picture4(5)"));
    screen().click("Command1");
    open("Form15");
    // Opening the form again must not double the list to 168.
    EXPECT_EQ(entries().size(), 84u);
    EXPECT_EQ(field("latitude"), "Latitude");
}

TEST_F(Jagatsinghpur, SelectGetsTheNamelessSample) {
    // Nothing was chosen, so the text submitted is the list's own SELECT, which is treated like an
    // unknown name.
    submit();
    EXPECT_TRUE(messages.shown.empty());
    expectNameless();
    expectFields({{"district", "Jagatsinghpur"}, {"irrigation", "Irrigated"}, {"mobileNumber", ""}, {"idNumber", ""},
                  {"ph", "5.1900000000000004"}, {"ec", "0.27000000000000002"}, {"organicCarbon", "0.45000000000000001"},
                  {"nitrogen", "221.59"}, {"phosphorus", "32.100000000000001"}, {"potassium", "980.29999999999995"},
                  {"zinc", "2.009999"}, {"boron", "1.4299999999999999"}, {"iron", ""}, {"manganese", ""}, {"copper", ""}});
    generate();
    expectCompleteCard();
}

// Entry 3 carries the name of samples 5 and 16: the first wins, sample 16 is never written.
TEST_F(Jagatsinghpur, EntriesThreeAndFortyWriteSamplesFiveAndTwo) {
    // List order and sample order are independent: entry 3 leads to sample 5 and entry 40 to
    // sample 2.
    choose(3);
    submit();
    EXPECT_EQ(field("sulphur"), "55");
    EXPECT_EQ(field("farmerName"), entry(3));
    again();
    choose(40);
    submit();
    EXPECT_EQ(field("sulphur"), "22");
    again();
    // Goes through the whole list, since a single entry that reached sample 16 would show 1616.
    for (int k = 1; k <= 84; ++k) {
        choose(k);
        submit();
        EXPECT_NE(field("sulphur"), "1616") << k;
        again();
    }
}

TEST_F(Jagatsinghpur, EntriesWithoutASampleGetTheNamelessOne) {
    for (int k : {37, 44, 60, 84}) {
        SCOPED_TRACE(k);
        choose(k);
        submit();
        expectNameless();
        // The chosen name must not turn up in any of the card's fields, not only in the two name
        // fields.
        for (const std::string& f : cardFields()) EXPECT_NE(f, entry(k));
        again();
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(Jagatsinghpur, ANameFoundOnlyByTypingMustBeTypedExactly) {
    // The name comes from the stored samples and not from the list, so it is typed instead of
    // chosen.
    type(keyOf(4));
    submit();
    EXPECT_EQ(field("sulphur"), "44");
    EXPECT_EQ(field("farmerName"), keyOf(4));
    again();
    const std::string upper = stored_sample_test::upperCase(keyOf(4));
    // Upper case, a blank in front and a blank behind each count as another name: the search
    // neither ignores case nor trims.
    for (const std::string& near : {upper, " " + keyOf(4), keyOf(4) + " "}) {
        type(near);
        submit();
        expectNameless();
        again();
    }
}

TEST_F(Jagatsinghpur, EntryTwentySevenKeepsItsTwoBlanks) {
    // Without a double blank in the entry, the replacement further down would change nothing and
    // the test would submit the same name twice.
    ASSERT_NE(entry(27).find("  "), std::string::npos);
    choose(27);
    submit();
    EXPECT_EQ(field("village"), " Korua");
    EXPECT_EQ(field("sulphur"), "4444");
    again();
    // The text now differs from the stored name by one blank only, and that is enough to lose
    // sample 44.
    type(std::regex_replace(entry(27), std::regex("  "), " "));
    submit();
    expectNameless();
}

// Sample 45 as the register quotes it; its N comes from organic carbon when the card is made.
TEST_F(Jagatsinghpur, EntryTwentyEightWritesSampleFortyFiveWithoutN) {
    choose(28);
    submit();
    expectFields({{"block", "Erasama"}, {"village", " Dharijana"}, {"ph", "5.0300000000000002"}, {"ec", "0.87"},
                  {"organicCarbon", "0.39000000000000001"}, {"nitrogen", ""}, {"phosphorus", "7.7999999999999998"},
                  {"potassium", "896.79999999999995"}, {"sulphur", "4545"}, {"zinc", "1.29"}, {"boron", "1.79"},
                  {"iron", ""}, {"manganese", ""}, {"copper", ""}});
    EXPECT_EQ(screen().text("Combo4"), "SELECT");
    generate();
    // N was empty after submit and is filled only by generate: organic carbon 0.39 gives 207 while
    // the soil type still stands at SELECT.
    EXPECT_EQ(field("nitrogen"), "207");
    expectCompleteCard();
}

TEST_F(Jagatsinghpur, SampleOneAsRegisteredWithItsBlanks) {
    choose(1);
    submit();
    expectFields({{"block", "Tirtol"}, {"village", " Sanimula"}, {"ph", "6.21"}, {"ec", "0.20999999999999999"},
                  {"organicCarbon", "0.13"}, {"nitrogen", "120.900"}, {"phosphorus", "35.100000000000001"},
                  {"potassium", "321.39999999999998"}, {"sulphur", "11"}, {"zinc", "2.25"},
                  {"boron", "1.6599999999999999"}});
    // The last character is a stored blank and counts towards the eleven, so a trimmed text would
    // fail both checks.
    EXPECT_EQ(field("latitude").back(), ' ');
    EXPECT_EQ(field("latitude").size(), 11u);
}

TEST_F(Jagatsinghpur, EverySubmitRewritesTheNumbersAndTheMicronutrients) {
    choose(1);
    submit();
    for (const char* typed : {"idNumber", "mobileNumber", "iron", "manganese", "copper", "address", "farmArea"})
        screen().type(district::recordFieldId(typed), "7");
    again();
    // Entry 37 has no sample, so this shows that the nameless sample clears the old values as
    // well.
    choose(37);
    submit();
    for (const char* emptied : {"idNumber", "mobileNumber", "iron", "manganese", "copper"}) EXPECT_EQ(field(emptied), "") << emptied;
    // No sample writes the address or the farm area, so what the user typed there outlives the
    // next submit.
    EXPECT_EQ(field("address"), "7");
    EXPECT_EQ(field("farmArea"), "7");
}

TEST_F(Jagatsinghpur, EveryEntryMakesACompleteCard) {
    for (int k = 1; k <= 84; ++k) cardOfEntry(k);
    EXPECT_TRUE(messages.shown.empty());
}

// Within a run every text but the names and sulphur is the same; sample 44 takes pH to K of run 3.
TEST(JagatsinghpurData, RunsShareTheirTexts) {
    const district::SampleSet& set = district::sampleSet("jagatsinghpur");
    const auto& rows = set.samples;
    const auto sulphur = static_cast<std::size_t>(std::find(set.fields.begin(), set.fields.end(), "sulphur") - set.fields.begin());
    // First and last sample of each run, counted from 1 with both ends included. Together the runs
    // cover samples 1 to 57 without a gap.
    const std::vector<std::pair<int, int>> runs = {{1, 10}, {11, 17}, {18, 21}, {22, 30}, {31, 36}, {37, 43}, {44, 44}, {45, 55}, {56, 57}};
    const auto withoutSulphur = [&](int k) {
        // This is a copy, so removing sulphur leaves the stored set as it was. Sulphur has to go
        // because it differs from sample to sample.
        auto values = rows.at(static_cast<std::size_t>(k - 1)).values;
        values.erase(values.begin() + static_cast<long>(sulphur));
        return values;
    };
    for (std::size_t r = 0; r < runs.size(); ++r) {
        for (int k = runs[r].first; k <= runs[r].second; ++k) EXPECT_EQ(withoutSulphur(k), withoutSulphur(runs[r].first)) << k;
        // Neighbouring runs must differ, otherwise the border between them would mean nothing. The
        // first run has no neighbour before it.
        if (r > 0) {
            EXPECT_NE(withoutSulphur(runs[r].first), withoutSulphur(runs[r - 1].first)) << r;
        }
    }
    // pH, EC, organic carbon, N, P and K of sample 44 are those of run 3 (samples 18 to 21).
    for (const char* f : {"ph", "ec", "organicCarbon", "nitrogen", "phosphorus", "potassium"}) {
        const auto i = static_cast<std::size_t>(std::find(set.fields.begin(), set.fields.end(), f) - set.fields.begin());
        // Rows count from 0, so 43 is sample 44 and 17 is sample 18, the first of run 3.
        EXPECT_EQ(rows[43].values[i], rows[17].values[i]) << f;
    }
}

TEST(JagatsinghpurData, NamesAreCapitalisedWordsOfTheirLengths) {
    const district::SampleSet& set = district::sampleSet("jagatsinghpur");
    // Two or three words, each a capital followed by small letters or dots, with one or two blanks
    // between them. A single word does not match, nor does a blank at either end.
    const std::regex name("[A-Z][a-z.]*( {1,2}[A-Z][a-z.]*){1,2}");
    std::size_t shortest = 99, longest = 0, doubled = 0;
    for (const std::string& e : set.entriesOf("Combo1(1)")) {
        EXPECT_TRUE(std::regex_match(e, name)) << e;
        shortest = std::min(shortest, e.size());
        longest = std::max(longest, e.size());
        doubled += e.find("  ") != std::string::npos;
    }
    EXPECT_EQ(shortest, 9u);
    EXPECT_EQ(longest, 21u);
    EXPECT_EQ(doubled, 1u);
    longest = 0;
    for (const district::SampleRow& row : set.samples) {
        // Only rows of this kind have a farmer's name as their key; the others are not held to the
        // pattern.
        if (row.kind != district::kindName) continue;
        EXPECT_TRUE(std::regex_match(row.key, name)) << row.key;
        EXPECT_GE(row.key.size(), 9u);
        longest = std::max(longest, row.key.size());
    }
    // One more than the longest list entry of 21, so at least one stored name is not in the list
    // and can only be typed.
    EXPECT_EQ(longest, 22u);
}

}  // namespace

namespace {

// Jagatsinghpur's Load fills its list after the card's results are hidden; the others before.
TEST_F(Jagatsinghpur, ItsLoadFillsTheListLast) {
    for (const char* id : {"Form15", "Form14", "Form16", "Form18", "Form19"}) {
        SCOPED_TRACE(id);
        // Leaves the form that is open, at first the one the fixture opened, before the next is
        // loaded.
        screen().click("Command1");
        cascade_test::ChangeLog log;
        program.setObserver(&log);
        open(id);
        // The log lives only for this round, so the program must let go of it before the round
        // ends.
        program.setObserver(nullptr);
        // Gives the position of a control's first change, or the length of the log if it did not
        // change. An absent control thus counts as later than the list.
        const auto firstOf = [&log](const std::string& control) {
            return static_cast<std::size_t>(std::find(log.changed.begin(), log.changed.end(), control) - log.changed.begin());
        };
        const std::size_t list = firstOf("Combo1(1)");
        ASSERT_LT(list, log.changed.size());
        EXPECT_LT(firstOf("Combo1(0)"), list);
        EXPECT_LT(firstOf("Picture4(5)"), list);
        // Both sides are truth values: on Form15 the result control must change before the list,
        // and on the other forms it must not.
        EXPECT_EQ(firstOf("Command20") < list, std::string(id) == "Form15");
        EXPECT_EQ(firstOf("Picture10(0)") < list, std::string(id) == "Form15");
    }
}

}  // namespace
