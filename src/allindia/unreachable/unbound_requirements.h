#pragma once
// The requirement procedures of the unreachable screens and handlers, each the
// one requirement procedure with a settings record of its own, and their
// coefficient tables.
#include "allindia/estimate/estimate_panel.h"
#include "allindia/requirement/requirement_procedure.h"

namespace allindia::unreachable {

// Seventeen crops by plain name, keyed on Combo3(0).
const requirement::CoefficientRecords& plainCropCoefficients();
// Twenty-six crop texts, most with their yield range.
const requirement::CoefficientRecords& perCropCoefficients();
// The ranged crops' ceilings without the row for Ragi.
const requirement::CeilingRows& perCropCeilings();
// Kharif crops by crop, soil type and rice variety.
const requirement::CoefficientRecords& soilTypeCropCoefficients();

// AP's "SUBMIT": a crop check, then the target yield; T counts only when both pass.
const requirement::Settings& apSubmit();
// AP's "40" and Form1's plain-name procedure: the target yield check alone.
const requirement::Settings& plainCropRequirement();
// Form1's crop panel "SUBMIT" (which shows the requirement panel's BACK) and the
// same procedure on the state screens (which does not).
const requirement::Settings& perCropRequirement(bool showsPanelBack);
// The state screens' soil-type requirement on the kharif crop box.
const requirement::Settings& soilTypeCropRequirement();

// AP's ESTIMATE: the nutrient requirement, every result with its sign, rows
// without a result kept.
estimate::EstimateSettings apEstimate();
// Form1's ESTIMATE and BACK: the main state screen's estimate on the nutrient
// requirement, results as they come like AP's, and the Maharashtra screen's BACK.
estimate::EstimateSettings stateMapEstimate();

}  // namespace allindia::unreachable
