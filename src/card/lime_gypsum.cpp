/*
 * Turns a pH into an amount, an optional new unit caption and a picture choice, by testing the
 * limits from acid to alkaline.
 */
#include "card/lime_gypsum.h"

#include "forms/numbers.h"

namespace card {

namespace {

constexpr double limeLimit = 6.3, limeTarget = 6.5, limeFactor = 1.25;
constexpr double gypsumLimit = 8, gypsumBase = 7.8, gypsumFactor = 1.05;
constexpr double factor = 666.66;

}  // namespace

Amendment limeOrGypsum(std::optional<double> ph) {
    using forms::numberText;
    using forms::round0;
    using forms::round2;
    // Without a pH there is nothing to recommend: the line stays empty.
    if (!ph) return {"", std::nullopt, Amendment::Picture::None};
    // pH 5.5 gives 1.0 * 666.66 * 1.25, rounded to 833. The inner rounding to two decimals comes
    // before the last factor.
    if (*ph <= limeLimit)
        return {numberText(round0(round2((limeTarget - *ph) * factor) * limeFactor)), std::nullopt,
                Amendment::Picture::Lime};
    if (*ph <= gypsumLimit) return {"0", "(kg/ha)", Amendment::Picture::Untouched};
    // Counted from 7.8, not from the limit of 8, so amounts start near 140 just above pH 8; pH 9
    // gives 840.
    return {numberText(round0((*ph - gypsumBase) * factor * gypsumFactor)), std::nullopt,
            Amendment::Picture::Gypsum};
}

}  // namespace card
