#pragma once
// Ratings written as words into captions, as the Andhra Pradesh screen and the
// state map's hidden half show them: a value that falls in no class leaves its
// caption as it was.
#include <string>
#include <vector>

#include "allindia/assessment/scales.h"
#include "forms/screen.h"

namespace allindia::unreachable {

using Words = std::vector<const char*>;

// Empty box: "NA"; a class: its word; no class: nothing written.
void rateInto(forms::Screen& s, const std::string& box, const std::string& caption, const assessment::Scale& scale,
              const Words& words);

// Organic carbon, B, Fe, Mn, Cu, Zn, S, K, P and N by the nutrient status class
// (with a message box for an empty K, P or N), then EC and pH, each into the
// interpretation caption on its row.
void rateLaboratoryValuesInWords(forms::Screen& s);

}  // namespace allindia::unreachable
