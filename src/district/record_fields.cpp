/*
 * Translates the field names used in the sample data into the card's text controls, by a search
 * through one fixed table. Data parsing uses the index lookup to reject unknown columns, and
 * recordFieldId builds the control id from the same index.
 */
#include "district/record_fields.h"

#include <array>
#include <stdexcept>
#include <utility>

#include "forms/control.h"

namespace district {

namespace {

// The soil sample record: each field and the card field Text5(index) that holds it.
constexpr std::array<std::pair<std::string_view, int>, 32> recordFields{{
    {"cardNumber", 0},    {"coverFarmerName", 1}, {"validFrom", 2},     {"validTo", 3},
    {"farmerName", 4},    {"address", 5},         {"village", 6},       {"block", 7},
    {"district", 8},      {"pinCode", 9},         {"idNumber", 10},     {"mobileNumber", 11},
    {"sampleNumber", 12}, {"collectionDate", 13}, {"surveyNumber", 14}, {"khasraNumber", 15},
    {"latitude", 16},     {"longitude", 17},      {"ph", 18},           {"ec", 19},
    {"organicCarbon", 20}, {"nitrogen", 21},      {"phosphorus", 22},   {"potassium", 23},
    {"sulphur", 24},      {"zinc", 25},           {"boron", 26},        {"iron", 27},
    {"manganese", 28},    {"copper", 29},         {"farmArea", 30},     {"irrigation", 31},
}};

}  // namespace

// Names must match exactly. "cardNumber" has index 0, so test whether the optional holds a value,
// not whether the number is zero.
std::optional<int> recordFieldIndex(std::string_view field) {
    for (const auto& [name, index] : recordFields)
        if (name == field) return index;
    return std::nullopt;
}

// For names that are known to be fields: an unknown one throws std::invalid_argument instead of
// giving an id that no control has.
std::string recordFieldId(std::string_view field) {
    const auto index = recordFieldIndex(field);
    if (!index) throw std::invalid_argument("not a field of the soil sample record: " + std::string(field));
    return forms::controlId("Text5", *index);
}

}  // namespace district
