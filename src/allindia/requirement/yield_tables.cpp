/*
 * Looks up ceiling and coefficient rows for a crop and works out nutrient requirements from the
 * coefficients. Both walks return a pointer into the caller's list, valid only while that list
 * stands unchanged, or nullptr. The record found goes to targetedYield, which runs the same
 * arithmetic for N, P and K.
 */
#include "allindia/requirement/yield_tables.h"

#include <algorithm>

#include "forms/numbers.h"

namespace allindia::requirement {

std::string ceilingPrompt(const CeilingRow& row) {
    return "YOU HAVE SET A VERY HIGH TARGET YIELD FOR " + row.word + ". ";
}

const CeilingRow* firstHolding(const CeilingRows& rows, const std::string& crop, double targetYield) {
    return firstHolding(rows, crop, [targetYield] { return targetYield; });
}

const CeilingRow* firstHolding(const CeilingRows& rows, const std::string& crop,
                               const std::function<double()>& targetYield) {
    for (const CeilingRow& row : rows) {
        if (row.crop != crop) continue;
        // Without a ceiling the test stops before targetYield is called. The comparison is strict:
        // with a ceiling of 60, a target of 60 passes and 60.5 returns the row.
        if (!row.ceiling || targetYield() > *row.ceiling) return &row;
    }
    return nullptr;
}

const CoefficientRecord* firstMatching(const CoefficientRecords& records, const std::string& crop,
                                       const std::string& soil, const std::string& variety) {
    for (const CoefficientRecord& r : records) {
        if (r.crop != crop) continue;
        if (r.soil && *r.soil != soil) continue;
        if (r.variety && *r.variety != variety) continue;
        return &r;
    }
    return nullptr;
}

double readBack(double value) {
    return forms::readNumber(forms::numberText(value)).value_or(value);
}

namespace {

// With a 4.25, target 50, b 0.5, soil 200 and no manure, aT is 212.5 and the requirement 112.5;
// soil 500 gives -37.5, which the floor turns into 0.
NutrientCells cells(double a, double b, double c, double targetYield, double soil, double manure, bool floor) {
    NutrientCells out;
    out.aT = readBack(forms::round2(a * targetYield));
    out.requirement = readBack(forms::round2(out.aT - (b * soil + c * manure)));
    if (floor) out.requirement = forms::floorAtZero(out.requirement);
    return out;
}

}  // namespace

Requirement targetedYield(const CoefficientRecord& r, double targetYield, const Npk& soil, double manure,
                          bool floorAtZero) {
    return {cells(r.a.n, r.b.n, r.c.n, targetYield, soil.n, manure, floorAtZero),
            cells(r.a.p, r.b.p, r.c.p, targetYield, soil.p, manure, floorAtZero),
            cells(r.a.k, r.b.k, r.c.k, targetYield, soil.k, manure, floorAtZero)};
}

}  // namespace allindia::requirement
