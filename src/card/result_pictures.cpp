/*
 * Maps a Picture10 index to its artwork key and lists the index ranges that share one spot.
 * Indexes 1 to 50 are computed from the five class words, and 51 to 94 are looked up in a fixed
 * table. The pH and salinity ranges are taken from the ratings, so the groups follow them if they
 * change.
 */
#include "card/result_pictures.h"

#include <array>

#include "card/advice.h"
#include "card/ratings.h"

namespace card {

namespace {

// Ordered from the lowest class to the highest; resultPictureArt relies on this when it counts
// from either end.
constexpr std::array<const char*, 5> risingClasses{"word/very-low", "word/low", "word/medium", "word/high",
                                                   "word/very-high"};

// Picture10(51) onwards: pH, salinity, the general recommendations, then the
// advice pictures of zinc, sulphur, boron, iron, manganese and copper.
constexpr std::array<const char*, 44> fixedArt{
    "word/ph-neutral", "word/ph-slightly-acidic", "word/ph-acidic", "word/ph-strongly-acidic",
    "word/ph-very-strongly-acidic", "word/ph-slightly-alkaline", "word/ph-alkaline", "word/ph-strongly-alkaline",
    "word/ph-very-strongly-alkaline",                                                           // 51..59
    "word/ec-normal", "word/ec-slightly-saline", "word/ec-saline", "word/ec-highly-saline",
    "word/ec-very-highly-saline",                                                               // 60..64
    "word/fym-4t", "word/biofertilizer", "word/lime", "word/gypsum",                             // 65..68
    "",                                                                                         // 69
    "word/zn-10kg", "word/zn-25kg", "word/zn-15kg", "word/zn-7.5kg", "word/sufficient",         // 70..74
    "word/s-5kg", "word/s-10kg", "word/s-7.5kg", "word/sufficient",                             // 75..78
    "word/sufficient", "word/b-0.2", "word/b-0.1", "word/b-0.05",                               // 79..82
    "word/sufficient", "word/fe-1", "word/fe-0.75", "word/fe-0.5",                              // 83..86
    "word/sufficient", "word/mn-1", "word/mn-0.75", "word/mn-0.5",                              // 87..90
    "word/sufficient", "word/cu-0.1", "word/cu-0.075", "word/cu-0.05",                          // 91..94
};

// The ten fertility ratings come first with five pictures each. Lime and gypsum (67, 68) share a
// group, while 65 and 66 are in none, so code that walks the groups does not reach them.
constexpr std::array<PictureRange, 19> groups{{
    {1, 5}, {6, 10}, {11, 15}, {16, 20}, {21, 25}, {26, 30}, {31, 35}, {36, 40}, {41, 45}, {46, 50},
    phGroup, salinityGroup, {67, 68},
    {70, 74}, {75, 78}, {79, 82}, {83, 86}, {87, 90}, {91, 94},
}};

}  // namespace

// An index outside 1 to 94 gives an empty key, as do the containers.
std::string resultPictureArt(int index) {
    if (index >= 1 && index <= 50) {
        // Organic carbon runs from very low upwards, the other nine from very high down.
        const int place = (index - 1) % 5;
        // Index 8 has place 2 and gives "word/medium"; index 6 has place 0 and gives
        // "word/very-high", the reverse of index 1.
        return index <= 5 ? risingClasses[place] : risingClasses[4 - place];
    }
    // The 44 entries match 51 to 94 exactly, so adding a picture means changing the array size and
    // this bound together. The empty entry for 69 keeps the later ones in step.
    if (index >= 51 && index <= 94) return fixedArt[index - 51];
    return "";
}

// The span views a static array, so callers may keep it.
std::span<const PictureRange> resultPictureGroups() { return groups; }

}  // namespace card
