#pragma once
// The fertility status map viewer on the selection panels of the Puri and Cuttack
// screens: its list button, twelve map buttons, two "BACK"s and twelve maps,
// laid out, wired and put at rest by the one viewer mechanism.
#include <vector>

#include "district/one_level_table.h"
#include "forms/control.h"
#include "forms/screen.h"

namespace district {

// The maps, in front of every other control of the selection panel that they overlap.
std::vector<forms::Design> mapViewerMapRows(MapViewer viewer);
// The map "BACK", the list button, the map buttons and the list "BACK".
std::vector<forms::Design> mapViewerButtonRows(MapViewer viewer);
// Drawings, spoken names and handlers, set after the rows are added.
void attachMapViewer(forms::Screen& screen, MapViewer viewer);

// The viewer at rest, as the screen's Load leaves it: only
// "CLICK HERE FOR FERTILITY STATUS MAPS" shows.
void hideMapViewer(forms::Screen& screen, MapViewer viewer);

}  // namespace district
