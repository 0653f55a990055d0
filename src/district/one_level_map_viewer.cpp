#include "district/one_level_map_viewer.h"

#include <array>
#include <string>

namespace district {

namespace {

using forms::Kind;
using forms::noIndex;

constexpr const char* panel = "Picture1(0)";
constexpr int mapWidth = 12015, mapHeight = 9255, buttonHeight = 495;

struct MapButton {
    const char* name;
    const char* caption;  // as the button reads, "MANGNESE" included
    int left, top, width;
};

// Two columns of two groups of three, the list "BACK" below them.
constexpr std::array<MapButton, 12> mapButtons{{
    {"Command3", "pH", 1080, 3840, 1455},
    {"Command4", "EC", 1080, 4440, 1455},
    {"Command5", "ORGANIC CARBON", 1080, 5040, 1455},
    {"Command6", "NITROGEN", 2640, 3840, 1695},
    {"Command7", "PHOSPHORUS", 2640, 4440, 1695},
    {"Command8", "POTASSIUM", 2640, 5040, 1695},
    {"Command9", "SULPHUR", 1080, 5760, 1575},
    {"Command10", "ZINC", 1080, 6360, 1575},
    {"Command11", "IRON", 1080, 6960, 1575},
    {"Command12", "BORON", 2760, 5760, 1575},
    {"Command14", "MANGNESE", 2760, 6360, 1575},
    {"Command15", "COPPER", 2760, 6960, 1575},
}};

// The maps of the parameters in card order; index 8 is boron, 9 iron.
constexpr std::array<const char*, 12> mapParameters{
    "pH", "EC", "organic carbon", "nitrogen", "phosphorus", "potassium",
    "sulphur", "zinc", "boron", "iron", "manganese", "copper"};

struct MapPlace {
    int index, left, top;
};

struct ViewerLayout {
    const char* district;
    const char* artFolder;
    int mapLeft, mapTop;                 // where most maps lie
    std::vector<MapPlace> otherPlaces;   // maps that lie a little apart
    int mapBackTop;
};

const ViewerLayout& layoutOf(MapViewer viewer) {
    static const ViewerLayout puri{"Puri", "puri", 240, 120, {{0, 360, 240}, {1, 360, 120}, {7, 360, 120}, {10, 360, 240}}, 9720};
    static const ViewerLayout cuttack{"Cuttack", "cuttack", 120, 0, {{1, 120, -240}}, 9360};
    return viewer == MapViewer::Cuttack ? cuttack : puri;
}

}  // namespace

std::vector<forms::Design> mapViewerMapRows(MapViewer viewer) {
    std::vector<forms::Design> rows;
    if (viewer == MapViewer::None) return rows;
    const ViewerLayout& layout = layoutOf(viewer);
    for (int i = 0; i < static_cast<int>(mapParameters.size()); ++i) {
        int left = layout.mapLeft, top = layout.mapTop;
        for (const MapPlace& p : layout.otherPlaces)
            if (p.index == i) left = p.left, top = p.top;
        rows.push_back({Kind::Picture, "Picture6", i, panel, left, top, mapWidth, mapHeight});
    }
    return rows;
}

std::vector<forms::Design> mapViewerButtonRows(MapViewer viewer) {
    std::vector<forms::Design> rows;
    if (viewer == MapViewer::None) return rows;
    rows.push_back({Kind::Button, "Command17", noIndex, panel, 5400, layoutOf(viewer).mapBackTop, 1695, buttonHeight, "BACK"});
    rows.push_back({Kind::Button, "Command2", noIndex, panel, 960, 2640, 3495, 975, "CLICK HERE FOR FERTILITY STATUS MAPS"});
    for (const MapButton& b : mapButtons)
        rows.push_back({Kind::Button, b.name, noIndex, panel, b.left, b.top, b.width, buttonHeight, b.caption});
    rows.push_back({Kind::Button, "Command16", noIndex, panel, 1920, 7560, 1575, buttonHeight, "BACK"});
    return rows;
}

void styleMapViewer(forms::Screen& screen, MapViewer viewer) {
    if (viewer == MapViewer::None) return;
    const ViewerLayout& layout = layoutOf(viewer);
    for (int i = 0; i < static_cast<int>(mapParameters.size()); ++i) {
        forms::Control* map = screen.control(forms::controlId("Picture6", i));
        if (!map) continue;
        map->art = std::string("district/maps/") + layout.artFolder + "-" + std::to_string(i);
        map->accessibleName = std::string("Fertility status map of ") + mapParameters[static_cast<std::size_t>(i)] +
                              ", " + layout.district + " district";
        map->tabStop = false;
    }
}

void hideMapViewer(forms::Screen& screen) {
    for (int i = 0; i < static_cast<int>(mapParameters.size()); ++i) screen.hide(forms::controlId("Picture6", i));
    for (const MapButton& b : mapButtons) screen.hide(b.name);
    screen.hide("Command16");
    screen.hide("Command17");
}

}  // namespace district
