#pragma once
// The nutrient requirement table's own data: its manure credits, six crops with
// their coefficients, target yields, N dose limits and reference doses, the
// class factors of the soil's N, P and K, and the zinc and sulphur steps.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "allindia/requirement/yield_tables.h"

namespace allindia::requirement::table {

// Each credit is q x first x second, multiplied from left to right.
struct Factors {
    double first, second;
};
struct TableManure {
    std::string kind;
    Factors n, p, k;
};
const std::vector<TableManure>& manureCredits();

// What the N cell shows: the first limit that holds gives its text.
enum class Compare { AtLeast, Below, AtMost };
struct NLimit {
    Compare compare;
    double limit;
    const char* shows;
};

struct CropColumn {
    double targetYield;
    std::vector<NLimit> nLimits;
};

struct TableCrop {
    Npk a, b;
    std::array<CropColumn, 2> columns;
    Npk reference;    // the reference dose
    int ratedN;       // the crop's N cell of the rating-adjusted doses; P and K lie one and two below
};
// Soybean, paddy, maize, pigeonpea, wheat, chickpea.
const std::array<TableCrop, 6>& crops();

// The factor of a value's fertility class: each class holds the values above
// the limit before it up to and including its own.
struct ClassFactors {
    std::array<double, 4> limits;
    std::array<double, 5> factors;
};
const ClassFactors& nFactors();
const ClassFactors& pFactors();
const ClassFactors& kFactors();
double classFactor(const ClassFactors& classes, double value);

// A dose by the value's step; an empty value has a dose of its own.
struct DoseSteps {
    const char* whenEmpty;
    std::array<double, 3> limits;
    std::array<const char*, 4> doses;
};
const DoseSteps& zincDoses();
const DoseSteps& sulphurDoses();
std::string stepDose(const DoseSteps& steps, std::optional<double> value);

// The text an N cell shows for the rounded dose d.
std::string nCell(const CropColumn& column, double dose);

}  // namespace allindia::requirement::table
