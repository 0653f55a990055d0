#pragma once
// The fertility status map viewer of a district screen: a list button that opens
// the map buttons, one map button per soil test parameter, a "BACK" for the list,
// a "BACK" for the map, and twelve maps Picture6(0..11). Its handlers only show
// and hide the viewer's own controls; the screens differ in a settings record
// (names, places, which map lies at which index, whose drawings the maps hold).
#include <string>
#include <vector>

#include "forms/control.h"
#include "forms/screen.h"

namespace district::viewers {

// The soil test parameters that have a fertility status map.
enum class Parameter { Ph, Ec, OrganicCarbon, Nitrogen, Phosphorus, Potassium, Sulphur, Zinc, Boron, Iron, Manganese, Copper };

inline constexpr int mapCount = 12;

struct ViewerButton {
    const char* name;     // "Command24"
    const char* caption;  // as the button reads, "MANGNESE" included
    int left, top, width, height;
    Parameter parameter = Parameter::Ph;  // map buttons: the parameter whose map it shows
};

// A map that lies a little apart from the others, or is narrower.
struct MapPlace {
    int index;
    int left, top;
    int width = 0;  // 0: the viewer's map width
};

struct FertilityMapViewer {
    const char* district;     // as the maps' spoken names read: "Angul"
    const char* artDistrict;  // the drawings' folder name: "angul"
    const char* mapParent;    // "" where the maps lie on the screen itself
    const char* buttonParent;
    int mapLeft, mapTop, mapWidth, mapHeight;
    std::vector<MapPlace> otherPlaces;
    bool ironBeforeBoron;     // the map at index 8 is iron's, not boron's
    int ownMaps;              // maps of the district itself, from index 0
    const char* borrowedDistrict;     // whose drawings the later maps hold (never shown)
    const char* borrowedArtDistrict;
    ViewerButton listButton;
    std::vector<ViewerButton> mapButtons;  // in the order the list button shows them
    ViewerButton listBack;
    ViewerButton mapBack;
};

// The parameter of the map at `index`.
Parameter mapParameter(const FertilityMapViewer& viewer, int index);
// The index of the map of `parameter`.
int mapIndex(const FertilityMapViewer& viewer, Parameter parameter);
std::string mapId(int index);
// The drawing key of a parameter's map of a district: "district/maps/angul-iron".
std::string mapArt(const char* artDistrict, Parameter parameter);

// Design rows of the maps first..last, of the map "BACK", and of the list button, the map
// buttons and the list "BACK"; each screen places them in its own design order.
std::vector<forms::Design> mapRows(const FertilityMapViewer& viewer, int first, int last);
forms::Design mapBackRow(const FertilityMapViewer& viewer);
std::vector<forms::Design> buttonRows(const FertilityMapViewer& viewer);

// After the rows are added: the maps' drawings and spoken names, and the four handlers.
void attachViewer(forms::Screen& screen, const FertilityMapViewer& viewer);

// The viewer at rest, as every Load leaves it: only the list button shows.
void closeViewer(forms::Screen& screen, const FertilityMapViewer& viewer);

}  // namespace district::viewers
