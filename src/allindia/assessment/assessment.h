#pragma once
// The soil health assessment of a state screen: physical, biological and
// chemical steps with their BACK buttons, and the opening of the selection
// chain at the end of "DETERMINE SOIL HEALTH".
#include "allindia/state_screen_names.h"
#include "forms/screen.h"

namespace allindia::assessment {

// The main state screen shows its results as prepared pictures; the
// Maharashtra screen writes words, except for its chemical ratings.

// Registers the Clicks of Command1, 3, 37, 38, 39, 6, 5 and 8.
void wireAssessment(forms::Screen& screen, StateScreen which);

// Part of the screen's Load: the rating pictures of the chemical rows start
// hidden, so a row that was never rated shows nothing.
void hideRatingPictures(forms::Screen& screen, StateScreen which);

}  // namespace allindia::assessment
