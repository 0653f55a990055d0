/*
 * Holds the figures behind the nutrient requirement table and the small lookups that turn a soil
 * value or a dose into a factor or a cell text. fillRequirementTable walks the crops and their
 * columns in order and numbers the cells as it goes, so the position of a row decides where its
 * results appear. The lookups scan their limits from the front and stop at the first that holds,
 * so the order of the limits matters.
 */
#include "allindia/requirement/requirement_table_data.h"

#include "forms/numbers.h"

namespace allindia::requirement::table {

const std::vector<TableManure>& manureCredits() {
    static const std::vector<TableManure> credits = {
        {"FYM", {5, 1}, {2, 1}, {2.5, 1}},
        {"Vermicompost", {12, 1}, {4, 1}, {6, 1}},
        {"Green manure", {4, 1}, {2, 1}, {2, 1}},
        {"Biogas Slurry", {9.3, 0.63}, {4.5, 0.79}, {5.5, 0.67}},
        {"Poultry Manure", {14.7, 0.46}, {19.3, 0.4}, {11.5, 0.62}},
        {"Mustard Oil Cake", {52, 0.74}, {19.3, 1.76}, {11.5, 2.02}},
    };
    return credits;
}

// Cells start at 19 and take three per column, so chickpea's first column begins at 49. Chickpea
// must stay last, since requirementCells takes crops().back().
const std::array<TableCrop, 6>& crops() {
    using enum Compare;
    // The doses of soybean, pigeonpea and chickpea are worked at 25 q/ha,
    // whatever the drawn header says.
    static const std::array<TableCrop, 6> rows{{
        {{3.73, 5, 3.8}, {0.18, 2.5, 0.17},
         {{{25, {{AtLeast, 30, "25"}, {Below, 20, "20"}}}, {30, {{AtLeast, 30, "30"}, {Below, 20, "20"}}}}},
         {25, 60, 40}, 134},
        {{4.25, 3.55, 2.1}, {0.45, 4.89, 0.18},
         {{{50, {{AtMost, 30, "30"}}}, {60, {{AtMost, 30, "30"}}}}}, {110, 60, 40}, 131},
        {{4, 2.38, 2.07}, {0.45, 4.4, 0.18},
         {{{60, {{AtMost, 30, "30"}}}, {70, {{AtMost, 30, "30"}}}}}, {120, 70, 50}, 128},
        {{4.87, 5.34, 3.61}, {0.37, 3.47, 0.16},
         {{{25, {{AtLeast, 25, "25"}, {AtMost, 20, "20"}}}, {30, {{AtLeast, 30, "30"}, {AtMost, 10, "25"}}}}},
         {30, 70, 40}, 125},
        {{4, 2.38, 2.07}, {0.28, 1.4, 0.18},
         {{{50, {{AtMost, 30, "30"}}}, {60, {{AtMost, 30, "30"}}}}}, {100, 60, 40}, 122},
        {{3.73, 5, 3.8}, {0.18, 2.5, 0.17},
         {{{25, {{AtLeast, 25, "25"}, {AtMost, 20, "20"}}}, {30, {{AtLeast, 25, "25"}, {AtMost, 20, "20"}}}}},
         {30, 70, 40}, 119},
    }};
    return rows;
}

// A soil N of 270 falls in the class up to 280, so paddy's reference of 110 becomes 137.5 without
// manure.
const ClassFactors& nFactors() {
    static const ClassFactors f{{140, 280, 560, 840}, {1.5, 1.25, 1, 0.8, 0.5}};
    return f;
}

const ClassFactors& pFactors() {
    static const ClassFactors f{{6, 12.3, 24.6, 49.2}, {1.67, 1.33, 1, 0.8, 0.67}};
    return f;
}

const ClassFactors& kFactors() {
    static const ClassFactors f{{54, 108, 280, 560}, {1.67, 1.33, 1, 0.8, 0.67}};
    return f;
}

// Limits must ascend. A value above the last limit takes the extra fifth factor.
double classFactor(const ClassFactors& classes, double value) {
    for (std::size_t i = 0; i < classes.limits.size(); ++i)
        if (value <= classes.limits[i]) return classes.factors[i];
    return classes.factors.back();
}

const DoseSteps& zincDoses() {
    static const DoseSteps d{"3", {0.25, 0.5, 1}, {"10", "6", "3", "0"}};
    return d;
}

const DoseSteps& sulphurDoses() {
    static const DoseSteps d{"10", {2.5, 5, 10}, {"20", "12", "7.5", "0"}};
    return d;
}

// An empty box differs from a zero: for zinc, empty gives "3" but 0 gives "10".
std::string stepDose(const DoseSteps& steps, std::optional<double> value) {
    if (!value) return steps.whenEmpty;
    for (std::size_t i = 0; i < steps.limits.size(); ++i)
        if (*value <= steps.limits[i]) return steps.doses[i];
    return steps.doses.back();
}

// Pigeonpea at 25 q/ha with soil N 270 and no credit gives 121.75 - 99.9 = 21.85, between its
// limits, so the number itself is shown. Each crop's low limit also catches negative doses. The
// urea cell is worked from this text, so it must stay readable as a number.
std::string nCell(const CropColumn& column, double dose) {
    for (const NLimit& l : column.nLimits) {
        bool holds = l.compare == Compare::AtLeast ? dose >= l.limit
                     : l.compare == Compare::Below ? dose < l.limit
                                                   : dose <= l.limit;
        if (holds) return l.shows;
    }
    return forms::numberText(dose);
}

}  // namespace allindia::requirement::table
