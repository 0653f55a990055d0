#pragma once
// The sample lookup: the farmer list's text against a district's stored samples.
#include <string>
#include <string_view>

#include "district/sample_data.h"
#include "forms/screen.h"

namespace district {

enum class LookupOutcome { Written, WroteNothing, NoSample };

// Finds the first sample of `list` whose key equals `listText` exactly (then the nameless sample); returns the
// outcome without touching the screen.
const SampleRow* findSample(const SampleSet& set, std::string_view list, const std::string& listText, LookupOutcome& outcome);

// Writes a found sample into the card fields Text5(...): first, when writeListText, the list text into
// Text5(1) and Text5(4), then each value column in the set's field order, exactly as stored.
// A nameless sample belongs to no farmer: it writes the empty text into Text5(1) and Text5(4).
// A "nothing" row writes nothing.
void writeSample(forms::Screen& screen, const SampleSet& set, const SampleRow& sample, const std::string& listText, bool writeListText = true);

}  // namespace district

namespace district {

// A farmer-level "SUBMIT" of any district screen: the list's text against the
// stored samples. A found sample shows the card panel, hides the selection
// panel and is written into the card. When nothing is stored for the text (or
// its row writes nothing) the user is told, the focus goes back to the list and
// nothing changes, rather than showing a card that belongs to nobody.
void submitFarmer(forms::Screen& screen, const SampleSet& set, const std::string& farmerList);

}  // namespace district
