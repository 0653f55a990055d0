/*
 * Checks the drop-down lists and header boxes that the state screens share, against a table
 * written out by hand. The table is compared first with the stored lists, by position and by box
 * id, then with a bare screen that is filled directly, and last with the real state screens over
 * repeated openings. Since the first comparison goes by index, the order of the table is part of
 * what is tested. A changed item has to be changed in the table too, and in the separate counts if
 * it alters a list's length or ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "allindia/common_lists.h"
#include "state_screen_fixture.h"
#include "support/test_names.h"

namespace {

using Items = std::vector<std::string>;

// Both ends are included: range(1, 31) gives 31 texts from "1" to "31", and range(2013, 2050)
// gives 38. If first is greater than last the result is empty.
Items range(int first, int last) {
    Items out;
    for (int n = first; n <= last; ++n) out.push_back(std::to_string(n));
    return out;
}

// The box id carries its index in parentheses, or none, as in "Combo2". The design text is what
// the box shows before a choice and need not be one of the items: " Soil ammendment" is not in its
// list, while "SELECT" is the first item of Combo2.
struct ExpectedList {
    const char* box;
    const char* designText;
    Items items;
};

// The thirteen lists in the order the fill appends them, items exactly as stored.
const std::vector<ExpectedList>& expectedLists() {
    // Built on the first call and kept until the program ends, so the references that the tests
    // take into it stay valid.
    static const std::vector<ExpectedList> lists = {
        {"Combo1(11)", " Soil ammendment", {"Sulphur", "Gypsum", "Iron sulphate", "Limestone", "Sulphuric acid"}},
        {"Combo1(10)", " Soil ammendment", {"Limestone", "Burntlime", "Slaked lime", "Dolomite", "Basic slag"}},
        {"Combo1(9)", " Nitrogen fertilizer", {"Ammonium chloride", "Ammonium sulphate", "CAN", "Urea"}},
        {"Combo1(8)", " Phosphatic fertilizer", {"Single SP", "Triple SP", "Rock phosphate"}},
        {"Combo1(7)", " Potassic fertilizer", {"MOP", "Potassium sulphate"}},
        {"Combo1(6)", " Mixed fertilizer", {"DAP", "ASP", "Gromor 10:10:0", "Gromor 20:10:0", "Gromor 10:10:10"}},
        {"Combo2", "SELECT", {"SELECT", "Black", "Light grey", "Red", "Brown", "Yellow", "Grey/Blue"}},
        {"Combo1(0)", "Select",
         {"Clay", "Clay loam", "Coarse sandy loam", "Fine sand", "Fine sandy loam", "Heavy clay", "Loam",
          "Loamy fine sand", "Loamy sand", "Loamy very fine sand", "Sand", "Sandy clay loam", "Sandy loam",
          "Silt loam", "Silty clay", "Silty clay loam", "Very fine sand", "Very fine sandy loam"}},
        {"Combo1(1)", "Select", {"Dry", "Moist", "Saturated", "Water logged"}},
        {"Combo1(2)", "DD", range(1, 31)},
        {"Combo1(3)", "MM", {"Jan", "Feb", "Mar", "Apr", "May", "June", "July", "Aug", "Sept", "Oct", "Nov", "Dec"}},
        {"Combo1(4)", "Year", range(2013, 2050)},
        {"Combo1(5)", "Title", {"Shri", "Mrs.", "Dr."}},
    };
    return lists;
}

TEST(CommonLists, HoldEveryItemInOrderWithItsDesignText) {
    const auto& lists = allindia::commonLists();
    // The loop indexes both tables with one counter, so a difference in length must end the test
    // before it.
    ASSERT_EQ(lists.size(), expectedLists().size());
    for (std::size_t i = 0; i < lists.size(); ++i) {
        const ExpectedList& expected = expectedLists()[i];
        SCOPED_TRACE(expected.box);
        EXPECT_EQ(lists[i].box, expected.box);  // the fill's order of the lists
        EXPECT_EQ(lists[i].designText, expected.designText);
        EXPECT_EQ(lists[i].items, expected.items);
    }
}

TEST(CommonLists, CountsAndBoundaries) {
    struct Case {
        const char* box;
        std::size_t count;
        const char* first;
        const char* last;
    };
    // These rows are in another order than the lists themselves, so the lookup has to go by box id
    // and not by position. The counts are written as numbers, which also guards the generated day
    // and year lists against an error in range.
    const Case cases[] = {
        {"Combo1(9)", 4, "Ammonium chloride", "Urea"}, {"Combo1(8)", 3, "Single SP", "Rock phosphate"},
        {"Combo1(7)", 2, "MOP", "Potassium sulphate"}, {"Combo1(6)", 5, "DAP", "Gromor 10:10:10"},
        {"Combo1(10)", 5, "Limestone", "Basic slag"},  {"Combo1(11)", 5, "Sulphur", "Sulphuric acid"},
        {"Combo2", 7, "SELECT", "Grey/Blue"},          {"Combo1(0)", 18, "Clay", "Very fine sandy loam"},
        {"Combo1(1)", 4, "Dry", "Water logged"},       {"Combo1(2)", 31, "1", "31"},
        {"Combo1(3)", 12, "Jan", "Dec"},               {"Combo1(4)", 38, "2013", "2050"},
        {"Combo1(5)", 3, "Shri", "Dr."},
    };
    for (const Case& c : cases) {
        const allindia::CommonList* list = allindia::commonList(c.box);
        // An unknown id gives a null pointer, as the last check of this test shows, so the list
        // may be read only after this assertion.
        ASSERT_NE(list, nullptr) << c.box;
        EXPECT_EQ(list->items.size(), c.count) << c.box;
        EXPECT_EQ(list->items.front(), c.first) << c.box;
        EXPECT_EQ(list->items.back(), c.last) << c.box;
    }
    EXPECT_EQ(allindia::commonList("Combo3(0)"), nullptr);
}

TEST(CommonLists, HeaderBoxesStartEmptyButTheManureQuantity) {
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Text1(0)", ""}, {"Text1(1)", ""}, {"Text1(2)", ""}, {"Text1(3)", ""}, {"Text1(4)", "0"}, {"Text1(5)", ""}};
    const auto& boxes = allindia::headerBoxes();
    ASSERT_EQ(boxes.size(), expected.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_EQ(boxes[i].box, expected[i].first);
        EXPECT_EQ(boxes[i].designText, expected[i].second);
    }
}

TEST(CommonLists, FillAppendsItemsAndLeavesTextsAndVisibility) {
    forms::RecordingMessages messages;
    forms::RecordingPrinter printer;
    forms::Program program(messages, printer);
    forms::Screen boxes(program, "Boxes", forms::Window{});
    for (const ExpectedList& list : expectedLists()) {
        std::string id = list.box;
        auto open = id.find('(');
        std::string name = open == std::string::npos ? id : id.substr(0, open);
        // "Combo1(11)" splits into the name "Combo1" and the index 11; std::stoi stops at the
        // closing parenthesis. An id without parentheses, such as "Combo2", gets noIndex.
        int index = open == std::string::npos ? forms::noIndex : std::stoi(id.substr(open + 1));
        boxes.add(forms::Design{forms::Kind::ComboBox, name.c_str(), index, "", 0, 0, 100, 100, list.designText, true});
    }
    // Hidden before the fill, so that a fill which showed its boxes again would be caught; the
    // neighbour Combo1(10) stays shown for contrast.
    boxes.hide("Combo1(11)");
    allindia::fillCommonLists(boxes);
    for (const ExpectedList& list : expectedLists()) {
        // The boxes were added without items, so an exact match also shows that the fill appends
        // each list once.
        EXPECT_EQ(boxes.items(list.box), list.items) << list.box;
        EXPECT_EQ(boxes.text(list.box), list.designText) << list.box;
    }
    EXPECT_FALSE(boxes.isShown("Combo1(11)"));
    EXPECT_TRUE(boxes.isShown("Combo1(10)"));
}

// Every state screen carries the same thirteen lists, filled once per opening.
class CommonListsOnScreens : public StateScreenTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(CommonListsOnScreens, EachOpeningHoldsEveryItemOnce) {
    // The first opening cannot show a leftover. The second and third fail if the items are
    // appended again to a filled list or if a text typed earlier survives.
    for (int opening = 0; opening < 3; ++opening) {
        forms::Screen& s = open(GetParam());
        for (const ExpectedList& list : expectedLists()) {
            SCOPED_TRACE(list.box);
            EXPECT_EQ(s.items(list.box), list.items);
            EXPECT_EQ(s.text(list.box), list.designText);
        }
        for (const allindia::HeaderBox& box : allindia::headerBoxes()) EXPECT_EQ(s.text(box.box), box.designText);
        // Neither text matches its design text, so the next round notices if one is kept. Going to
        // Form1 afterwards makes the next open a new opening of the state screen.
        s.type("Combo1(9)", "urea");
        s.type("Text1(0)", "Ramesh");
        open("Form1");
    }
}

INSTANTIATE_TEST_SUITE_P(StateScreens, CommonListsOnScreens, ::testing::Values("Form3", "Form4"), testnames::printed);

}  // namespace
