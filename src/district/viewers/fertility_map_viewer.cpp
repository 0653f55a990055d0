/*
 * Turns a viewer record into design rows and then into a working screen. mapRows, mapBackRow and
 * buttonRows yield the rows for the caller to add; attachViewer then gives the maps their drawings
 * and names and ties the buttons to handlers that work purely by showing and hiding controls. Maps
 * are known on the screen by index but to the buttons by parameter, and mapParameter and mapIndex
 * translate between the two.
 */
#include "district/viewers/fertility_map_viewer.h"

#include <array>

namespace district::viewers {

namespace {

using forms::Kind;
using forms::noIndex;

struct ParameterNames {
    const char* spoken;  // in a map's spoken name
    const char* art;     // in its drawing's key
};

// Indexed by the Parameter's value, so the rows must keep the enum's order: boron is 8 and iron 9.
constexpr std::array<ParameterNames, mapCount> parameterNames{{
    {"pH", "ph"},
    {"electrical conductivity", "ec"},
    {"organic carbon", "organic-carbon"},
    {"available nitrogen", "nitrogen"},
    {"available phosphorus", "phosphorus"},
    {"available potassium", "potassium"},
    {"sulphur", "sulphur"},
    {"zinc", "zinc"},
    {"boron", "boron"},
    {"iron", "iron"},
    {"manganese", "manganese"},
    {"copper", "copper"},
}};

const ParameterNames& namesOf(Parameter p) { return parameterNames[static_cast<std::size_t>(p)]; }

forms::Design buttonRow(const ViewerButton& b, const char* parent) {
    return {Kind::Button, b.name, noIndex, parent, b.left, b.top, b.width, b.height, b.caption};
}

// Every map, index 0 to 11, in that order: the screens hide them so.
void hideMaps(forms::Screen& screen, int except = -1) {
    for (int i = 0; i < mapCount; ++i)
        if (i != except) screen.hide(mapId(i));
}

void openList(forms::Screen& screen, const FertilityMapViewer& v) {
    for (const ViewerButton& b : v.mapButtons) screen.show(b.name);
    screen.show(v.listBack.name);
    screen.hide(v.listButton.name);
}

// The chosen index is passed on as the exception, or hideMaps would take the map away again. The
// list's buttons stay as they are.
void showMap(forms::Screen& screen, const FertilityMapViewer& v, int index) {
    screen.show(mapId(index));
    hideMaps(screen, index);
    screen.show(v.mapBack.name);
}

void closeMap(forms::Screen& screen, const FertilityMapViewer& v) {
    hideMaps(screen);
    screen.hide(v.mapBack.name);
    screen.show(v.listButton.name);
}

void closeList(forms::Screen& screen, const FertilityMapViewer& v) {
    for (const ViewerButton& b : v.mapButtons) screen.hide(b.name);
    screen.hide(v.listBack.name);
    screen.show(v.listButton.name);
}

}  // namespace

// Swaps boron and iron if the viewer asks for it and leaves the rest alone: for Angul index 8
// gives iron and 9 boron, for Puri the reverse. index must lie in 0 to mapCount - 1.
Parameter mapParameter(const FertilityMapViewer& viewer, int index) {
    Parameter p = static_cast<Parameter>(index);
    if (viewer.ironBeforeBoron && p == Parameter::Boron) return Parameter::Iron;
    if (viewer.ironBeforeBoron && p == Parameter::Iron) return Parameter::Boron;
    return p;
}

// Searches through mapParameter instead of repeating the swap, so the two cannot disagree. Iron
// gives 9 for Puri and 8 for Angul; -1 means that no index matched.
int mapIndex(const FertilityMapViewer& viewer, Parameter parameter) {
    for (int i = 0; i < mapCount; ++i)
        if (mapParameter(viewer, i) == parameter) return i;
    return -1;
}

std::string mapId(int index) { return forms::controlId("Picture6", index); }

std::string mapArt(const char* artDistrict, Parameter parameter) {
    return std::string("district/maps/") + artDistrict + "-" + namesOf(parameter).art;
}

// Both ends are included, and a first above last gives no rows. If otherPlaces lists an index
// twice, the later place wins.
std::vector<forms::Design> mapRows(const FertilityMapViewer& v, int first, int last) {
    std::vector<forms::Design> rows;
    for (int i = first; i <= last; ++i) {
        forms::Design row{Kind::Picture, "Picture6", i, v.mapParent, v.mapLeft, v.mapTop, v.mapWidth, v.mapHeight};
        for (const MapPlace& p : v.otherPlaces) {
            if (p.index != i) continue;
            row.left = p.left;
            row.top = p.top;
            // A width of 0 means that the place sets none, so the viewer's mapWidth stays.
            if (p.width != 0) row.width = p.width;
        }
        rows.push_back(row);
    }
    return rows;
}

forms::Design mapBackRow(const FertilityMapViewer& v) { return buttonRow(v.mapBack, v.mapParent); }

std::vector<forms::Design> buttonRows(const FertilityMapViewer& v) {
    std::vector<forms::Design> rows{buttonRow(v.listButton, v.buttonParent)};
    for (const ViewerButton& b : v.mapButtons) rows.push_back(buttonRow(b, v.buttonParent));
    rows.push_back(buttonRow(v.listBack, v.buttonParent));
    return rows;
}

void attachViewer(forms::Screen& screen, const FertilityMapViewer& v) {
    for (int i = 0; i < mapCount; ++i) {
        forms::Control* map = screen.control(mapId(i));
        // A map that is not on the screen yet is passed over, so its row has to be added before
        // this call.
        if (!map) continue;
        const bool own = i < v.ownMaps;
        const Parameter p = mapParameter(v, i);
        map->art = mapArt(own ? v.artDistrict : v.borrowedArtDistrict, p);
        map->artAtOwnSize = true;
        map->style.back = forms::Rgb{255, 255, 255};
        map->accessibleName = std::string("Fertility status map of ") + namesOf(p).spoken + ", " +
                              (own ? v.district : v.borrowedDistrict) + " district";
        map->tabStop = false;
    }
    // The handlers run after this function has returned, so they hold pointers to the screen and
    // the record, and both must outlive them; a temporary record would not do.
    forms::Screen* s = &screen;
    const FertilityMapViewer* viewer = &v;
    screen.onClick(v.listButton.name, [s, viewer] { openList(*s, *viewer); });
    for (const ViewerButton& b : v.mapButtons) {
        const int index = mapIndex(v, b.parameter);
        screen.onClick(b.name, [s, viewer, index] { showMap(*s, *viewer, index); });
    }
    screen.onClick(v.mapBack.name, [s, viewer] { closeMap(*s, *viewer); });
    screen.onClick(v.listBack.name, [s, viewer] { closeList(*s, *viewer); });
}

// Puts the viewer away from whichever state it is in. The list button is not touched, so showing
// or hiding it is left to the caller.
void closeViewer(forms::Screen& screen, const FertilityMapViewer& v) {
    hideMaps(screen);
    for (const ViewerButton& b : v.mapButtons) screen.hide(b.name);
    screen.hide(v.listBack.name);
    screen.hide(v.mapBack.name);
}

}  // namespace district::viewers
