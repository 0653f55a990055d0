// The three earlier requirement buttons of the main state screen, Command17,
// Command16 and Command14: each a coefficient chain of its own, Command14 also
// a ceiling for sugarcane.
#include "allindia/requirement/yield_data.h"

#include <algorithm>

namespace allindia::requirement {

const CoefficientRecords& command17Coefficients() {
    static const std::string rice = "Rice(40-80 q/ha)";
    static const CoefficientRecords records = {
        {rice, "Vertisol (Black)", "Mahsuri (55 q/ha)", {3.79, 3.19, 1.6}, {0.5, 3.17, 0.19}, {}},
        {rice, "Vertisol (Black)", "MTU 2067 (60 q/ha)", {2.3, 1.91, 2.27}, {0.32, 1.9, 0.27}, {}},
        {rice, {}, {}, {3.47, 2.53, 1.89}, {0.37, 2.12, 0.2}, {}},
        {"Maize", {}, {}, {4.19, 1.5, 1.49}, {0.4, 1.55, 0.16}, {}},
        {"Sorghum", {}, {}, {7.29, 4.3, 5.1}, {0.82, 1.53, 0.39}, {}},
        {"Ragi", {}, {}, {18.76, 3.29, 3.47}, {0.3, 0.78, 0.02}, {}},
        {"Cotton", {}, {}, {15.63, 8.96, 13.41}, {0.7, 2.15, 0.304}, {}},
        {"Mustard", {}, {}, {22.21, 7.9, 6.38}, {0.17, 0.25, 0.06}, {}},
        {"Sunflower", {}, {}, {8.23, 8.91, 3.8}, {0.46, 4.24, 0.1}, {}},
        {"Castor", {}, {}, {8.35, 7.17, 3.02}, {0.4, 2.88, 0.1}, {}},
        {"Pigeonpea", {}, {}, {4.71, 5.83, 6.96}, {0.21, 2.93, 0.31}, {}},
        {"Turmeric", {}, {}, {14.31, 4.01, 12.22}, {1.73, 1.66, 1.17}, {}},
        {"Soybean", {}, {}, {15.91, 7.54, 12.16}, {2.11, 4.37, 0.85}, {}},
        {"Sugarcane", {}, {}, {0.343, 0.13, 0.193}, {1.45, 4.83, 0.56}, {}},
    };
    return records;
}

// Command17's chain with turmeric on alfisol before the turmeric row that takes every soil.
const CoefficientRecords& command16Coefficients() {
    static const CoefficientRecords records = [] {
        CoefficientRecords r = command17Coefficients();
        auto turmeric = std::find_if(r.begin(), r.end(), [](const CoefficientRecord& x) { return x.crop == "Turmeric"; });
        r.insert(turmeric, {"Turmeric", "Alfisol", {}, {13.62, 3.74, 9.29}, {1.66, 1.48, 0.68}, {}});
        return r;
    }();
    return records;
}

// Command17's chain with its second rice row keyed on the variety alone.
const CoefficientRecords& command14Coefficients() {
    static const CoefficientRecords records = [] {
        CoefficientRecords r = command17Coefficients();
        r[1] = {"Rice(40-80 q/ha)", {}, "MTU 5182 (60 q/ha)", {3.36, 2.53, 1.42}, {0.33, 4.53, 0.12}, {}};
        return r;
    }();
    return records;
}

// The long chain, with a ceiling for sugarcane where the others let it through without one.
const CeilingRows& command14Ceilings() {
    static const CeilingRows rows = [] {
        CeilingRows r = rangedCropCeilings();
        for (CeilingRow& row : r)
            if (row.crop == "Sugarcane") row = {"Sugarcane", 1500, "SUGARCANE"};
        return r;
    }();
    return rows;
}

const std::vector<std::string>& appendedRiceVarieties() {
    static const std::vector<std::string> items = {
        "Pothana (60 q/ha)",    "MTU 2067 (60 q/ha)",    "MTU 5182 (60 q/ha)", "NLR 9672 (50 q/ha)",
        "NLR 33057 (50 q/ha)", "Tellahamsa (55 q/ha)", "IR 64 (80 q/ha)",    "Other HYV (80 q/ha)",
    };
    return items;
}

}  // namespace allindia::requirement
