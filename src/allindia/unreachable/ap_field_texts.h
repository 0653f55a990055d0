#pragma once
// The words of the Andhra Pradesh screen's field test grid: for each of the ten
// field tests and each of its five classes, the four cells of the test's row.
#include <array>

namespace allindia::unreachable {

struct FieldRatingCells {
    const char* status;
    const char* situation;
    const char* causes;
    const char* recommendation;
};

inline constexpr int fieldTestCount = 10;
inline constexpr int fieldClassCount = 5;

// [test][class - 1]
using FieldRatingTexts = std::array<std::array<FieldRatingCells, fieldClassCount>, fieldTestCount>;
const FieldRatingTexts& apFieldRatingTexts();

}  // namespace allindia::unreachable
