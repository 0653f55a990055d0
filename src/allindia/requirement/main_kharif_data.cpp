// The kharif requirement "ALL" of the main state screen: its target yield
// ceilings and its coefficient records, by crop, soil type and rice variety.
#include "allindia/requirement/yield_data.h"

namespace allindia::requirement {

// Mustard and Turmeric have records below but no row here, so no ceiling limits their target
// yield. An empty target yield never reaches this table, since Click::ceiling() returns before the
// lookup.
const CeilingRows& mainKharifCeilings() {
    static const CeilingRows rows = {
        {"Rice (40-80 q/ha)", 90, "RICE"},
        {"Maize", 90, "MAIZE"},
        {"Sorghum", 50, "SORGHUM"},
        {"Bajra", 40, "BAJRA"},
        {"Ragi", 20, "RAGI"},
        {"Millets (25-40 q/ha)", 45, "MILLETS"},
        {"Cotton", 30, "COTTON"},
        {"Sugarcane", 1500, "SUGARCANE"},
        {"Sugarcane (Ratoon)", 1500, "SUGARCANE (RATOON)"},
        {"Sunflower", 30, "SUNFLOWER"},
        {"Pigeon pea", 25, "PIGEON PEA"},
        {"Blackgram", 25, "BLACKGRAM"},
        {"Greengram", 25, "GREENGRAM"},
        {"Soybean", 25, "SOYBEAN"},
        {"Tobacco", 30, "TOBACCO"},
        {"Groundnut", 40, "GROUNDNUT"},
        {"Castor", 35, "CASTOR"},
    };
    return rows;
}

// The first record that matches crop, soil type and variety wins, and an empty field accepts every
// choice, so narrow records must stand before wide ones. Rice of variety "NLR 9672 (80 q/ha)"
// takes 3.47 on Alluvial and 3.43 on Sandy clay loam; on Sandy clay it falls through to the last
// rice record. With that record placed first, none of the other rice records would be reached.
const CoefficientRecords& mainKharifCoefficients() {
    // Declared before the records because their initialiser reads it; one constant keeps the crop
    // text identical in all the rice records.
    static const std::string rice = "Rice(40-80 q/ha)";
    // Sugarcane has records for two soil types and none for the rest, so on Alluvial it yields no
    // record at all, unlike Turmeric, whose last record takes the soils not named before it. "MTU
    // 5182 (60 q/ha)" and "MTU 5182 (70 q/ha)" are different keys: the first applies on every
    // soil, the second on Vertisol only.
    static const CoefficientRecords records = {
        {rice, "Vertisol (Black)", "Mahsuri (55 q/ha)", {3.79, 3.19, 1.6}, {0.5, 3.17, 0.19}, {}},
        {rice, "Alluvial", "MTU 2067 (70 q/ha)", {2.3, 1.91, 2.27}, {0.32, 1.9, 0.27}, {}},
        {rice, "Vertisol (Black)", "MTU 5182 (70 q/ha)", {3.35, 2.52, 1.42}, {0.33, 4.53, 0.12}, {}},
        {rice, "Sandy Loam", "Pothana (60 q/ha)", {3.78, 1.96, 2.96}, {0.44, 2.13, 0.36}, {}},
        {rice, "Vertisol (Black)", "Pothana (60 q/ha)", {4.75, 2.75, 1.99}, {0.75, 4.2, 0.15}, {}},
        {rice, "Sandy clay", "Tellahamsa (70 q/ha)", {4.2, 2.7, 2.22}, {0.55, 2.67, 0.21}, {}},
        {rice, "Sandy clay loam", "Tellahamsa (70 q/ha)", {4.2, 2.7, 2.22}, {0.55, 2.67, 0.21}, {}},
        {rice, "Vertisol (Black)", "Tellahamsa (70 q/ha)", {4.75, 2.75, 1.99}, {0.75, 4.2, 0.15}, {}},
        {rice, "Alluvial", "NLR 9672 (80 q/ha)", {3.47, 2.53, 1.89}, {0.37, 2.12, 0.2}, {}},
        {rice, "Sandy clay loam", "NLR 9672 (80 q/ha)", {3.43, 1.3, 1.93}, {1.45, 4.83, 0.56}, {}},
        {rice, "Sandy Loam", "NLR 33057 (50 q/ha)", {4.53, 2.12, 2.35}, {0.51, 2.06, 0.21}, {}},
        {rice, {}, "MTU 5182 (60 q/ha)", {3.36, 2.53, 1.42}, {0.33, 4.53, 0.12}, {}},
        {rice, {}, {}, {3.47, 2.53, 1.89}, {0.37, 2.12, 0.2}, {}},
        {"Maize", {}, {}, {4.19, 1.5, 1.49}, {0.4, 1.55, 0.16}, {}},
        {"Sorghum", {}, {}, {7.29, 4.3, 5.1}, {0.82, 1.53, 0.39}, {}},
        {"Ragi", {}, {}, {18.76, 3.29, 3.47}, {0.3, 0.78, 0.02}, {}},
        {"Cotton", {}, {}, {15.63, 8.96, 13.41}, {0.7, 2.15, 0.304}, {}},
        {"Mustard", {}, {}, {22.21, 7.9, 6.38}, {0.17, 0.25, 0.06}, {}},
        {"Sunflower", {}, {}, {8.23, 8.91, 3.8}, {0.46, 4.24, 0.1}, {}},
        {"Castor", {}, {}, {8.35, 7.17, 3.02}, {0.4, 2.88, 0.1}, {}},
        {"Pigeonpea", {}, {}, {4.71, 5.83, 6.96}, {0.21, 2.93, 0.31}, {}},
        {"Turmeric", "Sandy clay loam", {}, {14.31, 4.01, 12.22}, {1.73, 1.66, 1.17}, {}},
        {"Turmeric", "Alfisol", {}, {13.62, 3.74, 9.29}, {1.66, 1.48, 0.68}, {}},
        {"Turmeric", {}, {}, {14.31, 4.01, 12.22}, {1.73, 1.66, 1.17}, {}},
        {"Soybean", {}, {}, {15.91, 7.54, 12.16}, {2.11, 4.37, 0.85}, {}},
        {"Sugarcane", "Sandy clay loam", {}, {0.343, 0.13, 0.193}, {1.45, 4.83, 0.56}, {}},
        {"Sugarcane", "Vertisol (Black)", {}, {0.54, 0.18, 0.17}, {1.25, 4.73, 0.33}, {}},
        {"Sugarcane (Ratoon)", {}, {}, {0.485, 0.136, 0.194}, {2.6, 5.73, 0.85}, {}},
    };
    return records;
}

}  // namespace allindia::requirement
