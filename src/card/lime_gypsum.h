#pragma once
// The third general recommendation: lime for an acid soil, gypsum for an alkaline
// one, nothing in between. Takes the pH as a number (nothing for an empty field).
#include <optional>
#include <string>

namespace card {

struct Amendment {
    std::string amount;               // Label7(20)
    std::optional<std::string> unit;  // Label7(58), when it changes
    enum class Picture { Lime, Gypsum, Untouched, None } picture;
};

Amendment limeOrGypsum(std::optional<double> ph);

}  // namespace card
