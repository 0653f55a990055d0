/*
 * Checks the CSV data built into the program against the screens that read it. The tests walk the
 * embedded folders, load each as a sample set and compare its lists, columns and rows with what
 * the reading screen expects. A helper table built from the screens' own settings decides the
 * path: a folder found there is held to one screen's exact list and fields, while any other is
 * taken as cascade data and held to looser naming rules. The tests share no changing state, so
 * their order does not matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>

#include "district/one_level_table.h"
#include "district/record_fields.h"
#include "district/sample_data.h"

namespace {

// What the screen that reads a folder expects of it.
struct Reader {
    std::string list;
    // Compared whole with the data set's columns, so order counts as well as names.
    std::vector<std::string> fields;
    std::vector<std::string> districtTexts;
    bool nameless;
};

// Null means no one-level screen reads the folder; the two screen tests split the folders on that
// answer. The table is built once, on the first call, and lives until the program ends, so the
// returned pointer stays valid.
const Reader* readerOf(const std::string& folder) {
    static const std::map<std::string, Reader> readers = [] {
        std::map<std::string, Reader> r;
        for (const district::OneLevelSettings& s : district::oneLevelScreens())
            r[s.folder] = {s.farmerList, s.fields, s.districtTexts, s.nameless};
        // This folder's reader is put together by hand from the panel's own constants. It is set
        // after the loop, so it would replace an entry the settings gave for the same folder.
        r["sundargarh2"] = {"Combo1", district::sundargarhPanelFields(), {district::sundargarhPanelDistrict}, false};
        return r;
    }();
    const auto found = readers.find(folder);
    return found == readers.end() ? nullptr : &found->second;
}

}  // namespace

TEST(DataSets, EveryEmbeddedFileIsInAFolderOfTwoFiles) {
    const auto& files = district::embeddedDataFiles();
    for (const std::string& folder : district::embeddedFolders()) {
        EXPECT_TRUE(files.count(folder + "/entries.csv")) << folder;
        EXPECT_TRUE(files.count(folder + "/samples.csv")) << folder;
    }
    for (const auto& [path, text] : files) {
        const auto slash = path.find('/');
        EXPECT_NE(slash, std::string::npos) << path;
        // Everything after the first slash counts as the name, so a nested "a/b/entries.csv" gives
        // "b/entries.csv" and fails. With no slash, npos + 1 wraps to 0 and the whole path is
        // tested.
        const std::string name = path.substr(slash + 1);
        EXPECT_TRUE(name == "entries.csv" || name == "samples.csv") << path;
    }
}

TEST(DataSets, EveryDataSetParses) {
    for (const std::string& folder : district::embeddedFolders()) {
        // Catching here turns a parse error into one failure for its folder, and the loop goes on
        // to report the remaining folders too.
        try {
            const district::SampleSet& set = district::sampleSet(folder);
            for (const district::SampleRow& row : set.samples) EXPECT_EQ(row.values.size(), set.fields.size()) << folder;
        } catch (const std::runtime_error& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

// Goes from screens to folders. The other tests loop over the folders that exist, so a screen
// naming a missing one would slip past them.
TEST(DataSets, EveryScreenFindsItsDataSet) {
    const auto folders = district::embeddedFolders();
    for (const district::OneLevelSettings& s : district::oneLevelScreens())
        EXPECT_NE(std::find(folders.begin(), folders.end(), s.folder), folders.end()) << s.id << " " << s.folder;
    EXPECT_NE(std::find(folders.begin(), folders.end(), "sundargarh2"), folders.end());
}

// The lists, columns, district texts and nameless samples of the one-level screens' data.
TEST(DataSets, OneLevelDataSetsFitTheirScreens) {
    for (const std::string& folder : district::embeddedFolders()) {
        const Reader* reader = readerOf(folder);
        if (!reader) continue;
        const district::SampleSet& set = district::sampleSet(folder);
        EXPECT_EQ(set.fields, reader->fields) << folder;
        for (const auto& [list, text] : set.entries) EXPECT_EQ(list, reader->list) << folder << " entry " << text;
        int nameless = 0;
        // If no column is called "district", this is the number of fields, one past the last
        // index.
        const auto district = std::find(set.fields.begin(), set.fields.end(), "district") - set.fields.begin();
        for (const district::SampleRow& row : set.samples) {
            EXPECT_EQ(row.list, reader->list) << folder << " " << row.key;
            EXPECT_NE(row.kind, "nothing") << folder << " " << row.key;  // no one-level screen has such a row
            if (row.kind == "nameless") {
                ++nameless;
                EXPECT_EQ(row.key, "") << folder;
            }
            // Must stop the test rather than just record a failure, because the next line indexes
            // with this value. Five fields without "district" give 5, and a row of five values
            // fails 5 < 5.
            ASSERT_LT(static_cast<std::size_t>(district), row.values.size()) << folder;
            const std::string& text = row.values[static_cast<std::size_t>(district)];
            EXPECT_NE(std::find(reader->districtTexts.begin(), reader->districtTexts.end(), text),
                      reader->districtTexts.end())
                << folder << " " << row.key << ": district \"" << text << "\"";
        }
        // Exactly one nameless row where the screen expects it, so a duplicate fails just as a
        // missing one does.
        EXPECT_EQ(nameless, reader->nameless ? 1 : 0) << folder;
    }
}

// The cascade screens' data: each list a control, each column a field.
TEST(DataSets, CascadeDataSetsNameControlsAndFields) {
    for (const std::string& folder : district::embeddedFolders()) {
        if (readerOf(folder)) continue;
        const district::SampleSet& set = district::sampleSet(folder);
        for (const std::string& field : set.fields) EXPECT_TRUE(district::recordFieldIndex(field)) << folder << " " << field;
        // rfind with position 0 tries only the start of the text, making this a prefix test:
        // "Combo1(1)" gives 0, "MyCombo" gives npos.
        for (const district::SampleRow& row : set.samples)
            EXPECT_EQ(row.list.rfind("Combo", 0), 0u) << folder << " " << row.list;
        for (const auto& [list, text] : set.entries) EXPECT_EQ(list.rfind("Combo", 0), 0u) << folder << " " << list;
    }
}

// Stored mobile and identity numbers are invented in forms no real number takes: a mobile number
// begins with a digit below 6 (every Indian mobile number begins with 6 to 9), and an identity number
// of digits only begins with 0 or 1 (an Aadhaar number begins with 2 to 9). So none reaches a person.
TEST(DataSets, StoredNumbersBelongToNoRealPerson) {
    const auto digitsOnly = [](const std::string& t) {
        // The empty check is needed because all_of is true for an empty range, and the caller
        // reads the first character.
        return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    for (const std::string& folder : district::embeddedFolders()) {
        const district::SampleSet& set = district::sampleSet(folder);
        // A missing field yields the column count, which the size checks below turn into a skip
        // for rows no longer than that.
        const auto column = [&](const char* field) {
            return static_cast<std::size_t>(std::find(set.fields.begin(), set.fields.end(), field) - set.fields.begin());
        };
        const std::size_t mobile = column("mobileNumber"), id = column("idNumber");
        for (const district::SampleRow& row : set.samples) {
            if (mobile < row.values.size() && !row.values[mobile].empty()) {
                EXPECT_LT(row.values[mobile][0], '6') << folder << " " << row.key << ": " << row.values[mobile];
            }
            // Identity texts with any letter, space or dash are passed over; only pure digits are
            // held to the first-digit rule.
            if (id < row.values.size() && digitsOnly(row.values[id])) {
                EXPECT_LT(row.values[id][0], '2') << folder << " " << row.key << ": " << row.values[id];
            }
        }
    }
}
