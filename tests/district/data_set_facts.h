#pragma once
// What a district's records state of one farmer list and its samples, as a table
// row, and the check that holds a compiled-in data set against it. A slip in a
// hand-entered row fails with its file and line.
#include <string>
#include <vector>

namespace datafacts {

// Samples `from` to `to` (counted from 1 among the list's named samples) hold `text` in `field` ("key" for the
// sample's key):
// all of them, or exactly `count` of them.
struct Span {
    std::string field;
    int from, to;
    std::string text;
    int count = -1;
};

// Samples `from` to `to` hold texts of `field` that match `pattern` as a whole (ECMAScript): all of them,
// or exactly `count` of them.
struct Shape {
    std::string field;
    int from, to;
    std::string pattern;
    int count = -1;
};

// How the texts of a field are written, counted over the named samples: by significant digits
// (blanks at either end set aside), with an exponent, or not a number at all; empty texts apart.
struct Renderings {
    std::string field;
    int shortTexts = 0;  // up to 15 significant digits
    int digits16 = 0;
    int digits17 = 0;
    int exponent = 0;    // E-notation
    int runOn = 0;       // 18 or more significant digits
    int notNumber = 0;
};

// The least and greatest value that a field's texts read as, over the named samples.
struct Range {
    std::string field;
    double least, greatest;
};

// Every text of the field (blanks at either end set aside, empty texts apart) is its number written with
// 17 significant digits and the trailing zeros dropped, and that number is a decimal of at most `decimals`.
struct Printed {
    std::string field;
    int decimals;
    int departures = 0;  // exactly this many texts are written otherwise
};

// The number of different texts of a field over the named samples, or of the different numbers they stand for.
struct Distinct {
    std::string field;
    int texts;
    bool byValue = false;
};

struct ListFacts {
    std::string folder;
    std::string list;
    int entries = 0;
    int distinctEntries = 0;
    std::vector<int> finds;       // per list entry, the named sample its text finds (from 1), 0 for none
    int named = 0;                // named samples, in stored order
    bool nameless = false;        // a nameless sample after them
    std::string entryPattern;     // every entry matches it as a whole
    int shortest = 0, longest = 0;  // entry lengths in bytes (the names are plain ASCII)
    bool lengthsReached = false;    // some entry is the shortest and some the longest
    // When foldCase: different entries stay different when case is ignored and these characters are dropped.
    bool foldCase = false;
    std::string foldAway;
    std::vector<std::pair<std::string, int>> entryCounts;  // how many entries match each pattern as a whole
    int openCoordinates = -1;     // samples whose latitude or longitude lacks its closing two apostrophes
    std::vector<Span> spans;
    std::vector<Shape> shapes;
    std::vector<Renderings> renderings;
    std::vector<Range> ranges;
    std::vector<Printed> printed;
    std::vector<Distinct> distinct;
    std::vector<std::pair<std::string, std::string>> namelessTexts;  // field, text of the nameless sample
};

// Entry numbers a to b in a row, for `finds`.
std::vector<int> run(int a, int b);
std::vector<int> none(int n);
std::vector<int> join(std::initializer_list<std::vector<int>> parts);

// Checks the compiled-in data set of facts.folder against the facts; failures name file and line.
void check(const ListFacts& facts);

}  // namespace datafacts
