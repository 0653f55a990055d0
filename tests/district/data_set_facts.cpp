/*
 * Compares one list of a stored sample set with a table of expected facts about it. check() first
 * gathers the list's entries and its named samples, then uses those two collections for all later
 * steps: which sample each entry finds, and what the columns hold, how their numbers are written
 * and how far they range. Samples are numbered from 1 in stored order, so a change in that order
 * shifts the numbers the facts refer to. A fatal mismatch in a count ends check() early, because
 * later steps index by those counts.
 */
#include "district/data_set_facts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <limits>
#include <regex>
#include <set>

#include "district/sample_data.h"
#include "forms/numbers.h"

namespace datafacts {

// Both ends are included: run(3, 5) gives 3, 4, 5, and run(5, 3) gives an empty vector.
std::vector<int> run(int a, int b) {
    std::vector<int> v;
    for (int i = a; i <= b; ++i) v.push_back(i);
    return v;
}

// Zero is the number check() gives an entry that finds no sample. n must not be negative, as the
// cast would turn it into a huge size.
std::vector<int> none(int n) { return std::vector<int>(static_cast<std::size_t>(n), 0); }

// Keeps the order of the parts: join({run(1, 2), none(1), run(3, 3)}) gives 1, 2, 0, 3.
std::vector<int> join(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> v;
    for (const auto& p : parts) v.insert(v.end(), p.begin(), p.end());
    return v;
}

namespace {

// The row is only pointed to, so a Sample is valid no longer than the set it was taken from.
struct Sample {
    const district::SampleRow* row;
    int line;  // line of samples.csv
};

std::string where(const ListFacts& f, const Sample& s) {
    return f.folder + "/samples.csv line " + std::to_string(s.line) + " (\"" + s.row->key + "\")";
}

// Strips blanks only, not tabs. A text of nothing but blanks must return early, since substr()
// would throw on npos. For "  7.5 " the first kept position is 2 and the last 4, so three
// characters remain.
std::string trimmed(const std::string& t) {
    const auto first = t.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return t.substr(first, t.find_last_not_of(' ') - first + 1);
}

// Counts the digits before any exponent, without leading zeros but with trailing ones: "0.050"
// collects 0050 and gives 2, "1.5E-05" gives 2. A text with only zeros, or with no digit, counts
// as 1.
int significantDigits(const std::string& t) {
    std::string digits;
    for (char c : t) {
        if (c == 'E' || c == 'e') break;
        if (c >= '0' && c <= '9') digits += c;
    }
    const auto first = digits.find_first_not_of('0');
    return first == std::string::npos ? 1 : static_cast<int>(digits.size() - first);
}

}  // namespace

void check(const ListFacts& f) {
    SCOPED_TRACE(f.folder + " " + f.list);
    const district::SampleSet& set = district::sampleSet(f.folder);

    // The entries: count, distinct texts, form.
    std::vector<std::pair<std::string, int>> entries;  // text, line of entries.csv
    for (std::size_t i = 0; i < set.entries.size(); ++i)
        if (set.entries[i].first == f.list) entries.emplace_back(set.entries[i].second, static_cast<int>(i) + 2);
    ASSERT_EQ(entries.size(), static_cast<std::size_t>(f.entries));
    std::set<std::string> distinctEntries;
    std::set<std::size_t> lengths;
    const std::regex entryForm(f.entryPattern);
    for (const auto& [text, line] : entries) {
        distinctEntries.insert(text);
        lengths.insert(text.size());
        const std::string at = f.folder + "/entries.csv line " + std::to_string(line) + " (\"" + text + "\")";
        EXPECT_TRUE(std::regex_match(text, entryForm)) << at;
        EXPECT_GE(text.size(), static_cast<std::size_t>(f.shortest)) << at;
        EXPECT_LE(text.size(), static_cast<std::size_t>(f.longest)) << at;
    }
    EXPECT_EQ(distinctEntries.size(), static_cast<std::size_t>(f.distinctEntries));
    // The bounds above may be loose; with lengthsReached some entry must meet each of them
    // exactly. The set is sorted, so its ends are the extremes, and an empty one has no ends to
    // read.
    if (f.lengthsReached && !lengths.empty()) {
        EXPECT_EQ(*lengths.begin(), static_cast<std::size_t>(f.shortest)) << f.folder << " shortest entry";
        EXPECT_EQ(*lengths.rbegin(), static_cast<std::size_t>(f.longest)) << f.folder << " longest entry";
    }
    for (const auto& [pattern, count] : f.entryCounts) {
        const std::regex form(pattern);
        int matching = 0;
        for (const auto& entry : entries) matching += std::regex_match(entry.first, form);
        EXPECT_EQ(matching, count) << "entries of the form " << pattern;
    }
    std::map<std::string, std::string> folded;
    // Without foldCase the loop runs over an empty set. Otherwise two distinct texts must not
    // share a key: with a blank and a dot in foldAway, "A. B" and "a b" both become "ab" and are
    // reported.
    for (const std::string& text : f.foldCase ? distinctEntries : std::set<std::string>{}) {
        std::string key;
        for (char c : text)
            if (f.foldAway.find(c) == std::string::npos) key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const auto [it, added] = folded.emplace(key, text);
        EXPECT_TRUE(added) << f.folder << ": \"" << text << "\" and \"" << it->second << "\" differ only in case or \""
                           << f.foldAway << "\"";
    }

    // The samples: named ones in order, then the nameless one.
    std::vector<Sample> named;
    int nameless = 0;
    const district::SampleRow* namelessRow = nullptr;
    for (std::size_t i = 0; i < set.samples.size(); ++i) {
        const district::SampleRow& row = set.samples[i];
        if (row.list != f.list) continue;
        const Sample s{&row, static_cast<int>(i) + 2};
        if (row.kind == district::kindNameless) {
            ++nameless;
            namelessRow = &row;
            // Last means last of the whole set, not just of this list. The sample is kept out of
            // named, so it takes no number.
            EXPECT_EQ(i + 1, set.samples.size()) << where(f, s) << ": the nameless sample comes last";
            continue;
        }
        EXPECT_EQ(row.kind, district::kindName) << where(f, s);
        EXPECT_FALSE(row.key.empty()) << where(f, s) << ": no blank sample on this screen";
        named.push_back(s);
    }
    ASSERT_EQ(named.size(), static_cast<std::size_t>(f.named));
    EXPECT_EQ(nameless, f.nameless ? 1 : 0);
    std::set<std::string> keys;
    for (const Sample& s : named) EXPECT_TRUE(keys.insert(s.row->key).second) << where(f, s) << ": key twice";

    // Which sample each entry finds: the first equal key.
    ASSERT_EQ(f.finds.size(), entries.size());
    // Numbers start at 1, so found doubles as the stop flag and 0 is left for no match. With keys
    // A, B, B the entry B finds 2, and C finds 0.
    for (std::size_t e = 0; e < entries.size(); ++e) {
        int found = 0;
        for (std::size_t k = 0; k < named.size() && !found; ++k)
            if (named[k].row->key == entries[e].first) found = static_cast<int>(k) + 1;
        EXPECT_EQ(found, f.finds[e]) << f.folder << "/entries.csv line " << entries[e].second << " (entry " << e + 1
                                     << ", \"" << entries[e].first << "\")";
    }

    // Columns count from 1; "key" names the sample's key.
    const std::size_t keyColumn = set.fields.size() + 1;
    // Returns 0 for an unknown field, which callers must rule out before using col - 1. With 20
    // fields the key is column 21, one past the last field.
    auto column = [&](const std::string& field) {
        if (field == "key") return keyColumn;
        const auto it = std::find(set.fields.begin(), set.fields.end(), field);
        return it == set.fields.end() ? std::size_t{0} : static_cast<std::size_t>(it - set.fields.begin()) + 1;
    };
    auto value = [&](const Sample& s, std::size_t col) -> const std::string& {
        return col == keyColumn ? s.row->key : s.row->values.at(col - 1);
    };

    for (const Span& span : f.spans) {
        const std::size_t col = column(span.field);
        ASSERT_NE(col, 0u) << "no column " << span.field;
        int holding = 0;
        for (int k = span.from; k <= span.to; ++k) {
            const Sample& s = named.at(static_cast<std::size_t>(k - 1));
            const bool holds = value(s, col) == span.text;
            holding += holds;
            // A negative count demands the text in every sample from from to to, and names each
            // that lacks it. Otherwise only the total must agree: count 3 over samples 1 to 10
            // means exactly three hold it. The shapes below follow the same rule.
            if (span.count < 0) {
                EXPECT_TRUE(holds) << where(f, s) << ": " << span.field << " \"" << value(s, col) << "\", \""
                                   << span.text << "\" expected";
            }
        }
        if (span.count >= 0) {
            EXPECT_EQ(holding, span.count) << span.field << " \"" << span.text << "\" in samples " << span.from
                                           << " to " << span.to;
        }
    }

    for (const Shape& shape : f.shapes) {
        const std::size_t col = column(shape.field);
        ASSERT_NE(col, 0u) << "no column " << shape.field;
        const std::regex form(shape.pattern);
        int matching = 0;
        for (int k = shape.from; k <= shape.to; ++k) {
            const Sample& s = named.at(static_cast<std::size_t>(k - 1));
            const bool matches = std::regex_match(value(s, col), form);
            matching += matches;
            if (shape.count < 0) {
                EXPECT_TRUE(matches) << where(f, s) << ": " << shape.field << " \"" << value(s, col)
                                     << "\" is not of the form " << shape.pattern;
            }
        }
        if (shape.count >= 0) {
            EXPECT_EQ(matching, shape.count) << shape.field << " of the form " << shape.pattern << " in samples "
                                             << shape.from << " to " << shape.to;
        }
    }

    for (const Renderings& r : f.renderings) {
        const std::size_t col = column(r.field);
        ASSERT_NE(col, 0u) << "no column " << r.field;
        Renderings got{r.field};
        for (const Sample& s : named) {
            const std::string& text = value(s, col);
            if (text.empty()) continue;
            const std::string t = trimmed(text);
            const int digits = significantDigits(t);
            // The order of the tests decides the class: a text with an exponent is counted there
            // however many digits it has. Without one, 0.30000000000000004 has 17 digits, as the
            // leading zero is not counted. Empty texts fall in no class.
            if (!forms::readNumber(text)) ++got.notNumber;
            else if (t.find_first_of("Ee") != std::string::npos) ++got.exponent;
            else if (digits >= 18) ++got.runOn;
            else if (digits == 17) ++got.digits17;
            else if (digits == 16) ++got.digits16;
            else ++got.shortTexts;
        }
        EXPECT_EQ(got.shortTexts, r.shortTexts) << r.field << " short texts";
        EXPECT_EQ(got.digits16, r.digits16) << r.field << " texts of 16 significant digits";
        EXPECT_EQ(got.digits17, r.digits17) << r.field << " texts of 17 significant digits";
        EXPECT_EQ(got.exponent, r.exponent) << r.field << " texts in E-notation";
        EXPECT_EQ(got.runOn, r.runOn) << r.field << " run-on texts";
        EXPECT_EQ(got.notNumber, r.notNumber) << r.field << " texts that are no number";
    }

    if (f.openCoordinates >= 0) {
        const std::size_t latitude = column("latitude"), longitude = column("longitude");
        ASSERT_NE(latitude * longitude, 0u) << "no coordinate columns";
        // The size is tested first, because size() - 2 would wrap around for a shorter text. An
        // empty coordinate is therefore not closed.
        auto closed = [](const std::string& t) { return t.size() >= 2 && t.compare(t.size() - 2, 2, "''") == 0; };
        int open = 0;
        // A sample with both coordinates open still adds only 1.
        for (const Sample& s : named) open += !closed(value(s, latitude)) || !closed(value(s, longitude));
        EXPECT_EQ(open, f.openCoordinates) << "samples with a coordinate that lacks its closing apostrophes";
    }

    for (const Range& r : f.ranges) {
        const std::size_t col = column(r.field);
        ASSERT_NE(col, 0u) << "no column " << r.field;
        // Starting from the infinities lets the first number replace both. If no text reads as a
        // number they remain, and the comparison with finite bounds fails.
        double least = std::numeric_limits<double>::infinity(), greatest = -least;
        for (const Sample& s : named) {
            const std::string& text = value(s, col);
            if (text.empty()) continue;
            const auto number = forms::readNumber(text);
            if (!number) continue;
            least = std::min(least, *number);
            greatest = std::max(greatest, *number);
            // Within the range up to the last places of a long rendering.
            EXPECT_GE(*number, r.least - 1e-9) << where(f, s) << ": " << r.field << " \"" << text << "\"";
            EXPECT_LE(*number, r.greatest + 1e-9) << where(f, s) << ": " << r.field << " \"" << text << "\"";
        }
        EXPECT_NEAR(least, r.least, 1e-9) << r.field << " least";
        EXPECT_NEAR(greatest, r.greatest, 1e-9) << r.field << " greatest";
    }

    for (const Printed& p : f.printed) {
        const std::size_t col = column(p.field);
        ASSERT_NE(col, 0u) << "no column " << p.field;
        int departures = 0;
        for (const Sample& s : named) {
            const std::string& text = value(s, col);
            if (text.empty()) continue;
            const auto number = forms::readNumber(text);
            if (!number) {
                ADD_FAILURE() << where(f, s) << ": " << p.field << " \"" << text << "\" is no number";
                continue;
            }
            char printed[40], decimal[40];
            // Seventeen significant digits identify any double, so 0.1 prints as
            // 0.10000000000000001 and 7.5 as 7.5. The fixed print then tests the decimals: 7.25 at
            // one decimal no longer reads back as 7.25, at two it does.
            std::snprintf(printed, sizeof printed, "%.17g", *number);
            std::snprintf(decimal, sizeof decimal, "%.*f", p.decimals, *number);
            if (trimmed(text) != printed) {
                // Single departures are reported only where none is expected; otherwise just their
                // total is compared. The decimals of a departing text are not tested.
                ++departures;
                if (p.departures == 0) ADD_FAILURE() << where(f, s) << ": " << p.field << " \"" << text << "\", \""
                                                     << printed << "\" expected";
                continue;
            }
            EXPECT_EQ(forms::readNumber(decimal), number) << where(f, s) << ": " << p.field << " \"" << text
                                                          << "\" has more than " << p.decimals << " decimals";
        }
        EXPECT_EQ(departures, p.departures) << p.field << " texts that are not the print of their number";
    }

    if (namelessRow) {
        // Values are read straight from the row's fields, so "key" has no place among
        // namelessTexts.
        for (const auto& [field, text] : f.namelessTexts) {
            const std::size_t col = column(field);
            ASSERT_NE(col, 0u) << "no column " << field;
            EXPECT_EQ(namelessRow->values.at(col - 1), text) << f.folder << " nameless sample: " << field;
        }
    }

    for (const Distinct& d : f.distinct) {
        const std::size_t col = column(d.field);
        ASSERT_NE(col, 0u) << "no column " << d.field;
        std::set<std::string> texts;
        for (const Sample& s : named) {
            const std::string& text = value(s, col);
            // With byValue, numbers are compared at 12 significant digits, so 0.3 and
            // 0.30000000000000004 count once. Texts that are no number count as they stand.
            const auto number = d.byValue ? forms::readNumber(text) : std::nullopt;
            char rounded[40];
            if (number) std::snprintf(rounded, sizeof rounded, "%.12g", *number);
            texts.insert(number ? std::string(rounded) : text);
        }
        EXPECT_EQ(texts.size(), static_cast<std::size_t>(d.texts)) << d.field << " distinct texts";
    }
}

}  // namespace datafacts
