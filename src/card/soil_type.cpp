#include "card/soil_type.h"

#include <array>

#include "forms/numbers.h"

namespace card {

namespace {

struct SoilType {
    std::string_view text;
    double factor;
};

// Tested in this order; the first equal text wins.
constexpr std::array<SoilType, 5> soilTypes{{
    {"NOT KNOWN", 0.65},
    {"ALLUVIAL SOIL", 0.7},
    {"BLACK SOIL", 0.6},
    {"RED SOIL", 0.4},
    {"SELECT", 0.64},
}};

}  // namespace

std::optional<double> soilTypeFactor(std::string_view soilType) {
    for (const SoilType& t : soilTypes)
        if (t.text == soilType) return t.factor;
    return std::nullopt;
}

double nitrogenFromOrganicCarbon(double organicCarbon, double factor) {
    // Worked left to right, as the agronomists' formula is written.
    return forms::round0((organicCarbon * factor * 158.3 + 53.002) * 2.24);
}

}  // namespace card
