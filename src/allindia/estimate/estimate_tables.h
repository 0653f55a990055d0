#pragma once
// The estimate's tables as data: fertilizer products with their nutrient contents
// and mixed-product credits, the texture cases that choose the lime factor and the
// alkali multiplier, the liming materials and the alkali-soil amendments. A screen
// hands the engine its own tables, so a screen with other products needs no code.
#include <limits>
#include <span>
#include <string_view>

namespace allindia::estimate {

// Which product box of the requirement panel a product is chosen in.
enum class ProductBox { Nitrogen, Phosphatic, Potassic, Mixed };

struct Product {
    ProductBox box;
    std::string_view text;     // compared exactly with the box's text
    double content;            // per cent of the row's nutrient
    std::string_view name;     // written into the row's name cell
    double nCredit = 0;        // per cent N a mixed product also supplies
    double kCredit = 0;        // per cent K2O a mixed product also supplies
};

// A soil test value a texture test reads; the marker is compared as text.
enum class TextureValue { Marker, Sand, Silt, Clay };

inline constexpr double unbounded = std::numeric_limits<double>::infinity();

// A texture case holds when its value lies above `above` and at most `upTo`
// (the marker case when the marker reads exactly "55").
struct TextureCase {
    std::string_view name;
    TextureValue value;
    double above;
    double upTo;
    double multiplier;   // texture multiplier
};

struct LimingMaterial {
    std::string_view text;
    double divisor;
};

struct AlkaliAmendment {
    std::string_view text;
    double factor;
};

// The tables of the main state screen and the Maharashtra screen.
std::span<const Product> stateProducts();
std::span<const TextureCase> textureCases();
std::span<const LimingMaterial> limingMaterials();
std::span<const AlkaliAmendment> alkaliAmendments();

}  // namespace allindia::estimate
