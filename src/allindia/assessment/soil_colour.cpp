#include "allindia/assessment/soil_colour.h"

namespace allindia::assessment {

namespace {

// The picture set has only low, medium, high, high drainage and slow, so the
// pictures are coarser than the words ("Well drained" shows as high drainage).
constexpr int low[] = {8, 7, 9, 10, 11};       // drainage, water logging, organic matter, leaching, N loss
constexpr int medium[] = {13, 12, 14, 15, 16};
constexpr int high[] = {18, 17, 19, 20, 21};   // drainage: high drainage
constexpr int slow = 22;

const ColourRow colourRows[] = {
    {"SELECT", {"NA", "NA", "NA", "NA", "NA"}, {-1, -1, -1, -1, -1}},
    {"Black", {"Slow", "Medium", "High", "Low", "Medium"}, {slow, medium[1], high[2], low[3], medium[4]}},
    {"Light grey", {"Well drained", "Low", "Low", "High", "Low"}, {high[0], low[1], low[2], high[3], low[4]}},
    {"Red", {"Well drained", "Low", "Medium", "Medium", "Low"}, {high[0], low[1], medium[2], medium[3], low[4]}},
    {"Brown", {"Moderate", "Low", "Medium - high", "Medium", "Low"}, {medium[0], low[1], medium[2], medium[3], low[4]}},
    {"Yellow", {"Less drained", "Low - medium", "Medium - low", "Medium", "Low - medium"},
     {slow, medium[1], medium[2], medium[3], medium[4]}},
    {"Grey/Blue", {"Poor", "High", "Low", "Low", "High"}, {low[0], high[1], low[2], low[3], high[4]}},
};

}  // namespace

const ColourRow* colourRow(const std::string& text) {
    for (const ColourRow& row : colourRows)
        if (text == row.colour) return &row;
    return nullptr;
}

const ColourCaptions& colourCaptions() {
    static const ColourCaptions captions{
        "Label2(24)",
        "Label2(25)",
        {"Label2(15)", "Label2(16)", "Label2(18)", "Label2(20)", "Label2(22)"},
        {"Label2(0)", "Label2(17)", "Label2(19)", "Label2(21)", "Label2(23)"},
        {"Drainage", "Water logging", "Organic matter", "Leaching", "Nitrogen loss"},
    };
    return captions;
}

}  // namespace allindia::assessment
