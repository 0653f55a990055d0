#pragma once
// The stored soil samples of a district and its farmer list entries, as kept in
// the district's data files (entries.csv, samples.csv) and compiled in.
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace district {

struct SampleRow {
    std::string list;                 // which farmer list (or level) the sample belongs to, as in the files
    std::string kind;                 // "name" (exact match on key; "" key = blank sample), "nameless" (matches any text, tested after every key), "nothing" (exact match that writes nothing and ends the lookup)
    std::string key;
    std::vector<std::string> values;  // one per SampleSet::fields entry
};

struct SampleSet {
    std::vector<std::pair<std::string, std::string>> entries;  // (list, text) in the order the Load appends them
    std::vector<std::string> fields;  // soil sample record field names of the value columns, in the order the lookup writes them
    std::vector<SampleRow> samples;   // in the order the lookup tests them
    std::vector<std::string> entriesOf(std::string_view list) const;
};

// The kinds a sample row may have.
inline constexpr const char* kindName = "name";
inline constexpr const char* kindNameless = "nameless";
inline constexpr const char* kindNothing = "nothing";

// The compiled-in set of a district folder under src/district/data/<folder>/ (entries.csv, samples.csv); an empty set when there is none.
const SampleSet& sampleSet(std::string_view folder);

// Parses the two files' contents; throws std::runtime_error naming file and line when one is malformed.
SampleSet parseSampleSet(std::string_view folder, std::string_view entriesCsv, std::string_view samplesCsv);

// Every data file compiled into the program, keyed by its path below the data folder ("angul/entries.csv").
const std::map<std::string, std::string_view>& embeddedDataFiles();

// The district folders that have compiled-in data, in name order.
std::vector<std::string> embeddedFolders();

}  // namespace district
