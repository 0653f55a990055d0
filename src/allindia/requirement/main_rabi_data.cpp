// The rabi requirement "11" of the main state screen: its target yield
// ceilings and its coefficient records, by crop, soil type and rice variety.
#include "allindia/requirement/yield_data.h"

namespace allindia::requirement {

// These limits are independent of the other tables: Mustard has 15 here and 30 in
// rangedCropCeilings(), so a change has to be made in each table it concerns. Crops with a record
// but no row here, such as Cabbage, Tomato and Onion, pass without a limit.
const CeilingRows& mainRabiCeilings() {
    static const CeilingRows rows = {
        {"Rice (40-80 q/ha)", 90, "RICE"},
        {"Wheat", 80, "WHEAT"},
        {"Maize", 90, "MAIZE"},
        {"Barley", 50, "BARLEY"},
        {"Sorghum", 50, "SORGHUM"},
        {"Bajra", 40, "BAJRA"},
        {"Ragi", 20, "RAGI"},
        {"Mustard", 15, "MUSTARD"},
        {"Sunflower", 30, "SUNFLOWER"},
        {"Safflower", 30, "SAFFLOWER"},
        {"Blackgram", 25, "BLACKGRAM"},
        {"Greengram", 25, "GREENGRAM"},
        {"Lentil", 30, "LENTIL"},
        {"Gram", 35, "GRAM"},
        {"Pea", 35, "PEA"},
        {"Garlic", 25, "GARLIC"},
        {"Soybean", 25, "SOYBEAN"},
        {"Tobacco", 30, "TOBACCO"},
        {"Groundnut", 40, "GROUNDNUT"},
        {"Sesamum", 15, "SESAMUM"},
    };
    return rows;
}

// As in the kharif table, the first match wins, so the rice records run from soil and variety,
// through variety alone, to the one open to every choice. "IR 64 (80 q/ha)" has a record for
// Alluvial only and takes the open one on other soils, while "Other HYV (80 q/ha)" finds its own
// on every soil.
const CoefficientRecords& mainRabiCoefficients() {
    static const std::string rice = "Rice(40-80 q/ha)";
    // Many rice records equal their kharif counterparts, but not all: Pothana on Vertisol starts
    // with 4 here and 4.75 there, and Tellahamsa on Vertisol with 2.83 against 4.75. Tellahamsa
    // also has a record for Chalka Soils that the kharif table lacks. Compare the numbers before
    // copying a record between the seasons.
    static const CoefficientRecords records = {
        {rice, "Vertisol (Black)", "Mahsuri (55 q/ha)", {3.79, 3.19, 1.6}, {0.5, 3.17, 0.19}, {}},
        {rice, "Alluvial", "MTU 2067 (70 q/ha)", {2.3, 1.91, 2.27}, {0.32, 1.9, 0.27}, {}},
        {rice, "Vertisol (Black)", "MTU 5182 (70 q/ha)", {3.35, 2.52, 1.42}, {0.33, 4.53, 0.12}, {}},
        {rice, "Sandy Loam", "Pothana (60 q/ha)", {3.78, 1.96, 2.96}, {0.44, 2.13, 0.36}, {}},
        {rice, "Vertisol (Black)", "Pothana (60 q/ha)", {4, 2.66, 1.51}, {0.51, 3.6, 0.08}, {}},
        {rice, "Sandy clay", "Tellahamsa (70 q/ha)", {3.58, 1.71, 1.48}, {0.57, 2.46, 0.16}, {}},
        {rice, "Sandy clay loam", "Tellahamsa (70 q/ha)", {4.2, 2.7, 2.22}, {0.55, 2.67, 0.21}, {}},
        {rice, "Vertisol (Black)", "Tellahamsa (70 q/ha)", {2.83, 2.29, 1.34}, {0.32, 2.98, 0.17}, {}},
        {rice, "Chalka Soils", "Tellahamsa (70 q/ha)", {3.23, 1.51, 1.65}, {0.26, 1.8, 0.16}, {}},
        {rice, "Alluvial", "NLR 9672 (80 q/ha)", {3.47, 2.53, 1.89}, {0.37, 2.12, 0.2}, {}},
        {rice, "Sandy clay loam", "NLR 9672 (80 q/ha)", {3.43, 1.3, 1.93}, {1.45, 4.83, 0.56}, {}},
        {rice, "Sandy Loam", "NLR 33057 (50 q/ha)", {4.53, 2.12, 2.35}, {0.51, 2.06, 0.21}, {}},
        {rice, "Alluvial", "IR 64 (80 q/ha)", {2.65, 2, 1.96}, {0.28, 2.16, 0.21}, {}},
        {rice, {}, "Other HYV (80 q/ha)", {4, 2.66, 1.51}, {0.51, 3.6, 0.08}, {}},
        {rice, {}, "MTU 5182 (60 q/ha)", {3.36, 2.53, 1.42}, {0.33, 4.53, 0.12}, {}},
        {rice, {}, {}, {3.47, 2.53, 1.89}, {0.37, 2.12, 0.2}, {}},
        {"Maize", {}, {}, {4, 2.15, 2.58}, {0.49, 2.58, 0.3}, {}},
        {"Sorghum", {}, {}, {7.29, 4.3, 5.1}, {0.82, 1.53, 0.39}, {}},
        {"Ragi", {}, {}, {18.76, 3.29, 3.47}, {0.3, 0.78, 0.02}, {}},
        {"Mustard", {}, {}, {22.21, 7.9, 6.38}, {0.17, 0.25, 0.06}, {}},
        {"Sunflower", {}, {}, {11.44, 7.49, 4.93}, {0.41, 2.1, 0.18}, {}},
        {"Safflower", {}, {}, {9.4, 3.74, 5.76}, {0.75, 0.85, 0.5}, {}},
        {"Chickpea", {}, {}, {5.03, 9.71, 6.23}, {0.27, 1.82, 0.22}, {}},
        {"Cabbage", {}, {}, {1.573, 0.606, 0.486}, {0.626, 0.915, 0.095}, {}},
        {"Colocassia", {}, {}, {1.211, 0.67, 1.445}, {0.53, 1.84, 0.64}, {}},
        {"Tomato", {}, {}, {15.48, 1.78, 6.82}, {2.28, 1.14, 1.02}, {}},
        {"Onion", {}, {}, {0.83, 0.96, 1.86}, {0.3, 1.76, 0.75}, {}},
        {"Muskmelon", {}, {}, {2.02, 0.53, 0.77}, {0.31, 0.97, 0.06}, {}},
        {"Foxtail millet", {}, {}, {16.16, 4.1, 4.87}, {1.17, 2.6, 0.14}, {}},
        {"Senna", {}, {}, {40.98, 5.98, 12.33}, {0.53, 0.57, 0.08}, {}},
    };
    return records;
}

}  // namespace allindia::requirement
