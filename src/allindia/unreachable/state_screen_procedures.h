#pragma once
// Procedures of the main state screen and the Maharashtra screen that no control
// runs and no code calls: two requirements by crop and an entry step.
#include "forms/screen.h"

namespace allindia::unreachable {

inline constexpr const char* procPerCropRequirement = "PerCropRequirement";
inline constexpr const char* procSoilTypeCropRequirement = "SoilTypeCropRequirement";
inline constexpr const char* procAssessmentEntryStep = "AssessmentEntryStep";

void addStateScreenProcedures(forms::Screen& screen);

}  // namespace allindia::unreachable
