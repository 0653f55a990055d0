#pragma once
// The card crop table: the six crop rows a card builder works out, as data. Each
// edition hands the one engine its own table; the rows name the captions that
// hold and show their doses, so the engine needs no knowledge of any crop.
#include <array>
#include <functional>
#include <optional>
#include <string>

namespace forms {
class Screen;
}

namespace card {

// Soil N, P and K (kg/ha) as the dose step reads them, defaults put in.
struct SoilNpk {
    double n = 270, p = 20, k = 235;
};

// N, P2O5 and K2O in kg/ha: a reference dose or the manure credits.
struct Npk {
    double n = 0, p = 0, k = 0;
};

// The targeted yield equation's a and b for N, P2O5 and K2O.
struct Coefficients {
    double aN, bN, aP, bP, aK, bK;
};

// An N dose at or above the threshold is written as the text instead.
struct NCap {
    double threshold;
    std::string text;
};

enum class FloorTest { AtOrBelow, Below };

// An N dose at or below (or below) the threshold is written as the text instead.
struct NFloor {
    double threshold;
    std::string text;
    FloorTest test = FloorTest::AtOrBelow;
};

// Straight product quantities (urea, SSP, MOP) some rows keep on working captions.
struct StraightProducts {
    std::array<std::string, 3> captions;
    int decimals = 0;
};

struct CropRow {
    std::string crop;                  // "RICE"
    std::string captionWithCultivar;   // crop caption of the card, "RICE (LALAT)"
    std::string captionWithout;        // crop caption where the card names no cultivar
    std::string yieldRange;            // reference yield caption, q/ha: "40-60"
    double targetYield;                // T, q/ha, the one the equation uses
    Coefficients coefficients;
    bool manureCredit = false;         // the farmyard manure credit comes off the doses
    std::optional<NCap> nCap;          // tested first
    NFloor nFloor;
    Npk referenceDose;
    std::optional<double> mopCap;      // kg/ha of MOP that neither combination goes beyond
    std::array<std::string, 3> doseSlots;     // captions holding the N, P2O5, K2O dose texts
    std::optional<StraightProducts> straightProducts;
    std::array<std::string, 3> combination1;  // urea, single super phosphate, MOP
    std::array<std::string, 3> combination2;  // urea, DAP, MOP
};

struct CropTable {
    std::array<CropRow, 6> rows;
    // A step of the edition's own that runs between two rows (before row
    // interludeBefore), with the soil values the rows use; none by default.
    int interludeBefore = -1;
    std::function<void(forms::Screen&, const SoilNpk&)> interlude;
};

}  // namespace card
