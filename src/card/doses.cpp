/*
 * Turns soil values into caption texts in stages, each feeding the next. cropDoses applies the
 * yield equation, passes N through nDoseText and P and K through zeroRule, then reads those texts
 * back as numbers for the product quantities. No state is kept between calls, so the result
 * depends on the row, soil values and credits passed in.
 */
#include "card/doses.h"

#include "forms/numbers.h"

namespace card {

using forms::numberText;
using forms::round0;
using forms::round2;
using forms::roundTo;

namespace {

constexpr double manureTonnes = 4;
constexpr Npk manurePerTonne{5, 2, 2.5};

// Later steps read the dose texts back, so they compute with the value as written.
double readBack(const std::string& text) { return forms::readNumber(text).value_or(0); }

}  // namespace

// Four tonnes give credits of 20 N, 8 P2O5 and 10 K2O.
Npk manureCredits() {
    return {round2(manureTonnes * manurePerTonne.n), round2(manureTonnes * manurePerTonne.p),
            round2(manureTonnes * manurePerTonne.k)};
}

// The cap comes first and its text need not equal its threshold: with a cap of 30 written as "25",
// a dose of 30 gives "25". The floor is reached only by doses below the cap.
std::string nDoseText(const CropRow& row, double n) {
    if (row.nCap && n >= row.nCap->threshold) return row.nCap->text;
    const NFloor& floor = row.nFloor;
    const bool low = floor.test == FloorTest::Below ? n < floor.threshold : n <= floor.threshold;
    if (low) return floor.text;
    return numberText(n);
}

// The order is that of text, not of numbers: "-22.5" becomes "0" because "-" sorts before "0",
// while a text starting with 1 to 9 is kept.
std::string zeroRule(const std::string& doseText) {
    return forms::compareUtf16(doseText, "0") <= 0 ? "0" : doseText;
}

CropDoses cropDoses(const CropRow& row, const SoilNpk& soil, const Npk& credits) {
    const Coefficients& c = row.coefficients;
    const double t = row.targetYield;
    // Rows without the manure credit subtract zeros, so the equation below needs no second form.
    const Npk credit = row.manureCredit ? credits : Npk{};
    const Npk& ref = row.referenceDose;
    CropDoses out;

    // Soil-test doses by the targeted yield equation.
    const double yieldN = round2(c.aN * t), yieldP = round2(c.aP * t), yieldK = round2(c.aK * t);
    // District rice with the default soil values: N is 420 - 1.4 * 270 = 42, P is 250 - 3.1 * 20 =
    // 188, and K is 330 - 1.5 * 235 = -22.5, which the zero rule turns into "0".
    const double n = round2(yieldN - (c.bN * soil.n + credit.n));
    const std::string p = numberText(round2(yieldP - (c.bP * soil.p + credit.p)));
    const std::string k = numberText(round2(yieldK - (c.bK * soil.k + credit.k)));
    out.doses = {nDoseText(row, n), zeroRule(p), zeroRule(k)};

    // From here on the limited doses count, not the raw ones: rice's K of -22.5 enters the
    // averages as 0.
    const double nd = readBack(out.doses[0]), pd = readBack(out.doses[1]), kd = readBack(out.doses[2]);

    if (row.straightProducts) {
        const int d = row.straightProducts->decimals;
        out.straightProducts = std::array<std::string, 3>{numberText(roundTo(nd * 100 / ureaN, d)),
                                                          numberText(roundTo(pd * 100 / sspP, d)),
                                                          numberText(roundTo(kd * 100 / mopK, d))};
    }

    // Combination 1: urea, single super phosphate, MOP, each from the average of
    // the soil-test dose and the reference dose.
    out.combination1 = {numberText(round0(((nd + ref.n) / 2) * 100 / ureaN)),
                        numberText(round0(((pd + ref.p) / 2) * 100 / sspP)),
                        numberText(round0(((kd + ref.k) / 2) * 100 / mopK))};

    // Combination 2: DAP first, since the N it brings comes off the urea.
    const std::string dap = numberText(round0(((pd + ref.p) / 2) * 100 / dapP));
    // Uses the rounded DAP as written. For the rice above, (188 + 60) / 2 = 124 kg of P2O5 needs
    // 270 kg of DAP, which brings 48.6 kg of N; urea then covers 71 - 48.6 = 22.4 kg, or 49 kg of
    // product.
    const double dapNitrogen = readBack(dap) * dapN / 100;
    const double urea = round0((((nd + ref.n) / 2) - dapNitrogen) * 100 / ureaN);
    const std::string mop = numberText(round0(((kd + ref.k) / 2) * 100 / mopK));
    // The urea figure turns negative when the DAP brings more N than the averaged dose needs,
    // hence the floor.
    out.combination2 = {numberText(forms::floorAtZero(urea)), dap, mop};

    // Both MOP figures come from the same expression, so testing the first covers both. Brinjal
    // with the default K works out at 411 and is written as its cap, 250.
    if (row.mopCap && readBack(out.combination1[2]) >= *row.mopCap) {
        out.combination1[2] = numberText(*row.mopCap);
        out.combination2[2] = numberText(*row.mopCap);
    }
    return out;
}

}  // namespace card
