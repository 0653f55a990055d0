#pragma once
// Soil application advice for sulphur and the micronutrients: three limits per
// element and a picture per band. Takes numbers already read (nothing for an
// empty field); it does not read fields or touch pictures.
#include <array>
#include <optional>
#include <span>

#include "card/picture_choice.h"

namespace card {

// Bands: x <= L1, L1 < x <= L2, L2 < x < L3, x >= L3.
struct AdviceRule {
    int field;                   // Text5 index
    int emptyPicture;            // the advice for an empty field
    std::array<double, 3> limits;
    std::array<int, 4> bands;    // picture per band
    PictureRange group;
};

// Zinc, sulphur, boron, iron, manganese, copper: the order the card advises in.
std::span<const AdviceRule> adviceRules();

Choice adviceChoice(const AdviceRule& rule, std::optional<double> value);

}  // namespace card
