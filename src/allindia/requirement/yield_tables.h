#pragma once
// The rows a requirement button looks up: its target yield ceilings and its
// targeted yield coefficient records, each tried in its stored order, the first
// that holds deciding. Every key is a text compared exactly with its box.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace allindia::requirement {

// A crop text with the ceiling (q/ha) the target yield may not exceed, and the
// crop word that the box names. A row without ceiling stops the chain for its
// crop without a box and without opening the requirement panel.
struct CeilingRow {
    std::string crop;
    std::optional<double> ceiling;
    std::string word;  // "RICE", "PIGEON PEA"
};

// The box a firing ceiling row shows.
std::string ceilingPrompt(const CeilingRow& row);
inline constexpr const char* ceilingTitle = "ADJUST TARGET YIELD";

// Kilograms of N, P2O5 and K2O.
struct Npk {
    double n = 0, p = 0, k = 0;
};

// The targeted yield equation's coefficients: a per q/ha of target yield, b per
// kg/ha of soil value, c per t/ha of manure (zero in all but one record).
struct CoefficientRecord {
    std::string crop;
    std::optional<std::string> soil;     // nothing: the record takes every soil type
    std::optional<std::string> variety;  // nothing: the record takes every variety
    Npk a, b, c;
};

using CeilingRows = std::vector<CeilingRow>;
using CoefficientRecords = std::vector<CoefficientRecord>;

// The first row that holds for the crop and target yield: a row with a ceiling
// holds when T is strictly above it, a row without one whenever the crop matches.
const CeilingRow* firstHolding(const CeilingRows& rows, const std::string& crop, double targetYield);
// The same walk, fetching T only when a row with a ceiling names the crop: where
// the crop's first row has none, the walk ends there without T.
const CeilingRow* firstHolding(const CeilingRows& rows, const std::string& crop,
                               const std::function<double()>& targetYield);

// The first record whose every key text equals its box; nullptr when none does.
const CoefficientRecord* firstMatching(const CoefficientRecords& records, const std::string& crop,
                                       const std::string& soil, const std::string& variety);

// The cells of one nutrient: a x T rounded to two decimals, and the requirement
// worked from that rounded term as its caption reads back. A requirement below
// zero is shown as zero unless the caller keeps its sign.
struct NutrientCells {
    double aT = 0;
    double requirement = 0;
};

struct Requirement {
    NutrientCells n, p, k;
};

Requirement targetedYield(const CoefficientRecord& record, double targetYield, const Npk& soil, double manure,
                          bool floorAtZero = true);

// The number a caption holding `value` reads back as.
double readBack(double value);

}  // namespace allindia::requirement
