/*
 * Builds the lists of prepared result pictures, with their place, parent and art key, and adds
 * them to a screen as controls. Fixed pictures come from literal tables, while grid cells and
 * rating pictures are derived from the same grids and rating rows that the steps use to show and
 * hide them. That shared source keeps the index a step shows in line with the art drawn for it.
 * Many pictures lie on the same spot because they are alternatives for one result, and the steps
 * choose which of them is on show.
 */
#include "allindia/assessment/result_pictures.h"

#include <array>
#include <map>

#include "allindia/assessment/chemical.h"
#include "allindia/assessment/field_tests.h"
#include "allindia/assessment/steps.h"
#include "forms/control.h"

namespace allindia::assessment {

namespace {

// A table row without its array and parent, which listed() supplies once for the whole table.
// Leaving out the last value gives an empty spoken text, never a null pointer.
struct Placed {
    int index;
    int left, top, width, height;
    const char* art;
    const char* spoken = "";
};

// The four column headings of both field test grids, one drawing.
constexpr const char* gridHeadings = "allindia/state/grid-headings";
constexpr const char* gridHeadingWords = "Health, actual situation, possible causes, suggestions";

std::vector<ResultPicture> listed(const char* array, const char* parent, const std::vector<Placed>& rows) {
    std::vector<ResultPicture> out;
    for (const Placed& p : rows)
        out.push_back({array, p.index, parent, p.left, p.top, p.width, p.height, p.art, p.spoken});
    return out;
}

// The colour table, depth, texture, bulk density and overall physical status.
const std::vector<Placed>& physicalInterpretation() {
    // The indices are fixed by the code that shows them: showDepth uses 23 to 27, showTexture adds
    // the class number to 28, and the physical grid counts its status from 45. Texture class 3,
    // for example, gives 31, the loam picture. Renumbering a row here means changing those places
    // too.
    static const std::vector<Placed> rows = {
        {0, 1800, 6000, 1095, 375, "word/ai-colour-property"},
        {1, 2880, 6000, 1455, 375, "word/ai-colour-water-logging"},
        {2, 4440, 6000, 1455, 375, "word/ai-colour-drainage"},
        {3, 6000, 6000, 1575, 375, "word/ai-colour-organic-matter"},
        {4, 7680, 6000, 1935, 375, "word/ai-colour-leaching"},
        {5, 9720, 6000, 1695, 375, "word/ai-colour-nitrogen-loss"},
        {6, 1800, 6360, 1095, 375, "word/ai-colour-behaviour"},
        // Values, one column per behaviour: water logging, drainage, organic matter, leaching, nitrogen loss.
        {7, 2880, 6360, 1455, 375, "word/ai-colour-low"},
        {8, 4440, 6360, 1455, 375, "word/ai-colour-low"},
        {9, 6000, 6360, 1575, 375, "word/ai-colour-low"},
        {10, 7680, 6360, 1935, 375, "word/ai-colour-low"},
        {11, 9720, 6360, 1695, 495, "word/ai-colour-low"},
        {12, 2880, 6360, 1455, 375, "word/ai-colour-medium"},
        {13, 4440, 6360, 1455, 375, "word/ai-colour-medium"},
        {14, 6000, 6360, 1575, 375, "word/ai-colour-medium"},
        {15, 7680, 6360, 1935, 375, "word/ai-colour-medium"},
        {16, 9720, 6360, 1695, 375, "word/ai-colour-medium"},
        {17, 2880, 6360, 1455, 375, "word/ai-colour-high"},
        {18, 4440, 6360, 1455, 375, "word/ai-colour-high-drainage"},
        {19, 6000, 6360, 1575, 375, "word/ai-colour-high"},
        {20, 7680, 6360, 1815, 375, "word/ai-colour-high"},
        {21, 9720, 6360, 1695, 375, "word/ai-colour-high"},
        {22, 4440, 6360, 1455, 375, "word/ai-colour-slow"},
        // Depth, over Label2(1).
        {23, 2880, 6840, 1815, 375, "word/ai-depth-very-shallow"},
        {24, 2880, 6840, 1215, 375, "word/ai-depth-shallow"},
        {25, 2880, 6840, 1215, 375, "word/ai-depth-medium"},
        {26, 2880, 6840, 1215, 375, "word/ai-depth-deep"},
        {27, 2880, 6840, 1215, 375, "word/ai-depth-very-deep"},
        // Texture, over Label2(2), in the order of the texture classes.
        {28, 2880, 7320, 1095, 375, "word/ai-texture-sand"},
        {29, 2880, 7320, 1335, 375, "word/ai-texture-loamy-sand"},
        {30, 2880, 7320, 1455, 375, "word/ai-texture-sandy-loam"},
        {31, 2880, 7320, 1215, 375, "word/ai-texture-loam"},
        {32, 2880, 7320, 1455, 375, "word/ai-texture-silt-loam"},
        {33, 2880, 7320, 1575, 375, "word/ai-texture-silt"},
        {34, 2880, 7320, 1695, 375, "word/ai-texture-sandy-clay-loam"},
        {35, 2880, 7320, 1335, 375, "word/ai-texture-clay-loam"},
        {36, 2880, 7320, 1935, 375, "word/ai-texture-silty-clay-loam"},
        {37, 2880, 7320, 1215, 375, "word/ai-texture-sandy-clay"},
        {38, 2880, 7320, 1575, 375, "word/ai-texture-silty-clay"},
        {39, 2880, 7320, 1095, 375, "word/ai-texture-clay"},
        // Bulk density, over Label2(26); 42 is no class of the rule and never shown.
        {40, 2880, 7920, 1095, 375, "word/ai-bulk-density-suitable"},
        {41, 2880, 7920, 1575, 375, "word/ai-bulk-density-moderately-suitable"},
        {42, 2880, 7920, 1575, 375, "word/ai-bulk-density-poorly-suitable"},
        {43, 2880, 7920, 2055, 375, "word/ai-bulk-density-not-suitable"},
        // Overall physical status, over Label2(28) and Label2(29).
        {44, 5640, 6840, 3615, 735, "word/ai-physical-status"},
        {45, 6960, 7680, 1455, 375, "word/ai-physical-poor"},
        {46, 6840, 7680, 1455, 375, "word/ai-physical-average"},
        {47, 6840, 7680, 1455, 375, "word/ai-physical-good"},
        {48, 6840, 7680, 1455, 375, "word/ai-very-good"},
    };
    return rows;
}

// One group of four pictures per test and class, on the test's row of caption cells.
void addGridCells(std::vector<ResultPicture>& out, const FieldTestGrid& grid) {
    // Words for the art keys, in class order. The middle class is called medium here, although its
    // caption text says Average.
    static const char* const classes[] = {"poor", "medium", "good"};
    static const char* const columns[] = {"", "situation", "causes", "advice"};
    for (const FieldTestRow& row : grid.rows) {
        for (std::size_t k = 0; k < classCount; ++k) {
            for (std::size_t c = 0; c < cellCount; ++c) {
                // The status cell has one drawing per class, shared by all tests, so its key
                // leaves out the test name: word/ai-grid-poor. The other cells have their own,
                // such as word/ai-penetrometer-poor-causes. The empty first column word only keeps
                // the indices aligned.
                std::string art = c == 0 ? std::string("word/ai-grid-") + classes[k]
                                         : std::string("word/ai-") + row.name + "-" + classes[k] + "-" + columns[c];
                out.push_back({grid.pictureArray, row.pictures[k][c], grid.panel, grid.columnLefts[c], row.top,
                               grid.columnWidths[c], row.height, art, ""});
            }
        }
    }
}

}  // namespace

std::vector<ResultPicture> physicalResultPictures() {
    std::vector<ResultPicture> out = listed("Picture5", "Picture1(1)", physicalInterpretation());
    // Title and headings span the four columns exactly: they start at 1680 and are 9855 wide,
    // ending at 11535, which is also 7920 + 3615 for the last column.
    auto headings = listed("Picture6", "Picture1(1)",
                           {{12, 1680, 0, 9855, 375, "word/ai-physical-grid-title"},
                            {13, 1680, 360, 9855, 375, gridHeadings, gridHeadingWords}});
    out.insert(out.end(), headings.begin(), headings.end());
    addGridCells(out, physicalGrid());
    return out;
}

std::vector<ResultPicture> biologicalResultPictures() {
    std::vector<ResultPicture> out = listed("Picture7", "Picture1(4)",
                                            {{61, 0, 0, 9855, 495, "word/ai-biological-grid-title"},
                                             {60, 0, 480, 9855, 375, gridHeadings, gridHeadingWords},
                                             {62, 2640, 5760, 3615, 735, "word/ai-biological-status"},
                                             {63, 3720, 6480, 1215, 375, "word/ai-biological-poor"},
                                             {64, 3720, 6480, 1095, 375, "word/ai-biological-medium"},
                                             {65, 3720, 6480, 1215, 375, "word/ai-biological-good"},
                                             {66, 3720, 6480, 1455, 375, "word/ai-very-good"}});
    addGridCells(out, biologicalGrid());
    // The ground cover status picture reaches a little left of its cell.
    for (ResultPicture& p : out) {
        // Index 0 is enough to find it because every picture in this list belongs to Picture7. The
        // same test on the physical list would match two pictures, from Picture5 and Picture6. The
        // right edge stays at 855, since -120 + 975 equals the former 0 + 855.
        if (p.index == 0) {
            p.left = -120;
            p.width = 975;
        }
    }
    return out;
}

std::vector<ResultPicture> ratingPictures(StateScreen which) {
    const bool main = which == StateScreen::Main;
    // The top of each row in the rating column.
    static const std::map<std::string, std::array<int, 2>> tops = {
        // field: main state screen, Maharashtra screen
        {"Text3(16)", {0, 0}},       {"Text3(5)", {480, 480}},    {"Text3(6)", {960, 960}},
        {"Text3(7)", {1440, 1440}},  {"Text3(8)", {1920, 1920}},  {"Text3(9)", {2400, 2400}},
        {"Text3(10)", {2760, 2880}}, {"Text3(11)", {3360, 3360}}, {"Text3(12)", {3840, 3840}},
        {"Text3(13)", {4320, 4320}}, {"Text3(14)", {4920, 4800}}, {"Text3(15)", {5520, 5400}},
    };
    // These tables are indexed by level, so each must have at least as many words as the longest
    // row that uses it has pictures.
    static const char* const fertility[] = {"very-low", "low", "medium", "high", "very-high"};
    static const char* const status[] = {"low", "medium", "high", "excessive"};
    static const char* const reaction[] = {"very-strongly-acidic", "strongly-acidic", "acidic", "mildly-acidic",
                                           "neutral", "mildly-alkaline", "strongly-alkaline", "very-strongly-alkaline"};
    static const char* const salinity[] = {"non-saline", "slightly-saline", "moderately-saline", "strongly-saline",
                                           "very-strongly-saline"};
    std::vector<ResultPicture> out;
    for (const RatingRow& row : edition(which).ratingRows) {
        const std::string field = row.field;
        // A rating row whose field is not in the table makes at() throw std::out_of_range, so a
        // new row needs its tops added first.
        const int top = tops.at(field)[main ? 0 : 1];
        for (std::size_t level = 0; level < row.pictures.size(); ++level) {
            const int index = row.pictures[level];
            std::string word;
            // The acidity and salinity rows have scales of their own and are tested first. Picture
            // 29 comes before the general case because the fertility words have no excessive
            // level. Otherwise the screen decides: level 1 is rating-low on the main screen but
            // rating-medium on the Maharashtra one, whose scale starts at low.
            if (field == "Text3(5)")
                word = std::string("ph-") + reaction[level];
            else if (field == "Text3(6)")
                word = std::string("ec-") + salinity[level];
            else if (index == 29)
                word = "rating-excessive";
            else
                word = std::string("rating-") + (main ? fertility[level] : status[level]);
            int height = 375;
            int placeTop = top;
            int left = 0;
            if (main) {
                static const int shortOnes[] = {4, 5, 6, 23, 24, 25, 53, 54};
                height = 495;
                for (int s : shortOnes)
                    if (s == index) height = 375;
                if (index == 29) placeTop = 2880;  // the excessive sulphur picture sits a little lower
                // Only the left edge moves; the width stays 2295, so the right edge shifts to
                // 2175.
                if (index == 64) left = -120;
            }
            out.push_back({"Picture2", index, "Picture2(0)", left, placeTop, 2295, height, "word/ai-" + word, ""});
        }
    }
    return out;
}

// Uses the same forms::controlId as the steps' own helpers, so the ids agree with those passed to
// show and setShown.
std::string ResultPicture::id() const { return forms::controlId(array, index); }

void addResultPictures(forms::Screen& screen, const std::vector<ResultPicture>& pictures) {
    for (const ResultPicture& p : pictures) {
        // The design holds raw pointers into the strings of p, which stay valid only while the
        // caller's vector is alive and unchanged. Visibility is not set here.
        forms::Control& c = screen.add(forms::Design{forms::Kind::Picture, p.array.c_str(), p.index, p.parent.c_str(),
                                                     p.left, p.top, p.width, p.height});
        c.art = p.art;
        c.accessibleName = p.spoken;
        c.tabStop = false;
    }
}

}  // namespace allindia::assessment
