// The data sets of Ganjam-I, Jagatsinghpur, Malkangiri, Cuttack and Jharsuguda,
// each farmer list checked against what its district's records state: counts
// with repetitions and distinct, which entry finds which sample, the fixed
// texts and shapes of the fields, the value ranges and the written forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cctype>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "district/sample_data.h"
#include "district/sample_lookup.h"
#include "forms/numbers.h"

namespace {

using district::SampleRow;
using district::SampleSet;

// A rule on one field of the samples first..last (1-based positions in lookup order; the
// nameless sample is position keys + 1): the text equals `text`, or matches `shape`.
struct FieldRule {
    // Has to name one of the set's columns. valueOf reports a failure for an unknown name and goes
    // on with an empty text.
    std::string field;
    int first;
    int last;
    // Compared character by character when exact is true; otherwise a regular expression that must
    // cover the whole text, so a leading or trailing blank has to be written into it.
    std::string pattern;
    bool exact;
};
FieldRule text(const std::string& field, int first, int last, const std::string& t) { return {field, first, last, t, true}; }
FieldRule shape(const std::string& field, int first, int last, const std::string& re) { return {field, first, last, re, false}; }

// Lowest and highest value of a field among the named samples, with the samples that hold them.
struct Range {
    std::string field;
    // Serves both as a number, the bound for the other samples, and as a text that some sample
    // must hold letter for letter. Trailing blanks and rounding digits therefore belong in it, as
    // in "0.80000000000000004 ". It must be readable as a number, because the range test
    // dereferences the result unchecked.
    std::string low;
    std::set<int> lowAt;  // empty: not stated
    std::string high;
    // When not empty, the set is exact in both directions: a sample holds the high text if and
    // only if its position is listed here. lowAt works the same way.
    std::set<int> highAt;
    std::set<int> apart = {};  // samples whose text stands outside the range, stated apart
};

// How many of samples 1..keys hold a text of a shape in a field.
struct ShapeCount {
    std::string field;
    std::string shape;
    // An empty shape matches only an empty text, so a count of 0 with shape "" states that no
    // named sample leaves the field blank.
    int count;
};

// What one farmer list is expected to hold. The builders at the end of the file fill the leading
// members by position in a braced list, so inserting or reordering members here shifts the meaning
// of those values; new members belong at the end, with a default.
struct ListCase {
    std::string folder;
    std::string list;
    int entries;
    int distinctEntries;
    // Named samples, repeated names included. It is also the upper bound of most position loops,
    // which is how a nameless sample at keys + 1 stays out of the ranges, forms and shape counts.
    int keys;
    int distinctKeys;
    // With a nameless sample in the list, an entry that matches no key still finds a row, and the
    // relations test counts that as position 0.
    bool nameless;
    // The sample position each entry finds by exact match, 0 for none (before the nameless sample).
    std::function<int(int entry)> finds;
    std::set<int> typedOnly;  // positions reached only by typing the key
    // These are the later samples of a repeated key, so their number equals keys minus
    // distinctKeys: Cuttack has 37 - 34 = 3, namely 20, 34 and 36.
    std::set<int> shadowed;   // positions no text reaches
    std::vector<FieldRule> rules;
    std::vector<Range> ranges;
    // Only the forms named here are compared. A count of 0 is a real statement, that the form does
    // not occur, while a form left out is not checked at all.
    std::map<std::string, std::map<std::string, int>> forms;  // field -> written form -> count over samples 1..keys (forms named)
    std::map<std::string, int> distinctTexts;                 // field -> distinct texts but "" over samples 1..keys
    std::vector<std::string> asDoubles;  // fields whose every text is the 17-digit rendering of its value
    bool sulphurIsNumberTwice = false;   // the sulphur text of sample k is k written twice
    std::vector<ShapeCount> shapeCounts = {};
};

// The digits and point of a value text without sign and exponent.
std::string mantissa(const std::string& t) {
    // Without an 'E', find gives npos and substr returns the whole text.
    std::string m = t.substr(0, t.find('E'));
    if (!m.empty() && m[0] == '-') m.erase(0, 1);
    return m;
}

// Leading zeros do not count but trailing ones do: "0.540000" has 6 significant digits and "0.22"
// has 2. A text of zeros alone gives 0.
int significantDigits(const std::string& t) {
    std::string digits;
    for (char c : mantissa(t))
        if (c != '.') digits += c;
    const auto first = digits.find_first_not_of('0');
    return first == std::string::npos ? 0 : static_cast<int>(digits.size() - first);
}

// The written form of a value text: "W" whole, "E" E-notation, "Z" padded with trailing zeros,
// "L" 17 and "X" 18 significant digits, "C" cut to 6 to 16, else "D<n>" with n decimals.
std::string formOf(const std::string& t) {
    // The order of these tests decides the result. E-notation comes first because
    // "8.7999999999999995E-2" also has 17 significant digits and would otherwise be "L".
    if (t.find('E') != std::string::npos) return "E";
    const auto point = t.find('.');
    // Whole numbers must leave before the trailing-zero test, or "700" would count as padded.
    if (point == std::string::npos) return "W";
    // Must precede the digit count: "0.540000" has 6 significant digits and would otherwise come
    // out as "C".
    if (t.back() == '0') return "Z";
    const int sig = significantDigits(t);
    if (sig == 17) return "L";
    if (sig == 18) return "X";
    if (sig >= 6) return "C";
    // Fewer than 6 significant digits remain here. For "20.822" the size is 6 and the point stands
    // at 2, so 6 - 2 - 1 = 3 gives "D3".
    return "D" + std::to_string(t.size() - point - 1);
}

// The 17-significant-digit rendering of a double, trailing zeros dropped; below 0.1, where it needs
// all 17 digits, in E-notation ("5.9999999999999998E-2").
std::string rendered17(double v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17g", v);
    std::string plain = buffer;
    // %g drops trailing zeros, so fewer than 17 digits here means the value has a short
    // exact-looking form: 0.01 stays "0.01". For 0.06 the plain text is "0.059999999999999998",
    // which has all 17 digits and goes on to E-notation.
    if (v >= 0.1 || significantDigits(plain) < 17) return plain;
    // One digit before the point and 16 after it make the 17 significant digits.
    std::snprintf(buffer, sizeof buffer, "%.16E", v);
    std::string e = buffer;
    const auto at = e.find('E');
    // printf pads the exponent to two digits. Passing it through stoi turns "E-02" into "E-2", the
    // way the stored texts write it.
    return e.substr(0, at + 1) + std::to_string(std::stoi(e.substr(at + 1)));
}

// Drops blanks and case so that two spellings of one name compare equal. The cast to unsigned char
// is needed because tolower is undefined for negative values, which the bytes of non-ASCII letters
// can be.
std::string folded(const std::string& t) {
    std::string f;
    for (char c : t)
        if (c != ' ') f += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return f;
}

// Keeps the order of set.samples, so index + 1 is the sample position used throughout these tests.
// The pointers refer into the set and are valid only as long as it is.
std::vector<const SampleRow*> samplesOf(const SampleSet& set, const std::string& list) {
    std::vector<const SampleRow*> rows;
    for (const SampleRow& row : set.samples)
        if (row.list == list) rows.push_back(&row);
    return rows;
}

// Relies on row.values running parallel to set.fields; at() throws if a row is shorter than the
// field list.
std::string valueOf(const SampleSet& set, const SampleRow& row, const std::string& field) {
    for (std::size_t i = 0; i < set.fields.size(); ++i)
        if (set.fields[i] == field) return row.values.at(i);
    ADD_FAILURE() << "no column " << field;
    return {};
}

template <typename T>
std::size_t distinct(const std::vector<T>& v) {
    return std::set<T>(v.begin(), v.end()).size();
}

// Declared ahead because the tests use it while the builders stand at the end of the file.
std::vector<ListCase> cases();

// One list's data as a test reads it: its samples in lookup order, texts by position and field.
struct ListData {
    explicit ListData(const ListCase& c) : set(district::sampleSet(c.folder)), rows(samplesOf(set, c.list)) {}
    // Takes the 1-based position. Position 0 or one past the last row makes at() throw, so callers
    // keep k between 1 and the number of rows.
    std::string text(int k, const std::string& field) const {
        return valueOf(set, *rows.at(static_cast<std::size_t>(k - 1)), field);
    }
    // Must stay declared before rows: members are initialised in declaration order, and rows is
    // built from set.
    const SampleSet& set;
    std::vector<const SampleRow*> rows;
};

}  // namespace

// Works in both directions. It first looks up each list entry and notes the sample found, then
// goes through the keys and sorts those that no entry reached into repeated keys and keys that can
// only be typed.
TEST(DataSetsGroup2, EachListHasItsCountsAndRelations) {
    for (const ListCase& c : cases()) {
        SCOPED_TRACE(c.folder + " " + c.list);
        const SampleSet& set = district::sampleSet(c.folder);
        const std::vector<std::string> entries = set.entriesOf(c.list);
        const auto rows = samplesOf(set, c.list);
        std::vector<std::string> keys;
        int nameless = 0;
        for (const SampleRow* row : rows) {
            if (row->kind == district::kindNameless) {
                ++nameless;
                // Positions 1 to keys denote the named samples only if nothing nameless stands
                // between them, so this order is what the other tests' loops rest on.
                EXPECT_EQ(row, rows.back()) << "the nameless sample stands last";
                continue;
            }
            EXPECT_EQ(row->kind, district::kindName);
            EXPECT_FALSE(row->key.empty());
            keys.push_back(row->key);
        }
        EXPECT_EQ(static_cast<int>(entries.size()), c.entries);
        EXPECT_EQ(static_cast<int>(distinct(entries)), c.distinctEntries);
        EXPECT_EQ(static_cast<int>(keys.size()), c.keys);
        EXPECT_EQ(static_cast<int>(distinct(keys)), c.distinctKeys);
        EXPECT_EQ(nameless, c.nameless ? 1 : 0);

        // Which sample each entry finds through the lookup itself (0: none but a nameless one).
        std::set<int> reachedByEntry;
        for (std::size_t e = 0; e < entries.size(); ++e) {
            // The lookup needs somewhere to put its outcome; this test judges only the row
            // returned.
            district::LookupOutcome outcome{};
            const SampleRow* found = district::findSample(set, c.list, entries[e], outcome);
            // Compares row addresses, not names, so that with a repeated key it shows which of the
            // samples was found.
            const auto at = std::find(rows.begin(), rows.end(), found);
            const int position = !found || found->kind == district::kindNameless ? 0 : static_cast<int>(at - rows.begin()) + 1;
            // An entry may come back without a row only where the list has no nameless sample.
            // Where it has one, an unmatched entry must still find something.
            EXPECT_EQ(found != nullptr, position > 0 || c.nameless) << "entry " << e + 1;
            EXPECT_EQ(position, c.finds(static_cast<int>(e) + 1)) << "entry " << e + 1 << " \"" << entries[e] << "\"";
            // Collects the samples that the list itself can reach; the loop over the keys below
            // depends on it being complete.
            if (position) reachedByEntry.insert(position);
            // A text without a sample is no stored name written with other case or blanks.
            if (!position) {
                // Guards the zeros in finds: an unmatched entry must be a different name, not a
                // stored one that differs only in case or blanks.
                for (const std::string& key : keys)
                    EXPECT_NE(folded(entries[e]), folded(key)) << "entry " << e + 1 << " is like key \"" << key << "\"";
            }
        }
        std::set<int> typedOnly, shadowed;
        for (std::size_t k = 0; k < keys.size(); ++k) {
            const int position = static_cast<int>(k) + 1;
            // Searches only the keys before k. A hit means an earlier sample has the same name and
            // is the one found, so this one is shadowed: in Ganjam-I sample 19 repeats the key of
            // sample 14.
            if (std::find(keys.begin(), keys.begin() + static_cast<long>(k), keys[k]) != keys.begin() + static_cast<long>(k)) {
                shadowed.insert(position);
                continue;
            }
            if (reachedByEntry.count(position)) continue;
            typedOnly.insert(position);
            // A key counts as typed-only because no entry equals it, so an entry that folds to the
            // same text would mean a mere difference in spelling.
            for (const std::string& entry : entries)
                EXPECT_NE(folded(entry), folded(keys[k])) << "typed-only key " << position << " is like an entry";
        }
        // Whole sets are compared, so a missing position and an extra one both fail.
        EXPECT_EQ(typedOnly, c.typedOnly);
        EXPECT_EQ(shadowed, c.shadowed);
        // No name of these lists has a blank at either end.
        const auto noBlankAtTheEnds = [](const std::vector<std::string>& names) {
            for (const std::string& name : names) {
                EXPECT_NE(name.front(), ' ') << name;
                EXPECT_NE(name.back(), ' ') << name;
            }
        };
        noBlankAtTheEnds(keys);
        noBlankAtTheEnds(entries);
    }
}

TEST(DataSetsGroup2, EachFieldHoldsItsStatedTexts) {
    for (const ListCase& c : cases()) {
        SCOPED_TRACE(c.folder + " " + c.list);
        const ListData d(c);
        for (const FieldRule& rule : c.rules) {
            // Stops before d.text could run past the rows and throw. ASSERT leaves the whole test
            // body, so the lists after this one are not checked in that run.
            ASSERT_LE(rule.last, static_cast<int>(d.rows.size())) << rule.field;
            // A literal text need not be a valid expression, so exact rules compile a harmless
            // dummy that is never matched against.
            const std::regex re(rule.exact ? std::string("x") : rule.pattern);
            for (int k = rule.first; k <= rule.last; ++k) {
                const std::string t = d.text(k, rule.field);
                if (rule.exact) {
                    EXPECT_EQ(t, rule.pattern) << rule.field << " of sample " << k;
                } else {
                    EXPECT_TRUE(std::regex_match(t, re)) << rule.field << " of sample " << k << ": \"" << t << "\"";
                }
            }
        }
    }
}

TEST(DataSetsGroup2, EachShapeStandsAsOftenAsStated) {
    for (const ListCase& c : cases()) {
        SCOPED_TRACE(c.folder + " " + c.list);
        const ListData d(c);
        for (const ShapeCount& sc : c.shapeCounts) {
            const std::regex re(sc.shape);
            int count = 0;
            // Stops at keys, so a nameless sample is not counted; its fields are covered by rules
            // instead.
            for (int k = 1; k <= c.keys; ++k)
                count += std::regex_match(d.text(k, sc.field), re);
            EXPECT_EQ(count, sc.count) << sc.field << " \"" << sc.shape << "\"";
        }
    }
}

TEST(DataSetsGroup2, SulphurTextsRepeatTheSampleNumberWhereSoWritten) {
    for (const ListCase& c : cases()) {
        if (!c.sulphurIsNumberTwice) continue;
        SCOPED_TRACE(c.folder + " " + c.list);
        const ListData d(c);
        // Sample 7 must hold "77" and sample 12 "1212". Jagatsinghpur's nameless sample lies
        // beyond keys and has its own rule for "8383".
        for (int k = 1; k <= c.keys; ++k)
            EXPECT_EQ(d.text(k, "sulphur"), std::to_string(k) + std::to_string(k));
    }
}

TEST(DataSetsGroup2, EachValueLiesInItsRangeAndReadsAsANumber) {
    for (const ListCase& c : cases()) {
        SCOPED_TRACE(c.folder + " " + c.list);
        const ListData d(c);
        for (const Range& r : c.ranges) {
            // The bounds are read by the same function as the samples, so both sides undergo the
            // same rounding before they are compared.
            const double low = *forms::readNumber(r.low), high = *forms::readNumber(r.high);
            bool lowSeen = false, highSeen = false;
            for (int k = 1; k <= c.keys; ++k) {
                const std::string t = d.text(k, r.field);
                // Blank fields are allowed here, since the rules state where they stand. Samples
                // set apart are skipped, such as Ganjam-I's iron text "1111", far above the high
                // of 53.2.
                if (t.empty() || r.apart.count(k)) continue;
                const auto v = forms::readNumber(t);
                ASSERT_TRUE(v.has_value()) << r.field << " of sample " << k << ": \"" << t << "\"";
                EXPECT_GE(*v, low) << r.field << " of sample " << k;
                EXPECT_LE(*v, high) << r.field << " of sample " << k;
                if (!r.lowAt.empty()) {
                    // Compares two truths, so it fails both when a listed sample holds another
                    // text and when an unlisted sample holds this one.
                    EXPECT_EQ(t == r.low, r.lowAt.count(k) == 1) << r.field << " of sample " << k;
                }
                if (!r.highAt.empty()) {
                    EXPECT_EQ(t == r.high, r.highAt.count(k) == 1) << r.field << " of sample " << k;
                }
                // Seen means the same text, not the same number: another spelling of the bound
                // would pass the comparisons above yet leave this false.
                lowSeen = lowSeen || t == r.low;
                highSeen = highSeen || t == r.high;
            }
            // Keeps the range tight. Without these two checks a range far too wide would pass.
            EXPECT_TRUE(lowSeen) << r.field << " never holds " << r.low;
            EXPECT_TRUE(highSeen) << r.field << " never holds " << r.high;
        }
    }
}

TEST(DataSetsGroup2, EachValueIsWrittenInItsStatedForms) {
    for (const ListCase& c : cases()) {
        SCOPED_TRACE(c.folder + " " + c.list);
        const ListData d(c);
        for (const auto& [field, expected] : c.forms) {
            std::map<std::string, int> counted;
            for (int k = 1; k <= c.keys; ++k) {
                const std::string t = d.text(k, field);
                // formOf would call an empty text "W", because it has no point. Cuttack's sulphur
                // shows the effect: nine of 37 samples are blank and the stated forms add up to
                // 28.
                if (t.empty()) continue;
                const std::string form = formOf(t);
                // Where the forms are named by kind, every short decimal counts as "S".
                ++counted[expected.count("S") && form[0] == 'D' ? std::string("S") : form];
            }
            // Indexing the map yields 0 for a form that was not met, which is what lets an
            // expected count of 0 pass.
            for (const auto& [form, count] : expected) EXPECT_EQ(counted[form], count) << field << " " << form;
        }
        for (const auto& [field, count] : c.distinctTexts) {
            std::set<std::string> texts;
            for (int k = 1; k <= c.keys; ++k) texts.insert(d.text(k, field));
            // Blank fields are not a text of their own; erasing "" does nothing where the field is
            // filled throughout.
            texts.erase("");
            EXPECT_EQ(static_cast<int>(texts.size()), count) << field;
        }
        for (const std::string& field : c.asDoubles)
            for (int k = 1; k <= c.keys; ++k) {
                std::string t = d.text(k, field);
                if (!t.empty() && t.back() == ' ') t.pop_back();  // the blank some texts end in is checked apart
                if (t.empty()) continue;
                const auto v = forms::readNumber(t);
                ASSERT_TRUE(v.has_value()) << field << " of sample " << k;
                // A round trip: the text is read to a double and written again with 17 digits.
                // Only a text that is itself such a rendering returns unchanged, so
                // "5.5700000000000003" passes while a padded "1.070" would not.
                EXPECT_EQ(t, rendered17(*v)) << field << " of sample " << k;
            }
    }
}

// Checks the two helpers on known texts, since the counts in the other tests mean nothing if these
// go wrong. The form is judged from the text alone: "4.0000000000000001" is "L" although a double
// reads it as 4.
TEST(DataSetsGroup2, WrittenFormsAreToldApart) {
    const std::vector<std::pair<std::string, std::string>> examples = {
        {"700", "W"}, {"0.22", "D2"}, {"20.822", "D3"}, {"1.3879999999999", "C"}, {"2.775999999999999", "C"},
        {"6.7999999999999998", "L"}, {"0.20000000000000001", "L"}, {"2.42899999999999982", "X"},
        {"8.7999999999999995E-2", "E"}, {"0.540000", "Z"}, {"2.20000000000000", "Z"},
        {"0.140000000000000010", "Z"}, {"14.000000000000002", "L"}, {"4.0000000000000001", "L"},
    };
    for (const auto& [t, form] : examples) EXPECT_EQ(formOf(t), form) << t;
    const std::vector<std::pair<double, std::string>> renderings = {
        {5.57, "5.5700000000000003"}, {0.62, "0.62"}, {291, "291"}, {0.06, "5.9999999999999998E-2"},
        {0.01, "0.01"}, {0.09, "8.9999999999999997E-2"}, {0.1, "0.10000000000000001"}};
    for (const auto& [v, t] : renderings) EXPECT_EQ(rendered17(v), t) << v;
}

// The count of characters (not bytes) of a UTF-8 text.
std::size_t characters(const std::string& t) {
    // In UTF-8 the bytes after a character's first have the bits 10 on top, so leaving those out
    // counts one per character.
    return static_cast<std::size_t>(std::count_if(t.begin(), t.end(), [](char ch) { return (ch & 0xC0) != 0x80; }));
}

// Ganjam-I's names as the field staff wrote them: mixed case, one shortened word,
// one comma at the end and one between two words.
TEST(DataSetsGroup2, GanjamNamesKeepTheirOddities) {
    const auto entries = district::sampleSet("ganjam1").entriesOf("Combo1(1)");
    // The set counts the repeated name once: 40 entries, 39 names.
    const std::set<std::string> names(entries.begin(), entries.end());
    int point = 0, endComma = 0, innerComma = 0, smallWord = 0;
    std::size_t shortest = 99, longest = 0;
    // Two or three words with a single blank between them. Commas and points count as part of a
    // word, so a comma without a blank after it does not split one.
    const std::regex words("[A-Za-z.,]+( [A-Za-z.,]+){1,2}");
    for (const std::string& name : names) {
        EXPECT_TRUE(std::regex_match(name, words)) << name;
        shortest = std::min(shortest, characters(name));
        longest = std::max(longest, characters(name));
        point += name.find('.') != std::string::npos;
        endComma += name.back() == ',';
        innerComma += std::regex_search(name, std::regex(",[A-Za-z]"));
        // Counts names, not words: a name with several words in small letters adds 1. A word may
        // begin at the start, after a blank or right after a comma.
        smallWord += std::regex_search(name, std::regex("(^| |,)[a-z]"));
    }
    EXPECT_EQ(names.size(), 39u);
    EXPECT_EQ(shortest, 9u);
    EXPECT_EQ(longest, 31u);
    EXPECT_EQ(point, 1);
    EXPECT_EQ(endComma, 1);
    EXPECT_EQ(innerComma, 1);
    EXPECT_EQ(smallWord, 27);
}

namespace {

// Every soil value field of the common order.
const std::vector<std::string> soilFields = {"ph", "ec", "organicCarbon", "nitrogen", "phosphorus", "potassium",
                                             "sulphur", "zinc", "boron", "iron", "manganese", "copper"};

// The plainest of the lists: entry n finds sample n, no name is repeated, and each sample is
// reached from the list.
ListCase malkangiri() {
    ListCase c{"malkangiri", "Combo1(1)", 12, 12, 12, 12, false, [](int e) { return e; }, {}, {}, {}, {}, {}, {}, {}};
    c.rules = {
        text("block", 1, 12, "Malkangiri"), text("district", 1, 12, "Malkangiri"),
        text("village", 1, 7, " Tamasa"), text("irrigation", 1, 7, "Irrigated"),
        text("village", 8, 12, " Tondapalli"), text("irrigation", 8, 12, "Unirrigated"),
        text("mobileNumber", 1, 12, ""), text("idNumber", 1, 12, ""),
        text("ec", 1, 12, ""), text("manganese", 1, 12, ""), text("copper", 1, 12, ""),
        shape("latitude", 1, 12, "N-\\d\\d°\\d\\d\\.\\d\\d\\d "),
        shape("longitude", 1, 12, " E-\\d\\d\\d°\\d\\d\\.\\d\\d\\d"),
    };
    // The three soil fields missing here, ec, manganese and copper, are blank in all 12 samples
    // and have exact rules above.
    for (const char* f : {"ph", "organicCarbon", "nitrogen", "phosphorus", "potassium", "sulphur", "zinc", "boron", "iron"})
        c.rules.push_back(shape(f, 1, 12, "\\d+(\\.\\d+)?"));
    // The empty position sets leave open which samples hold the extremes; the test still requires
    // that some sample holds each text.
    c.ranges = {
        {"ph", "4.5700000000000003", {}, "5.8200000000000003", {}},
        {"organicCarbon", "0.51000000000000001", {}, "0.87", {}},
        {"nitrogen", "21", {}, "249.5", {}},
        {"phosphorus", "16.98", {}, "227.90000000000001", {}},
        {"potassium", "54.170000000000002", {}, "182", {}},
        {"sulphur", "1.54", {}, "89.299999999999997", {}},
        {"zinc", "0.20000000000000001", {}, "0.80000000000000004", {}},
        {"boron", "0.20000000000000001", {}, "0.59999999999999998", {}},
        {"iron", "4.7999999999999998", {}, "6.5999999999999996", {}},
    };
    // Names the blank fields too, which does no harm because empty texts are skipped in that
    // check.
    c.asDoubles = soilFields;
    return c;
}

ListCase ganjam1() {
    // Entry 19 has the same name as entry 14, and the lookup returns the earlier sample. That one
    // repetition explains 39 distinct names out of 40 and the shadowed 19. The closing true says
    // that the sulphur text is the sample number written twice.
    ListCase c{"ganjam1", "Combo1(1)", 40, 39, 40, 39, false, [](int e) { return e == 19 ? 14 : e; },
               {}, {19}, {}, {}, {}, {}, {}, true};
    // std::regex over char works on bytes, and the degree sign takes two in UTF-8. It matches here
    // as a plain sequence; a quantifier or a bracket around it would apply to single bytes.
    const std::string eText = "E\\d{3}°\\d\\d'\\d\\d\\.\\d\"";
    const std::string nText = "N\\d\\d°\\d\\d'\\d\\d\\.\\d\"";
    // Samples whose punctuation differs have rules of their own, so the ranges are split around
    // them: latitude at 33 and 40, longitude at 29. The iron rules alternate because some texts
    // end in a blank and others do not, and both are kept as stored.
    c.rules = {
        text("block", 1, 30, "Bhanjanagar"), text("block", 31, 40, "Soroda"), text("district", 1, 40, "Ganjam-1"),
        text("irrigation", 1, 20, "Irrigated"), text("irrigation", 21, 34, "Rainfed"),
        text("irrigation", 35, 39, "Irrigated"), text("irrigation", 40, 40, "Rainfed"),
        text("village", 1, 4, "Sorisamulli"), text("village", 5, 5, "Budhagochha"),
        text("village", 6, 10, "Sorisamulli"), text("village", 11, 20, "Turumu"),
        text("village", 21, 30, "Gunduribadi"), text("village", 31, 37, "Surkhadeipur"),
        text("village", 38, 40, "Raibandha"),
        shape("mobileNumber", 1, 7, "\\d{10}"), shape("mobileNumber", 14, 15, "\\d{10}"),
        text("mobileNumber", 8, 13, ""), text("mobileNumber", 16, 40, ""), text("idNumber", 1, 40, ""),
        shape("latitude", 1, 32, eText), shape("latitude", 34, 39, eText),
        shape("latitude", 33, 33, "E\\d{3}°\\d{4}\\.\\d\""), shape("latitude", 40, 40, "E\\d{3}°\\d{4}\\.\\d'\""),
        shape("longitude", 1, 28, nText), shape("longitude", 30, 40, nText),
        shape("longitude", 29, 29, "N\\d\\d°\\d\\d'\\d\\d\\.\\d:\""),
        shape("zinc", 1, 40, "\\d+\\.?\\d* "), text("iron", 32, 32, "1111"),
        shape("iron", 1, 29, "\\d+\\.?\\d*"), shape("iron", 30, 31, "\\d+\\.?\\d* "),
        shape("iron", 33, 34, "\\d+\\.?\\d* "), shape("iron", 35, 35, "\\d+\\.?\\d*"),
        shape("iron", 36, 36, "\\d+\\.?\\d* "), shape("iron", 37, 38, "\\d+\\.?\\d*"),
        shape("iron", 39, 40, "\\d+\\.?\\d* "),
        text("manganese", 1, 40, ""), text("copper", 1, 40, ""),
    };
    // The zinc bounds and the iron low end in a blank because the stored texts do; without it the
    // comparison by text would fail. The last set of the iron line takes sample 32 with its "1111"
    // out of the range.
    c.ranges = {
        {"ph", "5.0999999999999996", {37}, "7.9500000000000002", {16}},
        {"ec", "0.01", {8}, "0.5", {38}},
        {"organicCarbon", "0.28999999999999998", {31}, "0.81999999999999995", {13}},
        {"nitrogen", "191", {31}, "324.39999999999998", {13}},
        {"phosphorus", "13.4", {13}, "37.649999999999999", {40}},
        {"potassium", "76.620000000000005", {15}, "328.89999999999998", {33}},
        {"zinc", "0.80000000000000004 ", {2}, "3.3300000000000001 ", {39}},
        {"boron", "0.34000000000000002", {1}, "1.8400000000000001", {19, 29}},
        {"iron", "3.3599999999999999 ", {33}, "53.200000000000003", {25}, {32}},
    };
    c.forms = {{"ec", {{"E", 16}}}};
    // Sulphur is left out because its texts are sample numbers, checked by their own test.
    c.asDoubles = {"ph", "ec", "organicCarbon", "nitrogen", "phosphorus", "potassium", "zinc", "boron", "iron"};
    return c;
}

ListCase cuttack() {
    const auto finds = [](int e) {
        // The list leaves out samples 10 and 33, so positions shift by one after entry 9 and by
        // two after entry 31: entry 10 finds 11, entry 31 finds 32, entry 32 stands for 34.
        // Positions of repeated names are then moved back to the first sample of that name, so
        // entry 32 ends at 30.
        const int position = e <= 9 ? e : e <= 31 ? e + 1 : e + 2;
        if (position == 20) return 19;                       // one name for samples 19 and 20
        if (position == 34 || position == 36) return 30;     // one name for samples 30, 34 and 36
        return position;
    };
    // The three entries moved back to an earlier sample account for 35 - 3 = 32 distinct entries,
    // and their samples are the three shadowed ones.
    ListCase c{"cuttack", "Combo1(1)", 35, 32, 37, 34, false, finds, {10, 33}, {20, 34, 36}};
    c.rules = {
        text("block", 1, 37, "Tangi"), text("district", 1, 37, "Cuttak"),
        text("village", 1, 5, "Uchapada"), text("irrigation", 1, 11, "Irrigated"),
        text("village", 12, 21, "Mangarajpur"), text("irrigation", 12, 26, "Unirrigated"),
        text("village", 22, 24, "Ganeswarapur"), text("village", 25, 26, "Rudrapur"),
        text("village", 27, 37, "Tentuliragadi"), text("irrigation", 27, 37, "Irrigated"),
        text("idNumber", 23, 37, ""), text("latitude", 32, 32, ""), text("longitude", 32, 32, ""),
        text("sulphur", 29, 37, ""),
    };
    // Two rules per field, because sample 36 stands between the blank ones and is the only one
    // from 29 on that may hold these values.
    for (const char* f : {"zinc", "boron", "iron", "manganese", "copper"})
        c.rules.insert(c.rules.end(), {text(f, 29, 35, ""), text(f, 37, 37, "")});
    // The shapes of a field exclude one another, and their counts add up to the 37 samples: 21 +
    // 16 for the mobile number, 15 + 2 + 20 for the id number. For latitude and longitude they add
    // up to 36, since sample 32 is blank.
    c.shapeCounts = {
        {"mobileNumber", "\\d{10}", 21}, {"mobileNumber", "", 16},
        {"idNumber", "\\d{12}", 15}, {"idNumber", "\\d{14}", 2}, {"idNumber", "", 20},
        {"latitude", "\\d\\d\\.\\d{15}", 25}, {"latitude", "\\d\\d\\.\\d{5}", 10}, {"latitude", "\\d\\d\\.\\d{4}", 1},
        {"longitude", "\\d\\d\\.\\d{15}", 33}, {"longitude", "\\d\\d\\.\\d{5}", 2}, {"longitude", "\\d\\d\\.\\d{4}", 1},
        {"village", "", 0},
    };
    c.ranges = {
        {"ph", "3.1200000000000001", {}, "7.2800000000000002", {}},
        {"ec", "0.01", {}, "0.80000000000000004", {}},
        {"organicCarbon", "0.10000000000000001", {}, "0.69999999999999996", {}},
        {"nitrogen", "100", {}, "302", {}},
        {"phosphorus", "14.699999999999999", {}, "854.70000000000005", {}},
        {"potassium", "60", {}, "473", {}},
        {"sulphur", "10.32", {}, "19.379999999999999", {}},
        {"zinc", "0.27139999999999997", {}, "6.8049999999999997", {}},
        {"boron", "0.20000000000000001", {}, "0.57999999999999996", {}},
        {"iron", "14.000000000000002", {}, "227.59999999999997", {}},
        {"manganese", "1.2", {}, "94.799999999999997", {}},
        {"copper", "0.442", {}, "24.809999999999999", {}},
    };
    // Each line adds up to the filled texts of its field, so no form is left unnamed: 37 for the
    // fully filled fields, 28 for sulphur and 29 from zinc to copper. A changed sample usually
    // moves two counts at once.
    c.forms = {
        {"ph", {{"L", 34}, {"D2", 3}}},
        {"ec", {{"E", 21}, {"L", 6}, {"D2", 10}}},
        {"organicCarbon", {{"L", 26}, {"D2", 10}, {"D1", 1}}},
        {"nitrogen", {{"W", 37}}},
        {"phosphorus", {{"L", 30}, {"W", 4}, {"D1", 3}}},
        {"potassium", {{"W", 37}}},
        {"sulphur", {{"L", 18}, {"D2", 6}, {"D1", 3}, {"W", 1}}},
        {"zinc", {{"L", 22}, {"D4", 5}, {"D3", 2}}},
        {"boron", {{"L", 26}, {"D2", 3}}},
        {"iron", {{"L", 20}, {"W", 8}, {"D1", 1}}},
        {"manganese", {{"L", 26}, {"W", 2}, {"D1", 1}}},
        {"copper", {{"L", 21}, {"D3", 6}, {"D2", 1}, {"D4", 1}}},
    };
    // Equal to the number of filled copper texts, samples 1 to 28 and 36, so no two of them are
    // alike.
    c.distinctTexts = {{"copper", 29}};
    return c;
}

ListCase jharsuguda() {
    const auto finds = [](int e) {
        // These two cases must come before the general rule for entries up to 30, which would
        // otherwise return the shadowed samples 29 and 27.
        if (e == 29) return 25;  // one name for samples 25 and 29
        if (e == 27) return 26;  // and for 26 and 27
        if (e <= 30) return e;
        // Past entry 30 only these four repeat names that have samples. The other 78 entries find
        // nothing, and they hold 103 - 28 = 75 distinct names.
        const std::map<int, int> repeated = {{32, 12}, {33, 9}, {39, 1}, {41, 6}};
        const auto found = repeated.find(e);
        return found == repeated.end() ? 0 : found->second;
    };
    ListCase c{"jharsuguda", "Combo1(1)", 112, 103, 30, 28, false, finds, {}, {27, 29}};
    c.rules = {
        text("village", 1, 30, " Gudigaon"), text("block", 1, 30, "Kolabira"), text("district", 1, 30, "Jharsuguda"),
        text("irrigation", 1, 30, "Unirrigated"), text("idNumber", 1, 30, ""), text("mobileNumber", 1, 30, ""),
    };
    // The first three latitude shapes allow a closing blank and split the 30 samples by decimals,
    // 27 + 2 + 1. The fourth overlaps them on purpose: it counts the texts that do end in a blank,
    // all but one.
    c.shapeCounts = {
        {"latitude", "\\d\\d\\.\\d{15} ?", 27}, {"latitude", "\\d\\d\\.\\d{6} ?", 2},
        {"latitude", "\\d\\d\\.\\d{5} ?", 1}, {"latitude", ".* ", 29},
        {"longitude", " \\d\\d\\.\\d{15}", 28}, {"longitude", " \\d\\d\\.\\d{6}", 2},
    };
    // No soil field may be blank in any sample, which is why each line of forms below adds up to
    // 30.
    for (const std::string& f : soilFields) c.shapeCounts.push_back({f, "", 0});
    c.ranges = {
        {"ph", "5.7999999999999998", {}, "7.0999999999999996", {}},
        {"ec", "0.10000000000000001", {}, "0.69999999999999996", {}},
        {"organicCarbon", "0.14000000000000001", {}, "2.1299999999999999", {}},
        {"nitrogen", "70", {}, "1065", {}},
        {"phosphorus", "3", {}, "280", {}},
        {"potassium", "60", {}, "600", {}},
        {"sulphur", "0.3469999999", {}, "20.822", {}},
        {"zinc", "0.12", {}, "11", {}},
        {"boron", "2.1999999999999999E-2", {}, "4.8799999999999999", {}},
        {"iron", "8", {}, "80", {}},
        {"manganese", "0.77000000000000002", {}, "22", {}},
        {"copper", "0.01", {}, "4.0000000000000001", {}},
    };
    // Naming "S" in a field makes the test merge all short decimals, "D1", "D2" and so on, into
    // that one count. A "D" form beside an "S" in the same field would therefore always count 0.
    c.forms = {
        {"ph", {{"L", 29}, {"W", 1}}},
        {"ec", {{"L", 29}, {"S", 1}}},
        {"organicCarbon", {{"L", 29}, {"S", 1}}},
        {"nitrogen", {{"W", 30}}},
        {"phosphorus", {{"W", 30}}},
        {"potassium", {{"W", 30}}},
        {"sulphur", {{"C", 15}, {"L", 12}, {"S", 2}, {"X", 1}}},
        {"zinc", {{"Z", 11}, {"S", 8}, {"L", 8}, {"C", 2}, {"W", 1}}},
        {"boron", {{"S", 14}, {"L", 9}, {"E", 6}, {"C", 1}}},
        {"iron", {{"W", 30}}},
        {"manganese", {{"W", 28}, {"L", 2}}},
        {"copper", {{"L", 17}, {"S", 9}, {"E", 3}, {"W", 1}}},
    };
    c.distinctTexts = {{"ph", 12}, {"ec", 6}, {"organicCarbon", 11}, {"nitrogen", 11}, {"phosphorus", 21},
                       {"potassium", 21}, {"sulphur", 11}, {"zinc", 21}, {"boron", 15}, {"iron", 16},
                       {"manganese", 16}, {"copper", 24}};
    return c;
}

// Samples first to last, and two sets of samples together.
std::set<int> span(int first, int last) {
    // Both ends are included, and a first greater than last gives an empty set.
    std::set<int> positions;
    for (int k = first; k <= last; ++k) positions.insert(k);
    return positions;
}
std::set<int> join(std::set<int> a, const std::set<int>& b) {
    a.insert(b.begin(), b.end());
    return a;
}

// The samples whose farmers stand in Jagatsinghpur's list, in list order (entries 1 to 36).
std::vector<int> jagatsinghpurListed() {
    // The odd samples 1 to 33 fill entries 1 to 17, sample 34 is entry 18, samples 36 to 46 are
    // entries 19 to 29, and the seven single ones end the row at entry 36. The length must stay
    // 36, because the caller indexes it with entry - 1.
    std::vector<int> samples;
    for (int k = 1; k <= 33; k += 2) samples.push_back(k);
    samples.push_back(34);
    for (int k = 36; k <= 46; ++k) samples.push_back(k);
    for (int k : {48, 49, 50, 52, 54, 56, 57}) samples.push_back(k);
    return samples;
}

ListCase jagatsinghpur() {
    const auto finds = [](int e) {
        static const std::vector<int> listed = jagatsinghpurListed();
        if (e <= 36) return listed[static_cast<std::size_t>(e - 1)];
        // Entry 40 is the one later entry with a named sample. The rest give 0, which in this list
        // means that they land on the nameless sample.
        return e == 40 ? 2 : 0;
    };
    // The 57 named samples divide without remainder: 37 reached from the list, 19 that must be
    // typed and the one shadowed 16.
    ListCase c{"jagatsinghpur", "Combo1(1)", 84, 79, 57, 56, true, finds,
               {4, 6, 8, 10, 12, 14, 18, 20, 22, 24, 26, 28, 30, 32, 35, 47, 51, 53, 55}, {16}};
    // Equals keys + 1. Rules may run this far because they are bounded by the number of rows,
    // whereas ranges and forms stop at 57.
    const int nameless = 58;
    c.rules = {
        text("district", 1, nameless, "Jagatsinghpur"), text("irrigation", 1, nameless, "Irrigated"),
        text("mobileNumber", 1, nameless, ""), text("idNumber", 1, nameless, ""),
        text("iron", 1, nameless, ""), text("manganese", 1, nameless, ""), text("copper", 1, nameless, ""),
        text("block", 1, 43, "Tirtol"), text("village", 1, 43, " Sanimula"),
        text("block", 44, 44, "Jagatsinghpur"), text("village", 44, 44, " Korua"),
        text("block", 45, 55, "Erasama"), text("village", 45, 55, " Dharijana"),
        text("block", 56, 57, "Jagatsinghpur"), text("village", 56, 57, " Salanti"),
        text("block", nameless, nameless, "Kujanga"), text("village", nameless, nameless, " Bagoi"),
        text("nitrogen", 45, 57, ""), text("sulphur", nameless, nameless, "8383"),
        shape("latitude", 1, 43, "\\d\\d \\d\\d \\d\\.\\d\\d "),
        shape("longitude", 1, 43, " \\d\\d \\d\\d \\d\\d\\.\\d\\d"),
        shape("latitude", 44, 44, "\\d\\d\\.\\d\\d\\.\\d\\d\\.\\d\\d"),
        shape("longitude", 44, 44, " \\d\\d\\.\\d\\d'\\d\\d\\.\\d"),
        shape("latitude", 45, 57, "\\d\\d'\\d\\d'\\d\\d\\.\\d\\d"),
        shape("longitude", 45, 57, " \\d\\d'\\d\\d'\\d\\d\\.\\d\\d\""),
        shape("latitude", nameless, nameless, "\\d\\d-\\d\\d'\\d\\d\\.\\d\\d "),
        shape("longitude", nameless, nameless, " \\d\\d-\\d\\d'\\d\\d\\.\\d\\d"),
    };
    // Nitrogen is left out because it is blank from sample 45 to 57 and the shape demands a
    // number.
    for (const char* f : {"ph", "ec", "organicCarbon", "phosphorus", "potassium", "zinc", "boron"})
        c.rules.push_back(shape(f, 1, nameless, "\\d+\\.\\d+(E-2)?|\\d+"));
    // Whole runs of samples share one text, so the extremes are given as spans and no sample
    // outside them may hold the same text. "177.40" and "1.070" keep their closing zero, since the
    // comparison is by text.
    c.ranges = {
        {"ph", "5.0300000000000002", span(45, 55), "6.2999999999999998", span(31, 36)},
        {"ec", "5.0000000000000003E-2", span(56, 57), "0.87", span(45, 55)},
        {"organicCarbon", "8.9999999999999997E-2", join(span(11, 17), span(22, 30)), "0.41999999999999998", span(56, 57)},
        {"nitrogen", "74.299", span(11, 17), "177.40", join(span(18, 21), {44})},
        {"phosphorus", "7.7999999999999998", span(45, 55), "85.200000000000003", span(11, 17)},
        {"potassium", "290.10000000000002", span(11, 17), "896.79999999999995", span(45, 55)},
        {"zinc", "1.070", span(56, 57), "2.3599", span(18, 43)},
        {"boron", "1.23", {44}, "1.8700000000000001", span(18, 43)},
    };
    // The 16 E-notation texts of organicCarbon are its lowest value at samples 11 to 17 and 22 to
    // 30, 7 + 9, and the two of ec are samples 56 and 57. The zeros state that the other fields
    // have none.
    c.forms = {{"organicCarbon", {{"E", 16}}}, {"ec", {{"E", 2}}}, {"ph", {{"E", 0}}}, {"phosphorus", {{"E", 0}}},
               {"potassium", {{"E", 0}}}, {"zinc", {{"E", 0}}}, {"boron", {{"E", 0}}}, {"nitrogen", {{"E", 0}}}};
    c.sulphurIsNumberTwice = true;
    return c;
}

// Builds the lists anew on each call. A new list needs its builder added here, and the tests that
// loop over the cases then cover it.
std::vector<ListCase> cases() {
    return {malkangiri(), ganjam1(), cuttack(), jharsuguda(), jagatsinghpur()};
}

}  // namespace
