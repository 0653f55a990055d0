#pragma once
// The card's ratings: fertility class, pH class and salinity class, each a table
// of limits and pictures. Takes numbers already read (nothing for an empty field);
// it does not read fields or touch pictures.
#include <array>
#include <optional>
#include <span>

#include "card/picture_choice.h"

namespace card {

// Four limits; a value at a limit belongs to the class below it.
struct FertilityRating {
    int field;                     // Text5 index
    std::array<double, 4> limits;
    std::array<int, 5> pictures;   // very low, low, medium, high, very high
    PictureRange group;
};

// OC, N, P, K, S, Zn, B, Fe, Mn, Cu: the order the card rates them in.
std::span<const FertilityRating> fertilityRatings();
const FertilityRating& fertilityRating(int field);

// 0 very low .. 4 very high.
int fertilityClass(double value, const std::array<double, 4>& limits);

Choice fertilityChoice(const FertilityRating& rating, std::optional<double> value);
Choice phChoice(std::optional<double> ph);
Choice salinityChoice(std::optional<double> ec);

inline constexpr PictureRange phGroup{51, 59};
inline constexpr PictureRange salinityGroup{60, 64};

}  // namespace card
