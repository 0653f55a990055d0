// The cascade screens' data sets: which farmer lists test the empty text, where
// that test stands among the list's names, and the texts its blank sample writes.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "district/sample_data.h"

namespace {

using Fields = std::map<std::string, std::string>;

// What a blank sample writes besides the texts of its own case: every soil test
// parameter, the mobile and identity numbers empty, the GPS boxes two apostrophes.
const Fields blankCommon = [] {
    Fields f = {{"mobileNumber", ""}, {"idNumber", ""}, {"latitude", "''"}, {"longitude", "''"}};
    for (const char* p : {"ph", "ec", "organicCarbon", "nitrogen", "phosphorus", "potassium", "sulphur", "zinc",
                          "boron", "iron", "manganese", "copper"})
        f[p] = "";
    return f;
}();

enum class Empty {
    None,       // no test of the empty text: an empty farmer text finds nothing
    Blank,      // after the names, the blank sample
    Nothing,    // before the names, a test that writes nothing
    NothingThenBlank,  // as Nothing, and after the names a blank sample that the first test keeps from being reached
};

struct ListCase {
    std::string folder;
    std::string list;
    Empty empty;
    Fields fixed;          // village, block, district, irrigation texts that the blank sample must hold
    bool likeItsSamples;   // the blank's village, block, district and irrigation are those of the list's samples
};

Fields place(const char* village, const char* block, const char* district, const char* irrigation) {
    return {{"village", village}, {"block", block}, {"district", district}, {"irrigation", irrigation}};
}

const std::vector<ListCase> listCases = [] {
    std::vector<ListCase> c = {
        // Angul: every list has its blank sample; RANTALEI's names the district only.
        {"angul", "Combo1(6)", Empty::Blank, place("", "", "Angul", ""), false},
        {"balangir", "Combo1(6)", Empty::Blank, place("", "", "", ""), false},
        {"balangir", "Combo1(7)", Empty::Blank, place("Ghasien", "Balangir ", "Balangir", "Irrigated "), true},
        {"balangir", "Combo1(8)", Empty::NothingThenBlank, place("Kareldhua", "Balangir", "Balangir", "Irrigated "), true},
        {"balangir", "Combo1(9)", Empty::Blank, place("Puintala", "Balangir", "Balangir", "Irrigated"), true},
        {"balangir", "Combo1(10)", Empty::Blank, place("Sirabhal", "Balangir", "Balangir", ""), true},
        {"bhadrak", "Combo1(7)", Empty::Blank, place("Dahipur", "Dhamnagar", "Bhadrak", "Irrigated "), false},
        {"bhadrak", "Combo1(8)", Empty::Blank, place("Chudakuti", "Dhamnagar", "Bhadrak", "Irrigated"), false},
        {"bhadrak", "Combo1(9)", Empty::None, {}, false},
        {"bhadrak", "Combo1(10)", Empty::Blank, place("Ria, Markona", "Simulia, BLS", "Bhadrak", "Irrigated"), false},
        {"bhadrak", "Combo1(11)", Empty::Blank, place("Manjuripur", "Simulia, BLS", "Bhadrak", "Irrigated"), false},
        {"bhadrak", "Combo1(12)", Empty::Blank, place("Biranchipur", "Simulia, BLS", "Bhadrak", "Irrigated"), false},
        {"bhadrak", "Combo1(13)", Empty::Blank, place("Ramnagar", "Mauda Bhadrak", "Bhadrak", "Irrigated"), false},
        {"bhadrak", "Combo1(14)", Empty::None, {}, false},
        {"bhadrak", "Combo1(15)", Empty::Blank, place("Padmapur", "Basudevpur", "Bhadrak", "Irrigated"), false},
        {"bhadrak", "Combo1(16)", Empty::Blank, place("Mandari", "Basudevpur", "Bhadrak", "Irrigated"), false},
        {"bhadrak", "Combo1(17)", Empty::Blank, place("Edtal", "Basudevpur", "Bhadrak", "Irrigated "), false},
        {"bhadrak", "Combo1(18)", Empty::None, {}, false},
        {"bhadrak", "Combo1(19)", Empty::Blank, place("Kuanrda", "Bonth", "Bhadrak", "Irrigated"), false},
        {"bhadrak", "Combo1(20)", Empty::Blank, place("Gopalpur", "Balasore", "Bhadrak", "Irrigated"), false},
    };
    for (int i = 7; i <= 14; ++i)
        c.push_back({"angul", "Combo1(" + std::to_string(i) + ")", Empty::Blank,
                     {{"district", "Angul"}}, true});
    // Dhenkanal: no farmer list tests the empty text.
    for (int i : {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16})
        c.push_back({"dhenkanal", "Combo1(" + std::to_string(i) + ")", Empty::None, {}, false});
    return c;
}();

std::string valueOf(const district::SampleSet& set, const district::SampleRow& row, const std::string& field) {
    for (std::size_t i = 0; i < set.fields.size(); ++i)
        if (set.fields[i] == field) return row.values.at(i);
    ADD_FAILURE() << "no column " << field;
    return {};
}

}  // namespace

TEST(CascadeDataSets, EachFarmerListTestsTheEmptyTextWhereAndAsItShould) {
    for (const ListCase& c : listCases) {
        SCOPED_TRACE(c.folder + " " + c.list);
        const district::SampleSet& set = district::sampleSet(c.folder);
        std::vector<const district::SampleRow*> rows;
        for (const district::SampleRow& row : set.samples)
            if (row.list == c.list) rows.push_back(&row);
        std::vector<std::size_t> empties;
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i]->key.empty()) empties.push_back(i);
        if (c.empty == Empty::None) {
            EXPECT_TRUE(empties.empty());
            continue;
        }
        ASSERT_EQ(empties.size(), c.empty == Empty::NothingThenBlank ? 2u : 1u);
        if (c.empty == Empty::Nothing || c.empty == Empty::NothingThenBlank) {
            // Tested before any stored name.
            EXPECT_EQ(empties[0], 0u);
            EXPECT_EQ(rows[0]->kind, "nothing");
            if (c.empty == Empty::Nothing) continue;
        }
        const district::SampleRow& blank = *rows[empties.back()];
        // Tested after every stored name.
        EXPECT_EQ(empties.back(), rows.size() - 1);
        EXPECT_EQ(blank.kind, "name");
        for (const auto& [field, text] : blankCommon) EXPECT_EQ(valueOf(set, blank, field), text) << field;
        for (const auto& [field, text] : c.fixed) EXPECT_EQ(valueOf(set, blank, field), text) << field;
        if (!c.likeItsSamples) continue;
        for (const district::SampleRow* row : rows) {
            if (row == &blank || row->kind == "nothing") continue;
            for (const char* field : {"village", "block", "district", "irrigation"})
                EXPECT_EQ(valueOf(set, *row, field), valueOf(set, blank, field)) << row->key << " " << field;
        }
    }
}

TEST(CascadeDataSets, EverySampleBelongsToAFarmerListOfItsScreen) {
    for (const char* folder : {"angul", "balangir", "bhadrak", "dhenkanal"}) {
        for (const district::SampleRow& row : district::sampleSet(folder).samples) {
            bool known = false;
            for (const ListCase& c : listCases) known = known || (c.folder == folder && row.list == c.list);
            EXPECT_TRUE(known) << folder << " " << row.list << " " << row.key;
        }
        for (const auto& [list, text] : district::sampleSet(folder).entries) {
            bool known = false;
            for (const ListCase& c : listCases) known = known || (c.folder == folder && list == c.list);
            EXPECT_TRUE(known) << folder << " entry " << list << " " << text;
        }
    }
}
