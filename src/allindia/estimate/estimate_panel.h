#pragma once
// "ESTIMATE" and "BACK" of a state screen's requirement panel: the product rows,
// the manure line and the liming or alkali row, and the way back to the chemical
// input panel. One pair of handlers for every state screen, with a settings
// record each: where the screen keeps its requirement, and its tables.
#include <array>
#include <span>
#include <string>

#include "allindia/estimate/estimate_tables.h"
#include "forms/screen.h"

namespace allindia::estimate {

struct EstimateSettings {
    std::array<std::string, 3> requirementCells;   // N, P2O5, K2O the estimate reads
    std::span<const Product> products = stateProducts();
    std::span<const TextureCase> textures = textureCases();
    std::span<const LimingMaterial> materials = limingMaterials();
    std::span<const AlkaliAmendment> amendments = alkaliAmendments();
    bool backHidesPanelFirst = true;   // "BACK" hides the requirement panel before the chain's panel
    bool backResetsStepPictures = true;  // "BACK" hides the chain's prompts and shows the way-back arrow
    bool showsPanelBack = false;       // "ESTIMATE" shows the requirement panel's "BACK" first
    // The estimates that no button of the running program reaches write their
    // results as they come: a quantity below zero with its sign, and a row
    // without a result keeps what it showed.
    bool floorsAtZero = true;
    bool clearsRowsWithoutResult = true;
    // The state screens find the texture case before they look at the chosen
    // material and amendment; AP tries its texture rows only for a listed one.
    bool textureBeforeChoice = true;
};

// The main state screen reads its final requirement; the Maharashtra screen,
// which has none, its nutrient requirement.
EstimateSettings mainStateEstimate();
EstimateSettings maharashtraEstimate();

// Installs the Clicks of Command9 "ESTIMATE" and Command68 "BACK".
void wireEstimatePanel(forms::Screen& screen, const EstimateSettings& settings);
// Installs the Click of Command9 "ESTIMATE" alone.
void wireEstimate(forms::Screen& screen, const EstimateSettings& settings);

}  // namespace allindia::estimate
