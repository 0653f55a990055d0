#pragma once
// The built-in ceilings and coefficient records of every requirement button.
#include <string>
#include <vector>

#include "allindia/requirement/yield_tables.h"

namespace allindia::requirement {

// Main state screen: kharif "ALL" and rabi "11".
const CeilingRows& mainKharifCeilings();
const CoefficientRecords& mainKharifCoefficients();
const CeilingRows& mainRabiCeilings();
const CoefficientRecords& mainRabiCoefficients();

// Maharashtra screen: kharif "ALL", rabi "11", summer "13" (two sets, chosen by manure).
const CeilingRows& maharashtraKharifCeilings();
const CoefficientRecords& maharashtraKharifCoefficients();
const CeilingRows& maharashtraRabiCeilings();
const CoefficientRecords& maharashtraRabiCoefficients();
const CoefficientRecords& summerCoefficients();
const CoefficientRecords& summerCoefficientsWithManure();

// The chain of crop texts with their yield ranges, shared by the summer
// requirement and the earlier requirement buttons.
const CeilingRows& rangedCropCeilings();

// The earlier requirement buttons of the main state screen.
const CoefficientRecords& command17Coefficients();
const CoefficientRecords& command16Coefficients();
const CoefficientRecords& command14Coefficients();
const CeilingRows& command14Ceilings();
// The eight varieties that Command17 and Command16 append on every click.
const std::vector<std::string>& appendedRiceVarieties();

}  // namespace allindia::requirement
