// The data sets of Sundargarh-II, Kandhamal, Koraput, Deogarh, Kendrapada,
// Keonjhar, Puri, Kalahandi and Gajapati against what their records state: one
// table row per farmer list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "district/data_set_facts.h"

using datafacts::Distinct;
using datafacts::join;
using datafacts::ListFacts;
using datafacts::none;
using datafacts::Range;
using datafacts::Renderings;
using datafacts::run;
using datafacts::Shape;
using datafacts::Span;

namespace {

// A coordinate form as the records describe it, d standing for one digit.
std::string form(const std::string& digits) {
    std::string pattern;
    for (char c : digits) {
        if (c == 'd') pattern += "\\d";
        else if (c == '.' || c == '"') pattern += std::string("\\") + c;
        else pattern += c;
    }
    return pattern;
}

const std::vector<std::string> soilFields = {"ph",      "ec",    "organicCarbon", "nitrogen", "phosphorus", "potassium",
                                             "sulphur", "zinc",  "boron",         "iron",     "manganese",  "copper"};

// Every sample from..to writes text into each of the fields.
void every(std::vector<Span>& spans, std::initializer_list<const char*> fields, int from, int to, const char* text) {
    for (const char* field : fields) spans.push_back({field, from, to, text});
}

ListFacts deogarh() {
    ListFacts f;
    f.folder = "deogarh";
    f.list = "Combo1";
    f.entries = 17;
    f.distinctEntries = 14;
    f.finds = join({run(1, 12), {9, 12, 12, 13, 14}});
    f.named = 14;
    f.entryPattern = "[A-Z][a-z]+( ([A-Z][a-z]\\.)?[A-Z][a-z]+){1,2}";
    f.shortest = 11;
    f.longest = 22;
    every(f.spans, {"district"}, 1, 14, "DEOGARH");
    every(f.spans, {"village"}, 1, 14, "Niktimal, Tileibani");
    every(f.spans, {"iron", "manganese", "copper"}, 1, 14, "");
    f.spans.push_back({"irrigation", 1, 14, "Irrigated", 12});
    for (int r : {2, 14}) f.spans.push_back({"irrigation", r, r, "Non Irrigated"});
    for (int r : {4, 8, 10}) f.spans.push_back({"mobileNumber", r, r, ""});
    f.shapes = {
        {"mobileNumber", 1, 14, "\\d{10}", 11},
        {"idNumber", 1, 14, "\\d{12}", 12},
        {"idNumber", 12, 12, "\\d{11}"},
        {"idNumber", 8, 8, "[A-Z]{2}/\\d{2}/\\d{3}/\\d{6}"},
    };
    const char* latitudes[] = {"dd dd' dd dd''", "dd dd' dd.dd",   "dd dd' dd. dd",   "dd dd' dd dd''", "dd dd' dd dd''",
                               "dd dd' dd.dd''", "dd dd' dd.dd''", "dd dd' dd.dd''",  "dd dd dd.dd''",  "dd dd dd.dd''",
                               "dd dd dd' dd''", "dd dd' dd dd''", "dd dd'dd.dd''",   "dd dd' dd. dd''"};
    const char* longitudes[] = {"dd dd'dd. dd''",   "dd dd'dd. dd",     "dd dd ' dd.dd",  "dd dd'dd. dd''",
                                "dd dd'dd. dd''",   "dd dd'dd. dd''",   "dd dd'dd. dd''", "dd dd'dd. dd''",
                                "dd dd ' dd.dd''",  "dd dd ' dd.dd''",  "dd dd dd' dd''", "dd dd' dd dd''",
                                "dd dd ' dd.dd''",  "dd dd ' dd.dd''"};
    for (int r = 1; r <= 14; ++r) {
        f.shapes.push_back({"latitude", r, r, form(latitudes[r - 1])});
        f.shapes.push_back({"longitude", r, r, form(longitudes[r - 1])});
    }
    for (int p = 0; p < 9; ++p) f.shapes.push_back({soilFields[static_cast<std::size_t>(p)], 1, 14, "\\d+\\.\\d\\d"});
    f.ranges = {{"ph", 4.88, 6.78},        {"ec", 0.03, 0.45},         {"organicCarbon", 0.32, 0.93},
                {"nitrogen", 122.3, 385.2}, {"phosphorus", 7.03, 33.9}, {"potassium", 81.32, 208},
                {"sulphur", 4.48, 45.48},   {"zinc", 0.56, 1.86},       {"boron", 0.18, 0.97}};
    return f;
}

}  // namespace

TEST(DistrictDataSets, DeogarhHoldsWhatItsRecordsState) { datafacts::check(deogarh()); }
