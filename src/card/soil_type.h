#pragma once
// The soil type factor and the estimate of available N from organic carbon.
// Works on numbers and texts only; the handler decides when to estimate.
#include <optional>
#include <string_view>

namespace card {

// The factor for the card soil type box's text, compared exactly (case and
// blanks count); nothing for a text that names no soil type.
std::optional<double> soilTypeFactor(std::string_view soilType);

// Available N (kg/ha) from organic carbon (%), a whole number.
double nitrogenFromOrganicCarbon(double organicCarbon, double factor);

}  // namespace card
