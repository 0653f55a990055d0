#include "card/advice.h"

namespace card {

namespace {

constexpr std::array<AdviceRule, 6> rules{{
    {25, 70, {0.25, 0.5, 0.6}, {71, 72, 73, 74}, {70, 74}},  // zinc
    {24, 75, {2.5, 5, 10}, {76, 77, 75, 78}, {75, 78}},      // sulphur
    {26, 79, {0.2, 0.4, 0.5}, {80, 81, 82, 79}, {79, 82}},   // boron
    {27, 83, {1.25, 2.5, 4.5}, {84, 85, 86, 83}, {83, 86}},  // iron
    {28, 87, {0.5, 1, 2}, {88, 89, 90, 87}, {87, 90}},       // manganese
    {29, 91, {0.05, 0.1, 0.2}, {92, 93, 94, 91}, {91, 94}},  // copper
}};

}  // namespace

std::span<const AdviceRule> adviceRules() { return rules; }

Choice adviceChoice(const AdviceRule& rule, std::optional<double> value) {
    if (!value) return Choice::show(rule.emptyPicture);
    const double x = *value;
    if (x <= rule.limits[0]) return Choice::show(rule.bands[0]);
    if (x <= rule.limits[1]) return Choice::show(rule.bands[1]);
    // The third band is open at its top, the fourth closed at its bottom.
    if (x < rule.limits[2]) return Choice::show(rule.bands[2]);
    return Choice::show(rule.bands[3]);
}

}  // namespace card
