#pragma once
// The soil colour behaviour table: five soil behaviours for each colour of the
// soil colour list, as words and as the main state screen's pictures.
#include <array>
#include <string>

namespace allindia::assessment {

// Drainage, water logging, organic matter, leaching, nitrogen loss.
inline constexpr int behaviourCount = 5;

struct ColourRow {
    const char* colour;                                 // the list's text, compared exactly
    std::array<const char*, behaviourCount> words;      // "" for none
    std::array<int, behaviourCount> pictures;           // Picture5 indices; -1 for "SELECT"
};

// The row for a text, or nullptr when the text is none of the seven.
const ColourRow* colourRow(const std::string& text);
inline bool isPlaceholder(const ColourRow& row) { return row.pictures[0] < 0; }

// The captions: headings (corner, row, one per behaviour) and the value cells.
struct ColourCaptions {
    const char* corner;                                  // Label2(24)
    const char* rowHeading;                              // Label2(25)
    std::array<const char*, behaviourCount> headings;    // Label2(15), (16), (18), (20), (22)
    std::array<const char*, behaviourCount> values;      // Label2(0), (17), (19), (21), (23)
    std::array<const char*, behaviourCount> headingTexts;
};
const ColourCaptions& colourCaptions();

}  // namespace allindia::assessment
