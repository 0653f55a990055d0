/*
 * Maps a screen's MapViewer value to the settings of its fertility map viewer and passes them to
 * the shared viewer functions. OneLevelScreen first adds the rows from here, then attaches the
 * viewer, and closes it on each load. For MapViewer::None the row functions return empty lists and
 * the other two do nothing, so the screen can call all four without asking whether it has a
 * viewer.
 */
#include "district/one_level_map_viewer.h"

#include "district/viewers/fertility_map_screens.h"

namespace district {

namespace {

// Returns null for MapViewer::None, which the callers test for. The switch has no default, so a
// compiler can warn when a new enum value is not handled.
const viewers::FertilityMapViewer* settingsOf(MapViewer viewer) {
    switch (viewer) {
        case MapViewer::Puri: return &viewers::puriMaps();
        case MapViewer::Cuttack: return &viewers::cuttackMaps();
        case MapViewer::None: break;
    }
    return nullptr;
}

}  // namespace

std::vector<forms::Design> mapViewerMapRows(MapViewer viewer) {
    const viewers::FertilityMapViewer* v = settingsOf(viewer);
    if (!v) return {};
    return viewers::mapRows(*v, 0, viewers::mapCount - 1);
}

std::vector<forms::Design> mapViewerButtonRows(MapViewer viewer) {
    const viewers::FertilityMapViewer* v = settingsOf(viewer);
    if (!v) return {};
    // The map BACK row is put first by hand because buttonRows supplies the remaining ones.
    std::vector<forms::Design> rows{viewers::mapBackRow(*v)};
    for (const forms::Design& row : viewers::buttonRows(*v)) rows.push_back(row);
    return rows;
}

void attachMapViewer(forms::Screen& screen, MapViewer viewer) {
    if (const viewers::FertilityMapViewer* v = settingsOf(viewer)) viewers::attachViewer(screen, *v);
}

void hideMapViewer(forms::Screen& screen, MapViewer viewer) {
    if (const viewers::FertilityMapViewer* v = settingsOf(viewer)) viewers::closeViewer(screen, *v);
}

}  // namespace district
