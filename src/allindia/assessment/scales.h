#pragma once
// The rating scales of the soil health assessment, as small pure functions over
// tables of limits. They take numbers already read: reading the screen's texts,
// and what an empty text means, is the steps' work.
#include <optional>
#include <string>
#include <vector>

namespace allindia::assessment {

// Upper limits in ascending order: a value equal to a limit takes the lower
// level. A value at or below the floor (where there is one) has no level.
struct Scale {
    std::optional<double> floor;
    std::vector<double> limits;
};

// 0 for the lowest level, limits.size() for the highest; nothing below the floor.
std::optional<int> levelOf(const Scale& scale, double value);

// The overall health status from the sum of five field test scores.
enum class Health { Poor, Average, Good, VeryGood };
Health overallHealth(double sum);
const char* healthWord(Health health);  // "POOR", "AVERAGE", "GOOD", "VERY GOOD"

// The class of one field test score. A score of 3 is poor and one of 7 good;
// a score of 0 or below has no class.
enum class FieldClass { Poor, Average, Good };
std::optional<FieldClass> fieldTestClass(double score);

// Depth in cm: very shallow, shallow, medium, deep, very deep; 0 or less has none.
const Scale& depthScale();
// Bulk density in g/cc: suitable, moderately suitable, not suitable.
const Scale& bulkDensityScale();
// pH, eight levels from very strongly acidic to very strongly alkaline. This is
// the assessment's own scale, not the card's pH class.
const Scale& soilReactionScale();
// EC in dS/m, five levels from non saline; 0.01 or less has none (the card's
// rule for an EC at or below 0.01 is its own).
const Scale& salinityScale();

}  // namespace allindia::assessment
