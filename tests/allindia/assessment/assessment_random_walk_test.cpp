// A seeded random walk that stays with the assessment of each state screen, so
// its buttons are pressed in every order the screens offer: the program never
// ends, one screen stays loaded, and no group of the assessment's pictures shows two.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "allindia/assessment/field_tests.h"
#include "allindia/assessment/steps.h"
#include "allindia/tendrik.h"
#include "forms/program.h"
#include "forms/recording_ports.h"

namespace {

using Group = std::vector<std::string>;

std::string id(const std::string& array, int index) { return array + "(" + std::to_string(index) + ")"; }

// Both ends are included: range("Picture5", 23, 27) gives five names.
Group range(const std::string& array, int first, int last) {
    Group g;
    for (int i = first; i <= last; ++i) g.push_back(id(array, i));
    return g;
}

// Pictures that stand on one place as alternatives.
std::vector<Group> assessmentGroups(allindia::StateScreen which) {
    using namespace allindia::assessment;
    std::vector<Group> groups;
    // The rating rows come from the program's own tables, so a row added there is checked here
    // without a change to the test.
    for (const RatingRow& row : edition(which).ratingRows) {
        Group g;
        for (int index : row.pictures) g.push_back(id("Picture2", index));
        groups.push_back(g);
    }
    // The rating rows are the only picture groups checked on the Maharashtra screen, which writes
    // its other results as words.
    if (which == allindia::StateScreen::Maharashtra) return groups;
    for (auto [first, last] : {std::pair{23, 27}, std::pair{28, 39}, std::pair{40, 43}, std::pair{45, 48}})
        groups.push_back(range("Picture5", first, last));
    // These are the soil colour columns. Their indices lie five apart, except that drainage has a
    // fourth picture, 22, outside that step.
    for (const Group& column : {Group{"7", "12", "17"}, Group{"8", "13", "18", "22"}, Group{"9", "14", "19"},
                                Group{"10", "15", "20"}, Group{"11", "16", "21"}}) {
        Group g;
        for (const std::string& index : column) g.push_back("Picture5(" + index + ")");
        groups.push_back(g);
    }
    groups.push_back(range("Picture7", 63, 66));
    for (const FieldTestGrid* grid : {&physicalGrid(), &biologicalGrid()}) {
        for (const FieldTestRow& row : grid->rows) {
            // The alternatives are the pictures of different classes in the same cell. The cells
            // of one class show side by side, so a group made from a whole row would fail on a
            // correct screen.
            for (std::size_t cell = 0; cell < cellCount; ++cell) {
                Group g;
                for (const auto& byClass : row.pictures) g.push_back(id(grid->pictureArray, byClass[cell]));
                groups.push_back(g);
            }
        }
    }
    return groups;
}

void expectOnePicturePerAssessmentGroup(const forms::Screen& screen, const std::string& step) {
    static const auto main = assessmentGroups(allindia::StateScreen::Main);
    static const auto maharashtra = assessmentGroups(allindia::StateScreen::Maharashtra);
    if (screen.id() != "Form3" && screen.id() != "Form4") return;
    for (const Group& group : screen.id() == "Form3" ? main : maharashtra) {
        int shown = 0;
        for (const std::string& picture : group) shown += screen.isVisible(picture) ? 1 : 0;
        // Zero is allowed, because a row that is cleared or not yet rated shows no picture.
        EXPECT_LE(shown, 1) << screen.id() << ": " << group.front() << " and its group after " << step;
    }
}

// The assessment's own values and buttons, and the table and chain steps that
// share the chemical input panel's place.
bool assessmentControl(const std::string& id) {
    static const std::set<std::string> buttons = {"Command1", "Command3", "Command37", "Command38", "Command39",
                                                  "Command6", "Command5",  "Command8",  "Command12", "Command13",
                                                  "Command69"};
    // rfind with position 0 can match only at the start, so it tests for a prefix.
    return buttons.count(id) || id.rfind("Text2(", 0) == 0 || id.rfind("Text3(", 0) == 0 || id == "Combo2";
}

// A walk that stays with the assessment and types mostly numbers, so its later
// steps are reached as often as the first.
void stayingWalk(forms::Program& program, unsigned seed, int steps) {
    // The texts mix class limits such as 0.45 and 1.65 with a missing value, values without a
    // class such as -1, and unreadable ones such as abc, so clicks that are undone take part in
    // the walk too.
    static const std::vector<std::string> texts = {"", "0", "-1", "1", "2", "3", "5", "6.5", "7", "9", "12", "0.01",
                                                   "0.45", "25", "150.1", "1.65", "abc", " "};
    // The numbers mt19937 gives for a seed are fixed by the C++ standard, and they are used with a
    // plain remainder, so a failing seed can be replayed.
    std::mt19937 random(seed);
    for (int step = 0; step < steps; ++step) {
        // The current screen is fetched anew in each step, since the last click may have changed
        // it.
        forms::Screen* screen = program.current();
        ASSERT_NE(screen, nullptr);
        std::vector<const forms::Control*> reachable;
        for (const forms::Control& c : screen->controls()) {
            if (c.kind == forms::Kind::Label || c.kind == forms::Kind::Picture) continue;
            if (!assessmentControl(c.id())) continue;
            if (c.enabled && screen->isVisible(c.id())) reachable.push_back(&c);
        }
        // An empty list would make the remainder below divide by zero.
        ASSERT_FALSE(reachable.empty());
        const forms::Control& c = *reachable[random() % reachable.size()];
        if (c.kind == forms::Kind::Button)
            screen->click(c.id());
        else if (c.kind == forms::Kind::ComboBox && !c.items.empty())
            screen->type(c.id(), c.items[random() % c.items.size()]);
        else
            screen->type(c.id(), texts[random() % texts.size()]);
        ASSERT_EQ(program.loaded().size(), 1u);
        expectOnePicturePerAssessmentGroup(*program.current(), screen->id() + " " + c.id());
        // EXPECT failures do not stop a function, so the walk ends here at the first bad step
        // instead of repeating the same failure in later ones.
        if (::testing::Test::HasFailure()) return;
    }
}

}  // namespace

TEST(AssessmentRandomWalk, StateScreensKeepOnePicturePerGroupWhileStaying) {
    for (const char* start : {"Form3", "Form4"}) {
        for (unsigned seed = 1; seed <= 4; ++seed) {
            // Each walk gets its own program. The recorders are declared before it and so outlive
            // it, which matters because it is handed both of them.
            forms::RecordingMessages messages;
            forms::RecordingPrinter printer;
            forms::Program program(messages, printer);
            allindia::registerTendrik(program);
            program.start(start);
            stayingWalk(program, seed, 500);
            // An ASSERT inside the walk only leaves that function. This check ends the test and
            // names the start screen and seed needed to repeat the walk.
            if (HasFailure()) FAIL() << start << " seed " << seed;
        }
    }
}
