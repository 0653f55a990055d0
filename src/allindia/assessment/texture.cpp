/*
 * Finds the texture class by testing three percentages against an ordered table of ranges. The
 * index of the first matching row is the class number, and textureWord uses it to look up the
 * name.
 */
#include "allindia/assessment/texture.h"

namespace allindia::assessment {

namespace {

struct Range {
    double low, high;
    bool highIncluded = true;
    bool holds(double v) const { return v >= low && (highIncluded ? v <= high : v < high); }
};

struct TextureRow {
    const char* word;
    Range sand, silt, clay;
};

// Every range includes both ends, except the top of loamy sand's sand, which
// leaves 85 to sand.
constexpr TextureRow textureRows[] = {
    {"Sand", {85, 100}, {0, 15}, {0, 10}},
    {"Loamy Sand", {70, 85, false}, {0, 30}, {0, 15}},
    {"Sandy Loam", {43, 80}, {0, 50}, {0, 20}},
    {"Loam", {23, 52}, {28, 50}, {7, 27}},
    {"Silt Loam", {0, 50}, {50, 80}, {0, 27}},
    {"Silt", {0, 20}, {80, 100}, {0, 12}},
    {"Sandy Clay Loam", {45, 80}, {0, 28}, {20, 55}},
    {"Clay Loam", {20, 45}, {15, 53}, {27, 40}},
    {"Silty Clay Loam", {0, 20}, {40, 73}, {27, 40}},
    {"Sandy Clay", {40, 65}, {0, 20}, {35, 45}},
    {"Silty Clay", {20, 90}, {40, 60}, {40, 60}},
    {"Clay", {0, 40}, {0, 40}, {40, 60}},
};

}  // namespace

// Row order decides overlaps: sand 80, silt 10, clay 10 fits both Loamy Sand and Sandy Loam and
// gives 1, Loamy Sand. Reordering rows changes both results and class numbers.
std::optional<int> textureClass(double sand, double silt, double clay) {
    int index = 0;
    for (const TextureRow& row : textureRows) {
        if (row.sand.holds(sand) && row.silt.holds(silt) && row.clay.holds(clay)) return index;
        ++index;
    }
    return std::nullopt;
}

// The index is not checked, so pass only a value that textureClass has returned, 0 to 11.
const char* textureWord(int textureClass) { return textureRows[textureClass].word; }

}  // namespace allindia::assessment
