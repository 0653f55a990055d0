#pragma once
// AP, "SOIL HEALTH CARD": the Andhra Pradesh state screen. It is complete, with
// its lists, its steps and its estimate, and no button of the program opens it.
#include <memory>

#include "forms/program.h"

namespace allindia::unreachable {

inline constexpr const char* apScreenId = "AP";

class AndhraPradeshScreen : public forms::Screen {
public:
    explicit AndhraPradeshScreen(forms::Program& program);

private:
    void loadScreen();
};

std::unique_ptr<forms::Screen> makeAndhraPradeshScreen(forms::Program& program);

// The screen's three procedures that no control runs, by name.
inline constexpr const char* procToMainStateScreen = "ToMainStateScreen";
inline constexpr const char* procCropEntryStep = "CropEntryStep";
inline constexpr const char* procSeasonEntryStep = "SeasonEntryStep";

}  // namespace allindia::unreachable
