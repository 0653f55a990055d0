/*
 * Connects a state screen's switches and print button; the print handler keeps a pointer, so the
 * screen must outlive it.
 */
#include "allindia/state_screen_buttons.h"

#include "allindia/screen_switches.h"

namespace allindia {

void wireLeavingButtons(forms::Screen& screen) {
    wireScreenSwitches(screen);
    forms::Screen* self = &screen;
    screen.onClick("Command4", [self] { self->print(); });
}

}  // namespace allindia
