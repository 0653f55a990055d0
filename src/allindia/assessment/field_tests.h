#pragma once
// The two field test rating grids: one row per field test with its score field,
// its four caption cells (status, apparent situation, possible causes,
// recommendations), the main state screen's picture of each cell and class,
// and the words the Maharashtra screen writes.
#include <array>
#include <string>
#include <vector>

namespace allindia::assessment {

inline constexpr int classCount = 3;   // poor, average, good
inline constexpr int cellCount = 4;    // status, apparent situation, possible causes, recommendations

using Cells = std::array<const char*, cellCount>;

struct FieldTestRow {
    const char* score;                                   // "Text2(1)"
    const char* name;                                    // the test, for the pictures' keys
    Cells cells;                                         // Label1 ids, left to right
    std::array<std::array<int, cellCount>, classCount> pictures;  // by class, then cell
    std::array<Cells, classCount> words;                 // by class, then cell
    int top, height;                                     // the pictures' row on the results panel
    bool wordsUnderPictures = false;                     // the main state screen also writes the words
};

struct FieldTestGrid {
    const char* pictureArray;       // the main state screen's pictures: "Picture6", "Picture7"
    const char* panel;              // the results panel that holds the grid
    std::vector<FieldTestRow> rows; // in the order the step fills them
    const char* readOrder[5];       // the scores in the order they are read
    const char* sumOrder[5];        // and in the order they are added
    std::array<int, cellCount> columnLefts, columnWidths;
    const char* statusHeading;      // Label2(28) / Label2(30)
    const char* statusHeadingText;
    const char* statusWord;         // Label2(29) / Label2(31)
    const char* statusPictureArray; // the main state screen's status pictures, poor to very good:
    int firstStatusPicture;         //   Picture5(45..48) / Picture7(63..66)
    bool statusWordUnderPictures;   // the main state screen writes the status word as well
};

const FieldTestGrid& physicalGrid();
const FieldTestGrid& biologicalGrid();

}  // namespace allindia::assessment
