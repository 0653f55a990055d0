#pragma once
// What a window's accessibility tree offers, held against what a person can see
// or reach with the keyboard. A control is seen when it is on show, some of it
// lies inside the window and the panels that hold it, and no opaque control in
// front of it (earlier in design order, or in front through the panels that
// hold the two) covers all of that. A control is reached when it is on show,
// enabled and in the tab order, or holds the focus. The tree must offer exactly
// the controls seen or reached and the panels that hold them; a caption that
// still says its design default ("Label2", "Command17") must say nothing.
//
// The judge works from the screen model alone (places at twips / 15, shown and
// enabled flags, tab stops, the focus, design order, grounds), not from the
// widgets it judges; and it checks that the widget holding the keyboard focus is
// offered wherever it lies.
#include <string>
#include <vector>

#include "qt_harness.h"

namespace qtharness {

// One line for each node of the current window's tree that is offered as on
// screen (neither invisible nor offscreen) and yet is neither seen nor reached
// nor holds a control that is, or says its design default; and for each control
// seen or reached (or holding one that is) that the tree does not offer; empty
// when there is none.
std::vector<std::string> offeredUnlikeSeen(QtHarness& app);

// The widget of the control a widget belongs to (a list's line of text belongs
// to its list); nullptr when it belongs to none.
QWidget* controlWidgetOf(QWidget* widget);

// Whether the panel (or window) lists the widget among its accessible
// children; it must know the place of exactly the children it lists.
bool listedBy(QWidget* panel, QWidget* widget);

}  // namespace qtharness
