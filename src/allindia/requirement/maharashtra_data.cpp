// The Maharashtra screen's requirements: kharif "ALL", rabi "11" and summer
// "13", each with its ceilings and its coefficient records keyed by crop alone.
#include "allindia/requirement/yield_data.h"

namespace allindia::requirement {

// Click::ceiling() looks the chosen crop up here, and the coefficient records are searched
// separately, so a crop may stand in one table and not in the other. Turmeric and Finger millet
// have records but no ceiling row, so their target yield passes unlimited. Plain sugarcane has
// 2000 here against 1500 in mainKharifCeilings(); the two screens keep separate tables, and a
// change to one does not reach the other.
const CeilingRows& maharashtraKharifCeilings() {
    static const CeilingRows rows = {
        {"Rice (40-80 q/ha)", 90, "RICE"},
        {"Maize (40-80 q/ha)", 90, "MAIZE"},
        {"Sorghum (25-40 q/ha)", 50, "SORGHUM"},
        {"Bajra (25-40 q/ha)", 40, "BAJRA"},
        {"Ragi", 20, "RAGI"},
        {"Millets (25-40 q/ha)", 45, "MILLETS"},
        {"Cotton (15-30 q/ha)", 30, "COTTON"},
        {"Sugarcane", 2000, "SUGARCANE"},
        {"Sugarcane (Ratoon)", 1500, "SUGARCANE (RATOON)"},
        {"Sunflower (15-30 q/ha)", 30, "SUNFLOWER"},
        {"Pigeon pea (15-25 q/ha)", 25, "PIGEON PEA"},
        {"Blackgram (10-25 q/ha)", 25, "BLACKGRAM"},
        {"Greengram (15-20 q/ha)", 25, "GREENGRAM"},
        {"Soybean (15-25 q/ha)", 25, "SOYBEAN"},
        {"Tobacco (15-30 q/ha)", 30, "TOBACCO"},
        {"Groundnut (15-35 q/ha)", 40, "GROUNDNUT"},
        {"Castor (15-30 q/ha)", 35, "CASTOR"},
    };
    return rows;
}

// The empty soil type and variety let a record apply whatever is chosen in those two boxes, so one
// record for each crop is enough and their order does not matter. Ragi and Finger millet are two
// crop texts with the same numbers; a correction to one belongs in the other too.
const CoefficientRecords& maharashtraKharifCoefficients() {
    static const CoefficientRecords records = {
        {"Rice(40-80 q/ha)", {}, {}, {5.2, 9.4, 2.73}, {0.34, 13.66, 0.16}, {}},
        {"Maize", {}, {}, {4.19, 1.5, 1.49}, {0.4, 1.55, 0.16}, {}},
        {"Sorghum", {}, {}, {4.58, 2.21, 3.34}, {0.96, 6.94, 0.22}, {}},
        {"Bajra", {}, {}, {3.31, 3.38, 1.65}, {0.38, 4.11, 0.06}, {}},
        {"Ragi", {}, {}, {4.42, 2.97, 1.21}, {0.225, 1.32, 0.024}, {}},
        {"Finger millet", {}, {}, {4.42, 2.97, 1.21}, {0.225, 1.32, 0.024}, {}},
        {"Cotton", {}, {}, {13.1, 6.83, 8.57}, {0.75, 2.84, 0.18}, {}},
        {"Sunflower", {}, {}, {13.94, 7.18, 4.828}, {0.61, 6.82, 0.12}, {}},
        {"Castor", {}, {}, {8.35, 7.17, 3.02}, {0.4, 2.88, 0.1}, {}},
        {"Pigeonpea", {}, {}, {5.61, 5.72, 6.33}, {0.54, 4.73, 0.17}, {}},
        {"Green gram", {}, {}, {4.56, 12.51, 3.53}, {0.18, 7.61, 0.05}, {}},
        {"Turmeric", {}, {}, {11.1, 4.54, 5.4}, {1.78, 7.55, 0.5457}, {}},
        {"Soybean", {}, {}, {6.86, 6.17, 3.96}, {0.68, 4.46, 0.13}, {}},
        {"Groundnut", {}, {}, {4.16, 4.96, 3.14}, {0.37, 4.36, 0.16}, {}},
        {"Sugarcane", {}, {}, {0.439, 0.162, 0.186}, {1.56, 4.56, 0.37}, {}},
    };
    return records;
}

// Barley and Lentil have a ceiling here but no rabi record: their target yield is still checked,
// after which the coefficient step finds nothing to calculate with and, where the settings ask for
// it, clears the result cells.
const CeilingRows& maharashtraRabiCeilings() {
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
        {"Blackgram (10-25 q/ha)", 25, "BLACKGRAM"},
        {"Greengram (15-20 q/ha)", 25, "GREENGRAM"},
        {"Lentil (15-25 q/ha)", 30, "LENTIL"},
        {"Gram", 35, "GRAM"},
        {"Pea (15-30 q/ha)", 35, "PEA"},
        {"Garlic", 25, "GARLIC"},
        {"Soybean (15-25 q/ha)", 25, "SOYBEAN"},
        {"Tobacco (15-30 q/ha)", 30, "TOBACCO"},
        {"Groundnut (15-35 q/ha)", 40, "GROUNDNUT"},
        {"Sesamum (5-15 q/ha)", 15, "SESAMUM"},
    };
    return rows;
}

const CoefficientRecords& maharashtraRabiCoefficients() {
    static const CoefficientRecords records = {
        {"Rice(40-80 q/ha)", {}, {}, {5.52, 2.19, 2.37}, {0.54, 0.83, 0.05}, {}},
        {"Wheat", {}, {}, {7.54, 1.9, 2.49}, {0.74, 2.88, 0.22}, {}},
        {"Maize", {}, {}, {4, 2.15, 2.58}, {0.49, 2.58, 0.3}, {}},
        {"Sorghum", {}, {}, {4.7, 2, 3.35}, {0.77, 4.29, 0.33}, {}},
        {"Ragi", {}, {}, {18.76, 3.29, 3.47}, {0.3, 0.78, 0.02}, {}},
        {"Mustard", {}, {}, {22.21, 7.9, 6.38}, {0.17, 0.25, 0.06}, {}},
        {"Sunflower", {}, {}, {11.44, 7.49, 4.93}, {0.41, 2.1, 0.18}, {}},
        {"Safflower", {}, {}, {9.4, 3.74, 5.76}, {0.75, 0.85, 0.5}, {}},
        {"Gram", {}, {}, {5.25, 3.87, 1.29}, {0.46, 2.77, 0.04}, {}},
        {"Cabbage", {}, {}, {0.828, 0.472, 0.668}, {0.21, 2.34, 0.19}, {}},
        {"Cauliflower", {}, {}, {0.683, 0.425, 0.39}, {0.35, 2.21, 0.08}, {}},
        {"Potato", {}, {}, {1.549, 0.906, 1.315}, {0.4, 5.53, 0.17}, {}},
        {"Onion", {}, {}, {0.54, 0.4, 0.31}, {0.54, 4.32, 0.13}, {}},
        {"Chilli", {}, {}, {5.023, 2.709, 3.648}, {0.54, 3.17, 0.3}, {}},
        {"Foxtail millet", {}, {}, {16.16, 4.1, 4.87}, {1.17, 2.6, 0.14}, {}},
        {"Senna", {}, {}, {40.98, 5.98, 12.33}, {0.53, 0.57, 0.08}, {}},
    };
    return records;
}

// The long chain of ceilings that the summer requirement shares with the
// earlier requirement buttons: crop texts that carry their yield range, and
// four crops that stop the chain without a ceiling.
const CeilingRows& rangedCropCeilings() {
    // A row with {} leaves its ceiling unset. When such a row holds, Click::ceiling() returns
    // without a message and without calling passed(), so its empty last text is not needed for a
    // prompt. command14Ceilings() copies this list once and replaces the row whose crop equals
    // "Sugarcane"; if that text changed here, the copy would lose its ceiling of 1500.
    static const CeilingRows rows = {
        {"Rice (40-80 q/ha)", 90, "RICE"},
        {"Wheat (40-70 q/ha)", 80, "WHEAT"},
        {"Maize (40-80 q/ha)", 90, "MAIZE"},
        {"Barley (30-50 q/ha)", 50, "BARLEY"},
        {"Sorghum (25-40 q/ha)", 50, "SORGHUM"},
        {"Bajra (25-40 q/ha)", 40, "BAJRA"},
        {"Ragi", 20, "RAGI"},
        {"Millets (25-40 q/ha)", 45, "MILLETS"},
        {"Cotton (15-30 q/ha)", 30, "COTTON"},
        {"Sugarcane", {}, ""},
        {"Mustard (15-30 q/ha)", 30, "MUSTARD"},
        {"Sunflower (15-30 q/ha)", 30, "SUNFLOWER"},
        {"Safflower (15-30 q/ha)", 30, "SAFFLOWER"},
        {"Niger", {}, ""},
        {"Linseed", {}, ""},
        {"Pigeon pea (15-25 q/ha)", 25, "PIGEON PEA"},
        {"Blackgram (10-25 q/ha)", 25, "BLACKGRAM"},
        {"Greengram (15-20 q/ha)", 25, "GREENGRAM"},
        {"Lentil (15-25 q/ha)", 30, "LENTIL"},
        {"Gram (15-30 q/ha)", 35, "GRAM"},
        {"Pea (15-30 q/ha)", 35, "PEA"},
        {"Garlic", {}, ""},
        {"Soybean (15-25 q/ha)", 25, "SOYBEAN"},
        {"Tobacco (15-30 q/ha)", 30, "TOBACCO"},
        {"Groundnut (15-35 q/ha)", 40, "GROUNDNUT"},
        {"Castor (15-30 q/ha)", 35, "CASTOR"},
        {"Sesamum (5-15 q/ha)", 15, "SESAMUM"},
    };
    return rows;
}

// The position of Okra matters, because summerCoefficientsWithManure() replaces the second record
// by index. New records go at the end, or that index has to change with them.
const CoefficientRecords& summerCoefficients() {
    static const CoefficientRecords records = {
        {"Fodder Maize", {}, {}, {0.649, 0.151, 0.245}, {0.56, 0.73, 0.13}, {}},
        {"Okra", {}, {}, {1.686, 1.031, 1.16}, {0.45, 2.36, 0.15}, {}},
        {"Brinjal", {}, {}, {0.482, 0.314, 0.321}, {0.53, 7.32, 0.13}, {}},
        {"Tomato", {}, {}, {0.533, 0.388, 0.516}, {0.46, 4.16, 0.25}, {}},
        {"Groundnut", {}, {}, {4.18, 8.23, 3.22}, {0.4, 6.15, 0.1}, {}},
    };
    return records;
}

// With manure only okra's record changes: its manure takes part in the equation.
const CoefficientRecords& summerCoefficientsWithManure() {
    // The lambda runs once, on the first call, so that the copy can be altered before it becomes
    // const. Click::coefficients() chooses this set only for a manure quantity above zero; an
    // empty box or 0 keeps the plain set.
    static const CoefficientRecords records = [] {
        CoefficientRecords r = summerCoefficients();
        // Index 1 is Okra in the plain set. With a record inserted before it, this line would
        // overwrite another crop and leave Okra without its manure numbers. The first two triples
        // change along with the third, for example 1.686 to 1.554, so the record has to be
        // replaced as a whole.
        r[1] = {"Okra", {}, {}, {1.554, 0.961, 1.106}, {0.42, 2.21, 0.14}, {2.32, 1.45, 1.46}};
        return r;
    }();
    return records;
}

}  // namespace allindia::requirement
