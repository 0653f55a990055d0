#pragma once
// The targeted yield requirement procedure. Every requirement button of a state
// screen runs it with a settings record of its own: which steps run and in what
// order, which checks, which panels a step switches, which ceilings and
// coefficient records, whether manure is credited, and the captions it writes.
#include <string>
#include <utility>
#include <vector>

#include "allindia/requirement/yield_tables.h"
#include "forms/screen.h"

namespace allindia::requirement {

enum class Step {
    HideArrow,         // the arrow picture Picture4(1) hidden
    Checks,            // soil type, target yield, (rice variety)
    PanelSetUp,        // placeholders of the product boxes, district and target yield captions
    Amendment,         // the soil amendment choice by pH and sand
    Ceiling,           // the target yield ceiling; opens the requirement panel when none holds
    Coefficients,      // soil values, the coefficient lookup and the targeted yield equation
    FinalRequirement,  // the nutrient requirement less the manure credit, into Label5
    EndCaptions,       // product headings and the crop heading
    AppendVarieties,   // eight rice varieties appended to Combo3(5)
    Gate,              // the checks of Settings::gateChecks; passing may open the requirement panel
};

// A check of the Gate step: what it finds missing.
enum class Check {
    CropChosen,   // the crop box reads "SELECT CROP"
    SoilType,     // Combo3(4) reads "SELECT"
    TargetYield,  // Text4 is empty
};

// Kilograms of N, P2O5 and K2O credited per tonne of a kind of manure.
struct ManureCredit {
    std::string kind;
    Npk perTonne;
};

struct Settings {
    std::vector<Step> order;
    std::string cropBox;                  // key of the ceilings and the records, and the crop heading
    bool varietyCheck = false;            // "SELECT" in Combo3(5) is reported
    bool checksSwitchPanels = false;      // a failed check shows the chemical input panel, passing shows the requirement panel
    bool showsPanelBack = true;           // the panel set-up shows the requirement panel's "BACK"
    std::vector<std::pair<std::string, bool>> whenNoCeiling;  // visibility set, in order, when no ceiling row holds
    const CeilingRows* ceilings = nullptr;
    const CoefficientRecords* coefficients = nullptr;
    const CoefficientRecords* coefficientsWithManure = nullptr;  // taken when the manure quantity is above zero
    std::vector<ManureCredit> manureCredits;                     // empty: the final requirement is the requirement
    std::string mixedHeading;             // Label3(33)
    bool writesCropHeading = true;        // Label3(38) to Label3(40)
    bool emptyYieldEndsClick = true;      // else the steps that need T leave their cells empty

    // The requirement procedures that no button of the running program reaches
    // keep their own ways with the target yield and with the results.
    std::vector<Check> gateChecks;        // only the first that fails is reported; none stops the click
    bool gateOpensPanels = false;         // every check passed: whenNoCeiling is set and T read
    bool targetFromPass = false;          // T is 0 unless the gate or the ceiling check passes
    bool emptyYieldCountsAsZero = false;  // an empty target yield is worked with as 0
    bool floorsAtZero = true;             // a requirement below zero is shown as 0
    bool clearsWithoutRecord = true;      // no record empties the six cells; else they keep their texts
    bool amendmentListsShareOnePlace = true;  // showing one amendment list hides the other
    bool sandReadWithPh = true;           // a given sand is converted even where a pH is given
};

// One click of a requirement button.
void runRequirement(forms::Screen& screen, const Settings& settings);

}  // namespace allindia::requirement
