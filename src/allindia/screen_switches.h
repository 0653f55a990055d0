#pragma once
// Every button of Tendrik that changes screens, in one table, and the one place
// that turns a row into a Click handler. A screen's factory calls
// wireScreenSwitches once its controls exist; the rows of other screens are
// left alone.
#include <string>
#include <vector>

#include "forms/screen.h"

namespace allindia {

enum class SwitchOrder {
    UnloadThenShow,  // the screen switch: the button's screen goes, then the target comes
    ShowThenUnload,  // the guide's way back: the target comes first, then the guide goes
};

struct ScreenSwitch {
    const char* screen;
    const char* button;
    const char* caption;
    const char* target;
    SwitchOrder order = SwitchOrder::UnloadThenShow;
};

const std::vector<ScreenSwitch>& screenSwitches();

// Installs the Click of each row whose screen is `screen`'s id.
void wireScreenSwitches(forms::Screen& screen);

}  // namespace allindia
