#pragma once
// The common lists of every state screen (fertilizer products, soil amendments,
// soil colour and the sample header lists) and the six header boxes Text1(0) to
// Text1(5). Each state screen's Load runs the one fill below on a screen built
// afresh, so every list holds each item exactly once.
#include <string>
#include <vector>

#include "forms/screen.h"

namespace allindia {

struct CommonList {
    std::string box;                 // "Combo1(9)"
    std::string designText;          // the box's text as designed; the fill leaves it
    std::vector<std::string> items;  // in the order the fill appends them
};

// The thirteen lists in the order the fill appends them.
const std::vector<CommonList>& commonLists();

// The list of one box; nullptr for a box that is not a common list.
const CommonList* commonList(const std::string& box);

struct HeaderBox {
    std::string box;         // "Text1(4)"
    std::string designText;  // only the manure quantity starts with a text
};

const std::vector<HeaderBox>& headerBoxes();

// Appends the items of every common list to the screen's boxes. Reads nothing,
// changes no text and no visibility.
void fillCommonLists(forms::Screen& screen);

}  // namespace allindia
