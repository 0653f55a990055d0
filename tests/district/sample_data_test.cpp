/*
 * Checks how the two CSV texts of a district, its list entries and its samples, are read into one
 * set, and how field names map to card boxes. The texts are passed in directly, so each test
 * controls every quote and line end. Values must come through untouched, while any departure from
 * the strict format must throw an error that names the file and the line.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "district/record_fields.h"
#include "district/sample_data.h"

using district::parseSampleSet;
using district::SampleSet;

namespace {

// Two lists are mixed on purpose, with a repeated name and one with blanks at both ends; none of
// this may be sorted, merged or trimmed.
constexpr const char* entries =
    "\"list\",\"text\"\n"
    "\"Combo1(1)\",\"Sri Bhagaban Sahu\"\n"
    "\"Combo1(1)\",\" Smt. Kuni Behera \"\n"
    "\"Combo1(2)\",\"Other list\"\n"
    "\"Combo1(1)\",\"Sri Bhagaban Sahu\"\n";

// Has each of the three kinds, name, nothing and nameless, and also a name row whose key is empty,
// which is valid and differs from a nameless one.
constexpr const char* samples =
    "\"list\",\"kind\",\"key\",\"district\",\"ph\"\n"
    "\"Combo1(1)\",\"name\",\"Sri Bhagaban Sahu\",\" Puri\",\"5.2\"\n"
    "\"Combo1(1)\",\"name\",\"\",\"Puri\",\"\"\n"
    "\"Combo1(1)\",\"nothing\",\"Padma\",\"\",\"\"\n"
    "\"Combo1(1)\",\"nameless\",\"\",\"say \"\"none\"\"\",\"6,5\"\n";


}  // namespace

TEST(SampleData, ReadsEntriesInOrderWithRepetitionsAndBlanks) {
    const SampleSet set = parseSampleSet("fixture", entries, samples);
    ASSERT_EQ(set.entries.size(), 4u);
    EXPECT_EQ(set.entries[1], (std::pair<std::string, std::string>{"Combo1(1)", " Smt. Kuni Behera "}));
    EXPECT_EQ(set.entriesOf("Combo1(1)"),
              (std::vector<std::string>{"Sri Bhagaban Sahu", " Smt. Kuni Behera ", "Sri Bhagaban Sahu"}));
    EXPECT_EQ(set.entriesOf("Combo1(2)"), (std::vector<std::string>{"Other list"}));
    // List ids are matched whole: "Combo1" is no shorthand for "Combo1(1)" and "Combo1(2)".
    EXPECT_TRUE(set.entriesOf("Combo1").empty());
}

TEST(SampleData, ReadsSamplesExactlyAsStored) {
    const SampleSet set = parseSampleSet("fixture", entries, samples);
    // Only the columns after list, kind and key count as fields, and each row's values follow the
    // same order.
    EXPECT_EQ(set.fields, (std::vector<std::string>{"district", "ph"}));
    ASSERT_EQ(set.samples.size(), 4u);
    EXPECT_EQ(set.samples[0].values, (std::vector<std::string>{" Puri", "5.2"}));
    EXPECT_EQ(set.samples[1].key, "");
    EXPECT_EQ(set.samples[2].kind, "nothing");
    // A doubled quote stands for one; a comma inside quotes is part of the text.
    EXPECT_EQ(set.samples[3].values, (std::vector<std::string>{"say \"none\"", "6,5"}));
}

TEST(SampleData, AFileWithTheHeaderAloneHoldsNothing) {
    // The field names come from the header, so they are known even without a single row.
    const SampleSet set = parseSampleSet("fixture", "\"list\",\"text\"\n", "\"list\",\"kind\",\"key\",\"ph\"\n");
    EXPECT_TRUE(set.entries.empty());
    EXPECT_TRUE(set.samples.empty());
    EXPECT_EQ(set.fields, (std::vector<std::string>{"ph"}));
}

TEST(SampleData, AMalformedFileNamesItsFileAndLine) {
    const char* header = "\"list\",\"kind\",\"key\",\"ph\"\n";
    struct Case {
        const char* what;
        std::string entriesCsv, samplesCsv;
        std::string expected;
    };
    const std::string goodEntries = "\"list\",\"text\"\n\"Combo1\",\"A\"\n";
    const Case cases[] = {
        {"too few columns", goodEntries, std::string(header) + "\"Combo1\",\"name\",\"A\",\"5\"\n\"Combo1\",\"name\",\"B\"\n",
         "fixture/samples.csv line 3"},
        {"too many columns", "\"list\",\"text\"\n\"Combo1\",\"A\",\"B\"\n", header, "fixture/entries.csv line 2"},
        {"unquoted field", "\"list\",\"text\"\n\"Combo1\",\"A\"\nCombo1,\"B\"\n", header, "fixture/entries.csv line 3"},
        {"unclosed quote", goodEntries, std::string(header) + "\"Combo1\",\"name\",\"A\",\"5\n", "fixture/samples.csv line 2"},
        {"unknown kind", goodEntries, std::string(header) + "\"Combo1\",\"names\",\"A\",\"5\"\n", "fixture/samples.csv line 2"},
        {"unknown field", goodEntries, "\"list\",\"kind\",\"key\",\"pH\"\n", "fixture/samples.csv line 1"},
        {"wrong entries header", "\"list\",\"name\"\n", header, "fixture/entries.csv line 1"},
        {"wrong samples header", goodEntries, "\"list\",\"key\",\"kind\",\"ph\"\n", "fixture/samples.csv line 1"},
        {"no header", goodEntries, "", "fixture/samples.csv line 1"},
        {"CR LF line ends", "\"list\",\"text\"\r\n", header, "fixture/entries.csv line 1"},
        {"empty line inside", "\"list\",\"text\"\n\n\"Combo1\",\"A\"\n", header, "fixture/entries.csv line 2"},
    };
    for (const Case& c : cases) {
        // Stays empty if nothing is thrown; the search below then finds nothing and the case
        // fails.
        std::string error;
        try {
            parseSampleSet("fixture", c.entriesCsv, c.samplesCsv);
        } catch (const std::runtime_error& e) {
            error = e.what();
        }
        EXPECT_NE(error.find(c.expected + ":"), std::string::npos) << c.what << ": " << error;
    }
}

TEST(SampleData, AFolderWithoutDataIsAnEmptySet) {
    // An unknown folder gives a set without rows and does not throw, so callers can go through it
    // as usual.
    const SampleSet& set = district::sampleSet("no such district");
    EXPECT_TRUE(set.entries.empty());
    EXPECT_TRUE(set.samples.empty());
}

TEST(RecordFields, NamesTheCardFieldsOfTheSoilSampleRecord) {
    const std::pair<const char*, int> cases[] = {
        {"cardNumber", 0}, {"coverFarmerName", 1}, {"farmerName", 4}, {"village", 6}, {"block", 7},
        {"district", 8}, {"idNumber", 10}, {"mobileNumber", 11}, {"latitude", 16}, {"longitude", 17},
        {"ph", 18}, {"nitrogen", 21}, {"copper", 29}, {"farmArea", 30}, {"irrigation", 31}};
    // Names are matched by case as well: "ph" is box 18, while "pH" below is no field.
    for (const auto& [name, index] : cases) EXPECT_EQ(district::recordFieldIndex(name), index) << name;
    EXPECT_EQ(district::recordFieldId("ph"), "Text5(18)");
    EXPECT_FALSE(district::recordFieldIndex("pH"));
    EXPECT_FALSE(district::recordFieldIndex(""));
}
