// The data sets of Sundargarh-II, Kandhamal, Koraput, Deogarh, Kendrapada,
// Keonjhar, Puri, Kalahandi and Gajapati against what their records state: one
// table row per farmer list.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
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

ListFacts puri() {
    ListFacts f;
    f.folder = "puri";
    f.list = "Combo1(1)";
    f.entries = 25;
    f.distinctEntries = 24;
    f.finds = join({run(1, 9), {7}, run(10, 24)});  // entry 10 repeats entry 7
    f.named = 24;
    f.entryPattern = "[A-Z][a-z]+ ([a-z]{2}\\.)?[A-Z][a-z]+";
    f.shortest = 5;
    f.longest = 30;
    // Samples are numbered in list order without entry 10: sample 10 is entry 11.
    f.spans = {{"block", 1, 1, "Gendamali, "},    {"block", 2, 3, "Satyabadi"},  {"block", 4, 5, " satyabadi"},
               {"block", 6, 11, "Satyabadi"},     {"block", 12, 24, " Pipili"},   {"district", 1, 1, " Puri"},
               {"district", 2, 3, "Puri"},        {"district", 4, 24, " Puri"},   {"village", 1, 1, " satyabadi1"},
               {"village", 2, 3, "Gendamali"},    {"village", 4, 6, " Gendamali "}, {"village", 7, 11, " Nuagaon "},
               {"village", 12, 18, " Bharatipur "}, {"village", 19, 19, " Mangarajpur"},
               {"village", 20, 21, " Mangarajpur "}, {"village", 22, 24, " Samalpur "}};
    every(f.spans, {"irrigation"}, 1, 24, "Irrigated");
    every(f.spans, {"mobileNumber", "idNumber"}, 1, 24, "");
    every(f.spans, {"manganese", "copper"}, 6, 24, "");
    for (int r : {1, 2, 6, 11}) f.shapes.push_back({"latitude", r, r, "\\d\\d \\d\\d' \\d\\d\\.\\d''"});
    for (int r : {3, 4, 5, 7, 8, 9, 10}) f.shapes.push_back({"latitude", r, r, "\\d\\d \\d\\d' [1-9]\\.\\d''"});
    f.shapes.push_back({"longitude", 1, 4, "\\d\\d \\d\\d' \\d\\d\\.\\d'' "});
    f.shapes.push_back({"longitude", 5, 11, "\\d\\d \\d\\d' \\d\\d\\.\\d"});
    for (const char* field : {"latitude", "longitude"})
        f.shapes.push_back({field, 12, 24, "\\d\\d\u00b0\\d\\d'\\d\\d\\.\\d{3}"});
    for (const std::string& field : soilFields)
        f.shapes.push_back({field, 1, field == "manganese" || field == "copper" ? 5 : 24, "\\d+\\.\\d\\d"});
    f.ranges = {{"ph", 5.07, 7.22},      {"ec", 0.03, 0.43},      {"organicCarbon", 0.31, 0.68},
                {"nitrogen", 152, 290},  {"phosphorus", 8.9, 41}, {"potassium", 76, 198.3},
                {"sulphur", 1.1, 112.5}, {"zinc", 0.48, 3.17},    {"boron", 0.14, 0.75},
                {"iron", 29.4, 155},     {"manganese", 127, 230}, {"copper", 0.14, 0.45}};
    return f;
}

ListFacts kalahandi() {
    ListFacts f;
    f.folder = "kalahandi";
    f.list = "Combo1(1)";
    f.entries = 14;
    f.distinctEntries = 14;
    f.finds = run(43, 56);  // samples 1 to 42 are reached only by typing
    f.named = 56;
    f.entryPattern = "[A-Z][a-z]+( [A-Z][a-z]+){1,2}";
    f.shortest = 10;
    f.longest = 21;
    f.foldCase = true;
    f.foldAway = " ";
    every(f.spans, {"block"}, 1, 56, "Junagarh");
    every(f.spans, {"district"}, 1, 56, "kalahandi");
    every(f.spans, {"irrigation"}, 1, 56, "Irrigated");
    every(f.spans, {"village"}, 1, 35, "Mahichala");
    every(f.spans, {"village"}, 36, 56, "Chakuli");
    every(f.spans, {"mobileNumber", "idNumber"}, 1, 56, "");
    f.spans.push_back({"ph", 55, 55, ""});
    f.spans.push_back({"ph", 1, 56, "", 1});
    // The east coordinate stands in the first box, the north one in the second.
    f.shapes = {{"latitude", 1, 56, "8[23]-[0-5]\\d-\\d{1,3}"}, {"longitude", 1, 56, "(19|20)-[0-5]\\d-\\d{1,3}"}};
    f.printed = {{"ph", 1},   {"ec", 3},   {"organicCarbon", 3}, {"nitrogen", 2}, {"phosphorus", 0}, {"potassium", 0},
                 {"sulphur", 3}, {"zinc", 3}, {"boron", 2},       {"iron", 2},     {"manganese", 2},  {"copper", 2}};
    f.ranges = {{"ph", 4.6, 6.1},   {"nitrogen", 237.8, 353.8}, {"phosphorus", 18, 36},   {"potassium", 197, 237},
                {"zinc", 0.217, 0.466}, {"boron", 0.36, 0.92},  {"iron", 44.95, 87.34}, {"manganese", 31.67, 66.08},
                {"copper", 0.35, 0.69}};
    return f;
}

ListFacts gajapati() {
    ListFacts f;
    f.folder = "gajapati";
    f.list = "Combo1(1)";
    f.entries = 115;
    f.distinctEntries = 114;
    f.finds = join({run(1, 44), {34}, run(45, 60), none(54)});  // entry 45 repeats entry 34
    f.named = 60;
    f.nameless = true;
    f.entryPattern = "[A-Za-z.]([A-Za-z. ]*[A-Za-z.])?";
    f.shortest = 6;
    f.longest = 21;
    f.foldCase = true;
    f.foldAway = " .";
    // Samples are numbered without entry 45: sample 45 is entry 46.
    every(f.spans, {"block"}, 1, 27, "Mohana");
    every(f.spans, {"block"}, 28, 54, "Nuagada");
    every(f.spans, {"block"}, 55, 60, "Paralakhemundi");
    every(f.spans, {"district"}, 1, 60, "Almet Gajapati");
    every(f.spans, {"mobileNumber", "idNumber"}, 1, 60, "");
    for (auto [from, to, village] : std::vector<std::tuple<int, int, const char*>>{
             {1, 6, "Gaibali"},    {7, 26, "Kaliapata"},  {27, 27, "Phatachanchada"}, {28, 33, "Souri"},
             {34, 35, "Bahadapada"}, {36, 42, "Baradanga"}, {43, 44, "Bhalipanka"},   {45, 47, "Gobindapur"},
             {48, 51, "Kumjang"},  {52, 54, "Tunderi"},   {55, 56, "Padampur"},       {57, 60, "PADAMPUR"}})
        every(f.spans, {"village"}, from, to, village);
    every(f.spans, {"irrigation"}, 28, 31, "iriigated");
    every(f.spans, {"irrigation"}, 43, 43, "iriigated");
    every(f.spans, {"irrigation"}, 52, 54, "iriigated");
    f.spans.push_back({"irrigation", 1, 60, "rainfed/unirrigated", 52});
    f.spans.push_back({"ec", 1, 60, "0.0001", 17});
    f.spans.push_back({"ec", 1, 60, "2.0000000000000001E-4", 33});
    f.spans.push_back({"ec", 1, 60, "2.9999999999999997E-4", 10});
    const std::string dms = "\\d\\d,[0-5]\\d,[0-5]\\d\\.\\d\\d";
    f.shapes = {{"longitude", 1, 60, dms},
                {"latitude", 1, 60, dms, 56},
                {"latitude", 37, 38, "\\d+\\.\\d\\d,\\d+\\.\\d\\d"},
                {"latitude", 52, 52, "\\d\\d, [0-5]\\d', [0-5]\\d\\.\\d\\d''"},
                {"latitude", 55, 55, "\\d\\d,[0-5]\\d,[0-5]\\d,\\d\\d"},
                {"zinc", 1, 60, "[0-9.]+ "}};
    f.printed = {{"ph", 1},      {"organicCarbon", 2}, {"nitrogen", 1}, {"phosphorus", 1}, {"potassium", 1},
                 {"sulphur", 1}, {"zinc", 1},          {"boron", 1},    {"iron", 1},       {"manganese", 1},
                 {"copper", 1}};
    f.distinct = {{"ph", 8},   {"ec", 3},          {"zinc", 4},       {"boron", 4},
                  {"iron", 57}, {"manganese", 49}, {"copper", 38}};
    // Organic carbon, N, P and K as coherent readings; the others as the records give them.
    f.ranges = {{"ph", 5.1, 5.8},         {"ec", 0.0001, 0.0003},   {"organicCarbon", 0.2, 1.2},
                {"nitrogen", 247.2, 389.1}, {"phosphorus", 14.2, 39.5}, {"potassium", 98.8, 247},
                {"zinc", 0.1, 0.4},         {"boron", 0.3, 0.6},        {"iron", 45.9, 80},
                {"manganese", 11.2, 39.1},  {"copper", 9, 14.9}};
    f.namelessTexts = {{"block", "Rayagad"},         {"district", "Almet Gajapati"},
                       {"irrigation", "rainfed/unirrigated"}, {"village", "Hirapur"},
                       {"mobileNumber", ""},         {"idNumber", ""},
                       {"ph", "5.2999999999999998"}, {"ec", "2.9999999999999997E-4"},
                       {"nitrogen", "376.80000000000001"}, {"phosphorus", "33.5"},
                       {"potassium", "194.40000000000001"}, {"zinc", "0.40000000000000002 "},
                       {"boron", "0.5"},             {"iron", "49.399999999999999"},
                       {"manganese", "15.300000000000001"}, {"copper", "9.5"}};
    return f;
}

}  // namespace

TEST(DistrictDataSets, DeogarhHoldsWhatItsRecordsState) { datafacts::check(deogarh()); }
TEST(DistrictDataSets, PuriHoldsWhatItsRecordsState) { datafacts::check(puri()); }
TEST(DistrictDataSets, KalahandiHoldsWhatItsRecordsState) { datafacts::check(kalahandi()); }
TEST(DistrictDataSets, GajapatiHoldsWhatItsRecordsState) { datafacts::check(gajapati()); }
