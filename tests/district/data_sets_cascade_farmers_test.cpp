// The farmer lists of the four cascade screens, one table row per list: how many
// entries and names each holds, the place texts its samples write, which samples
// carry a mobile number, the written form of their coordinates and the soil values
// that are never measured there; then the relations between samples that the
// data must keep (repeated entries, names told apart by one character, samples
// that share their values, the samples two block entries offer alike).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "district/sample_data.h"
#include "forms/numbers.h"

namespace {

using district::SampleRow;
using district::SampleSet;
using Record = std::map<std::string, std::string>;
using Texts = std::vector<std::string>;

const Texts soilFields = {"ph",      "ec",   "organicCarbon", "nitrogen", "phosphorus", "potassium",
                          "sulphur", "zinc", "boron",         "iron",     "manganese",  "copper"};

// A stored sample as the card fields it writes, by field name.
Record recordOf(const SampleSet& set, const SampleRow& row) {
    Record r;
    for (std::size_t i = 0; i < set.fields.size() && i < row.values.size(); ++i) r[set.fields[i]] = row.values[i];
    return r;
}

// The tests of a name in a list, in lookup order (blank samples and "nothing" rows left out).
std::vector<const SampleRow*> namedRows(const SampleSet& set, const std::string& list) {
    std::vector<const SampleRow*> rows;
    for (const SampleRow& row : set.samples)
        if (row.list == list && row.kind == district::kindName && !row.key.empty()) rows.push_back(&row);
    return rows;
}

// The rows a farmer can reach: a name tested again further on is never reached there.
std::vector<const SampleRow*> reachableRows(const SampleSet& set, const std::string& list) {
    std::vector<const SampleRow*> rows;
    std::set<std::string> seen;
    for (const SampleRow* row : namedRows(set, list))
        if (seen.insert(row->key).second) rows.push_back(row);
    return rows;
}

struct Place {
    std::string village, block, district, irrigation;
};

// The place texts of a run of consecutive rows.
struct PlaceRun {
    int rows;
    Place place;
};

// How a list's coordinates are written; `odd` names the cells written otherwise.
enum class Coordinates {
    Hyphens,             // 20-51-36.45''
    MinutesAndSeconds,   // 20°45'36.2''
    DecimalMinutes,      // 21°07.214'' and 86°,21.608''
    Semicolons,          // 20;36;12.45, written once
    Apostrophes,         // '' as each coordinate
    Empty,               // no coordinates at all
};

struct Cell {
    int row;  // from 1, in lookup order
    std::string field;
    bool operator<(const Cell& o) const { return std::tie(row, field) < std::tie(o.row, o.field); }
};

struct ListShape {
    std::string folder, list;
    int entries, distinctEntries;
    int names, distinctNames;  // tests of a name; the names they test
    std::vector<PlaceRun> places;
    std::set<int> mobiles;     // rows (from 1) that carry a ten-digit mobile number
    Coordinates coordinates;
    std::set<Cell> odd;        // coordinate cells of another form
    std::set<std::string> unmeasured;
};

const std::set<std::string> noMnCu = {"manganese", "copper"};
const std::set<std::string> noSToCu = {"sulphur", "zinc", "boron", "iron", "manganese", "copper"};
const std::set<std::string> noNAndSToCu = {"nitrogen", "sulphur", "zinc", "boron", "iron", "manganese", "copper"};

Place angul(const char* village, const char* block, const char* irrigation) {
    return {village, block, "Angul", irrigation};
}
Place balangir(const char* village, const char* block, const char* district, const char* irrigation) {
    return {village, block, district, irrigation};
}
Place bhadrak(const char* village, const char* block, const char* irrigation = "Irrigated") {
    return {village, block, "Bhadrak", irrigation};
}
Place dhenkanal(const char* village, const char* block) { return {village, block, "Dhenkanal", "Unirrigated"}; }
Place hindol(const char* village, const char* irrigation = "Non irrigated") {
    return {village, "Hindol", "Dhenkanal", irrigation};
}

ListShape hyphens(std::string list, int n, std::vector<PlaceRun> places, std::set<int> mobiles = {},
                  std::set<Cell> odd = {}) {
    return {"angul", std::move(list), n, n, n, n, std::move(places), std::move(mobiles), Coordinates::Hyphens,
            std::move(odd), noMnCu};
}
ListShape minutesAndSeconds(std::string list, int n, std::vector<PlaceRun> places) {
    return {"balangir", std::move(list), n, n, n, n, std::move(places), {}, Coordinates::MinutesAndSeconds, {}, noMnCu};
}
ListShape noCoordinates(std::string list, int n, Place place) {
    return {"bhadrak", std::move(list), n, n, n, n, {{n, std::move(place)}}, {}, Coordinates::Apostrophes, {}, noMnCu};
}
ListShape block(std::string list, std::vector<PlaceRun> places) {
    int n = 0;
    for (const PlaceRun& r : places) n += r.rows;
    return {"dhenkanal", std::move(list), n, n, n, n, std::move(places), {}, Coordinates::Empty, {}, noSToCu};
}
ListShape village(std::string list, int rows, int entries, std::vector<PlaceRun> places, std::set<int> mobiles = {},
                  std::set<Cell> odd = {}) {
    return {"dhenkanal", std::move(list), entries, rows, rows, rows, std::move(places), std::move(mobiles),
            Coordinates::Semicolons, std::move(odd), noNAndSToCu};
}

const std::vector<ListShape>& shapes() {
    static const std::vector<ListShape> all = {
        // Angul: RANTALEI's third sample writes "Rantale"; HARIBARENI's block and the irrigation
        // of HARIBARENI and KARADABRENI end in a blank.
        hyphens("Combo1(6)", 5,
                {{2, angul("Rantalei", "Angul", "Rainfed")},
                 {1, angul("Rantale", "Angul", "Rainfed")},
                 {2, angul("Rantalei", "Angul", "Rainfed")}},
                {}, {{1, "latitude"}}),
        hyphens("Combo1(7)", 4, {{4, angul("Haribareni", "Angul ", "Irrigated ")}}),
        hyphens("Combo1(8)", 5, {{5, angul("Karadabreni", "Angul", "Irrigated ")}}),
        hyphens("Combo1(9)", 5, {{5, angul("Baragaunia", "Angul", "Irrigated")}}, {4}),
        hyphens("Combo1(10)", 5, {{5, angul("Berham", "Athamallik", "Rainfed")}}, {}, {{5, "longitude"}}),
        hyphens("Combo1(11)", 7, {{7, angul("Kulei", "Banarpal", "Rainfed")}}, {3}),
        hyphens("Combo1(12)", 6, {{6, angul("Kushasingha", "Banarpal", "Rainfed")}}, {}, {{6, "latitude"}}),
        hyphens("Combo1(13)", 4, {{4, angul("Thelkonali", "Kishorenagar", "Rainfed")}}),
        hyphens("Combo1(14)", 5, {{5, angul("Karnapal", "Chhendipada", "Irrigated")}}),
        // Balangir: two of Budhabahal's samples spell the district "Bolangir".
        minutesAndSeconds("Combo1(6)", 3,
                          {{1, balangir("Budhabahal", "Budhabahal", "Balangir", "")},
                           {2, balangir("Budhabahal", "Budhabahal", "Bolangir", "")}}),
        minutesAndSeconds("Combo1(7)", 1, {{1, balangir("Ghasien", "Balangir ", "Balangir", "Irrigated ")}}),
        minutesAndSeconds("Combo1(8)", 8, {{8, balangir("Kareldhua", "Balangir", "Balangir", "Irrigated ")}}),
        minutesAndSeconds("Combo1(9)", 2, {{2, balangir("Puintala", "Balangir", "Balangir", "Irrigated")}}),
        minutesAndSeconds("Combo1(10)", 3, {{3, balangir("Sirabhal", "Balangir", "Balangir", "")}}),
        // Bhadrak: Dahipur lists one name twice; Hetampur's one name is tested twice.
        {"bhadrak", "Combo1(7)", 3, 2, 2, 2, {{2, bhadrak("Dahipur", "Dhamnagar", "Irrigated ")}}, {},
         Coordinates::Apostrophes, {}, noMnCu},
        noCoordinates("Combo1(8)", 2, bhadrak("Chudakuti", "Dhamnagar")),
        {"bhadrak", "Combo1(9)", 1, 1, 2, 1, {{2, bhadrak("Hetampur, Fatehpur", "Dhamnagar")}}, {},
         Coordinates::Apostrophes, {}, noMnCu},
        noCoordinates("Combo1(10)", 1, bhadrak("Ria, Markona", "Simulia, BLS")),
        noCoordinates("Combo1(11)", 1, bhadrak("Manjuripur", "Simulia, BLS")),
        noCoordinates("Combo1(12)", 2, bhadrak("Biranchipur", "Simulia, BLS")),
        noCoordinates("Combo1(13)", 2, bhadrak("Ramnagar", "Mauda Bhadrak")),
        noCoordinates("Combo1(14)", 2, bhadrak("THENGA", "Bilabadi, Korkora")),
        noCoordinates("Combo1(15)", 1, bhadrak("Padmapur", "Basudevpur")),
        noCoordinates("Combo1(16)", 1, bhadrak("Mandari", "Basudevpur")),
        noCoordinates("Combo1(17)", 1, bhadrak("Edtal", "Basudevpur", "Irrigated ")),
        {"bhadrak", "Combo1(18)", 3, 3, 3, 3, {{3, bhadrak("Padi", "Bonth")}}, {}, Coordinates::DecimalMinutes,
         {{3, "latitude"}}, noMnCu},
        noCoordinates("Combo1(19)", 1, bhadrak("Kuanrda", "Bonth")),
        noCoordinates("Combo1(20)", 1, bhadrak("Gopalpur", "Balasore")),
        // Dhenkanal's blocks: the villages in alphabetical order; KANKADAHAD ends with Odapada's Gunadei.
        block("Combo1(1)", {{2, dhenkanal("Parbatia", "Athagad")}}),
        block("Combo1(2)",
              {{3, dhenkanal("Arada", "Dhenkanal Sadar")},
               {5, dhenkanal("Baliamba", "Dhenkanal Sadar")},
               {4, dhenkanal("Barada", "Dhenkanal Sadar")},
               {2, dhenkanal("Chainpur", "Dhenkanal Sadar")},
               {5, dhenkanal("Harekrushnapur", "Dhenkanal Sadar")}}),
        block("Combo1(3)", {{3, dhenkanal("Dalar", "Gandia")}, {6, dhenkanal("Khandabandha", "Gondia")}}),
        block("Combo1(4)",
              {{1, dhenkanal("Analabereni", "Kamakhyanagar")},
               {4, dhenkanal("Ankarantipur", "Kamakhyanagar")},
               {2, dhenkanal("Bangura", "Kamakhyanagar")},
               {4, dhenkanal("Jamujhara", "Kamakhyanagar")}}),
        block("Combo1(5)",
              {{3, dhenkanal("Birasal", "Kankadahad")},
               {4, dhenkanal("Maruabili", "Kankadahad")},
               {3, dhenkanal("Rahani", "Kankadahad")},
               {5, dhenkanal("Gunadei", "Odapada")}}),
        block("Combo1(6)", {{5, dhenkanal("Gunadei", "Odapada")}}),
        // HINDOL's villages: KHALIBOREI and NUABAG list one name twice; NUAPATANA's first sample
        // writes its village with a leading blank and its fourth "Irrigated".
        village("Combo1(8)", 5, 5, {{5, hindol("Aonlabeda")}}),
        village("Combo1(9)", 13, 13, {{13, hindol("Bankidi")}}, {2, 7}, {{5, "latitude"}}),
        village("Combo1(10)", 7, 7, {{7, hindol("Dhobaninandar")}}),
        village("Combo1(11)", 29, 30, {{29, hindol("khaliborei")}}, {},
                {{10, "latitude"}, {18, "latitude"}, {22, "latitude"}}),
        village("Combo1(12)", 9, 9, {{9, hindol("Kutunia")}}, {}, {{6, "longitude"}}),
        village("Combo1(13)", 9, 9, {{9, hindol("Madhapur")}}, {}, {{3, "latitude"}}),
        village("Combo1(14)", 3, 4, {{3, hindol("Nuabag")}}),
        village("Combo1(15)", 14, 14, {{14, hindol("Thokar")}}, {8}, {{11, "latitude"}}),
        village("Combo1(16)", 11, 11,
                {{1, hindol(" Nuapatana")},
                 {2, hindol("Nuapatana")},
                 {1, hindol("Nuapatana", "Irrigated")},
                 {7, hindol("Nuapatana")}}),
    };
    return all;
}

// The usual written form of a list's coordinates.
const std::regex& usualForm(Coordinates c, const std::string& field) {
    static const std::regex hyphens(R"(\d{2}-\d{2}-\d{2}\.\d{2}'')");
    static const std::regex minutesAndSeconds(R"(\d{2}°\d{2}'\d{1,2}\.\d'')");
    static const std::regex decimalLatitude(R"(\d{2}°\d{2}\.\d{3}'')");
    static const std::regex decimalLongitude(R"(\d{2}°,\d{2}\.\d{3}'')");
    static const std::regex semicolons(R"(\d{2};\d{2};\d{1,2}\.\d{1,2})");
    static const std::regex apostrophes("''");
    static const std::regex empty("");
    switch (c) {
        case Coordinates::Hyphens: return hyphens;
        case Coordinates::MinutesAndSeconds: return minutesAndSeconds;
        case Coordinates::DecimalMinutes: return field == "latitude" ? decimalLatitude : decimalLongitude;
        case Coordinates::Semicolons: return semicolons;
        case Coordinates::Apostrophes: return apostrophes;
        case Coordinates::Empty: break;
    }
    return empty;
}

const SampleRow* rowAt(const SampleSet& set, const std::string& list, std::size_t n) {
    const auto rows = namedRows(set, list);
    return n >= 1 && n <= rows.size() ? rows[n - 1] : nullptr;
}

}  // namespace

TEST(CascadeFarmerLists, EntriesAndNamesOfEveryList) {
    for (const ListShape& s : shapes()) {
        SCOPED_TRACE(s.folder + " " + s.list);
        const SampleSet& set = district::sampleSet(s.folder);
        const Texts entries = set.entriesOf(s.list);
        const auto named = namedRows(set, s.list);
        EXPECT_EQ(static_cast<int>(entries.size()), s.entries);
        EXPECT_EQ(static_cast<int>(std::set<std::string>(entries.begin(), entries.end()).size()), s.distinctEntries);
        EXPECT_EQ(static_cast<int>(named.size()), s.names);
        // The list offers the names in lookup order: every entry finds a sample, every sample is listed.
        Texts distinctEntries, keys;
        for (const std::string& e : entries)
            if (std::find(distinctEntries.begin(), distinctEntries.end(), e) == distinctEntries.end())
                distinctEntries.push_back(e);
        for (const SampleRow* row : reachableRows(set, s.list)) keys.push_back(row->key);
        EXPECT_EQ(static_cast<int>(keys.size()), s.distinctNames);
        EXPECT_EQ(distinctEntries, keys);
        for (const std::string& e : entries) {
            EXPECT_EQ(e.find_first_not_of(' '), 0u) << '"' << e << '"';
            EXPECT_NE(e.back(), ' ') << '"' << e << '"';
        }
    }
}

TEST(CascadeFarmerLists, PlaceTextsMobileNumbersAndCoordinates) {
    const std::regex tenDigits(R"(\d{10})");
    for (const ListShape& s : shapes()) {
        SCOPED_TRACE(s.folder + " " + s.list);
        const SampleSet& set = district::sampleSet(s.folder);
        const auto named = namedRows(set, s.list);
        std::vector<Place> expected;
        for (const PlaceRun& run : s.places) expected.insert(expected.end(), static_cast<std::size_t>(run.rows), run.place);
        ASSERT_EQ(named.size(), expected.size());
        for (std::size_t i = 0; i < named.size(); ++i) {
            const int n = static_cast<int>(i) + 1;
            Record r = recordOf(set, *named[i]);
            const Place& p = expected[i];
            EXPECT_EQ((Texts{r["village"], r["block"], r["district"], r["irrigation"]}),
                      (Texts{p.village, p.block, p.district, p.irrigation}))
                << "row " << n;
            EXPECT_EQ(r["idNumber"], "") << "row " << n;
            if (s.mobiles.count(n)) {
                EXPECT_TRUE(std::regex_match(r["mobileNumber"], tenDigits)) << "row " << n << " " << r["mobileNumber"];
            } else {
                EXPECT_EQ(r["mobileNumber"], "") << "row " << n;
            }
        }
        // Coordinates: the list's usual form, but for the cells named as written otherwise.
        std::set<Cell> odd;
        for (std::size_t i = 0; i < reachableRows(set, s.list).size(); ++i) {
            const int n = static_cast<int>(i) + 1;
            Record r = recordOf(set, *reachableRows(set, s.list)[i]);
            for (const char* field : {"latitude", "longitude"})
                if (!std::regex_match(r[field], usualForm(s.coordinates, field))) odd.insert({n, field});
        }
        EXPECT_EQ(odd.size(), s.odd.size());
        for (const Cell& c : s.odd) EXPECT_TRUE(odd.count(c)) << "row " << c.row << " " << c.field;
    }
}

TEST(CascadeFarmerLists, SoilValuesReadAsNumbersWhereTheyAreMeasured) {
    for (const ListShape& s : shapes()) {
        SCOPED_TRACE(s.folder + " " + s.list);
        const SampleSet& set = district::sampleSet(s.folder);
        for (const SampleRow* row : reachableRows(set, s.list)) {
            Record r = recordOf(set, *row);
            for (const std::string& field : soilFields) {
                if (s.unmeasured.count(field)) {
                    EXPECT_EQ(r[field], "") << row->key << " " << field;
                    continue;
                }
                const auto number = forms::readNumber(r[field]);
                ASSERT_TRUE(number) << row->key << " " << field << " \"" << r[field] << '"';
                EXPECT_GE(*number, 0.0) << row->key << " " << field;
            }
            // A soil reaction outside these bounds is no soil's.
            EXPECT_GT(*forms::readNumber(r["ph"]), 3.0) << row->key;
            EXPECT_LT(*forms::readNumber(r["ph"]), 9.0) << row->key;
        }
    }
}

// Apart from the samples that KANKADAHAD and ODAPADA offer alike, a name stands in one list of its screen.
TEST(CascadeFarmerLists, ANameStandsInOneListOfItsScreen) {
    for (const char* folder : {"angul", "balangir", "bhadrak", "dhenkanal"}) {
        std::map<std::string, std::set<std::string>> listsOf;
        for (const auto& [list, text] : district::sampleSet(folder).entries) listsOf[text].insert(list);
        for (const auto& [name, lists] : listsOf) {
            if (lists == std::set<std::string>{"Combo1(5)", "Combo1(6)"} && std::string(folder) == "dhenkanal") continue;
            EXPECT_EQ(lists.size(), 1u) << folder << " " << name;
        }
    }
}

TEST(CascadeFarmerLists, AngulsSamplesThatShareTheirValues) {
    const SampleSet& set = district::sampleSet("angul");
    auto soil = [&](const char* list, std::size_t n) {
        Record r = recordOf(set, *rowAt(set, list, n));
        Texts t;
        for (const std::string& f : soilFields) t.push_back(r[f]);
        return t;
    };
    // RANTALEI: the third name holds two blanks in a row; the second and fifth samples share their values.
    EXPECT_NE(rowAt(set, "Combo1(6)", 3)->key.find("  "), std::string::npos);
    EXPECT_EQ(soil("Combo1(6)", 2), soil("Combo1(6)", 5));
    EXPECT_NE(recordOf(set, *rowAt(set, "Combo1(6)", 2))["latitude"],
              recordOf(set, *rowAt(set, "Combo1(6)", 5))["latitude"]);
    // HARIBARENI: iron "3.84" in three of the four samples.
    int iron384 = 0;
    for (std::size_t n = 1; n <= 4; ++n) iron384 += soil("Combo1(7)", n)[9] == "3.84";
    EXPECT_EQ(iron384, 3);
    // KUSHASINGHA: the second, fourth and fifth share their values but for the fifth's "185 ";
    // the third and sixth share theirs.
    Texts fifth = soil("Combo1(12)", 5);
    EXPECT_EQ(fifth[5], "185 ");
    fifth[5] = "185";
    EXPECT_EQ(soil("Combo1(12)", 2), soil("Combo1(12)", 4));
    EXPECT_EQ(soil("Combo1(12)", 2), fifth);
    EXPECT_EQ(soil("Combo1(12)", 3), soil("Combo1(12)", 6));
    EXPECT_NE(soil("Combo1(12)", 2), soil("Combo1(12)", 3));
}

TEST(CascadeFarmerLists, BalangirsPhWithATrailingBlank) {
    const SampleSet& set = district::sampleSet("balangir");
    int trailing = 0;
    for (const SampleRow& row : set.samples) trailing += recordOf(set, row)["ph"] == "6.00 ";
    EXPECT_EQ(trailing, 1);
}

TEST(CascadeFarmerLists, BhadraksNamesToldApartByOneMark) {
    const SampleSet& set = district::sampleSet("bhadrak");
    // Where two entries differ in one character only, which characters those are.
    auto differ = [](const std::string& a, const std::string& b) {
        std::string marks;
        if (a.size() != b.size()) return std::string("lengths differ");
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i] != b[i]) marks += std::string{a[i], b[i]};
        return marks;
    };
    const Texts biranchipur = set.entriesOf("Combo1(12)");
    EXPECT_EQ(differ(biranchipur[0], biranchipur[1]), ".-");
    const Texts bilabadi = set.entriesOf("Combo1(14)");
    EXPECT_EQ(differ(bilabadi[0], bilabadi[1]), "- ");
    // Chudakuti: one name, told apart by the word after a comma.
    const Texts chudakuti = set.entriesOf("Combo1(8)");
    const auto comma = chudakuti[0].find(", ");
    ASSERT_NE(comma, std::string::npos);
    EXPECT_EQ(chudakuti[0].substr(0, comma + 2), chudakuti[1].substr(0, comma + 2));
    EXPECT_NE(chudakuti[0], chudakuti[1]);
    // Dahipur: the third entry repeats the second.
    const Texts dahipur = set.entriesOf("Combo1(7)");
    EXPECT_EQ(dahipur[2], dahipur[1]);
    // Hetampur: the second test of its one name holds the village's blank sample, never reached.
    const auto hetampur = namedRows(set, "Combo1(9)");
    ASSERT_EQ(hetampur.size(), 2u);
    EXPECT_EQ(hetampur[1]->key, hetampur[0]->key);
    Record blank = recordOf(set, *hetampur[1]);
    EXPECT_EQ((Texts{blank["latitude"], blank["longitude"]}), (Texts{"''", "''"}));
    for (const std::string& f : soilFields) EXPECT_EQ(blank[f], "") << f;
    // Padi: the third latitude is framed by single apostrophes.
    const std::string third = recordOf(set, *rowAt(set, "Combo1(18)", 3))["latitude"];
    EXPECT_EQ(third.front(), '\'');
    EXPECT_NE(third.substr(third.size() - 2), "''");
}

TEST(CascadeFarmerLists, KankadahadEndsWithTheSamplesOfOdapada) {
    const SampleSet& set = district::sampleSet("dhenkanal");
    const auto kankadahad = namedRows(set, "Combo1(5)");
    const auto odapada = namedRows(set, "Combo1(6)");
    ASSERT_EQ(kankadahad.size(), 15u);
    ASSERT_EQ(odapada.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(kankadahad[10 + i]->key, odapada[i]->key);
        EXPECT_EQ(kankadahad[10 + i]->values, odapada[i]->values) << odapada[i]->key;
    }
}

TEST(CascadeFarmerLists, DhenkanalsOddNamesAndValueTexts) {
    const SampleSet& set = district::sampleSet("dhenkanal");
    EXPECT_EQ(set.entriesOf("Combo1(11)")[13], set.entriesOf("Combo1(11)")[12]);  // KHALIBOREI
    EXPECT_EQ(set.entriesOf("Combo1(14)")[3], set.entriesOf("Combo1(14)")[2]);    // NUABAG
    EXPECT_NE(rowAt(set, "Combo1(15)", 12)->key.find("  "), std::string::npos);   // THOKAR
    // EC in exponent form: ten samples of the blocks, three of HINDOL's villages.
    std::map<std::string, int> exponents;
    for (const SampleRow& row : set.samples) {
        const std::string ec = recordOf(set, row)["ec"];
        if (ec.find('E') == std::string::npos) continue;
        const auto value = forms::readNumber(ec);
        ASSERT_TRUE(value) << ec;
        EXPECT_LT(*value, 0.1) << ec;
        EXPECT_GT(*value, 0.01) << ec;
        ++exponents[row.list];
    }
    int blocks = 0;
    for (int i = 1; i <= 6; ++i) blocks += exponents["Combo1(" + std::to_string(i) + ")"];
    EXPECT_EQ(blocks, 10);
    EXPECT_EQ(exponents["Combo1(10)"] + exponents["Combo1(11)"] + exponents["Combo1(15)"], 3);
    // Long renderings stand for the short decimals they round to: 5.2999999999999998 is 5.3.
    EXPECT_EQ(*forms::readNumber(recordOf(set, *rowAt(set, "Combo1(6)", 1))["ph"]), 5.3);
    EXPECT_LT(*forms::readNumber("0.1999999999999999"), 0.2);
}

namespace {

// The written form of a value text: "17" or "16" significant digits, "E" for the exponent form,
// else "d" and the count of its decimals ("d0" a whole number).
std::string writtenForm(const std::string& text) {
    if (text.find('E') != std::string::npos) return "E";
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9') digits += c;
    const std::size_t significant = digits.size() - std::min(digits.find_first_not_of('0'), digits.size());
    if (significant >= 16) return std::to_string(significant);
    const auto point = text.find('.');
    return "d" + std::to_string(point == std::string::npos ? 0 : text.size() - point - 1);
}

struct FormCount {
    std::vector<std::string> lists;
    std::string field;
    std::map<std::string, int> forms;
};

}  // namespace

// How Dhenkanal's block-level values are written, counted over the rows of the lists named.
TEST(CascadeFarmerLists, DhenkanalBlockValueTextsInTheirWrittenForms) {
    const Texts athagadAndSadar = {"Combo1(1)", "Combo1(2)"}, gandiaAndKamakhyanagar = {"Combo1(3)", "Combo1(4)"};
    const std::vector<FormCount> cases = {
        {athagadAndSadar, "ph", {{"17", 16}, {"d1", 4}, {"d0", 1}}},
        {athagadAndSadar, "ec", {{"E", 4}, {"d2", 10}, {"17", 2}, {"16", 5}}},
        {athagadAndSadar, "organicCarbon", {{"17", 19}, {"d2", 2}}},
        {athagadAndSadar, "nitrogen", {{"17", 19}, {"d1", 1}, {"d0", 1}}},
        {athagadAndSadar, "phosphorus", {{"17", 9}, {"d1", 6}, {"d0", 6}}},
        {athagadAndSadar, "potassium", {{"17", 16}, {"d1", 3}, {"d0", 2}}},
        {gandiaAndKamakhyanagar, "ph", {{"d0", 4}, {"d1", 4}, {"17", 12}}},
        {gandiaAndKamakhyanagar, "ec", {{"d2", 11}, {"17", 4}, {"16", 2}, {"E", 3}}},
        {gandiaAndKamakhyanagar, "organicCarbon", {{"d2", 4}, {"17", 16}}},
        {gandiaAndKamakhyanagar, "nitrogen", {{"d0", 2}, {"17", 18}}},
        {gandiaAndKamakhyanagar, "phosphorus", {{"d0", 5}, {"d1", 8}, {"17", 7}}},
        {gandiaAndKamakhyanagar, "potassium", {{"d0", 4}, {"d1", 2}, {"17", 14}}},
        {{"Combo1(5)"}, "ph", {{"17", 15}}},
        {{"Combo1(5)"}, "ec", {{"d2", 6}, {"16", 6}, {"E", 3}}},
        {{"Combo1(5)"}, "organicCarbon", {{"17", 14}, {"d2", 1}}},
        {{"Combo1(5)"}, "nitrogen", {{"17", 13}, {"d1", 1}, {"d0", 1}}},
        {{"Combo1(5)"}, "phosphorus", {{"17", 9}, {"d1", 2}, {"d0", 4}}},
        {{"Combo1(5)"}, "potassium", {{"17", 14}, {"d1", 1}}},
        {{"Combo1(6)"}, "ph", {{"17", 5}}},
        {{"Combo1(6)"}, "ec", {{"d2", 3}, {"16", 2}}},
        {{"Combo1(6)"}, "organicCarbon", {{"17", 5}}},
        {{"Combo1(6)"}, "nitrogen", {{"17", 4}, {"d0", 1}}},
        {{"Combo1(6)"}, "phosphorus", {{"d0", 2}, {"d1", 1}, {"17", 2}}},
        {{"Combo1(6)"}, "potassium", {{"17", 4}, {"d1", 1}}},
    };
    const SampleSet& set = district::sampleSet("dhenkanal");
    for (const FormCount& c : cases) {
        std::map<std::string, int> forms;
        for (const std::string& list : c.lists)
            for (const SampleRow* row : namedRows(set, list)) ++forms[writtenForm(recordOf(set, *row)[c.field])];
        EXPECT_EQ(forms, c.forms) << c.lists.front() << " " << c.field;
    }
}
