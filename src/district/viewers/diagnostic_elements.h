#pragma once
// What the visual diagnostic tool shows of each of its sixteen elements: the
// name, the role in plant nutrition, the deficiency and toxicity symptoms, and
// the symptom pictures; and where each of the 39 pictures lies. Data only.
#include <span>
#include <vector>

namespace district::viewers {

struct ElementSheet {
    const char* button;      // "Command4"
    const char* name;        // the button's caption, written as the sheet's name
    bool full;               // false: the role alone (carbon, oxygen, hydrogen)
    const char* role;
    const char* deficiency;  // "" on a role-only sheet
    const char* toxicity;
    std::vector<int> pictures;  // the numbers of its pictures, Picture<n>, in the order they are shown
};

struct SymptomPicture {
    int number;              // Picture<number>
    int left, width, height; // twips; every picture lies at the same top
    const char* shows;       // what the drawing shows, as a reader says it
};

inline constexpr int symptomPictureTop = 4920;
inline constexpr int symptomPictureCount = 39;

std::span<const ElementSheet> elementSheets();
std::span<const SymptomPicture> symptomPictures();

}  // namespace district::viewers
