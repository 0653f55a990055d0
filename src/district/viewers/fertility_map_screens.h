#pragma once
// The settings records of the four fertility status map viewers: Angul (Form3),
// Puri (Form10), Cuttack (Form18) and Dhenkanal (Form11).
#include "district/viewers/fertility_map_viewer.h"

namespace district::viewers {

const FertilityMapViewer& angulMaps();
const FertilityMapViewer& puriMaps();
const FertilityMapViewer& cuttackMaps();
const FertilityMapViewer& dhenkanalMaps();

}  // namespace district::viewers
