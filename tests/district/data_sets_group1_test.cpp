// The data sets of Sundargarh-II, Kandhamal, Koraput, Deogarh, Kendrapada,
// Keonjhar, Puri, Kalahandi and Gajapati against what their records state: one
// table row per farmer list.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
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

// The counts and forms of a farmer list and its named samples; the rest is added row by row.
ListFacts facts(const char* folder, const char* list, int entries, int distinctEntries, std::vector<int> finds,
                int named, const char* entryPattern, int shortest, int longest) {
    // Whatever the parameters don't cover keeps its default until a district's function sets it:
    // no folding of names, no nameless sample, and -1 for openCoordinates, which a real count
    // cannot be.
    ListFacts f;
    f.folder = folder;
    f.list = list;
    f.entries = entries;
    f.distinctEntries = distinctEntries;
    // finds holds one number per list entry, so its length has to equal entries. Each district
    // builds it from runs whose lengths can be added up against that count.
    f.finds = std::move(finds);
    f.named = named;
    f.entryPattern = entryPattern;
    f.shortest = shortest;
    f.longest = longest;
    return f;
}

// A coordinate form as the records describe it, d standing for one digit.
std::string form(const std::string& digits) {
    // Turns dd dd'dd. dd'' into \d\d \d\d'\d\d\. \d\d''. Blanks and apostrophes pass through as
    // they stand, so a form must show each blank exactly where the text has it.
    std::string pattern;
    for (char c : digits) {
        // The letter d is taken as a digit wherever it occurs, so a form cannot ask for a literal
        // d. The point is escaped because a bare one would match any character.
        if (c == 'd') pattern += "\\d";
        else if (c == '.' || c == '"') pattern += std::string("\\") + c;
        else pattern += c;
    }
    return pattern;
}

// The order matters: deogarh() takes the first nine names by index, ph to boron, and leaves out
// iron, manganese and copper. A field moved across that boundary would change which texts are
// checked there.
const std::vector<std::string> soilFields = {"ph",      "ec",    "organicCarbon", "nitrogen", "phosphorus", "potassium",
                                             "sulphur", "zinc",  "boron",         "iron",     "manganese",  "copper"};

// Every sample from..to writes text into each of the fields.
void every(std::vector<Span>& spans, std::initializer_list<const char*> fields, int from, int to, const char* text) {
    // The count is left at its default of -1, so the text is demanded of all samples in the run.
    // The spans are appended; a later assignment to f.spans would drop them, so functions that
    // assign a whole table do that first.
    for (const char* field : fields) spans.push_back({field, from, to, text});
}

// The finds come to 12 + 5 = 17 entries. Entry 13 finds sample 9 again, entries 14 and 15 find
// sample 12 again, and entries 16 and 17 find samples 13 and 14. Three repeats leave 17 - 3 = 14
// distinct entries.
ListFacts deogarh() {
    ListFacts f = facts("deogarh", "Combo1", 17, 14, join({run(1, 12), {9, 12, 12, 13, 14}}), 14,
                        "[A-Z][a-z]+( ([A-Z][a-z]\\.)?[A-Z][a-z]+){1,2}", 11, 22);
    // Sample numbers count from 1 and both ends are included, so 1 to 14 is the whole list.
    every(f.spans, {"district"}, 1, 14, "DEOGARH");
    every(f.spans, {"village"}, 1, 14, "Niktimal, Tileibani");
    every(f.spans, {"iron", "manganese", "copper"}, 1, 14, "");
    // The count says how many samples hold the text but not which. The two samples named next hold
    // the other text, and 12 + 2 accounts for all 14.
    f.spans.push_back({"irrigation", 1, 14, "Irrigated", 12});
    for (int r : {2, 14}) f.spans.push_back({"irrigation", r, r, "Non Irrigated"});
    // These three samples have no number; the shape with count 11 below covers the rest, 11 + 3 =
    // 14.
    for (int r : {4, 8, 10}) f.spans.push_back({"mobileNumber", r, r, ""});
    // For idNumber, twelve samples hold twelve digits, sample 12 holds eleven, and sample 8 holds
    // letters and slashes: 12 + 1 + 1 = 14. Changing one of these rows means adjusting the count
    // as well.
    f.shapes = {
        {"mobileNumber", 1, 14, "\\d{10}", 11},
        {"idNumber", 1, 14, "\\d{12}", 12},
        {"idNumber", 12, 12, "\\d{11}"},
        {"idNumber", 8, 8, "[A-Z]{2}/\\d{2}/\\d{3}/\\d{6}"},
    };
    // One form per sample, in sample order. The array must keep 14 forms, because the loop below
    // reads it up to index 13.
    const char* latitudes[] = {"dd dd' dd dd''", "dd dd' dd.dd",   "dd dd' dd. dd",   "dd dd' dd dd''", "dd dd' dd dd''",
                               "dd dd' dd.dd''", "dd dd' dd.dd''", "dd dd' dd.dd''",  "dd dd dd.dd''",  "dd dd dd.dd''",
                               "dd dd dd' dd''", "dd dd' dd dd''", "dd dd'dd.dd''",   "dd dd' dd. dd''"};
    // These forms differ from one another in little more than where a blank stands or whether the
    // closing apostrophes are there. Such differences count, since a shape has to match the whole
    // text.
    const char* longitudes[] = {"dd dd'dd. dd''",   "dd dd'dd. dd",     "dd dd ' dd.dd",  "dd dd'dd. dd''",
                                "dd dd'dd. dd''",   "dd dd'dd. dd''",   "dd dd'dd. dd''", "dd dd'dd. dd''",
                                "dd dd ' dd.dd''",  "dd dd ' dd.dd''",  "dd dd dd' dd''", "dd dd' dd dd''",
                                "dd dd ' dd.dd''",  "dd dd ' dd.dd''"};
    // r is the sample number from 1, so its form sits at r - 1. Each span of one sample is written
    // with the same number at both ends.
    for (int r = 1; r <= 14; ++r) {
        f.shapes.push_back({"latitude", r, r, form(latitudes[r - 1])});
        f.shapes.push_back({"longitude", r, r, form(longitudes[r - 1])});
    }
    // The nine fields from ph to boron share one form, at least one digit and exactly two
    // decimals. The remaining three are already stated to be empty.
    for (int p = 0; p < 9; ++p) f.shapes.push_back({soilFields[static_cast<std::size_t>(p)], 1, 14, "\\d+\\.\\d\\d"});
    // Ranges compare numbers, not texts. Potassium's 208 therefore stands for a text such as
    // 208.00, since the shape above demands two decimals.
    f.ranges = {{"ph", 4.88, 6.78},        {"ec", 0.03, 0.45},         {"organicCarbon", 0.32, 0.93},
                {"nitrogen", 122.3, 385.2}, {"phosphorus", 7.03, 33.9}, {"potassium", 81.32, 208},
                {"sulphur", 4.48, 45.48},   {"zinc", 0.56, 1.86},       {"boron", 0.18, 0.97}};
    return f;
}

// The finds come to 9 + 1 + 15 = 25 entries. After the repeat, each entry's number is one ahead of
// its sample's, so entry 25 finds sample 24.
ListFacts puri() {
    // Entry 10 repeats entry 7.
    ListFacts f = facts("puri", "Combo1(1)", 25, 24, join({run(1, 9), {7}, run(10, 24)}), 24,
                        "[A-Z][a-z]+ ([a-z]{2}\\.)?[A-Z][a-z]+", 5, 30);
    // Samples are numbered in list order without entry 10: sample 10 is entry 11.
    f.spans = {{"block", 1, 1, "Gendamali, "},    {"block", 2, 3, "Satyabadi"},  {"block", 4, 5, " satyabadi"},
               {"block", 6, 11, "Satyabadi"},     {"block", 12, 24, " Pipili"},   {"district", 1, 1, " Puri"},
               {"district", 2, 3, "Puri"},        {"district", 4, 24, " Puri"},   {"village", 1, 1, " satyabadi1"},
               {"village", 2, 3, "Gendamali"},    {"village", 4, 6, " Gendamali "}, {"village", 7, 11, " Nuagaon "},
               {"village", 12, 18, " Bharatipur "}, {"village", 19, 19, " Mangarajpur"},
               {"village", 20, 21, " Mangarajpur "}, {"village", 22, 24, " Samalpur "}};
    // This has to follow the assignment to f.spans above, which would otherwise throw these spans
    // away.
    every(f.spans, {"irrigation"}, 1, 24, "Irrigated");
    every(f.spans, {"mobileNumber", "idNumber"}, 1, 24, "");
    // Samples 1 to 5 do hold manganese and copper; the loop over soilFields below gives those two
    // fields a shape that stops at sample 5.
    every(f.spans, {"manganese", "copper"}, 6, 24, "");
    // Samples 1 to 11 fall into two latitude forms, four with two digits of seconds before the
    // point and seven with a single digit from 1 to 9. The later samples use the form with the
    // degree sign.
    for (int r : {1, 2, 6, 11}) f.shapes.push_back({"latitude", r, r, "\\d\\d \\d\\d' \\d\\d\\.\\d''"});
    for (int r : {3, 4, 5, 7, 8, 9, 10}) f.shapes.push_back({"latitude", r, r, "\\d\\d \\d\\d' [1-9]\\.\\d''"});
    // The first four longitudes end in a blank after the apostrophes, while samples 5 to 11 have
    // neither apostrophes nor blank. Trimming the data would break the first shape.
    f.shapes.push_back({"longitude", 1, 4, "\\d\\d \\d\\d' \\d\\d\\.\\d'' "});
    f.shapes.push_back({"longitude", 5, 11, "\\d\\d \\d\\d' \\d\\d\\.\\d"});
    // Where the degree sign is encoded in UTF-8 it takes two bytes, and std::regex over char works
    // byte by byte. It is safe to match as plain text, but a quantifier put after it would repeat
    // its last byte alone.
    for (const char* field : {"latitude", "longitude"})
        f.shapes.push_back({field, 12, 24, "\\d\\d\u00b0\\d\\d'\\d\\d\\.\\d{3}"});
    // The upper bound depends on the field: 5 for manganese and copper, 24 for the other ten. With
    // the empty spans for samples 6 to 24 above, this covers each soil text of the list.
    for (const std::string& field : soilFields)
        f.shapes.push_back({field, 1, field == "manganese" || field == "copper" ? 5 : 24, "\\d+\\.\\d\\d"});
    // The least and greatest values for manganese and copper come from samples 1 to 5, the only
    // ones that hold a value there.
    f.ranges = {{"ph", 5.07, 7.22},      {"ec", 0.03, 0.43},      {"organicCarbon", 0.31, 0.68},
                {"nitrogen", 152, 290},  {"phosphorus", 8.9, 41}, {"potassium", 76, 198.3},
                {"sulphur", 1.1, 112.5}, {"zinc", 0.48, 3.17},    {"boron", 0.14, 0.75},
                {"iron", 29.4, 155},     {"manganese", 127, 230}, {"copper", 0.14, 0.45}};
    return f;
}

// The 14 entries find samples 43 to 56, so entry 1 finds sample 43 and entry 14 finds sample 56.
ListFacts kalahandi() {
    // Samples 1 to 42 are reached only by typing.
    ListFacts f = facts("kalahandi", "Combo1(1)", 14, 14, run(43, 56), 56,
                        "[A-Z][a-z]+( [A-Z][a-z]+){1,2}", 10, 21);
    // Different entries must remain different once case and blanks are ignored. Two names that
    // differ only in a capital or a blank would fail here.
    f.foldCase = true;
    f.foldAway = " ";
    every(f.spans, {"block"}, 1, 56, "Junagarh");
    every(f.spans, {"district"}, 1, 56, "kalahandi");
    every(f.spans, {"irrigation"}, 1, 56, "Irrigated");
    every(f.spans, {"village"}, 1, 35, "Mahichala");
    every(f.spans, {"village"}, 36, 56, "Chakuli");
    every(f.spans, {"mobileNumber", "idNumber"}, 1, 56, "");
    // The two ph spans work together. The first names sample 55 as empty, the second says exactly
    // one ph in the list is empty, so an empty ph in another sample fails as well.
    f.spans.push_back({"ph", 55, 55, ""});
    f.spans.push_back({"ph", 1, 56, "", 1});
    // The east coordinate stands in the first box, the north one in the second.
    f.shapes = {{"latitude", 1, 56, "8[23]-[0-5]\\d-\\d{1,3}"}, {"longitude", 1, 56, "(19|20)-[0-5]\\d-\\d{1,3}"}};
    // The number beside each field is the most decimals its values may have. With 1 for ph, a
    // value of 5.3 must be written 5.2999999999999998, its print with 17 significant digits; with
    // 0, phosphorus and potassium must be whole numbers.
    f.printed = {{"ph", 1},   {"ec", 3},   {"organicCarbon", 3}, {"nitrogen", 2}, {"phosphorus", 0}, {"potassium", 0},
                 {"sulphur", 3}, {"zinc", 3}, {"boron", 2},       {"iron", 2},     {"manganese", 2},  {"copper", 2}};
    // Ec, organic carbon and sulphur have no range here and are held by their printed form alone.
    f.ranges = {{"ph", 4.6, 6.1},   {"nitrogen", 237.8, 353.8}, {"phosphorus", 18, 36},   {"potassium", 197, 237},
                {"zinc", 0.217, 0.466}, {"boron", 0.36, 0.92},  {"iron", 44.95, 87.34}, {"manganese", 31.67, 66.08},
                {"copper", 0.35, 0.69}};
    return f;
}

// The finds come to 44 + 1 + 16 + 54 = 115 entries. The last 54 find no sample, which is why 115
// entries stand against 60 named samples.
ListFacts gajapati() {
    // Entry 45 repeats entry 34.
    ListFacts f = facts("gajapati", "Combo1(1)", 115, 114, join({run(1, 44), {34}, run(45, 60), none(54)}), 60,
                        "[A-Za-z.]([A-Za-z. ]*[A-Za-z.])?", 6, 21);
    // One sample without a name follows the 60 named ones. The counts, spans and shapes below
    // leave it out; its texts are stated at the end in namelessTexts.
    f.nameless = true;
    f.foldCase = true;
    // Points are dropped along with blanks, so names that differ only in how their initials are
    // spaced or dotted would count as the same and fail.
    f.foldAway = " .";
    // Samples are numbered without entry 45: sample 45 is entry 46.
    every(f.spans, {"block"}, 1, 27, "Mohana");
    // The three blocks take 27, 27 and 6 samples, together the 60 named ones.
    every(f.spans, {"block"}, 28, 54, "Nuagada");
    every(f.spans, {"block"}, 55, 60, "Paralakhemundi");
    every(f.spans, {"district"}, 1, 60, "Almet Gajapati");
    every(f.spans, {"mobileNumber", "idNumber"}, 1, 60, "");
    // The runs follow one another without a gap from 1 to 60, so a change to one end moves the
    // start of the next. Padampur and PADAMPUR are separate runs because their texts differ in
    // case.
    for (auto [from, to, village] : std::vector<std::tuple<int, int, const char*>>{
             {1, 6, "Gaibali"},    {7, 26, "Kaliapata"},  {27, 27, "Phatachanchada"}, {28, 33, "Souri"},
             {34, 35, "Bahadapada"}, {36, 42, "Baradanga"}, {43, 44, "Bhalipanka"},   {45, 47, "Gobindapur"},
             {48, 51, "Kumjang"},  {52, 54, "Tunderi"},   {55, 56, "Padampur"},       {57, 60, "PADAMPUR"}})
        every(f.spans, {"village"}, from, to, village);
    // The odd spelling is what the samples hold. It stands in 4 + 1 + 3 = 8 samples, and the 52
    // with the other text make up the 60.
    every(f.spans, {"irrigation"}, 28, 31, "iriigated");
    every(f.spans, {"irrigation"}, 43, 43, "iriigated");
    every(f.spans, {"irrigation"}, 52, 54, "iriigated");
    f.spans.push_back({"irrigation", 1, 60, "rainfed/unirrigated", 52});
    // These three texts account for every named sample, 17 + 33 + 10 = 60. The long ones are
    // 0.0002 and 0.0003 written with 17 significant digits, which is why ec has 3 distinct texts
    // and a range of 0.0001 to 0.0003.
    f.spans.push_back({"ec", 1, 60, "0.0001", 17});
    f.spans.push_back({"ec", 1, 60, "2.0000000000000001E-4", 33});
    f.spans.push_back({"ec", 1, 60, "2.9999999999999997E-4", 10});
    // Minutes and seconds must start with a digit from 0 to 5, so a value of 60 or more fails. The
    // commas have no blank after them.
    const std::string dms = "\\d\\d,[0-5]\\d,[0-5]\\d\\.\\d\\d";
    // All longitudes follow the common form but only 56 latitudes do. The four others are samples
    // 37, 38, 52 and 55, each given its own shape below. Every zinc text ends in one blank.
    f.shapes = {{"longitude", 1, 60, dms},
                {"latitude", 1, 60, dms, 56},
                {"latitude", 37, 38, "\\d+\\.\\d\\d,\\d+\\.\\d\\d"},
                {"latitude", 52, 52, "\\d\\d, [0-5]\\d', [0-5]\\d\\.\\d\\d''"},
                {"latitude", 55, 55, "\\d\\d,[0-5]\\d,[0-5]\\d,\\d\\d"},
                {"zinc", 1, 60, "[0-9.]+ "}};
    // Zinc's closing blank does no harm here, because blanks at either end are set aside before
    // the print is compared. Ec is left out, its exact texts being stated by the spans above.
    f.printed = {{"ph", 1},      {"organicCarbon", 2}, {"nitrogen", 1}, {"phosphorus", 1}, {"potassium", 1},
                 {"sulphur", 1}, {"zinc", 1},          {"boron", 1},    {"iron", 1},       {"manganese", 1},
                 {"copper", 1}};
    // Different texts are counted, not different numbers, since byValue keeps its default of
    // false.
    f.distinct = {{"ph", 8},   {"ec", 3},          {"zinc", 4},       {"boron", 4},
                  {"iron", 57}, {"manganese", 49}, {"copper", 38}};
    // Organic carbon, N, P and K as coherent readings; the others as the records give them.
    f.ranges = {{"ph", 5.1, 5.8},         {"ec", 0.0001, 0.0003},   {"organicCarbon", 0.2, 1.2},
                {"nitrogen", 247.2, 389.1}, {"phosphorus", 14.2, 39.5}, {"potassium", 98.8, 247},
                {"zinc", 0.1, 0.4},         {"boron", 0.3, 0.6},        {"iron", 45.9, 80},
                {"manganese", 11.2, 39.1},  {"copper", 9, 14.9}};
    // These are the texts as stored, so zinc keeps its closing blank and ph its long rendering of
    // 5.3. A field without a row here, such as organic carbon or sulphur, is not stated.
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

// A text of 16 significant digits.
const std::string sixteenDigits = "0\\.\\d{16}|\\d\\.\\d{15}|\\d{2}\\.\\d{14}|\\d{3}\\.\\d{13}";

// Each entry finds the sample of the same number, so entry and sample numbers agree throughout
// this list. The entry pattern allows one or two blanks between words.
ListFacts kendrapada() {
    ListFacts f = facts("kendrapada", "Combo1(1)", 28, 28, run(1, 28), 28,
                        "[A-Z][a-z]+( {1,2}[A-Za-z][a-z]+){1,2}\\.?", 5, 30);
    f.foldCase = true;
    f.foldAway = " .";
    // A count and a list of samples are used as a pair: exactly nine keys hold two blanks in a
    // row, and the next line names those nine. Either alone would let the irregular names move or
    // multiply unseen.
    f.shapes.push_back({"key", 1, 28, ".*  .*", 9});
    for (int r : {2, 5, 7, 10, 12, 17, 18, 19, 25}) f.shapes.push_back({"key", r, r, ".*  .*"});
    f.shapes.push_back({"key", 1, 28, ".*\\.", 2});
    for (int r : {6, 7}) f.shapes.push_back({"key", r, r, ".*\\."});
    // Three names have a second word that starts in lower case. The pattern allows several blanks
    // before that word, so a doubled blank does not hide one.
    f.shapes.push_back({"key", 1, 28, "\\S+ +[a-z].*", 3});
    for (int r : {1, 21, 27}) f.shapes.push_back({"key", r, r, "\\S+ +[a-z].*"});
    // One village and block per sample, read below at r - 1, so the table must keep 28 pairs in
    // sample order. The leading blank belongs to each village text, and the differing block
    // spellings are kept as the samples have them.
    const std::vector<std::pair<const char*, const char*>> places = {
        {" Samulabasanta", "Pattamundai"}, {" Pikarali", "Marshaghai"}, {" Pikarali", "Marshaghai"},
        {" Gahaga", "Derabis"},           {" Napanga", "Pattamundai"}, {" Napanga", "Pattamundai"},
        {" Gahaga", "Derabis"},           {" Bhagabatpur", "Derabis"}, {" Kantia", "Kendrapara"},
        {" Talasanga", "Marshaghai"},     {" Nasipur", "Pattamundai"}, {" Nasipur", "Pattamundai"},
        {" Napanga", "Pattamundai"},      {" Napanga", "Pattamundai"}, {" Napanga", "Pattamundai"},
        {" Bichana", "Garadpur"},         {" Bichana", "Garadpur"},    {" Bichana", "Garadpur"},
        {" Bichana", "Garadpur"},         {" Napanga", "Pattamundai"}, {" Danpur", "Derabis"},
        {" Khmagaon", "Marshaghai"},      {" Khmagaon", "Marshaghai"}, {" Nuapara", "Gradad pur"},
        {" Nuapara", "Gradad pur"},       {" Kasotibali", "Marshaghai"}, {" Kasotibali", "Marshaghai"},
        {" Talasingha", "Marshaghai"}};
    for (int r = 1; r <= 28; ++r) {
        f.spans.push_back({"village", r, r, places[static_cast<std::size_t>(r - 1)].first});
        f.spans.push_back({"block", r, r, places[static_cast<std::size_t>(r - 1)].second});
    }
    every(f.spans, {"district"}, 1, 28, "Kendrapara");
    every(f.spans, {"irrigation"}, 1, 28, "Irrigated");
    every(f.spans, {"idNumber", "manganese", "copper"}, 1, 28, "");
    every(f.spans, {"mobileNumber"}, 4, 28, "");
    // Sample 7's empty ph explains why the ph renderings below add up to 1 + 26 = 27 rather than
    // 28.
    f.spans.push_back({"ph", 7, 7, ""});
    f.shapes.push_back({"mobileNumber", 1, 3, "\\d{10}"});
    // The east coordinate stands in the box that reads "Latitude", the north one in "Longitude".
    f.shapes.push_back({"latitude", 1, 28, " 0\\d\\d\u00b0\\d\\d\\.\\d{3}'E\""});
    // Samples 1 to 5 have two apostrophes before the N and the others one, hence two shapes for
    // one field.
    f.shapes.push_back({"longitude", 1, 5, " \\d\\d\u00b0\\d\\d\\.\\d{3}''N\""});
    f.shapes.push_back({"longitude", 6, 28, " \\d\\d\u00b0\\d\\d\\.\\d{3}'N\""});
    // The renderings below give only how many texts have 16 significant digits; these shapes say
    // which samples they are: two for potassium, one for sulphur, two for zinc.
    for (int r : {6, 19}) f.shapes.push_back({"potassium", r, r, sixteenDigits});
    f.shapes.push_back({"sulphur", 8, 8, sixteenDigits});
    for (int r : {4, 22}) f.shapes.push_back({"zinc", r, r, sixteenDigits});
    // The numbers after a field are texts with up to 15, with 16 and with 17 significant digits.
    // Potassium's 19 + 2 + 7 gives the 28 samples, a sum worth redoing after an edit.
    f.renderings = {{"ph", 1, 0, 26},         {"ec", 9, 0, 19},          {"organicCarbon", 8, 0, 20},
                    {"nitrogen", 28, 0, 0},    {"phosphorus", 13, 0, 15}, {"potassium", 19, 2, 7},
                    {"sulphur", 11, 1, 16},    {"zinc", 9, 2, 17},        {"boron", 12, 0, 16},
                    {"iron", 15, 0, 13}};
    f.ranges = {{"ph", 5.1, 6.1},       {"ec", 0.11, 1.348},      {"organicCarbon", 0.31, 0.49},
                {"nitrogen", 15, 245},  {"phosphorus", 1.5, 19.2}, {"potassium", 13.2, 218.9},
                {"sulphur", 1.2, 111.5}, {"zinc", 0.1, 0.78},      {"boron", 0.111, 0.71},
                {"iron", 51.4, 87.5}};
    return f;
}

// The entry pattern lets a name end in a blank or in a comma and a blank, because many entries
// here do.
ListFacts keonjhar() {
    ListFacts f = facts("keonjhar", "Combo1(1)", 40, 40, run(1, 40), 40,
                        "[A-Z][a-z]+( [A-Z][a-z]+){1,2}(, | )?", 10, 21);
    // The lengths 10 and 21 are then more than bounds: some entry must have each of them.
    f.lengthsReached = true;
    f.foldCase = true;
    f.foldAway = " ,";
    // The three lists of samples split the 40 keys by their ending: 16 end in a letter, 22 in one
    // blank and 2 in a comma and a blank. Each sample stands in exactly one list.
    for (int r : {1, 6, 7, 8, 11, 13, 14, 15, 18, 19, 31, 36, 37, 38, 39, 40})
        f.shapes.push_back({"key", r, r, ".*[a-z]"});
    for (int r : {3, 4, 9, 10, 12, 16, 17, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 32, 33, 34, 35})
        f.shapes.push_back({"key", r, r, ".*[a-z] "});
    for (int r : {2, 5}) f.shapes.push_back({"key", r, r, ".*[a-z], "});
    // Sample 15 is the one key made of three words. The next shape allows a closing blank too, so
    // its count of 1 also rules out a three-word name with one.
    f.shapes.push_back({"key", 15, 15, "\\S+ \\S+ \\S+"});
    f.shapes.push_back({"key", 1, 40, "\\S+ \\S+ \\S+ ?", 1});
    f.spans = {{"village", 1, 1, " Belposi"}, {"block", 1, 1, "Sadar"}};
    every(f.spans, {"village"}, 2, 15, " Basudevpur");
    every(f.spans, {"block"}, 2, 15, "Maidankel");
    every(f.spans, {"village"}, 16, 40, " Chaka");
    every(f.spans, {"block"}, 16, 40, "Keonjhar");
    every(f.spans, {"district"}, 1, 40, "Keonjhar");
    every(f.spans, {"irrigation"}, 1, 40, "Non Irrigated");
    every(f.spans, {"mobileNumber", "idNumber"}, 1, 40, "");
    // The latitude forms cover all 40 samples: sample 1 has a doubled blank, samples 1 and 4 close
    // with a quotation mark, and samples 37 to 40 have no decimals. Longitude loses its decimals
    // one sample earlier, at 36.
    f.shapes.push_back({"latitude", 1, 1, "\\d\\d  \\d\\d \\d\\d\\.\\d\\d\""});
    f.shapes.push_back({"latitude", 4, 4, "\\d\\d \\d\\d \\d\\d\\.\\d\\d\""});
    for (int r : {2, 3}) f.shapes.push_back({"latitude", r, r, "\\d\\d \\d\\d \\d\\d\\.\\d\\d"});
    f.shapes.push_back({"latitude", 5, 36, "\\d\\d \\d\\d \\d\\d\\.\\d\\d"});
    f.shapes.push_back({"latitude", 37, 40, "\\d\\d \\d\\d \\d\\d\""});
    f.shapes.push_back({"longitude", 1, 35, " \\d\\d \\d\\d \\d\\d\\.\\d\\d\""});
    f.shapes.push_back({"longitude", 36, 40, " \\d\\d \\d\\d \\d\\d\""});
    // Two digits, two decimals, eleven zeros and a 1 make 16 significant digits and 14 decimals.
    // These four samples are the 4 in nitrogen's renderings, and they are why its printed form
    // below allows 14 decimals.
    for (int r : {6, 16, 36, 37}) f.shapes.push_back({"nitrogen", r, r, "\\d\\d\\.\\d\\d0{11}1"});
    f.shapes.push_back({"nitrogen", 28, 28, "\\d+\\.\\d{3}"});
    f.shapes.push_back({"phosphorus", 1, 1, "\\d+\\.\\d"});
    // Phosphorus, sulphur and iron give one number because all 40 of their texts are short; the
    // counts left out are 0.
    f.renderings = {{"ph", 5, 0, 35},     {"ec", 9, 0, 31},        {"organicCarbon", 7, 0, 33},
                    {"nitrogen", 18, 4, 18}, {"phosphorus", 40},    {"potassium", 16, 0, 24},
                    {"sulphur", 40},      {"zinc", 10, 0, 30},     {"boron", 9, 0, 31},
                    {"iron", 40},         {"manganese", 7, 0, 33}, {"copper", 8, 0, 32}};
    // Every text is the print of its number but three of N.
    f.printed = {{"ph", 2},        {"ec", 2},         {"organicCarbon", 2}, {"nitrogen", 14, 3},
                 {"phosphorus", 1}, {"potassium", 1},  {"sulphur", 0},       {"zinc", 2},
                 {"boron", 2},      {"iron", 0},       {"manganese", 1},     {"copper", 2}};
    f.ranges = {{"ph", 4.97, 6.25},         {"ec", 0.21, 0.69},    {"organicCarbon", 0.36, 0.81},
                {"nitrogen", 11.12, 218.13}, {"phosphorus", 6, 36}, {"potassium", 10, 382.5},
                {"sulphur", 8, 41},          {"zinc", 0.26, 1.26},  {"boron", 0.22, 0.72},
                {"iron", 12, 88},            {"manganese", 4, 6.4}, {"copper", 0.42, 0.72}};
    f.distinct = {{"copper", 11}};
    return f;
}

// The finds come to 9 + 1 + 20 = 30 entries. From entry 11 on, the sample number is one less than
// the entry number.
ListFacts koraput() {
    // Entry 10 repeats entry 2.
    ListFacts f = facts("koraput", "Combo1(1)", 30, 29, join({run(1, 9), {2}, run(10, 29)}), 29,
                        "[A-Z][a-z]+ [A-Z][a-z]+", 5, 30);
    // No foldAway is set, so case alone is ignored and blanks still tell names apart.
    f.foldCase = true;
    // Samples are numbered without entry 10: sample 10 is entry 11.
    every(f.spans, {"block"}, 1, 15, "Dasamanthapur");
    every(f.spans, {"village"}, 1, 15, " Durkaguda");
    every(f.spans, {"block"}, 16, 29, "Nandapu");
    every(f.spans, {"village"}, 16, 29, " Muliaput");
    every(f.spans, {"district"}, 1, 29, "koraput");
    every(f.spans, {"mobileNumber", "idNumber"}, 1, 29, "");
    // Eight samples are irrigated, sample 11 is empty and twenty are unirrigated: 8 + 1 + 20 = 29.
    for (int r : {4, 7, 10, 12, 13, 14, 15, 29}) f.spans.push_back({"irrigation", r, r, "Irrigated"});
    f.spans.push_back({"irrigation", 11, 11, ""});
    f.spans.push_back({"irrigation", 1, 29, "Unirrigated", 20});
    // The 0 after the first two digits is a literal character, standing where other lists write a
    // degree sign. Each shape below adds its own decimals and ending to this shared start.
    const std::string latitude = "\\d\\d0 \\d\\d' \\d\\d\\.";
    // The two lists hold 11 and 16 samples; samples 28 and 29, which end in a quotation mark, have
    // shapes of their own.
    for (int r : {1, 2, 3, 5, 6, 8, 9, 11, 12, 14, 21}) f.shapes.push_back({"latitude", r, r, latitude + "\\d"});
    for (int r : {4, 7, 10, 13, 15, 16, 17, 18, 19, 20, 22, 23, 24, 25, 26, 27})
        f.shapes.push_back({"latitude", r, r, latitude + "\\d\\d"});
    f.shapes.push_back({"latitude", 28, 28, latitude + "\\d\""});
    f.shapes.push_back({"latitude", 29, 29, latitude + "\\d\\d\""});
    const std::string longitude = " \\d\\d0 \\d\\d' \\d\\d\\.";
    // Three longitudes have one decimal, the samples named next, and the other 26 have two, so the
    // list's 29 are all accounted for.
    f.shapes.push_back({"longitude", 1, 29, longitude + "\\d\"", 3});
    for (int r : {10, 11, 28}) f.shapes.push_back({"longitude", r, r, longitude + "\\d\""});
    f.shapes.push_back({"longitude", 1, 29, longitude + "\\d\\d\"", 26});
    // These six texts are also the six short ones in iron's renderings, and 47.32 is the least
    // iron value in the ranges.
    f.spans.push_back({"iron", 1, 29, "47.32", 6});
    f.renderings = {{"ph", 4, 0, 25},          {"ec", 29},               {"organicCarbon", 1, 1, 27},
                    {"nitrogen", 16, 0, 13},    {"phosphorus", 21, 0, 8}, {"potassium", 24, 1, 4},
                    {"sulphur", 0, 0, 29},      {"zinc", 2, 0, 27},       {"boron", 2, 0, 27},
                    {"iron", 6, 1, 22},         {"manganese", 15, 0, 14}, {"copper", 0, 0, 29}};
    // This is organic carbon's one text with 16 significant digits: the 4 and its fifteen written
    // zeros all count.
    f.shapes.push_back({"organicCarbon", 1, 29, "4\\.000000000000000", 1});
    f.ranges = {{"ph", 5.05, 6.4},          {"ec", 0.012, 0.34},      {"organicCarbon", 0.25, 8},
                {"nitrogen", 241.28, 423.26}, {"phosphorus", 24, 33.8}, {"potassium", 21, 228},
                {"sulphur", 6.31, 9.81},      {"zinc", 0.2, 0.65},      {"boron", 0.32, 0.68},
                {"iron", 47.32, 79.26},       {"manganese", 34.89, 43.16}, {"copper", 0.49, 6.83}};
    // With byValue set, texts that read as the same number count once, however they are written.
    // Sulphur's two numbers are therefore the two ends of its range, 6.31 and 9.81.
    f.distinct = {{"ph", 10, true},       {"ec", 11, true},   {"organicCarbon", 10, true}, {"nitrogen", 15, true},
                  {"phosphorus", 10, true}, {"potassium", 17, true}, {"sulphur", 2, true}, {"zinc", 20, true},
                  {"boron", 11, true},    {"iron", 14, true}, {"manganese", 3, true},  {"copper", 11, true}};
    return f;
}

// The finds come to 43 + 3 + 1 + 15 = 62 entries. With 60 distinct entries there are two repeats;
// entry 47 is one, and the other must lie among the 18 entries that find no sample.
ListFacts kandhamal() {
    // Entry 47 repeats entry 1.
    ListFacts f = facts("kandhamal", "Combo1(1)", 62, 60, join({run(1, 43), none(3), {1}, none(15)}), 43,
                        "[A-Z][a-z]+( [A-Z][a-z]| [a-z]{2}\\.)? [A-Z][a-z]+\\.?", 10, 20);
    f.shapes = {{"key", 8, 8, "\\S+ [A-Z][a-z] \\S+"}, {"key", 41, 41, "\\S+ [a-z]{2}\\. \\S+"}, {"key", 11, 11, ".*\\."}};
    // The last number of each row is how many samples of the run are irrigated. The runs follow
    // one another from 1 to 43, and the block spellings in capitals are kept apart from the
    // others.
    for (auto [from, to, village, block, irrigated] : std::vector<std::tuple<int, int, const char*, const char*, int>>{
             {1, 2, " Bakingia", "Raikia", 0},        {3, 12, " Bandaguda", "Kotaghar", 6},
             {13, 15, " Brainguda", "Tikabali", 3},   {16, 17, " Budedipada", "G.udayagiri", 0},
             {18, 24, " Pakari", "TIKABALI", 2},      {25, 26, " Gasaguda", "TIKABALI", 1},
             {27, 34, " Gindapanga", "Sarangagarh", 7}, {35, 36, " Gotamaha", "G.udayagiri", 0},
             {37, 38, " Jakamaha", "G.udayagiri", 2}, {39, 42, " Katadaganda", "G.udayagiri", 2},
             {43, 43, " Lamungia", "Raikia", 0}}) {
        every(f.spans, {"village"}, from, to, village);
        every(f.spans, {"block"}, from, to, block);
        // A count of 0 demands that no sample of the run holds the text, unlike the default of -1,
        // which demands all. For samples 3 to 12 the row gives 6 irrigated, so the next line
        // expects 10 - 6 = 4 unirrigated.
        f.spans.push_back({"irrigation", from, to, "Irrigated", irrigated});
        f.spans.push_back({"irrigation", from, to, "Unirrigated", to - from + 1 - irrigated});
    }
    every(f.spans, {"district"}, 1, 43, "Kandhamal");
    every(f.spans, {"mobileNumber", "idNumber"}, 1, 43, "");
    // The closing blank is optional in this shape; the next one fixes at three how many latitudes
    // have it.
    f.shapes.push_back({"latitude", 1, 43, "\\d\\d\u00b0 \\d\\d' \\d\\d\\.\\d N ?"});
    f.shapes.push_back({"latitude", 1, 43, ".* ", 3});
    f.shapes.push_back({"longitude", 1, 43, " \\d\\d\u00b0 \\d\\d' \\d\\d\\.\\d E"});
    // A text with two points is not a number. It is the 1 at the end of nitrogen's renderings.
    f.shapes.push_back({"nitrogen", 24, 24, "\\d+\\.\\d+\\.\\d+"});
    f.shapes.push_back({"nitrogen", 1, 43, " .*", 1});
    f.shapes.push_back({"nitrogen", 1, 43, ".* ", 10});
    f.shapes.push_back({"zinc", 1, 43, ".* ", 3});
    // The fourth number counts texts with an exponent, the fifth those with 18 or more digits, the
    // sixth those that are no number. Ec thus has 8 + 5 + 30 = 43 and nitrogen 6 + 5 + 31 + 1 =
    // 43.
    f.renderings = {{"ph", 2, 0, 41},           {"ec", 8, 0, 5, 30},         {"organicCarbon", 9, 0, 34},
                    {"nitrogen", 6, 0, 5, 0, 31, 1}, {"phosphorus", 12, 0, 31}, {"potassium", 10, 0, 33},
                    {"sulphur", 0, 0, 43},      {"zinc", 0, 0, 13, 0, 30},   {"boron", 0, 0, 43},
                    {"iron", 13, 0, 30},        {"manganese", 14, 0, 29},    {"copper", 0, 0, 43}};
    f.ranges = {{"ph", 4.79, 7.3},          {"ec", 0.021, 0.22},      {"organicCarbon", 0.21, 0.92},
                {"nitrogen", 137.3, 392.1},  {"phosphorus", 9.8, 32.4}, {"potassium", 127.4, 318.6},
                {"sulphur", 6.31, 9.81},     {"zinc", 0.208, 0.366},   {"boron", 0.46, 0.67},
                {"iron", 47.32, 79.04},      {"manganese", 34.89, 43.16}, {"copper", 0.49, 6.61}};
    // Texts are counted here, so one number written in two ways counts twice. Nitrogen's 42 texts
    // among 43 samples mean that just one text occurs twice.
    f.distinct = {{"ph", 38},       {"ec", 37},   {"organicCarbon", 31}, {"nitrogen", 42},
                  {"phosphorus", 39}, {"potassium", 40}, {"sulphur", 2}, {"zinc", 4},
                  {"boron", 3},     {"iron", 3},  {"manganese", 3},      {"copper", 3}};
    return f;
}

// Entries 1 to 52 find the samples of the same number and the other 138 find none, which gives the
// 190 entries.
ListFacts sundargarh() {
    // Entry 140 repeats entry 122, neither has a sample.
    ListFacts f = facts("sundargarh2", "Combo1", 190, 189, join({run(1, 52), none(138)}), 52,
                        "[A-Z][A-Za-z]*(\\.[A-Z][a-z]+)?( [A-Z][A-Za-z]*(\\.[A-Z][a-z]+)?){1,2}", 8, 23);
    // These counts run over all 190 entries, including those without a sample. The shape below
    // counts the second pattern over the 52 sample keys only, hence 6 there against 10 here.
    f.entryCounts = {{"\\S+ \\S+ \\S+", 14}, {".*[A-Z][a-z]\\.[A-Z].*", 10}};
    f.shapes.push_back({"key", 1, 52, ".*[A-Z][a-z]\\.[A-Z].*", 6});
    every(f.spans, {"district"}, 1, 52, "SUNDERGARH-II");
    // Manganese and copper are empty in samples 16 to 35 and 42 to 52. The shapes below cover
    // samples 1 to 15 and 36 to 41, so the two sets together make up the 52.
    every(f.spans, {"manganese", "copper"}, 16, 35, "");
    every(f.spans, {"manganese", "copper"}, 42, 52, "");
    for (const char* field : {"manganese", "copper"}) {
        f.shapes.push_back({field, 1, 15, "\\d+\\.\\d{1,2}"});
        f.shapes.push_back({field, 36, 41, "\\d+\\.\\d{1,2}"});
    }
    // Degrees, a blank, minutes, an apostrophe, seconds and two apostrophes, with the irregular texts the
    // records hold.
    f.shapes.push_back({"latitude", 1, 52, "\\d\\d \\d\\d'\\d\\d\\.\\d('')?"});
    // This shape is loose on purpose of the data's variety: leading blank, blank after the
    // minutes, decimals and closing apostrophes are all optional. The three counted shapes that
    // follow pin down how often the first three irregularities occur.
    f.shapes.push_back({"longitude", 1, 52, " ?\\d{3} \\d\\d' ?\\d\\d(\\.\\d)?('')?"});
    f.shapes.push_back({"longitude", 1, 52, " .*", 8});
    f.shapes.push_back({"longitude", 1, 52, ".*' .*", 1});
    f.shapes.push_back({"longitude", 1, 52, ".*'\\d\\d('')?", 2});
    // The closing apostrophes are optional in both coordinate shapes, so this count is what
    // notices a sample that gains or loses them. A sample counts if either coordinate lacks them.
    f.openCoordinates = 15;
    f.shapes.push_back({"ph", 1, 52, "\\d(\\.\\d{1,2})?"});
    // The shape before lets ph be a whole number; this one holds the number of such texts at
    // three. Iron is treated the same way below, with one.
    f.shapes.push_back({"ph", 1, 52, "\\d", 3});
    f.shapes.push_back({"ec", 1, 52, "\\d\\.\\d\\d"});
    for (const char* field : {"organicCarbon", "nitrogen", "phosphorus", "potassium", "sulphur"})
        f.shapes.push_back({field, 1, 52, "\\d+\\.\\d{1,2}"});
    f.shapes.push_back({"zinc", 1, 52, "\\d\\.\\d{2,3}"});
    f.shapes.push_back({"boron", 1, 52, "\\d\\.\\d{1,3}"});
    f.shapes.push_back({"iron", 1, 52, "\\d+(\\.\\d{1,2})?"});
    f.shapes.push_back({"iron", 1, 52, "\\d+", 1});
    // Manganese and copper take their ranges from the 15 + 6 = 21 samples that hold a value.
    f.ranges = {{"ph", 5, 6.4},           {"ec", 0.03, 0.45},         {"organicCarbon", 0.33, 0.74},
                {"nitrogen", 184.64, 413.88}, {"phosphorus", 12.58, 32.38}, {"potassium", 84.75, 218.35},
                {"sulphur", 11.49, 30.03}, {"zinc", 0.462, 1.205},    {"boron", 0.16, 0.39},
                {"iron", 6.24, 78.04},     {"manganese", 32.9, 59.5}, {"copper", 0.31, 0.59}};
    return f;
}

}  // namespace

// Each test builds its own facts, so the tests share no changing state and can run in any order.
// The folder given to facts(), here sundargarh2, chooses the data set; the test's name has no part
// in it.
TEST(DistrictDataSets, SundargarhHoldsWhatItsRecordsState) { datafacts::check(sundargarh()); }
TEST(DistrictDataSets, DeogarhHoldsWhatItsRecordsState) { datafacts::check(deogarh()); }
TEST(DistrictDataSets, PuriHoldsWhatItsRecordsState) { datafacts::check(puri()); }
TEST(DistrictDataSets, KalahandiHoldsWhatItsRecordsState) { datafacts::check(kalahandi()); }
TEST(DistrictDataSets, GajapatiHoldsWhatItsRecordsState) { datafacts::check(gajapati()); }
TEST(DistrictDataSets, KendrapadaHoldsWhatItsRecordsState) { datafacts::check(kendrapada()); }
TEST(DistrictDataSets, KeonjharHoldsWhatItsRecordsState) { datafacts::check(keonjhar()); }
TEST(DistrictDataSets, KoraputHoldsWhatItsRecordsState) { datafacts::check(koraput()); }
TEST(DistrictDataSets, KandhamalHoldsWhatItsRecordsState) { datafacts::check(kandhamal()); }
