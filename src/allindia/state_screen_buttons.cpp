#include "allindia/state_screen_buttons.h"

#include "forms/program.h"

namespace allindia {

void wireLeavingButtons(forms::Screen& screen) {
    forms::Screen* self = &screen;
    // Both leave by the screen switch: this screen is unloaded, then the target shown.
    screen.onClick("Command67", [self] { self->program().switchTo(stateMapScreen); });
    screen.onClick("Command2", [self] { self->program().switchTo(guideScreen); });
    screen.onClick("Command4", [self] { self->print(); });
}

}  // namespace allindia
