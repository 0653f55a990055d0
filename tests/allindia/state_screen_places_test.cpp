// The two state screens as designed: every control named here stands in its
// container at its place and size with its design text, the containers keep
// their members front to back as designed, and the keyboard walks the controls
// shown at start in the screen's own tab order.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "allindia/assessment/field_tests.h"
#include "state_screen_fixture.h"
#include "support/designed_controls.h"

namespace {

using Place = designcheck::Designed;

using designcheck::expectDesigned;

// The members of one container, front to back, as far as they are listed.
std::vector<std::string> membersOf(const forms::Screen& s, const std::string& parent) {
    // The screen keeps one flat list for the whole form, and each control names its direct
    // container; picking by parent keeps the list's order, so the result can be compared with a
    // design order as it stands. Pass "" for the controls that stand on the window itself. Deeper
    // members aren't included: asking for Picture3(1) gives Picture3(0), but not the lists inside
    // that panel.
    std::vector<std::string> out;
    for (const forms::Control& c : s.controls())
        if (c.parent == parent) out.push_back(c.id());
    return out;
}

// Spells out the ids of a control array, both ends included, and counts down when first is the
// larger: "Text3", 4, 0 gives Text3(4), Text3(3) and so on to Text3(0), five ids, while equal ends
// give one. The direction matters to the callers, who compare whole sequences and need some arrays
// backwards.
std::vector<std::string> range(const std::string& name, int first, int last) {
    std::vector<std::string> out;
    // The direction hangs on first and last, which don't change in the loop, so the condition and
    // the step agree throughout. From 4 down to 0 the loop ends when i reaches -1.
    for (int i = first; first <= last ? i <= last : i >= last; i += first <= last ? 1 : -1)
        out.push_back(name + "(" + std::to_string(i) + ")");
    return out;
}

// Puts the parts end to end in the order given, so an expected list can mix names written out with
// runs from range(). Repeated ids are kept, not merged.
std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// The shown controls that take the focus, in the order Tab visits them.
std::vector<std::string> tabWalk(const forms::Screen& s, const std::vector<std::string>& among) {
    std::vector<const forms::Control*> shown;
    for (const std::string& id : among) {
        const forms::Control* c = s.control(id);
        // An id that is unknown or hidden is left out, which makes the walk shorter than the list
        // passed in. The caller compares the two for equality, so such an id shows up there as a
        // failure instead of a null pointer here.
        if (c && s.isVisible(id)) shown.push_back(c);
    }
    // The sort is stable, so controls with the same tabIndex stay in the order of `among` and pass
    // in the order they are listed. Visibility and tabIndex are the sole criteria, which is why
    // pictures named in the list take part as well.
    std::stable_sort(shown.begin(), shown.end(),
                     [](const forms::Control* a, const forms::Control* b) { return a->tabIndex < b->tabIndex; });
    std::vector<std::string> out;
    for (const forms::Control* c : shown) out.push_back(c->id());
    return out;
}

// Adds nothing to the shared fixture but gives these tests a suite name of their own. They lean on
// its constructor, which registers Form3 and Form4 with a new program for each test, and on its
// open() and designPosition().
class StatePlaces : public StateScreenTest {};

TEST_F(StatePlaces, MainStateScreenControlsOnTheWindow) {
    forms::Screen& s = open("Form3");
    // A row gives id, container, left, top, width, height and text. Some rows share one place:
    // Command1, Command6, Command37 and Command38 stand at 11520, 8400 with the same size, and
    // four BACK buttons at 11520, 9120. If two of them are shown together the front one hides the
    // other, so the order checked below matters as much as the places.
    expectDesigned(s, {
                        {"Picture9", "", 0, 0, 14535, 11055, ""},
                        {"Picture8", "", 0, 0, 11535, 855, ""},
                        {"Picture2(46)", "", 10560, 2160, 11535, 8895, ""},
                        {"Combo1(12)", "", 8640, 1800, 1695, 315, "Select"},
                        {"Picture4(1)", "", 9360, 8880, 2175, 1215, ""},
                        {"Picture3(1)", "", 0, 2160, 11535, 9375, ""},
                        {"Picture1(0)", "", 0, 2160, 11535, 9375, ""},
                        {"Command1", "", 11520, 8400, 1335, 735, "SOIL PHYSICAL HEALTH"},
                        {"Command6", "", 11520, 8400, 1335, 735, " SOIL CHEMICAL HEALTH"},
                        {"Command37", "", 11520, 8400, 1335, 735, "SOIL BIOLOGICAL PROPERTIES"},
                        {"Command38", "", 11520, 8400, 1335, 735, "CLICK FOR BIOLOGICAL HEALTH"},
                        {"Command3", "", 11520, 9120, 1335, 495, "BACK"},
                        {"Command8", "", 11520, 9120, 1335, 495, "BACK"},
                        {"Command67", "", 11520, 9120, 1335, 495, "BACK"},
                        {"Command39", "", 11520, 9120, 1335, 495, "BACK"},
                        {"Command4", "", 11520, 9600, 1335, 615, "PRINT OUTPUT"},
                        {"Command2", "", 11520, 10200, 1335, 600, " SOIL TEST PROCEDURE"},
                        {"Picture1(1)", "", 0, 2160, 11535, 9255, ""},
                        {"Picture1(3)", "", 0, 2160, 11535, 11055, ""},
                        {"Text1(0)", "", 2160, 840, 2055, 285, ""},
                        {"Text1(1)", "", 5040, 840, 2295, 285, ""},
                        {"Text1(2)", "", 8880, 840, 2415, 285, ""},
                        {"Text1(3)", "", 2160, 1800, 735, 285, ""},
                        {"Text1(4)", "", 6600, 1800, 855, 285, "0"},
                        {"Text1(5)", "", 1200, 1320, 495, 285, ""},
                        {"Combo1(0)", "", 6840, 1320, 1695, 315, "Select"},
                        {"Combo1(1)", "", 9720, 1320, 1695, 315, "Select"},
                        {"Combo1(2)", "", 3360, 1320, 735, 315, "DD"},
                        {"Combo1(3)", "", 4080, 1320, 735, 315, "MM"},
                        {"Combo1(4)", "", 4800, 1320, 855, 315, "Year"},
                        {"Combo1(5)", "", 1440, 840, 735, 315, "Title"},
                        {"Text2(8)", "", 10440, 6600, 975, 375, "6"},
                        {"Text2(5)", "", 10440, 5040, 975, 375, "8"},
                        {"Text2(6)", "", 10440, 5760, 975, 375, "7"},
                        {"Text2(2)", "", 10440, 4200, 975, 375, "7"},
                        {"Text2(1)", "", 10440, 3360, 975, 375, "6"},
                        {"Text3(4)", "", 2760, 9600, 735, 345, "1.4"},
                        {"Text3(3)", "", 2760, 9120, 615, 345, "25"},
                        {"Text3(2)", "", 2760, 8760, 615, 345, "35"},
                        {"Text3(1)", "", 2760, 8400, 615, 345, "40"},
                        {"Text3(0)", "", 2760, 7920, 855, 345, "100"},
                        {"Combo2", "", 1800, 7320, 1815, 315, "SELECT"},
                        {"Picture4(0)", "", 11400, 6720, 1935, 1695, ""},
                    });
    // Front to back, as designed; the background picture lies behind them all.
    std::vector<std::string> order = membersOf(s, "");
    // The background picture isn't part of the designed order, so its id is taken out before the
    // comparison. std::remove moves the kept ids forward and leaves the length as it was; the
    // erase then cuts off the tail.
    order.erase(std::remove(order.begin(), order.end(), std::string("FormPicture")), order.end());
    // The full sequence is compared, so a control added to the window, one gone missing or two
    // swapped makes this fail. A new control on this window needs its id put in here at its right
    // depth.
    EXPECT_EQ(order, joined({{"Picture9", "Picture8", "Picture2(46)", "Combo1(12)", "Picture4(1)", "Picture3(1)",
                              "Picture1(0)", "Command1", "Command6", "Command37", "Command38", "Command3", "Command8",
                              "Command67", "Command39", "Command4", "Command2", "Picture1(1)", "Picture1(3)"},
                             range("Text1", 0, 5),
                             range("Combo1", 0, 5),
                             {"Text2(8)", "Text2(5)", "Text2(6)", "Text2(2)", "Text2(1)"},
                             range("Text3", 4, 0),
                             {"Combo2", "Picture4(0)"}}));
}

TEST_F(StatePlaces, MainStateScreenCardContainerAndCardPanel) {
    forms::Screen& s = open("Form3");
    // Command18 spans 2040 to 2295 across and 10080 to 10335 down, Command19 spans 1200 to 2895
    // and 10080 to 10575, so the small button lies wholly within the large one. With Command19 in
    // front, Command18 would be covered, which is what the order check below rules out.
    expectDesigned(s, {
                        {"Picture4(5)", "Picture9", 0, -120, 14535, 10935, ""},
                        {"Command17", "Picture9", 2520, 8880, 1695, 375, "Command17"},
                        {"Command16", "Picture9", 1680, 10200, 1935, 495, "Command16"},
                        {"Command14", "Picture9", 120, 10200, 1575, 495, "Command14"},
                        {"Picture12", "Picture4(5)", 480, 4560, 1215, 375, ""},
                        {"Combo4", "Picture4(5)", 1800, 4560, 2295, 315, "SELECT"},
                        {"Command18", "Picture4(5)", 2040, 10080, 255, 255, ""},
                        {"Command19", "Picture4(5)", 1200, 10080, 1695, 495, "GENERATE SOIL HEALTH CARD"},
                        {"Command20", "Picture4(5)", 120, 10320, 855, 495, "PRINT SOIL HEALTH CARD"},
                    });
    EXPECT_EQ(membersOf(s, "Picture9"), (std::vector<std::string>{"Picture4(5)", "Command17", "Command16", "Command14"}));
    // The card panel's members front to back: the card "BACK" in front of
    // GENERATE, which it lies on, and both in front of the logo pictures.
    std::vector<std::string> expected =
        joined({{"Picture12", "Combo4", "Text5(31)", "Command18", "Command19", "Picture11(2)", "Picture11(1)",
                 "Picture11(0)"},
                range("Picture10", 69, 51),
                {"Picture10(0)"},
                range("Text5", 0, 29),
                {"Command20", "Text5(30)", "Label7(20)"},
                range("Label7", 0, 19),
                {"Label7(58)"}});
    // The panel may hold members that the expected list doesn't name. The actual members, in their
    // real order, are cut down to the expected ids: extras pass, but an expected id that is absent
    // or out of turn still makes the comparison fail.
    std::vector<std::string> members = membersOf(s, "Picture4(5)");
    std::vector<std::string> listed;
    for (const std::string& id : members)
        if (std::find(expected.begin(), expected.end(), id) != expected.end()) listed.push_back(id);
    EXPECT_EQ(listed, expected);
    // Here the extras count too: each member of the panel, listed or not, needs a width and a
    // height above zero, since a control without a size would exist but never be seen.
    for (const std::string& id : members) {
        const forms::Control& c = *s.control(id);
        EXPECT_GT(c.width, 0) << id << " has no place of its own";
        EXPECT_GT(c.height, 0) << id << " has no place of its own";
    }
    // The rows above give place and text but no kind, so the list, the button and the text box are
    // told apart here.
    EXPECT_EQ(s.control("Combo4")->kind, forms::Kind::ComboBox);
    EXPECT_EQ(s.control("Command18")->kind, forms::Kind::Button);
    EXPECT_EQ(s.control("Text5(31)")->kind, forms::Kind::TextBox);
}

TEST_F(StatePlaces, MainStateScreenPanelMembers) {
    forms::Screen& s = open("Form3");
    // Places count from the direct container, and panels nest. Command11 at 6600, 480 lies in
    // Picture3(0) at 120, 8640, which lies in Picture3(1) at 0, 2160, so on the window it stands
    // at 6720, 11280. Moving a panel therefore moves its contents while their rows stay as they
    // are. Five buttons of the selection panel share that one place, and four of its lists share
    // 3480, 0.
    expectDesigned(s, {
                        {"Command12", "Picture3(1)", 4080, 6360, 2415, 495, "DETERMINE NUTRIENT REQUIREMENT"},
                        {"Command5", "Picture3(1)", 4080, 6360, 1455, 495, "DETERMINE SOIL HEALTH"},
                        {"Picture3(0)", "Picture3(1)", 120, 8640, 11535, 2295, ""},
                        {"Text3(16)", "Picture3(1)", 3720, 480, 855, 345, "0.75"},
                        {"Text3(15)", "Picture3(1)", 3720, 6000, 855, 345, "3"},
                        {"Picture1(4)", "Picture1(0)", 1680, 0, 9855, 6975, ""},
                        {"Text2(9)", "Picture1(0)", 10440, 3840, 975, 375, "5"},
                        {"Text2(7)", "Picture1(0)", 10440, 2880, 975, 375, "3"},
                        {"Text2(4)", "Picture1(0)", 10440, 4800, 975, 375, "9"},
                        {"Text2(3)", "Picture1(0)", 10440, 1920, 975, 375, "7"},
                        {"Text2(0)", "Picture1(0)", 10440, 1080, 975, 375, "4"},
                        {"Combo1(9)", "Picture1(3)", 3240, 2640, 2535, 315, " Nitrogen fertilizer"},
                        {"Combo1(8)", "Picture1(3)", 3240, 3000, 2535, 315, " Phosphatic fertilizer"},
                        {"Combo1(7)", "Picture1(3)", 3240, 3360, 2535, 315, " Potassic fertilizer"},
                        {"Combo1(6)", "Picture1(3)", 3240, 3720, 2535, 315, " Mixed fertilizer"},
                        {"Combo1(10)", "Picture1(3)", 3240, 4080, 2535, 315, " Soil ammendment"},
                        {"Combo1(11)", "Picture1(3)", 3240, 4080, 2535, 315, " Soil ammendment"},
                        {"Command9", "Picture1(3)", 3600, 4800, 1335, 375, "ESTIMATE"},
                        {"Command13", "Picture2(46)", 4800, 8160, 1335, 495, "BACK"},
                        // The selection panel.
                        {"Picture4(4)", "Picture3(0)", 0, 960, 3495, 615, ""},
                        {"Picture4(3)", "Picture3(0)", 0, 0, 3495, 975, ""},
                        {"Picture4(2)", "Picture3(0)", 0, 0, 2775, 975, ""},
                        {"Command11", "Picture3(0)", 6600, 480, 855, 375, "11"},
                        {"COMMAND15", "Picture3(0)", 6600, 480, 855, 375, "ALL"},
                        {"Combo3(0)", "Picture3(0)", 3480, 0, 2175, 315, "SELECT"},
                        {"Text4", "Picture3(0)", 3480, 480, 855, 375, "40"},
                        {"Command69", "Picture3(0)", 6600, 480, 855, 375, "AP"},
                        {"Combo3(1)", "Picture3(0)", 3480, 480, 2175, 315, "SELECT"},
                        {"Combo3(2)", "Picture3(0)", 3480, 0, 2175, 315, "SELECT"},
                        {"Combo3(3)", "Picture3(0)", 3480, 0, 2175, 315, "SELECT"},
                        {"Combo3(4)", "Picture3(0)", 3480, 0, 2175, 315, "SELECT"},
                        {"Combo3(5)", "Picture3(0)", 3480, 1080, 2175, 315, "SELECT"},
                        {"Command10", "Picture3(0)", 6600, 480, 855, 375, "10"},
                        {"Command7", "Picture3(0)", 6600, 480, 855, 375, "7"},
                        {"Label3(20)", "Picture3(0)", 120, 1680, 1695, 375, ""},
                        {"Label3(21)", "Picture3(0)", 1920, 1680, 1695, 375, ""},
                        {"Label3(22)", "Picture3(0)", 3720, 1680, 1695, 375, ""},
                        {"Label3(37)", "Picture3(0)", 7800, 1680, 3855, 375, ""},
                        {"Label3(35)", "Picture3(0)", 7800, 1080, 3855, 255, ""},
                        {"Label3(36)", "Picture3(0)", 8280, 1320, 3855, 375, ""},
                        {"Label3(29)", "Picture3(0)", 5520, 1560, 1695, 375, ""},
                    });
    // The 22 members of the selection panel are compared as one sequence, because many of them lie
    // on one another and the order decides which is on top. COMMAND15 is in capitals because ids
    // are compared letter for letter here; "Command15" wouldn't match.
    EXPECT_EQ(membersOf(s, "Picture3(0)"),
              (std::vector<std::string>{"Picture4(4)", "Picture4(3)", "Picture4(2)", "Command11", "COMMAND15",
                                        "Combo3(0)", "Text4", "Command69", "Combo3(1)", "Combo3(2)", "Combo3(3)",
                                        "Combo3(4)", "Combo3(5)", "Command10", "Command7", "Label3(20)", "Label3(21)",
                                        "Label3(22)", "Label3(37)", "Label3(35)", "Label3(36)", "Label3(29)"}));
}

TEST_F(StatePlaces, MaharashtraScreenControlsOnTheWindow) {
    forms::Screen& s = open("Form4");
    // Many ids are the same as on Form3, but places and some texts differ, so each screen needs
    // its own table. The last header row starts at 1680 instead of 1800. The BACK buttons stand in
    // a column, 480 apart and 495 high, so each laps 15 over the next. Command6, Command37 and
    // Command38 share 11520, 7560, while Command1 has a place of its own at 8400.
    expectDesigned(s, {
                        {"Combo1(5)", "", 1440, 840, 735, 315, "Title"},
                        {"Text1(0)", "", 2160, 840, 2055, 285, ""},
                        {"Text1(1)", "", 5040, 840, 1935, 285, ""},
                        {"Text1(2)", "", 9000, 840, 2415, 285, ""},
                        {"Text1(5)", "", 1080, 1320, 615, 285, ""},
                        {"Combo1(2)", "", 3360, 1320, 735, 315, "DD"},
                        {"Combo1(3)", "", 4080, 1320, 735, 315, "MM"},
                        {"Combo1(4)", "", 4800, 1320, 855, 315, "Year"},
                        {"Combo1(0)", "", 6600, 1320, 1935, 315, "Select"},
                        {"Combo1(1)", "", 9720, 1320, 1695, 315, "Select"},
                        {"Text1(3)", "", 2160, 1680, 735, 285, ""},
                        {"Text1(4)", "", 6600, 1680, 615, 285, "0"},
                        {"Combo1(12)", "", 9000, 1680, 1815, 315, "Select"},
                        {"Text2(1)", "", 10440, 3360, 975, 375, "6"},
                        {"Text2(2)", "", 10440, 4200, 975, 375, "7"},
                        {"Text2(5)", "", 10440, 5040, 975, 375, "8"},
                        {"Text2(6)", "", 10440, 5760, 975, 375, "7"},
                        {"Text2(8)", "", 10440, 6600, 975, 375, "6"},
                        {"Combo2", "", 1920, 7320, 1815, 315, "SELECT"},
                        {"Text3(0)", "", 2760, 7920, 855, 345, "100"},
                        {"Text3(1)", "", 2760, 8400, 615, 345, "40"},
                        {"Text3(2)", "", 2760, 8760, 615, 345, "35"},
                        {"Text3(3)", "", 2760, 9120, 615, 345, "25"},
                        {"Text3(4)", "", 2760, 9480, 735, 345, "1.4"},
                        {"Picture4(0)", "", 11400, 6120, 1935, 1695, ""},
                        {"Picture4(1)", "", 9360, 8280, 2175, 1215, ""},
                        {"Command8", "", 11520, 4440, 1335, 495, "BACK8"},
                        {"Command3", "", 11520, 4920, 1335, 495, "BACK3"},
                        {"Command39", "", 11520, 5400, 1335, 495, "BACK39"},
                        {"Command67", "", 11520, 5880, 1335, 495, "BACK67"},
                        {"Command6", "", 11520, 7560, 1335, 735, " SOIL CHEMICAL HEALTH"},
                        {"Command37", "", 11520, 7560, 1335, 735, "SOIL BIOLOGICAL PROPERTIES"},
                        {"Command38", "", 11520, 7560, 1335, 735, "CLICK FOR BIOLOGICAL HEALTH"},
                        {"Command1", "", 11520, 8400, 1335, 735, "SOIL PHYSICAL HEALTH"},
                        {"Command4", "", 11520, 9600, 1335, 615, "PRINT OUTPUT"},
                        {"Command2", "", 11520, 10200, 1335, 600, " SOIL TEST PROCEDURE"},
                        // Panels.
                        {"Picture1(1)", "", 0, 2040, 11535, 9255, ""},
                        {"Picture1(0)", "", 0, 2040, 11535, 9375, ""},
                        {"Picture1(4)", "Picture1(0)", 1680, 0, 9855, 6855, ""},
                        {"Picture3(1)", "", 0, 2040, 11535, 9375, ""},
                        {"Picture2(45)", "Picture3(1)", 4800, 120, 1935, 375, ""},
                        {"Picture2(0)", "Picture3(1)", 4680, 480, 2295, 5895, ""},
                        {"Picture3(0)", "Picture3(1)", 0, 6840, 11535, 2295, ""},
                        {"Picture1(3)", "", 0, 2160, 11535, 11055, ""},
                    });
    std::vector<std::string> order = membersOf(s, "");
    order.erase(std::remove(order.begin(), order.end(), std::string("FormPicture")), order.end());
    // The depth differs from Form3's: Text1 and Combo1 run from 5 down to 0 here, and Text3(4)
    // lies in front of Combo2 with the rest of Text3 behind it. An expected order copied from the
    // other screen would fail, even where the ids are the same.
    EXPECT_EQ(order, joined({{"Picture4(0)", "Picture4(1)", "Combo1(12)", "Picture3(1)"},
                             range("Combo1", 5, 0),
                             range("Text1", 5, 0),
                             {"Picture1(1)", "Command2", "Command4", "Command8", "Command3", "Command38", "Command37",
                              "Command6", "Command1", "Picture1(0)", "Command39", "Command67", "Picture1(3)", "Text2(1)",
                              "Text2(2)", "Text2(6)", "Text2(5)", "Text2(8)", "Text3(4)", "Combo2"},
                             range("Text3", 0, 3)}));
}

TEST_F(StatePlaces, MaharashtraScreenPanelMembers) {
    forms::Screen& s = open("Form4");
    // The seven buttons of the selection panel have a place each here, unlike the stack on Form3;
    // those in one column are 360 apart and 375 high and so lap by 15. Five of the six Combo3
    // lists share 3480, 0, and Combo3(1) stands 360 lower. Start texts differ too: Text3(15) holds
    // "1" here and "3" on Form3. In the requirement panel some captions share a place, such as
    // Label3(14) and Label3(23).
    expectDesigned(s, {
                        {"Combo3(0)", "Picture3(0)", 3480, 0, 2175, 315, "SELECT"},
                        {"Combo3(2)", "Picture3(0)", 3480, 0, 2175, 315, "SELECT"},
                        {"Combo3(3)", "Picture3(0)", 3480, 0, 2175, 315, "SELECT"},
                        {"Combo3(5)", "Picture3(0)", 3480, 0, 2175, 315, "SELECT"},
                        {"Combo3(4)", "Picture3(0)", 3480, 0, 2175, 315, "SELECT"},
                        {"Combo3(1)", "Picture3(0)", 3480, 360, 2175, 315, "SELECT"},
                        {"Text4", "Picture3(0)", 3480, 360, 855, 375, "40"},
                        {"Command69", "Picture3(0)", 6120, 360, 1215, 375, "MAHA"},
                        {"Command7", "Picture3(0)", 4440, 600, 1335, 375, "7"},
                        {"Command10", "Picture3(0)", 6120, 720, 1215, 375, "10"},
                        {"Command12", "Picture3(0)", 7440, 720, 1695, 375, "12"},
                        {"COMMAND15", "Picture3(0)", 4440, 960, 1335, 375, "ALL"},
                        {"Command11", "Picture3(0)", 6120, 1080, 1215, 375, "11"},
                        {"Command13", "Picture3(0)", 7440, 1080, 1695, 375, "13"},
                        {"Picture4(2)", "Picture3(0)", 0, 0, 3495, 975, ""},
                        {"Picture4(3)", "Picture3(0)", 0, 0, 3495, 975, ""},
                        {"Picture4(4)", "Picture3(0)", 0, 960, 3495, 615, ""},
                        {"Label3(37)", "Picture3(0)", 0, 840, 3855, 375, ""},
                        {"Label3(36)", "Picture3(0)", 7560, 1200, 3855, 375, ""},
                        {"Label3(35)", "Picture3(0)", 7800, 1800, 3855, 255, ""},
                        {"Label3(20)", "Picture3(0)", 120, 1680, 1695, 375, ""},
                        {"Label3(21)", "Picture3(0)", 1920, 1680, 1695, 375, ""},
                        {"Label3(22)", "Picture3(0)", 3720, 1680, 1695, 375, ""},
                        {"Label3(29)", "Picture3(0)", 5520, 1680, 1695, 375, ""},
                        // The chemical input panel.
                        {"Text3(16)", "Picture3(1)", 3720, 480, 855, 345, "0.75"},
                        {"Text3(5)", "Picture3(1)", 3720, 960, 855, 345, "6.5"},
                        {"Text3(10)", "Picture3(1)", 3720, 3360, 855, 345, "10"},
                        {"Text3(14)", "Picture3(1)", 3720, 5400, 855, 345, "3"},
                        {"Text3(15)", "Picture3(1)", 3720, 6000, 855, 345, "1"},
                        {"Command5", "Picture3(1)", 4080, 6360, 1455, 495, "DETERMINE SOIL HEALTH"},
                        {"Label2(14)", "Picture3(1)", 5160, 120, 1455, 255, "INTERPRETATION"},
                        // The physical results panel.
                        {"Label1(0)", "Picture1(1)", 1680, 0, 9855, 255,
                         "  SOIL PHYSICAL HEALTH STATUS AND RECOMMENDATIONS"},
                        {"Label1(1)", "Picture1(1)", 1680, 240, 855, 495, "SOIL HEALTH "},
                        {"Label1(17)", "Picture1(1)", 2520, 240, 1815, 495, "APPARENT SITUATION"},
                        {"Label1(28)", "Picture1(1)", 4320, 240, 3615, 495, "POSSIBLE CAUSES"},
                        {"Label1(39)", "Picture1(1)", 7920, 240, 3615, 495, "RECOMMENDATIONS"},
                        // The biological results panel.
                        {"Label1(88)", "Picture1(4)", 0, 0, 9855, 375,
                         "  SOIL BIOLOGICAL HEALTH STATUS AND RECOMMENDATIONS"},
                        {"Label1(89)", "Picture1(4)", 0, 360, 855, 495, "SOIL HEALTH "},
                        // The requirement panel.
                        {"Combo1(9)", "Picture1(3)", 3240, 2280, 2535, 315, " Nitrogen fertilizer"},
                        {"Combo1(8)", "Picture1(3)", 3240, 2640, 2535, 315, " Phosphatic fertilizer"},
                        {"Combo1(7)", "Picture1(3)", 3240, 3000, 2535, 315, " Potassic fertilizer"},
                        {"Combo1(6)", "Picture1(3)", 3240, 3360, 2535, 315, " Mixed fertilizer"},
                        {"Combo1(10)", "Picture1(3)", 3240, 3720, 2535, 315, " Soil ammendment"},
                        {"Combo1(11)", "Picture1(3)", 3240, 3720, 2535, 315, " Soil ammendment"},
                        {"Command9", "Picture1(3)", 3600, 4440, 1335, 375, "ESTIMATE"},
                        {"Command68", "Picture1(3)", 4920, 4440, 855, 375, "BACK"},
                        // Its captions stand apart in reading order, each wide enough for its text.
                        {"Label3(0)", "Picture1(3)", 5880, 120, 5400, 255, "YOUR FERTILIZER NUTRIENT REQUIREMENT FOR "},
                        {"Label3(1)", "Picture1(3)", 720, 1020, 2040, 225, "NITROGEN (Kg/ha)"},
                        {"Label3(2)", "Picture1(3)", 2790, 1020, 2295, 225, "PHOSPHORUS  (Kg/ha)"},
                        {"Label3(3)", "Picture1(3)", 5220, 1020, 2085, 225, "POTASSIUM  (Kg/ha)"},
                        {"Label3(7)", "Picture1(3)", 2880, 1950, 3840, 240, "SELECT YOUR CHOICE OF FERTILIZER"},
                        {"Label3(18)", "Picture1(3)", 2040, 540, 2160, 240, "TARGET YIELD (q/ha)"},
                        {"Label3(17)", "Picture1(3)", 6720, 420, 2055, 255, ""},
                        {"Label3(40)", "Picture1(3)", 5880, 420, 780, 255, ""},
                        {"Label3(38)", "Picture1(3)", 8880, 420, 480, 255, ""},
                        {"Label3(39)", "Picture1(3)", 9420, 420, 2040, 255, ""},
                        {"Label3(19)", "Picture1(3)", 2040, 780, 2160, 225, ""},
                        {"Label3(4)", "Picture1(3)", 720, 1560, 1695, 255, ""},
                        {"Label3(5)", "Picture1(3)", 2880, 1560, 1695, 255, ""},
                        {"Label3(6)", "Picture1(3)", 5040, 1560, 1695, 255, ""},
                        {"Label3(30)", "Picture1(3)", 5880, 2310, 2760, 255, ""},
                        {"Label3(31)", "Picture1(3)", 5880, 2670, 2760, 255, ""},
                        {"Label3(32)", "Picture1(3)", 5880, 3030, 2760, 255, ""},
                        {"Label3(33)", "Picture1(3)", 5880, 3390, 2760, 255, ""},
                        {"Label3(34)", "Picture1(3)", 5880, 3750, 2760, 255, ""},
                        {"Label3(14)", "Picture1(3)", 240, 6840, 2160, 375, ""},
                        {"Label3(23)", "Picture1(3)", 240, 6840, 2160, 375, ""},
                        {"Label3(24)", "Picture1(3)", 2400, 6840, 840, 375, ""},
                        {"Label3(25)", "Picture1(3)", 2400, 6840, 840, 375, ""},
                        {"Label3(15)", "Picture1(3)", 3240, 6840, 1695, 375, ""},
                        {"Label3(16)", "Picture1(3)", 3240, 6840, 1695, 375, ""},
                        {"Label3(26)", "Picture1(3)", 240, 4920, 3135, 375, ""},
                        {"Label3(27)", "Picture1(3)", 240, 7320, 2895, 375, ""},
                        {"Label3(28)", "Picture1(3)", 3240, 7320, 1695, 375, ""},
                    });
    // On this screen the five biological score boxes lie in front of the results panel.
    EXPECT_EQ(membersOf(s, "Picture1(0)"),
              (std::vector<std::string>{"Text2(0)", "Text2(3)", "Text2(7)", "Text2(9)", "Text2(4)", "Picture1(4)"}));
}

TEST_F(StatePlaces, TabWalksTheControlsShownAtStartInEachScreensOrder) {
    // The order holds the ids that Tab reaches first; its front is also the control expected to
    // have the focus when the screen opens.
    struct Case {
        const char* screen;
        std::vector<std::string> order;
    };
    // Form4 begins with the same four buttons as Form3 in reverse, so one opens on Command2 and
    // the other on Command1. On Form3 Text5(6) comes before the run from 29 down to 7, and 5 down
    // to 0 follows; a single range from 29 to 0 would put 6 after 7 and fail.
    const Case cases[] = {
        {"Form3",
         joined({{"Command2", "Command4", "Command67", "Command1"},
                 range("Text1", 0, 5),
                 range("Combo1", 0, 5),
                 {"Text2(8)", "Text2(5)", "Text2(6)", "Text2(2)", "Text2(1)"},
                 range("Text3", 4, 0),
                 {"Combo2", "Picture4(0)", "Picture4(1)", "Combo1(12)", "Picture8", "Picture9", "Command14",
                  "Command16", "Command17", "Picture4(5)", "Text5(30)", "Command19", "Text5(6)"},
                 range("Text5", 29, 7),
                 range("Text5", 5, 0),
                 {"Picture11(0)", "Picture11(1)", "Picture11(2)", "Text5(31)", "Combo4", "Picture12"}})},
        {"Form4",
         joined({{"Command1", "Command67", "Command4", "Command2"},
                 range("Text1", 0, 5),
                 range("Combo1", 0, 5),
                 {"Text2(8)", "Text2(5)", "Text2(6)", "Text2(2)", "Text2(1)"},
                 range("Text3", 4, 0),
                 {"Combo2", "Combo1(12)", "Picture4(1)", "Picture4(0)"}})},
    };
    for (const Case& c : cases) {
        forms::Screen& s = open(c.screen);
        // The list is both the input and the expected result. tabWalk sorts it by tabIndex and
        // drops what isn't shown, so equality means that the list was already in tab order and
        // that each id in it is visible.
        EXPECT_EQ(tabWalk(s, c.order), c.order) << c.screen;
        // Nothing else shown at start comes before the last of them.
        int last = s.control(c.order.back())->tabIndex;
        // The comparison above says nothing about controls outside the list, so this loop goes
        // through the rest of the screen. Hidden controls and those that don't take the focus
        // can't be a stop for Tab and are passed over.
        for (const forms::Control& each : s.controls()) {
            if (!s.isVisible(each.id()) || std::find(c.order.begin(), c.order.end(), each.id()) != c.order.end())
                continue;
            if (!each.takesFocus()) continue;
            // Strictly greater, so a tie with the last listed control fails as well. As the listed
            // ones are already in rising order, being above the last means that no other control
            // comes between two of them.
            EXPECT_GT(each.tabIndex, last) << c.screen << " " << each.id();
        }
        // Ties the walk to the opening of the screen: the focus starts on the first listed
        // control, and Tab goes on from there.
        EXPECT_EQ(s.focused(), c.order.front()) << c.screen;
    }
}

TEST_F(StatePlaces, FacesAndGroundsOfTheFieldsAndLists) {
    const forms::Rgb cream{255, 255, 192}, lavender{192, 192, 255}, green{128, 255, 128}, paleGreen{192, 255, 192};
    // One expected look for one control. The screen is part of the row because the same id can
    // look different on each: Text1(0) is in the regular face on Form3 and bold on Form4.
    struct Look {
        const char* screen;
        const char* id;
        double size;
        bool bold;
        std::optional<forms::Rgb> back;  // none: not checked
    };
    // The rows sample the groups of fields, lists, buttons and captions; they don't name each
    // control. To cover another one, add a row, and leave its ground as std::nullopt if that isn't
    // to be checked.
    const std::vector<Look> rows = {
        // The main state screen: the sample header and the manure kind in the regular face.
        {"Form3", "Text1(0)", 8.25, false, cream},
        {"Form3", "Text1(4)", 8.25, false, cream},
        {"Form3", "Combo1(0)", 8.25, false, cream},
        {"Form3", "Combo1(5)", 8.25, false, cream},
        {"Form3", "Combo1(12)", 8.25, false, cream},
        {"Form3", "Combo2", 8.25, true, cream},
        {"Form3", "Text3(0)", 8.25, true, cream},
        {"Form3", "Text3(4)", 8.25, true, cream},
        {"Form3", "Text3(16)", 8.25, true, std::nullopt},
        {"Form3", "Combo1(9)", 8.25, true, std::nullopt},
        {"Form3", "Combo1(11)", 8.25, true, std::nullopt},
        {"Form3", "Combo3(0)", 8.25, true, std::nullopt},
        {"Form3", "Text2(8)", 9.75, true, lavender},
        {"Form3", "Text2(0)", 9.75, true, lavender},
        {"Form3", "Command1", 8.25, true, std::nullopt},
        {"Form3", "Command4", 8.25, true, std::nullopt},
        {"Form3", "Command67", 9.75, true, std::nullopt},
        {"Form3", "Command9", 9.75, true, std::nullopt},
        {"Form3", "Combo4", 8.25, true, paleGreen},
        // The soil colour table's captions: headings and values alike.
        {"Form3", "Label2(24)", 8.25, true, std::nullopt},
        {"Form3", "Label2(15)", 8.25, true, std::nullopt},
        {"Form3", "Label2(0)", 8.25, true, std::nullopt},
        {"Form3", "Label2(23)", 8.25, true, std::nullopt},
        // The Maharashtra screen: every box and list bold; product lists green.
        {"Form4", "Text1(0)", 8.25, true, cream},
        {"Form4", "Combo1(5)", 8.25, true, cream},
        {"Form4", "Combo1(12)", 8.25, true, cream},
        {"Form4", "Combo2", 8.25, true, cream},
        {"Form4", "Text3(4)", 8.25, true, cream},
        {"Form4", "Text3(16)", 8.25, true, cream},
        {"Form4", "Combo3(0)", 8.25, true, cream},
        {"Form4", "Text4", 8.25, true, cream},
        {"Form4", "Combo1(6)", 8.25, true, green},
        {"Form4", "Combo1(9)", 8.25, true, green},
        {"Form4", "Combo1(10)", 8.25, true, green},
        {"Form4", "Combo1(11)", 8.25, true, green},
        {"Form4", "Text2(1)", 8.25, true, lavender},
        {"Form4", "Text2(0)", 8.25, true, lavender},
        {"Form4", "Label2(25)", 8.25, true, std::nullopt},
        {"Form4", "Label2(22)", 8.25, true, std::nullopt},
        {"Form4", "Label2(17)", 8.25, true, std::nullopt},
        // The rating column's own ground, &H0080FF80&.
        {"Form4", "Picture2(0)", 8.25, true, green},
    };
    for (const char* screen : {"Form3", "Form4"}) {
        forms::Screen& s = open(screen);
        for (const Look& l : rows) {
            // One table serves both screens, so rows for the other one are skipped. Wrapping the
            // name in a std::string compares the text; two plain character pointers would be
            // compared by address, and equal names could count as different.
            if (std::string(l.screen) != screen) continue;
            const forms::Control* c = s.control(l.id);
            // Ends the test on an unknown id, because the checks below read through this pointer.
            ASSERT_NE(c, nullptr) << screen << " " << l.id;
            EXPECT_EQ(c->style.font, "MS Sans Serif") << screen << " " << l.id;
            // Sizes are compared for plain equality, which works because 8.25 and 9.75 are whole
            // numbers of quarters and floating point holds them exactly.
            EXPECT_EQ(c->style.pointSize, l.size) << screen << " " << l.id;
            EXPECT_EQ(c->style.bold, l.bold) << screen << " " << l.id;
            // An empty optional has no value to read, so the ground is compared just where the row
            // states one. The checks of font, size and weight above apply to the row either way.
            if (l.back) {
                EXPECT_EQ(c->style.back, *l.back) << screen << " " << l.id;
            }
            // The name is the id without its index, so this one condition catches Text2(0),
            // Text2(1) and Text2(8) where the table lists them, and asks that their scores be
            // centred.
            if (c->name == "Text2") {
                EXPECT_EQ(c->style.align, forms::Align::Center) << screen << " " << l.id;
            }
        }
        // This heading must look the same on both screens, so it is checked once for each of them
        // outside the table. The rows also have no field for a text colour, which this check
        // needs.
        const forms::Style& heading = s.control("Label2(14)")->style;
        EXPECT_EQ(heading.pointSize, 12) << screen;
        EXPECT_TRUE(heading.bold) << screen;
        EXPECT_EQ(heading.fore, (forms::Rgb{192, 0, 0})) << screen;
    }
}

}  // namespace

// The chemical rating captions and "INTERPRETATION" show with the ratings but
// carry nothing: the rating column and its heading lie in front of them and
// cover them whole, so no empty box or tail of a word shows beside a rating.
TEST_F(StatePlaces, RatingCaptionsLieWhollyUnderTheirCovers) {
    for (const char* screen : {"Form3", "Form4"}) {
        forms::Screen& s = open(screen);
        // Passes when a control lies wholly beneath its cover; touching edges count as inside. On
        // Form4 Label2(14) spans 5160 to 6615 across and 120 to 375 down, and Picture2(45) spans
        // 4800 to 6735 and 120 to 495, so it passes with both tops level. Both ids must exist, as
        // the pointers are dereferenced at once.
        auto under = [&](const std::string& id, const std::string& coverId) {
            const forms::Control& c = *s.control(id);
            const forms::Control& cover = *s.control(coverId);
            // Left and top count from the container, so the edges below can be compared directly
            // just as long as both controls have the same parent.
            EXPECT_EQ(c.parent, cover.parent) << screen << " " << id;
            // The cover needs the lower position, as that is nearer the front. With the order
            // reversed the edges would still fit, but the caption would lie on top of the ratings.
            EXPECT_LT(designPosition(s, coverId), designPosition(s, id)) << screen << " " << id;
            EXPECT_GE(c.left, cover.left) << screen << " " << id;
            EXPECT_GE(c.top, cover.top) << screen << " " << id;
            EXPECT_LE(c.left + c.width, cover.left + cover.width) << screen << " " << id;
            EXPECT_LE(c.top + c.height, cover.top + cover.height) << screen << " " << id;
        };
        // Twelve captions belong under the rating column: 3 to 13 and, out of sequence, 27. Number
        // 14 is the heading and has a cover of its own, so it is checked apart.
        for (int i : {27, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}) under("Label2(" + std::to_string(i) + ")", "Picture2(0)");
        under("Label2(14)", "Picture2(45)");
    }
}

// Each field test rating grid reads as one table: the four cells of a row share
// its top and height, and each row reaches exactly one border's width (15) into
// the row below, so neighbouring rows share one line and no row's text runs
// under the next row.
TEST_F(StatePlaces, GridRowsMeetTheRowBelowOnOneSharedLine) {
    // Pairs a grid with the four heading cells over it. The grid is held by pointer, so what the
    // grid functions return has to outlive the test. The first cell serves as the measure for the
    // rest of its row.
    struct Headings {
        const allindia::assessment::FieldTestGrid* grid;
        std::vector<std::string> cells;
        const char* titlePicture;    // the main state screen's pictures over the title
        const char* headingPicture;  // and over the heading row
    };
    // The headings are named by hand because the rows taken from the grid begin below them. The
    // two picture ids of each entry are used for Form3 alone.
    const Headings grids[] = {
        {&allindia::assessment::physicalGrid(), {"Label1(1)", "Label1(17)", "Label1(28)", "Label1(39)"}, "Picture6(12)",
         "Picture6(13)"},
        {&allindia::assessment::biologicalGrid(), {"Label1(89)", "Label1(60)", "Label1(71)", "Label1(82)"}, "Picture7(61)",
         "Picture7(60)"},
    };
    for (const char* screen : {"Form3", "Form4"}) {
        forms::Screen& s = open(screen);
        for (const Headings& g : grids) {
            const auto* grid = g.grid;
            // The heading row is the first row of the table.
            std::vector<const forms::Control*> rows = {s.control(g.cells[0])};
            ASSERT_NE(rows[0], nullptr) << screen << " " << g.cells[0];
            // The heading row has to be level before it can stand for one row of the table; after
            // this loop its first cell speaks for the top and height of all four.
            for (const std::string& id : g.cells) {
                EXPECT_EQ(s.control(id)->top, rows[0]->top) << screen << " " << id;
                EXPECT_EQ(s.control(id)->height, rows[0]->height) << screen << " " << id;
            }
            // Three comparisons going down show that the pictures leave no gap over the heading
            // row: the title picture starts at or above the row, it reaches at least to where the
            // heading picture starts, and that one reaches at least to the row's bottom. These
            // compare heights alone, not widths, and tops as they stand, which presumes one common
            // container.
            if (std::string(screen) == "Form3") {
                // Its pictures cover the heading row whole.
                const forms::Control& title = *s.control(g.titlePicture);
                const forms::Control& heading = *s.control(g.headingPicture);
                EXPECT_LE(title.top, rows[0]->top) << g.cells[0];
                EXPECT_GE(title.top + title.height, heading.top) << g.cells[0];
                EXPECT_GE(heading.top + heading.height, rows[0]->top + rows[0]->height) << g.cells[0];
            }
            for (const auto& row : grid->rows) {
                // The first cell is the measure for its row. It is tested for null before use, as
                // the cells are compared against it.
                const forms::Control* status = s.control(row.cells[0]);
                ASSERT_NE(status, nullptr) << screen << " " << row.cells[0];
                for (const char* id : row.cells) {
                    EXPECT_EQ(s.control(id)->top, status->top) << screen << " " << id;
                    EXPECT_EQ(s.control(id)->height, status->height) << screen << " " << id;
                }
                // One pointer for each row is enough for the spacing check, because the loop above
                // has compared the other cells' top and height with this one's.
                rows.push_back(status);
            }
            // The rows were gathered heading first and then in the grid's own order, which need
            // not run down the screen, while the next check is about neighbours on the screen.
            // Just these pointers are sorted; the screen's own list keeps its order.
            std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->top < b->top; });
            // The upper row's bottom less the lower row's top must be exactly 15. On Form4 the
            // physical heading Label1(1) starts at 240 and is 495 high, so it ends at 735 and the
            // next row has to start at 720. A start at 735 would give 0 and two border lines side
            // by side; one at 700 would give 35 and hide part of a row. The last row has nothing
            // below it, so the loop stops one short.
            for (std::size_t r = 0; r + 1 < rows.size(); ++r)
                EXPECT_EQ(rows[r]->top + rows[r]->height - rows[r + 1]->top, 15)
                    << screen << " " << rows[r]->id() << " over " << rows[r + 1]->id();
        }
    }
}
