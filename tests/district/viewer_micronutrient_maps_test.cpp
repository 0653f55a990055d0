// The micronutrient status maps of the district menu screen: hidden by every Load
// of Form1, beneath the district menu, and as designed were their buttons shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "district/palvera.h"
#include "forms/program.h"
#include "forms/recording_ports.h"

namespace {

// The hiding check and the button test both walk these lists, so an id added here is covered by
// each of them.
const std::vector<std::string> maps = {"Picture6", "Picture7", "Picture8", "Picture9"};
// Command44 has no map of its own: it is shown and hidden with the other four but has no row in
// the button-to-map cases below.
const std::vector<std::string> buttons = {"Command40", "Command41", "Command42", "Command43", "Command44"};

struct MicronutrientMaps : ::testing::Test {
    forms::RecordingMessages messages;
    forms::RecordingPrinter printer;
    // Built from the two recorders, so it must stay declared after them: members are constructed
    // in order of declaration and destroyed in reverse.
    forms::Program program{messages, printer};

    MicronutrientMaps() {
        district::registerPalvera(program);
        program.start("frmSplash");
        menu().click("Command1");
    }
    // Asks the program anew on each call, because a click may switch screens and a kept reference
    // would still name the screen left behind.
    forms::Screen& menu() { return *program.current(); }
    void expectAllHidden(const std::string& after) {
        // A failed ASSERT leaves only this helper, not the calling test; it keeps the ids from
        // being looked up on some other screen.
        ASSERT_EQ(menu().id(), "Form1") << after;
        for (const auto* group : {&maps, &buttons})
            for (const std::string& id : *group) EXPECT_FALSE(menu().isShown(id)) << id << " after " << after;
    }
};

}  // namespace

TEST_F(MicronutrientMaps, EveryLoadOfTheMenuHidesThem) {
    expectAllHidden("start-up");
    // Back from a district screen, the blank-card screen and the diagnostic tool.
    const std::vector<std::vector<const char*>> trips = {
        {"Command6", "Command1"}, {"Command5", "Command19", "Command18"}, {"Command39", "Command18"},
        {"Command3", "Command1"}};
    for (const auto& trip : trips) {
        // The first click must leave Form1. Otherwise the closing check would pass on a menu that
        // was never loaded again.
        menu().click(trip.front());
        ASSERT_NE(menu().id(), "Form1") << trip.front();
        // Each click goes to the screen the previous one opened, so the Command1 that ends the
        // first trip belongs to the district screen, not to Form1.
        for (std::size_t i = 1; i < trip.size(); ++i) menu().click(trip[i]);
        expectAllHidden(trip.front());
    }
    // The Sundargarh-II panel and back.
    menu().click("Command2");
    menu().click("Command8");
    expectAllHidden("the Sundargarh-II panel");
}

// Depth is judged by the index in controls(): a smaller index lies nearer the front. The menu
// panel Picture1(2) must therefore come before the viewer, and Picture1(0) and Picture4(5) after
// it.
TEST_F(MicronutrientMaps, TheyLieOnTheScreenBeneathTheMenuAndAboveThePanels) {
    const forms::Screen& s = menu();
    // Each row holds id, caption, left, top, width and height. The widest reach to the right is
    // Picture6, 2760 + 7695 = 10455, which ends short of the buttons' left edge at 10920, so no
    // map covers a button.
    const std::vector<std::tuple<const char*, const char*, int, int, int, int>> designed = {
        {"Command40", "COPPER", 10920, 7320, 1455, 495},    {"Command41", "IRON", 12480, 7320, 1215, 495},
        {"Command42", "MANGNESE", 10920, 7920, 1455, 495},  {"Command43", "ZINC", 12480, 7920, 1215, 495},
        {"Command44", "BACK", 11760, 8520, 1095, 495},      {"Picture6", "", 2760, 960, 7695, 8175},
        {"Picture7", "", 3480, 1320, 6855, 7455},           {"Picture8", "", 2520, 960, 7815, 8415},
        {"Picture9", "", 2280, 960, 8055, 8055},
    };
    // Gives the index of the first control with this id, or controls().size(), greater than every
    // real index, if there is none.
    auto position = [&](const std::string& id) {
        for (std::size_t i = 0; i < s.controls().size(); ++i)
            if (s.controls()[i].id() == id) return i;
        return s.controls().size();
    };
    for (const auto& [id, caption, left, top, width, height] : designed) {
        const forms::Control* c = s.control(id);
        ASSERT_NE(c, nullptr) << id;
        // With no parent, hiding a panel does not hide these controls, so each needs its own flag
        // cleared.
        EXPECT_EQ(c->parent, "") << id;
        EXPECT_EQ(c->text, caption) << id;
        EXPECT_EQ(std::vector<int>({c->left, c->top, c->width, c->height}), std::vector<int>({left, top, width, height})) << id;
        EXPECT_LT(position("Picture1(2)"), position(id)) << id;
        EXPECT_LT(position(id), position("Picture1(0)")) << id;
        EXPECT_LT(position(id), position("Picture4(5)")) << id;
    }
}

// Were the buttons shown: each shows its own map and hides the other three; "BACK"
// returns to the district menu with every part of the viewer hidden.
TEST_F(MicronutrientMaps, AsDesignedWereTheirButtonsShown) {
    // This reference may be kept through the test because the clicks below stay on Form1; the
    // check after BACK confirms the id.
    forms::Screen& s = menu();
    // The menu panel lies in front of the viewer. Hiding it here also makes its return after BACK
    // a real result and not its starting state.
    s.hide("Picture1(2)");
    // Load has hidden the buttons, and a click on a hidden button does nothing.
    for (const std::string& id : buttons) s.show(id);
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"Command40", "Picture6"}, {"Command41", "Picture7"}, {"Command42", "Picture8"}, {"Command43", "Picture9"}};
    for (const auto& [button, map] : cases) {
        s.click(button);
        // Nothing is reset between cases, so from the second on the click must also take the
        // previous map away: Command41 has to hide the Picture6 that Command40 showed.
        for (const std::string& m : maps) EXPECT_EQ(s.isShown(m), m == map) << button << " " << m;
        for (const std::string& b : buttons) EXPECT_TRUE(s.isShown(b)) << button << " " << b;
    }
    // Hidden on purpose, so that finding it shown below proves that BACK shows it.
    s.hide("Command39");
    s.click("Command44");
    EXPECT_TRUE(s.isShown("Picture1(2)"));
    EXPECT_TRUE(s.isShown("Command39"));
    expectAllHidden("BACK");
    EXPECT_FALSE(s.isShown("Picture1(0)"));
    EXPECT_FALSE(s.isShown("Picture4(5)"));
}

namespace {

std::string drawing(const std::string& path) {
    // Three parents lead from this source file through tests/district and tests to the project
    // root, so the drawings are read from the source tree. If a file cannot be opened the result
    // is an empty string, which yields no words and fails the checks in the test.
    const auto file = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "src" / "assets" /
                      "art" / "district" / path;
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The words a drawing writes, in the order it writes them.
std::vector<std::string> writtenWords(const std::string& svg) {
    // The word boundary keeps out longer tag names that begin with "text". Only elements holding
    // plain text match: one with a tag nested inside is passed over, and character entities are
    // left as written.
    static const std::regex text(R"(<text\b[^>]*>([^<]+)</text>)");
    std::vector<std::string> words;
    // The iterator refers to the svg string and does not copy it, so the string must outlive the
    // loop.
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), text); it != std::sregex_iterator(); ++it)
        words.push_back((*it)[1]);
    return words;
}

}  // namespace

// Each map names every district of the state, as the menu's own map does, and its
// legend gives the element's classes, lowest first.
TEST(MicronutrientMapDrawings, NameEveryDistrictAndTheirOwnClasses) {
    // The menu's map supplies the names; the count of 30 stops the test if it was not read in
    // full, since an empty list would let each map pass.
    const std::vector<std::string> districts = writtenWords(drawing("odisha-map.svg"));
    ASSERT_EQ(districts.size(), 30u);
    const std::vector<std::pair<const char*, std::vector<std::string>>> cases = {
        {"copper", {"Marginal", "Adequate", "Moderately high", "High"}},
        {"iron", {"Marginal", "Moderately high", "High"}},
        {"manganese", {"Moderately high", "High"}},
        {"zinc", {"Low", "Marginal", "Adequate", "Moderately high", "High"}},
    };
    for (const auto& [element, classes] : cases) {
        SCOPED_TRACE(element);
        const std::vector<std::string> words = writtenWords(drawing(std::string("micronutrients/") + element + ".svg"));
        // Whole texts are compared, so a district name split over two text elements would count as
        // absent.
        for (const std::string& d : districts) EXPECT_NE(std::find(words.begin(), words.end(), d), words.end()) << d;
        const auto legend = std::find_if(words.begin(), words.end(),
                                         [](const std::string& w) { return w.starts_with("Deficiency status of "); });
        ASSERT_NE(legend, words.end());
        // Takes everything written after the heading, so the legend must be the last text in the
        // drawing. For manganese that is exactly "Moderately high", then "High".
        EXPECT_EQ(std::vector<std::string>(legend + 1, words.end()), classes);
    }
}
