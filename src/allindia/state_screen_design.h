#pragma once
// Design pieces that both state screens carry alike: the result grids of the
// field tests, the laboratory value boxes with their rating captions, the
// requirement panel's cells, and the helpers that lay rows into a screen.
#include <string>
#include <vector>

#include "allindia/state_screen_names.h"
#include "forms/screen.h"

namespace allindia {

using forms::Kind;
using forms::noIndex;

struct Box {
    int left, top, width, height;
};

// Adds one control in design order (earlier lies in front of later siblings).
forms::Control& put(forms::Screen& screen, Kind kind, const std::string& name, int index, const std::string& parent,
                    Box box, const std::string& caption = "");

// One row of a panel's table, with the panel left to the caller.
struct Member {
    Kind kind;
    const char* name;
    int index;
    Box box;
    const char* caption = "";
};

void putAll(forms::Screen& screen, const std::string& parent, const std::vector<Member>& members);

// The physical field test rating grid (Label1 cells) and the interpretation
// captions Label2(0) to Label2(2), Label2(15) to Label2(26), Label2(28), Label2(29).
void addPhysicalResultCaptions(forms::Screen& screen, const std::string& panel, StateScreen which);

// The biological field test rating grid and the status captions Label2(30), Label2(31).
void addBiologicalResultCaptions(forms::Screen& screen, const std::string& panel, StateScreen which);

// The five biological score boxes, in the screen's own design order.
void addBiologicalScores(forms::Screen& screen, const std::string& panel, const std::vector<int>& order);

// The laboratory value boxes Text3(16), Text3(5) to Text3(15), top to bottom,
// with the screen's design texts in that order.
void addLaboratoryValues(forms::Screen& screen, const std::string& panel, const std::vector<std::string>& designTexts);

// The rating captions Label2(27), Label2(3) to Label2(13) beside the values, and
// the heading Label2(14) "INTERPRETATION".
void addRatingCaptions(forms::Screen& screen, const std::string& panel);

// The requirement panel's lists, buttons and captions; `lower` moves everything
// from the fertilizer choice down (its heading, the lists with their headings,
// the buttons, the estimate's rows) on a screen whose panel has them lower.
void addRequirementMembers(forms::Screen& screen, const std::string& panel, int lower);

// Sets the tab order: the listed controls first, in the order given, then every
// other control in design order.
void applyTabOrder(forms::Screen& screen, const std::vector<std::string>& order);

// Ids of an array's members first..last: ids("Label2", 3, 13).
std::vector<std::string> ids(const std::string& name, int first, int last);

void hideAll(forms::Screen& screen, const std::vector<std::string>& controls);

}  // namespace allindia
