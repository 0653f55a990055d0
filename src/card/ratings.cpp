#include "card/ratings.h"

#include <limits>

namespace card {

namespace {

constexpr std::array<FertilityRating, 10> fertility{{
    {20, {0.25, 0.5, 0.75, 1.5}, {1, 2, 3, 4, 5}, {1, 5}},
    {21, {140, 280, 560, 840}, {10, 9, 8, 7, 6}, {6, 10}},
    {22, {6, 12.3, 24.6, 49.2}, {15, 14, 13, 12, 11}, {11, 15}},
    {23, {54, 108, 280, 560}, {20, 19, 18, 17, 16}, {16, 20}},
    {24, {2.5, 5, 10, 20}, {25, 24, 23, 22, 21}, {21, 25}},
    {25, {0.25, 0.5, 1, 2}, {30, 29, 28, 27, 26}, {26, 30}},
    {26, {0.2, 0.4, 0.6, 1}, {35, 34, 33, 32, 31}, {31, 35}},
    {27, {1.25, 2.5, 5, 7.5}, {40, 39, 38, 37, 36}, {36, 40}},
    {28, {0.5, 1, 2, 3}, {45, 44, 43, 42, 41}, {41, 45}},
    {29, {0.05, 0.1, 0.2, 0.5}, {50, 49, 48, 47, 46}, {46, 50}},
}};

// A band holds values above the band before it, up to and including upTo.
struct Band {
    double upTo;
    int picture;  // 0: no picture, leave the group as it is
};

constexpr double above = std::numeric_limits<double>::infinity();

// Picture10(58), strongly alkaline, is in no band: it is never shown.
constexpr std::array<Band, 8> phBands{{
    {4, 55}, {5, 54}, {6, 53}, {6.5, 52}, {7.5, 51}, {8, 56}, {9, 57}, {above, 59},
}};

constexpr std::array<Band, 6> salinityBands{{
    {0.01, 0}, {0.45, 60}, {1.5, 61}, {2.9, 62}, {8.5, 63}, {above, 64},
}};

template <std::size_t N>
Choice bandChoice(const std::array<Band, N>& bands, std::optional<double> value) {
    if (!value) return Choice::hideAll();
    for (const Band& band : bands) {
        if (*value <= band.upTo) return band.picture ? Choice::show(band.picture) : Choice::leave();
    }
    // Only a value that is no number at all (NaN) gets here.
    return Choice::hideAll();
}

}  // namespace

std::span<const FertilityRating> fertilityRatings() { return fertility; }

const FertilityRating& fertilityRating(int field) {
    for (const FertilityRating& r : fertility)
        if (r.field == field) return r;
    return fertility.front();
}

int fertilityClass(double value, const std::array<double, 4>& limits) {
    int level = 0;
    while (level < 4 && !(value <= limits[level])) ++level;
    return level;
}

Choice fertilityChoice(const FertilityRating& rating, std::optional<double> value) {
    if (!value) return Choice::hideAll();
    return Choice::show(rating.pictures[fertilityClass(*value, rating.limits)]);
}

Choice phChoice(std::optional<double> ph) { return bandChoice(phBands, ph); }

Choice salinityChoice(std::optional<double> ec) { return bandChoice(salinityBands, ec); }

}  // namespace card
