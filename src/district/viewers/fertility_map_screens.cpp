/*
 * Supplies the settings that the shared map viewer code turns into controls, drawings and clicks
 * for four districts. Puri, Cuttack and Dhenkanal start from one common builder, and Dhenkanal
 * then alters its copy; Angul's record is written out in full. The records are function-local
 * statics, built at the first call and returned by reference from then on, so a pointer to one
 * stays good while screens are in use, which the viewer's click handlers depend on.
 */
#include "district/viewers/fertility_map_screens.h"

#include <utility>

namespace district::viewers {

namespace {

using P = Parameter;
constexpr int buttonHeight = 495;
constexpr const char* selectionPanel = "Picture1(0)";
constexpr const char* listCaption = "CLICK HERE FOR FERTILITY STATUS MAPS";

// Puri's buttons, which Cuttack's and Dhenkanal's repeat: two columns of two groups
// of three, pH, EC and organic carbon beside nitrogen, phosphorus and potassium,
// sulphur, zinc and iron beside boron, manganese and copper.
const std::vector<ViewerButton> puriButtons = {
    {"Command3", "pH", 1080, 3840, 1455, buttonHeight, P::Ph},
    {"Command4", "EC", 1080, 4440, 1455, buttonHeight, P::Ec},
    {"Command5", "ORGANIC CARBON", 1080, 5040, 1455, buttonHeight, P::OrganicCarbon},
    {"Command6", "NITROGEN", 2640, 3840, 1695, buttonHeight, P::Nitrogen},
    {"Command7", "PHOSPHORUS", 2640, 4440, 1695, buttonHeight, P::Phosphorus},
    {"Command8", "POTASSIUM", 2640, 5040, 1695, buttonHeight, P::Potassium},
    {"Command9", "SULPHUR", 1080, 5760, 1575, buttonHeight, P::Sulphur},
    {"Command10", "ZINC", 1080, 6360, 1575, buttonHeight, P::Zinc},
    {"Command11", "IRON", 1080, 6960, 1575, buttonHeight, P::Iron},
    {"Command12", "BORON", 2760, 5760, 1575, buttonHeight, P::Boron},
    {"Command14", "MANGNESE", 2760, 6360, 1575, buttonHeight, P::Manganese},
    {"Command15", "COPPER", 2760, 6960, 1575, buttonHeight, P::Copper},
};

constexpr ViewerButton puriListButton{"Command2", listCaption, 960, 2640, 3495, 975};

// Makes a record with the layout the three districts have in common. All mapCount maps count as
// the district's own, so the borrowed names come into play only if a caller lowers ownMaps.
// mapBackTop keeps the button below the maps: Puri's lowest ends at 240 + 9255 = 9495 and its
// button lies at 9720. puriButtons is copied in, so one record's buttons can change without
// touching the others.
FertilityMapViewer puriLike(const char* district, const char* art, int mapLeft, int mapTop,
                            std::vector<MapPlace> otherPlaces, int mapBackTop) {
    return FertilityMapViewer{
        .district = district,
        .artDistrict = art,
        .mapParent = selectionPanel,
        .buttonParent = selectionPanel,
        .mapLeft = mapLeft,
        .mapTop = mapTop,
        .mapWidth = 12015,
        .mapHeight = 9255,
        .otherPlaces = std::move(otherPlaces),
        .ironBeforeBoron = false,
        .ownMaps = mapCount,
        .borrowedDistrict = district,
        .borrowedArtDistrict = art,
        .listButton = puriListButton,
        .mapButtons = puriButtons,
        .listBack = {"Command16", "BACK", 1920, 7560, 1575, buttonHeight},
        .mapBack = {"Command17", "BACK", 5400, mapBackTop, 1695, buttonHeight},
    };
}

}  // namespace

const FertilityMapViewer& puriMaps() {
    // A place gives a map's index, then its left and top: maps 0, 1, 7 and 10 move to 360 and the
    // rest stay at 240, 120.
    static const FertilityMapViewer v =
        puriLike("Puri", "puri", 240, 120, {{0, 360, 240}, {1, 360, 120}, {7, 360, 120}, {10, 360, 240}}, 9720);
    return v;
}

const FertilityMapViewer& cuttackMaps() {
    static const FertilityMapViewer v = puriLike("Cuttack", "cuttack", 120, 0, {{1, 120, -240}}, 9360);
    return v;
}

// Puri's viewer cut down to its first six map buttons. Its later six maps hold
// Puri's drawings of sulphur to copper, lie to the right and are never shown.
const FertilityMapViewer& dhenkanalMaps() {
    static const FertilityMapViewer v = [] {
        FertilityMapViewer d = puriLike("Dhenkanal", "dhenkanal", 0, 0,
                                        {{1, 0, 0, 12375},
                                         {2, 0, -120},
                                         {3, 0, 0, 12375},
                                         {4, 0, 0, 12255},
                                         {5, 0, -120},
                                         {6, 13320, 120, 12015},
                                         {7, 12960, 360, 12015},
                                         {8, 13080, 120, 12015},
                                         {9, 13080, 120, 12015},
                                         {10, 13080, 240, 12015},
                                         {11, 13080, 120, 12015}},
                                        9600);
        // This width serves the maps whose place gives none, here 0, 2 and 5; the others carry
        // their own.
        d.mapWidth = 12495;
        // Below index 6 attachViewer takes Dhenkanal's name and drawings, from 6 on the borrowed
        // ones, so this line and the next two belong together.
        d.ownMaps = 6;
        d.borrowedDistrict = "Puri";
        d.borrowedArtDistrict = "puri";
        // Keeps pH to potassium, the first six rows of puriButtons, so the order of that table
        // matters here.
        d.mapButtons.resize(6);
        // The last remaining button ends at 5040 + 495 = 5535, so the list's back button can move
        // up from 7560 to 5640.
        d.listBack.left = 1800;
        d.listBack.top = 5640;
        return d;
    }();
    return v;
}

// Angul's viewer: its own names and places, its maps on the screen itself,
// and iron's map before boron's.
const FertilityMapViewer& angulMaps() {
    // The empty mapParent also applies to the maps' back button, since mapBackRow uses the same
    // parent. With ironBeforeBoron the indexes 8 and 9 trade parameters, so the place given for 8
    // moves iron's map. The buttons name a parameter and not an index, so their table needs no
    // change for the swap.
    static const FertilityMapViewer v{
        .district = "Angul",
        .artDistrict = "angul",
        .mapParent = "",
        .buttonParent = selectionPanel,
        .mapLeft = 0,
        .mapTop = 0,
        .mapWidth = 12015,
        .mapHeight = 9255,
        .otherPlaces = {{5, 0, -120}, {7, 0, -120}, {8, 120, 0}, {10, 0, -120}},
        .ironBeforeBoron = true,
        .ownMaps = mapCount,
        .borrowedDistrict = "Angul",
        .borrowedArtDistrict = "angul",
        .listButton = {"Command23", listCaption, 120, 1800, 3495, 975},
        .mapButtons =
            {
                {"Command24", "pH", 240, 3000, 1455, buttonHeight, P::Ph},
                {"Command25", "EC", 240, 3600, 1455, buttonHeight, P::Ec},
                {"Command26", "ORGANIC CARBON", 240, 4200, 1455, buttonHeight, P::OrganicCarbon},
                {"Command27", "NITROGEN", 1800, 3000, 1695, buttonHeight, P::Nitrogen},
                {"Command28", "PHOSPHORUS", 1800, 3600, 1695, buttonHeight, P::Phosphorus},
                {"Command29", "POTASSIUM", 1800, 4200, 1695, buttonHeight, P::Potassium},
                {"Command30", "SULPHUR", 240, 4920, 1575, buttonHeight, P::Sulphur},
                {"Command31", "ZINC", 240, 5520, 1575, buttonHeight, P::Zinc},
                {"Command32", "IRON", 240, 6120, 1575, buttonHeight, P::Iron},
                {"Command33", "BORON", 1920, 4920, 1575, buttonHeight, P::Boron},
                {"Command34", "MANGNESE", 1920, 5520, 1575, buttonHeight, P::Manganese},
                {"Command35", "COPPER", 1920, 6120, 1575, buttonHeight, P::Copper},
            },
        .listBack = {"Command36", "BACK", 1080, 6720, 1575, buttonHeight},
        .mapBack = {"Command22", "BACK", 5280, 9600, 1695, buttonHeight},
    };
    return v;
}

}  // namespace district::viewers
