#include "allindia/requirement/requirement_table.h"

#include <algorithm>
#include <array>
#include <optional>

#include "allindia/requirement/requirement_table_data.h"
#include "forms/numbers.h"

namespace allindia::requirement {

namespace {

using namespace table;

std::string cell(int index) { return "Label6(" + std::to_string(index) + ")"; }

std::optional<double> valueOf(const forms::Screen& s, const std::string& id) {
    if (s.isEmpty(id)) return std::nullopt;
    return s.number(id);
}

double readCell(const forms::Screen& s, const std::string& id) {
    return forms::readNumber(s.text(id)).value_or(0);
}

std::string text(double value) { return forms::numberText(value); }

// kg/ha of N, P2O5 and K2O from the manure quantity and kind; none for a kind
// the table does not know or a quantity at or below zero.
Npk manureCredit(const forms::Screen& s) {
    const std::string kind = s.text("Combo1(12)");
    const auto& credits = manureCredits();
    auto found = std::find_if(credits.begin(), credits.end(), [&](const TableManure& m) { return m.kind == kind; });
    if (found == credits.end()) return {};
    std::optional<double> q = valueOf(s, "Text1(4)");
    if (!q || *q <= 0) return {};
    auto credit = [&](Factors f) { return forms::round2(*q * f.first * f.second); };
    return {credit(found->n), credit(found->p), credit(found->k)};
}

// Writes a product cell from the dose cell as it is shown.
void product(forms::Screen& s, int doseCell, int productCell, double content) {
    s.setText(cell(productCell), text(forms::round2(readCell(s, cell(doseCell)) * 100 / content)));
}

constexpr double urea = 46, superPhosphate = 16, potash = 60;

// The targeted yield doses of one crop column, with the N dose limits and the
// zero rule, and the urea, single super phosphate and MOP they take.
void column(forms::Screen& s, const TableCrop& crop, const CropColumn& col, int first, const Npk& soil,
            const Npk& credit) {
    auto dose = [&](double a, double b, double S, double c) {
        return forms::round2(forms::round2(a * col.targetYield) - (b * S + c));
    };
    double p = dose(crop.a.p, crop.b.p, soil.p, credit.p);
    double k = dose(crop.a.k, crop.b.k, soil.k, credit.k);
    s.setText(cell(first), nCell(col, dose(crop.a.n, crop.b.n, soil.n, credit.n)));
    s.setText(cell(first + 1), p > 0 ? text(p) : "0");
    s.setText(cell(first + 2), k > 0 ? text(k) : "0");
    const std::array<double, 3> contents{urea, superPhosphate, potash};
    for (int i = 0; i < 3; ++i) product(s, first + i, first + 40 + i, contents[static_cast<std::size_t>(i)]);
}

// The chickpea column at 25 q/ha, without manure, limits or zero rule, in the
// cells the season's requirement buttons also write.
void requirementCells(forms::Screen& s, const Npk& soil) {
    const TableCrop& chickpea = crops().back();
    const double t = chickpea.columns[0].targetYield;
    const std::array<double, 3> a{chickpea.a.n, chickpea.a.p, chickpea.a.k};
    const std::array<double, 3> b{chickpea.b.n, chickpea.b.p, chickpea.b.k};
    const std::array<double, 3> S{soil.n, soil.p, soil.k};
    for (std::size_t i = 0; i < 3; ++i) {
        double aT = readBack(forms::round2(a[i] * t));
        s.setText("Label3(" + std::to_string(20 + i) + ")", text(aT));
        s.setText("Label3(" + std::to_string(4 + i) + ")", text(forms::floorAtZero(forms::round2(aT - b[i] * S[i]))));
    }
}

// A rating-adjusted dose: the reference less the credit, scaled by the class
// of the box's own value; never below zero.
double rated(const forms::Screen& s, const std::string& box, const ClassFactors& classes, double reference,
             double credit) {
    std::optional<double> value = valueOf(s, box);
    double dose = value ? (reference - credit) * classFactor(classes, *value) : reference - credit;
    return forms::floorAtZero(forms::round2(dose));
}

void ratedDoses(forms::Screen& s, const Npk& credit) {
    const bool nEmpty = s.isEmpty("Text3(7)");
    for (const TableCrop& crop : crops()) {
        const int n = crop.ratedN, p = n - 1, k = n - 2;
        s.setText(cell(k), text(rated(s, "Text3(9)", kFactors(), crop.reference.k, credit.k)));
        product(s, k, k - 19, potash);
        s.setText(cell(p), text(rated(s, "Text3(8)", pFactors(), crop.reference.p, credit.p)));
        product(s, p, p - 19, superPhosphate);
        // Without a measured N the reference dose stands as it is, credit and all.
        s.setText(cell(n), nEmpty ? text(crop.reference.n) : text(rated(s, "Text3(7)", nFactors(), crop.reference.n, credit.n)));
        product(s, n, n - 19, urea);
    }
}

void manureLine(forms::Screen& s) {
    const std::string kind = s.text("Combo1(12)");
    const bool none = kind == "Select";
    s.setText("Label6(96)", none ? "" : kind);
    s.setText("Label6(95)", none ? "" : "MANURE REQUIREMENT(t / ha)");
    const std::string quantity = s.text("Text1(4)");
    s.setText("Label6(97)", quantity == "0" ? "" : quantity);
}

// The final requirement holds the table's manure credit, at least 20, 10 and 10.
void finalRequirement(forms::Screen& s, const Npk& credit) {
    s.setText("Label5(0)", credit.n >= 20 ? text(credit.n) : "20");
    s.setText("Label5(1)", credit.p >= 10 ? text(credit.p) : "10");
    s.setText("Label5(2)", credit.k >= 10 ? text(credit.k) : "10");
}

}  // namespace

void fillRequirementTable(forms::Screen& s) {
    const Npk credit = manureCredit(s);
    auto soilValue = [&](const char* box, double fallback) { return valueOf(s, box).value_or(fallback); };
    const Npk soil{soilValue("Text3(7)", 270), soilValue("Text3(8)", 20), soilValue("Text3(9)", 235)};
    int first = 19;
    for (const TableCrop& crop : crops()) {
        for (const CropColumn& col : crop.columns) {
            column(s, crop, col, first, soil, credit);
            first += 3;
        }
    }
    requirementCells(s, soil);
    s.setText("Label6(144)", stepDose(zincDoses(), valueOf(s, "Text3(11)")));
    s.setText("Label6(145)", "ZINC (Kg/ha)");
    s.setText("Label6(142)", stepDose(sulphurDoses(), valueOf(s, "Text3(10)")));
    s.setText("Label6(143)", "SULPHUR (Kg/ha)");
    ratedDoses(s, credit);
    manureLine(s);
    finalRequirement(s, credit);
    s.show("Picture2(46)");
    s.hide("Picture3(1)");
}

void leaveRequirementTable(forms::Screen& s) {
    s.show("Picture3(1)");
    s.hide("Picture2(46)");
    s.hide("Command12");
    s.show("Command5");
}

}  // namespace allindia::requirement
