#pragma once
// The chemical rating rows of the two state screens: each laboratory value with
// its scale and the rating pictures of its row, lowest level first.
#include <string>
#include <vector>

#include "allindia/assessment/scales.h"

namespace allindia::assessment {

struct MissingValue {
    const char* prompt;
    const char* title;
};

struct RatingRow {
    const char* field;                   // "Text3(16)"
    Scale scale;
    std::vector<int> pictures;           // Picture2 indices, one per level
    bool messageWhenEmpty = false;       // K, P and N: a message box when the field is empty
    MissingValue message{};
};

// In rating order: organic carbon, B, Fe, Mn, Cu, Zn, S, K, P, N, EC, pH.
// The main state screen rates the nutrients by the five-level fertility class
// with limits of its own; the Maharashtra screen by the three-level nutrient
// status class (four for sulphur), which drops the outer limits.
const std::vector<RatingRow>& mainStateRatingRows();
const std::vector<RatingRow>& maharashtraRatingRows();

}  // namespace allindia::assessment
