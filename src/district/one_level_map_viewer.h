#pragma once
// The fertility status map viewer on the selection panels of the Puri and Cuttack
// screens: its list button, twelve map buttons, two "BACK"s and twelve maps.
// Its own handlers come with the viewer; here it is laid out and put at rest.
#include <vector>

#include "district/one_level_table.h"
#include "forms/control.h"
#include "forms/screen.h"

namespace district {

// The maps, in front of every other control of the selection panel that they overlap.
std::vector<forms::Design> mapViewerMapRows(MapViewer viewer);
// The list button, the map buttons and the two "BACK"s.
std::vector<forms::Design> mapViewerButtonRows(MapViewer viewer);
// Artwork and spoken names of the maps, set after the rows are added.
void styleMapViewer(forms::Screen& screen, MapViewer viewer);

// The viewer at rest, as the screen's Load leaves it: only
// "CLICK HERE FOR FERTILITY STATUS MAPS" shows.
void hideMapViewer(forms::Screen& screen);

}  // namespace district
