// The fertility status maps against the district's stored samples: the class that
// covers most of a map's area is the class most of the district's samples fall
// in, under the ranges the map's own legend states. A laboratory user who holds
// a card beside the map reads the same story from both.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "district/sample_data.h"
#include "forms/numbers.h"

namespace {

struct MapCase {
    const char* folder;  // the district's data folder
    const char* map;     // the drawing under src/assets/art/district/maps
    const char* field;   // the samples' column
    double low, high;    // the legend's limits; one limit where the map has no middle class
    int legendRows;
};

const MapCase cases[] = {
    {"angul", "angul-iron", "iron", 4.0, 4.0, 2},
    {"angul", "angul-potassium", "potassium", 118, 280, 3},
    {"puri", "puri-sulphur", "sulphur", 10, 10, 2},
    {"puri", "puri-organic-carbon", "organicCarbon", 0.5, 0.75, 3},
    {"cuttack", "cuttack-phosphorus", "phosphorus", 14, 40, 3},
    {"cuttack", "cuttack-boron", "boron", 0.5, 0.5, 2},
    {"dhenkanal", "dhenkanal-ph", "ph", 6.5, 7.5, 3},
    {"dhenkanal", "dhenkanal-potassium", "potassium", 118, 280, 3},
};

std::string mapText(const std::string& name) {
    const auto file = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "src" /
                      "assets" / "art" / "district" / "maps" / (name + ".svg");
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The legend's shares of area, lowest class first: each class row writes its range, then its share at the right.
std::vector<double> legendShares(const std::string& svg) {
    static const std::regex row(R"(font-size="11">[^<]*</text>\s*<text [^>]*text-anchor="end">([0-9.]+)</text>)");
    std::vector<double> shares;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), row); it != std::sregex_iterator(); ++it)
        shares.push_back(std::stod((*it)[1]));
    return shares;
}

// The legend row a value falls in: below the low limit the first, above the high limit the last,
// between them (both included) the middle; on a map without a middle class the limit itself is sufficient.
int legendRow(const MapCase& c, double value) {
    if (value < c.low) return 0;
    if (c.legendRows == 2) return 1;
    return value > c.high ? 2 : 1;
}

// How many of the district's stored samples fall in each legend row.
std::vector<int> sampleCounts(const MapCase& c) {
    const district::SampleSet& set = district::sampleSet(c.folder);
    const auto column = std::find(set.fields.begin(), set.fields.end(), c.field) - set.fields.begin();
    EXPECT_LT(column, static_cast<long>(set.fields.size())) << c.folder << " stores no " << c.field;
    std::vector<int> counts(c.legendRows, 0);
    for (const district::SampleRow& s : set.samples) {
        if (column >= static_cast<long>(s.values.size()) || s.values[column].empty()) continue;
        if (const std::optional<double> v = forms::readNumber(s.values[column])) ++counts[legendRow(c, *v)];
    }
    return counts;
}

int largest(const std::vector<int>& v) { return static_cast<int>(std::max_element(v.begin(), v.end()) - v.begin()); }
int largest(const std::vector<double>& v) {
    return static_cast<int>(std::max_element(v.begin(), v.end()) - v.begin());
}

TEST(FertilityMapsAgainstSamples, MostOfEachMapLiesInTheClassMostSamplesFallIn) {
    for (const MapCase& c : cases) {
        SCOPED_TRACE(c.map);
        const std::string svg = mapText(c.map);
        ASSERT_FALSE(svg.empty()) << "no drawing " << c.map;
        const std::vector<double> shares = legendShares(svg);
        ASSERT_EQ(shares.size(), static_cast<size_t>(c.legendRows));
        const std::vector<int> counts = sampleCounts(c);
        ASSERT_GT(*std::max_element(counts.begin(), counts.end()), 0) << "no sample holds " << c.field;
        std::ostringstream told;
        for (size_t i = 0; i < counts.size(); ++i) told << " row " << i << ": " << counts[i] << " samples, "
                                                        << shares[i] << " %;";
        EXPECT_EQ(largest(shares), largest(counts)) << told.str();
    }
}

}  // namespace
