#pragma once
// The estimate engine: product quantities for a requirement, the texture case,
// the liming amount and the alkali amount. Takes numbers already read (nothing
// for a value that is empty or, for the requirement, not a number) and the
// screen's tables; it does not read fields or write captions.
// No quantity or amount comes out below zero: a negative result is given as "0",
// unless the caller asks for the result with its sign.
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "allindia/estimate/estimate_tables.h"

namespace allindia::estimate {

// N, P2O5 and K2O in kg/ha; nothing where the cell gives no number.
struct Requirement {
    std::optional<double> n, p, k;
};

// The texts of the four product boxes.
struct Choices {
    std::string_view nitrogen, phosphatic, potassic, mixed;
};

// A row of the results; both texts empty when the row finds no result.
struct ProductRow {
    std::string name, quantity;
};

struct ProductRows {
    ProductRow nitrogen, phosphatic, potassic;
};

// The product quantities: Round(requirement × (100 ÷ content), 2), a mixed
// product taking the phosphatic row and crediting its N (and K) to the others.
ProductRows productRows(std::span<const Product> products, const Choices& choices, const Requirement& requirement,
                        bool floorAtZero = true);

// The first product of the box whose text is exactly the given one.
const Product* findProduct(std::span<const Product> products, ProductBox box, std::string_view text);
const LimingMaterial* findMaterial(std::span<const LimingMaterial> materials, std::string_view text);
const AlkaliAmendment* findAmendment(std::span<const AlkaliAmendment> amendments, std::string_view text);

// Reads one soil test value for a texture test; nothing when the field is empty.
using TextureReader = std::function<std::optional<double>(TextureValue)>;

// The first texture case that holds, reading each value only when a test needs
// it; nothing when none holds. An empty value meets no test.
const TextureCase* textureCase(std::span<const TextureCase> cases, std::string_view marker, const TextureReader& read);

// Which amendment row the pH puts on show.
enum class RowOnShow { Liming, Alkali, Unchanged };
RowOnShow rowOnShow(double ph);

// t/ha of the material that brings the soil to pH 6.5.
std::string limingAmount(double ph, const TextureCase& texture, const LimingMaterial& material,
                         bool floorAtZero = true);
// kg/ha of the amendment for the pH above 7.5.
std::string alkaliAmount(double ph, const TextureCase& texture, const AlkaliAmendment& amendment,
                         bool floorAtZero = true);

// A rounded quantity as the row shows it: "0" for a value below zero.
std::string shownQuantity(double rounded, bool floorAtZero = true);

}  // namespace allindia::estimate
