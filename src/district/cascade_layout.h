#pragma once
// Where the controls of a cascade screen's selection panel lie. Every list of the
// cascade lies at one place, every "SUBMIT" at a second and every "BACK" at a
// third, beside the prompt, so that a level change replaces what the user sees
// in each place: one prompt, one list, one "SUBMIT" and one "BACK" at a time.
#include <string>
#include <vector>

#include "forms/control.h"
#include "forms/screen.h"

namespace district::cascade {

struct Place {
    int left, top, width, height;
};

// The window of a cascade screen: the card panel fills it.
inline constexpr int windowWidth = 14535;
inline constexpr int windowHeight = 10935;

inline constexpr const char* selectionPanel = "Picture1(0)";
inline constexpr const char* promptLabel = "Label2";

inline constexpr Place panelPlace{0, 0, windowWidth, windowHeight};
inline constexpr Place promptPlace{6240, 1440, 5520, 495};
inline constexpr Place listPlace{6960, 2280, 4080, 315};
inline constexpr Place submitPlace{6960, 2880, 1935, 495};
inline constexpr Place backPlace{9105, 2880, 1935, 495};

forms::Window cascadeWindow(const char* caption);

// Design rows of one control at a place, and of a run of one control array at one place.
forms::Design at(forms::Kind kind, const char* name, int index, const char* parent, Place place,
                 const char* caption);
std::vector<forms::Design> run(forms::Kind kind, const char* name, int first, int last, const char* parent,
                               Place place, const char* caption);

// Appends more rows at the end of the design order.
void append(std::vector<forms::Design>& rows, const std::vector<forms::Design>& more);

// The selection panel itself and its prompt label, at design state.
forms::Design selectionPanelRow();
forms::Design promptRow();
std::vector<forms::Design> selectionPanelRows();

// Fonts and colours of the selection panel, set after its rows are added.
void styleSelectionPanel(forms::Screen& screen);

}  // namespace district::cascade
