#pragma once
// The pieces the assessment's Clicks are made of, shared by both state screens.
#include <string>
#include <vector>

#include "allindia/assessment/assessment.h"
#include "allindia/assessment/chemical.h"
#include "allindia/assessment/field_tests.h"

namespace allindia::assessment {

// What differs between the two screens' assessments, beyond the step flow.
struct Edition {
    StateScreen which;
    bool resultPictures;                              // results as pictures in the physical and biological steps
    const std::vector<RatingRow>& ratingRows;
};
const Edition& edition(StateScreen which);

// A show, hide or clear of one control; the panel switches are lists of them.
struct Action {
    enum Op { Show, Hide, Clear } op;
    std::string id;
};
using Actions = std::vector<Action>;
void run(forms::Screen& screen, const Actions& actions);
Actions hiding(const std::vector<std::string>& ids);

// Every cell picture of a grid on the main state screen.
std::vector<std::string> gridPictures(const FieldTestGrid& grid);

// The field test steps: the overall status from the sum of the five scores,
// and one row of the grid per test.
void rateOverallStatus(forms::Screen& screen, const Edition& e, const FieldTestGrid& grid);
void rateTestRows(forms::Screen& screen, const Edition& e, const FieldTestGrid& grid);

// The interpretations of the physical values. `asPictures` is the main state
// screen's physical step; otherwise the results are written as words.
void showDepth(forms::Screen& screen, bool asPictures);
void showBulkDensity(forms::Screen& screen, bool asPictures);
void showTexture(forms::Screen& screen, bool asPictures);  // the marker first, then the class
void showSoilColour(forms::Screen& screen, bool asPictures);

// The chemical rating of the laboratory values, with its messages for K, P and N.
void rateLaboratoryValues(forms::Screen& screen, const Edition& e);

// The first two steps of the selection chain, as "DETERMINE SOIL HEALTH" leaves them.
void openSelectionChain(forms::Screen& screen, const Edition& e);

}  // namespace allindia::assessment
