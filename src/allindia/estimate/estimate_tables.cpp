/*
 * Holds the numbers behind the estimate and hands them out as read-only spans, which
 * EstimateSettings takes as its defaults. The arrays last as long as the program, so a span may be
 * kept in a click handler.
 */
#include "allindia/estimate/estimate_tables.h"

#include <array>

namespace allindia::estimate {

namespace {

using enum ProductBox;

// MOP counts 58 per cent here, where the cards count 60.
constexpr std::array<Product, 14> products{{
    {Nitrogen, "Urea", 46, "Urea"},
    {Nitrogen, "Ammonium chloride", 25, "Ammonium chloride"},
    {Nitrogen, "Ammonium sulphate", 20.6, "Ammonium sulphate"},
    {Nitrogen, "CAN", 25, "CAN"},
    {Phosphatic, "Single SP", 16, "Single Super Phosphate"},
    {Phosphatic, "Triple SP", 43, "Triple Super Phosphate"},
    {Phosphatic, "Rock phosphate", 20, "Rock Phosphate"},
    {Mixed, "DAP", 46, "DAP", 18},
    {Mixed, "ASP", 20, "ASP", 20},
    {Mixed, "Gromor 10:10:0", 10, "Gromor 10:10:0", 10},
    {Mixed, "Gromor 20:10:0", 10, "Gromor 20:10:0", 20},
    {Mixed, "Gromor 10:10:10", 10, "Gromor 10:10:10", 10, 10},
    {Potassic, "MOP", 58, "MOP"},
    {Potassic, "Potassium sulphate", 48, "Potassium sulphate"},
}};

// Tested in this order; the first that holds decides. Sand comes before clay,
// and clay 11 to 26 before silt.
constexpr std::array<TextureCase, 7> textures{{
    {"texture marker case", TextureValue::Marker, 0, 0, 1},
    {"sand over 50", TextureValue::Sand, 50, unbounded, 1},
    {"sand 40 to 50", TextureValue::Sand, 40, 50, 1.265},
    {"clay 11 to 26", TextureValue::Clay, 11, 26, 1.875},
    {"silt over 50", TextureValue::Silt, 50, unbounded, 2.495},
    {"clay 26 to 40", TextureValue::Clay, 26, 40, 2.875},
    {"clay over 40", TextureValue::Clay, 40, unbounded, 3.875},
}};

// Limestone is the reference at 1. By these divisors, the work of 3.58 t of limestone takes 3.58 ÷
// 1.79 = 2 t of burntlime.
constexpr std::array<LimingMaterial, 5> materials{{
    {"Limestone", 1},
    {"Burntlime", 1.79},
    {"Slaked lime", 1.36},
    {"Dolomite", 1.09},
    {"Basic slag", 0.86},
}};

// "Limestone" is also a liming material, with a different number; the two never mix because each
// table has its own lookup.
constexpr std::array<AlkaliAmendment, 5> amendments{{
    {"Sulphur", 0.2},
    {"Gypsum", 1.05},
    {"Iron sulphate", 1.65},
    {"Limestone", 0.7},
    {"Sulphuric acid", 0.6},
}};

}  // namespace

// Urea at 46 per cent turns 100 kg/ha of N into 100 × (100 ÷ 46) = 217.39 kg/ha.
std::span<const Product> stateProducts() { return products; }
// The lower bound is excluded and the upper included, so clay of exactly 26 takes 1.875, not
// 2.875. Sand 20, silt 60 and clay 20 also give 1.875, because that clay row precedes silt.
std::span<const TextureCase> textureCases() { return textures; }
std::span<const LimingMaterial> limingMaterials() { return materials; }
std::span<const AlkaliAmendment> alkaliAmendments() { return amendments; }

}  // namespace allindia::estimate
