#pragma once
// The dose engine of the card: for one crop row, the soil-test doses by the
// targeted yield equation, the N dose limits, the zero rule and the two fertilizer
// combinations. Takes numbers and gives the texts the row's captions receive; it
// does not read fields, so an empty or unreadable field is the caller's concern.
#include <array>
#include <optional>
#include <string>

#include "card/crop_table.h"

namespace card {

// Product nutrient contents, per cent.
inline constexpr double ureaN = 46, sspP = 16, mopK = 60, dapP = 46, dapN = 18;

// The credits of the 4 t/ha of farmyard manure the card recommends.
Npk manureCredits();

// The text the N dose slot receives for a rounded N dose.
std::string nDoseText(const CropRow& row, double n);

// A dose text that does not sort above "0" (negative, zero, empty) becomes "0".
std::string zeroRule(const std::string& doseText);

struct CropDoses {
    std::array<std::string, 3> doses;                          // N, P2O5, K2O dose slots
    std::optional<std::array<std::string, 3>> straightProducts;
    std::array<std::string, 3> combination1;                   // urea, SSP, MOP
    std::array<std::string, 3> combination2;                   // urea, DAP, MOP
};

CropDoses cropDoses(const CropRow& row, const SoilNpk& soil, const Npk& credits);

}  // namespace card
