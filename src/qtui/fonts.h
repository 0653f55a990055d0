#pragma once
// The screens name the fonts of the machines they were drawn on; these are
// mapped to installed families of about the same size.
#include <QFont>

#include "forms/control.h"

namespace qtui {

// Pixel-sized, so a design laid out at 15 twips a pixel keeps its proportions
// whatever the screen's resolution.
QFont fontFor(const forms::Style& style);

}  // namespace qtui
