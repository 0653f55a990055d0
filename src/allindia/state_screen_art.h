#pragma once
// The artwork of the state screens' pictures: which drawing each picture shows
// and the English words a reader says for it.
#include <string>
#include <vector>

#include "allindia/state_screen_design.h"

namespace allindia {

struct ArtRow {
    const char* control;
    const char* key;     // "allindia/state/<name>" drawings or "word/ai-<name>" word pictures
    const char* spoken;  // the English words the picture shows
};

const std::vector<ArtRow>& mainStateArt();
const std::vector<ArtRow>& maharashtraArt();

void applyArt(forms::Screen& screen, const std::vector<ArtRow>& rows);

// The screen's background picture, drawn from the window's top-left corner. It
// is the last control in design order, so every other control lies in front.
inline const std::string sheetPicture = "FormPicture";
void addSheet(forms::Screen& screen, Box box);

}  // namespace allindia
