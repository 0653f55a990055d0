// The names that the parameterised suites give their cases: valid gtest names
// made from each row's key, unique within a suite.
#include "support/test_names.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

TEST(TestName, KeepsLettersAndDigitsAndJoinsTheRestWithOneUnderscore) {
    struct Case {
        const char* text;
        const char* name;
    };
    // A run of other characters becomes one underscore, and at either end it is dropped. A minus
    // sign at the start or after a blank, directly before a digit, is spelled out, so "pH -1"
    // differs from "pH 1"; in "40-80" it only separates. Letters and digits outside ASCII are
    // dropped too. Text with nothing left is "unnamed", while no text at all is "empty".
    for (const Case& c : {Case{"Form3", "Form3"}, Case{"Rice (40-80 q/ha)", "Rice_40_80_q_ha"},
                          Case{"  Mixed fertilizer ", "Mixed_fertilizer"}, Case{"Gromor 10:10:10", "Gromor_10_10_10"},
                          Case{"2.0001", "2_0001"}, Case{"\"Form4\"", "Form4"}, Case{"Text3(16)", "Text3_16"},
                          Case{"a__b", "a_b"}, Case{"-333.33", "minus_333_33"}, Case{"pH -1", "pH_minus_1"},
                          Case{"N 100 P -10", "N_100_P_minus_10"}, Case{"40-80", "40_80"}, Case{"-.5", "5"},
                          Case{"मृदा pH 6.5", "pH_6_5"}, Case{"pH६", "pH"}, Case{"मृदा", "unnamed"},
                          Case{"  ", "unnamed"}, Case{"-", "unnamed"}, Case{"", "empty"}}) {
        EXPECT_EQ(testnames::name(c.text), c.name) << c.text;
    }
}

TEST(TestName, ARepeatedNameGetsItsRowIndexAndEachRunStartsAtIndexZero) {
    EXPECT_EQ(testnames::unique("Form3", 0), "Form3");
    EXPECT_EQ(testnames::unique("Form4", 1), "Form4");
    EXPECT_EQ(testnames::unique("Form3", 2), "Form3_2");
    // "Form3_2" was already given out by the call above, so even this new text gets its index
    // added.
    EXPECT_EQ(testnames::unique("Form3_2", 3), "Form3_2_3");
    EXPECT_EQ(testnames::unique("Form3", 4), "Form3_4");
    // Index 0 forgets the names given before, so a second run over the same rows gets the same
    // names.
    EXPECT_EQ(testnames::unique("Form3", 0), "Form3");
    EXPECT_EQ(testnames::unique("Form4", 1), "Form4");
}

TEST(TestName, OrEmptyShowsAnEmptyFieldAsAWord) {
    EXPECT_STREQ(testnames::orEmpty("40"), "40");
    EXPECT_STREQ(testnames::orEmpty(""), "empty");
    EXPECT_STREQ(testnames::orEmpty(nullptr), "empty");
}

// A suite named by the helper itself: each case checks the name it was given.
struct Row {
    const char* key;
    const char* name;
};

// Googletest finds this by argument-dependent lookup, so it must stay in Row's namespace. It
// writes the key alone because the Printed suite expects names made from just that.
void PrintTo(const Row& r, std::ostream* os) { *os << r.key; }

// Suffixes are row indices, so inserting or moving a row changes the expected names after it. Row
// 6 repeats "Form3" and becomes "Form3_6"; row 8 has that very text as its key and so becomes
// "Form3_6_8".
const Row rows[] = {
    {"Form3", "Form3"},
    {"Rice (40-80 q/ha)", "Rice_40_80_q_ha"},
    {"2.0001", "2_0001"},
    {"Text3(5) -1", "Text3_5_minus_1"},
    {"मृदा pH 6.5", "pH_6_5"},
    {"", "empty"},
    {"Form3", "Form3_6"},
    {"Form3.", "Form3_7"},
    {"Form3_6", "Form3_6_8"},
    {"मृदा", "unnamed"},
    {"पीएच", "unnamed_10"},
};

class RowNames : public ::testing::TestWithParam<Row> {};

TEST_P(RowNames, AreTheRowsKeysAsNames) {
    // Googletest reports a parameterised test as its name, a slash and the case name.
    EXPECT_EQ(::testing::UnitTest::GetInstance()->current_test_info()->name(),
              std::string("AreTheRowsKeysAsNames/") + GetParam().name);
}

// Both suites use the same rows and expect the same names, which works only because numbering
// starts over with each suite.
INSTANTIATE_TEST_SUITE_P(Printed, RowNames, ::testing::ValuesIn(rows), testnames::printed);
INSTANTIATE_TEST_SUITE_P(Keyed, RowNames, ::testing::ValuesIn(rows),
                         testnames::byKey([](const Row& r) { return r.key; }));

}  // namespace
