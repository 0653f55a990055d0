#pragma once
// The catalogue of the assessment's prepared pictures: for every picture its
// array and index, the panel that holds it, its place and the word picture it
// shows. The layouts add them; the steps only show and hide them.
#include <string>
#include <vector>

#include "allindia/assessment/assessment.h"

namespace allindia::assessment {

struct ResultPicture {
    std::string array;    // "Picture5"
    int index;
    std::string parent;   // the panel
    int left, top, width, height;
    std::string art;      // word picture key or drawing
    std::string spoken;   // for a drawing: the words a reader says ("" for a word picture, which has its own)
    std::string id() const;
};

// The main state screen's physical results (Picture5, Picture6) on Picture1(1).
std::vector<ResultPicture> physicalResultPictures();
// The main state screen's biological results (Picture7) on Picture1(4).
std::vector<ResultPicture> biologicalResultPictures();
// The rating pictures of the rating column Picture2(0), as each screen has them.
std::vector<ResultPicture> ratingPictures(StateScreen which);

// Adds the pictures in catalogue order, each with its artwork.
void addResultPictures(forms::Screen& screen, const std::vector<ResultPicture>& pictures);

}  // namespace allindia::assessment
