#pragma once
// The texture class of sand, silt and clay, and the texture marker that the
// fertilizer estimate reads.
#include <optional>
#include <string>

namespace allindia::assessment {

// Twelve classes, in the order their rows are tested: sand, loamy sand, sandy
// loam, loam, silt loam, silt, sandy clay loam, clay loam, silty clay loam,
// sandy clay, silty clay, clay. Where the rows overlap the earlier one wins.
// Nothing when no row holds (a value below 0, sand or silt above 100, clay above 60, ...).
std::optional<int> textureClass(double sand, double silt, double clay);
const char* textureWord(int textureClass);  // "Sand" .. "Clay"

// The outcome for the three texts as typed: "NA" when a value is missing,
// else the class of the three numbers (or none). `read` turns a non-empty text
// into its number (and may refuse it).
struct TextureOutcome {
    bool notGiven = false;
    std::optional<int> textureClass;
};
template <class Read>
TextureOutcome textureOf(const std::string& sand, const std::string& silt, const std::string& clay, Read read);

// What the marker cell holds after a step: "55" for an empty sand text, else the sand text.
inline std::string textureMarker(const std::string& sandText) { return sandText.empty() ? "55" : sandText; }

template <class Read>
TextureOutcome textureOf(const std::string& sand, const std::string& silt, const std::string& clay, Read read) {
    const std::string* texts[3] = {&sand, &silt, &clay};
    double values[3] = {0, 0, 0};
    bool missing = false;
    for (int i = 0; i < 3; ++i) {
        if (texts[i]->empty())
            missing = true;
        else
            values[i] = read(i);
    }
    // A value is missing: no class can be found, whatever the others hold.
    if (missing) return {true, std::nullopt};
    return {false, textureClass(values[0], values[1], values[2])};
}

}  // namespace allindia::assessment
