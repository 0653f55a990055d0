#pragma once
// What a window's accessibility tree offers as on screen, held against what a
// person sees of the screen. A control lies wholly behind another when an opaque
// control in front of it (earlier in design order, or in front through the
// panels that hold the two) covers all of it that its panels let show; such a
// control is not seen and must not be offered. A caption that still says its
// design default ("Label2", "Command17") must say nothing. Every other control
// on show is offered.
//
// The judge works from the screen model alone (places at twips / 15, shown
// flags, design order, grounds), not from the widgets it judges.
#include <string>
#include <vector>

#include "qt_harness.h"

namespace qtharness {

// One line for each node of the current window's tree that is offered as on
// screen (neither invisible nor offscreen) and yet lies wholly behind another
// control or says its design default, and for each control a person sees that
// the tree does not offer; empty when there is none.
std::vector<std::string> offeredUnlikeSeen(QtHarness& app);

}  // namespace qtharness
