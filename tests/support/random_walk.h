#pragma once
// A seeded random walk over a whole program: random clicks on what is on show,
// random texts typed into boxes and lists (numbers and not numbers), and now and
// then a fresh start from the start screen, so that a screen whose only way out
// is rare does not hold the walk for good. After every step exactly one screen
// must be loaded, no picture group may show two pictures, a typed text must be
// kept as typed, and every INVALID NUMBER message must name a text that really
// is not a number. The walk reports the screens it reached.
//
// Long runs outside the test suite: SHC_WALK_SEEDS=1-500 (or a single count,
// SHC_WALK_SEEDS=200, meaning 1-200) and SHC_WALK_STEPS=5000.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "forms/numbers.h"
#include "forms/program.h"
#include "forms/recording_ports.h"

namespace walk {

// Groups of the card's result pictures, of which at most one may be seen at a time.
inline std::vector<std::pair<int, int>> cardPictureGroups() {
    std::vector<std::pair<int, int>> groups;
    for (int first = 1; first <= 46; first += 5) groups.emplace_back(first, first + 4);
    for (auto g : {std::pair{51, 59}, std::pair{60, 64}, std::pair{67, 68}, std::pair{70, 74},
                   std::pair{75, 78}, std::pair{79, 82}, std::pair{83, 86}, std::pair{87, 90}, std::pair{91, 94}})
        groups.push_back(g);
    return groups;
}

inline void expectOnePicturePerGroup(const forms::Screen& screen, const std::string& step) {
    for (auto [first, last] : cardPictureGroups()) {
        int seen = 0;
        for (int i = first; i <= last; ++i) seen += screen.isVisible("Picture10(" + std::to_string(i) + ")") ? 1 : 0;
        EXPECT_LE(seen, 1) << screen.id() << ": Picture10(" << first << ".." << last << ") after " << step;
    }
}

inline const std::vector<std::string>& texts() {
    static const std::vector<std::string> t = {
        "", " ", "0", "-1", "6.6", "4", "0.62", "280", "20", "235", "8.5", "5.5", "1e3", "2.0000000000000001E-4",
        "abc", "6,5", "1.2.3", "NOT KNOWN", "RED SOIL", "SELECT", "red soil", "99999999999999999999", "-0.0001",
        "1e308", "  12  ", "\xE0\xA4\xAE\xE0\xA4\xBF\xE0\xA4\x9F\xE0\xA5\x8D\xE0\xA4\x9F\xE0\xA5\x80"};
    return t;
}

// The text an INVALID NUMBER message names: The value "<text>" is not a number. ...
inline std::string namedText(const std::string& prompt) {
    const std::string head = "The value \"", tail = "\" is not a number.";
    const std::size_t end = prompt.rfind(tail);
    if (prompt.rfind(head, 0) != 0 || end == std::string::npos || end < head.size()) return prompt;
    return prompt.substr(head.size(), end - head.size());
}

inline void expectMessagesSound(const forms::RecordingMessages& messages, std::size_t from, const std::string& step) {
    for (std::size_t m = from; m < messages.shown.size(); ++m) {
        if (messages.shown[m].title != "INVALID NUMBER") continue;
        const std::string named = namedText(messages.shown[m].prompt);
        EXPECT_FALSE(named.empty()) << "an empty text is not given, never \"not a number\", after " << step;
        EXPECT_FALSE(forms::readNumber(named).has_value())
            << "INVALID NUMBER names the number \"" << named << "\" after " << step;
    }
}

struct Walk {
    std::string startScreen;  // empty: from the screen the program is on, never starting afresh
    unsigned seed = 1;
    int steps = 600;
    int restartEvery = 60;  // on average, one fresh start in so many steps
};

// Walks from the start screen; returns the screens reached.
inline std::set<std::string> randomWalk(forms::Program& program, const Walk& walk) {
    std::set<std::string> reached;
    std::mt19937 random(walk.seed);
    auto* messages = dynamic_cast<forms::RecordingMessages*>(&program.messages());
    const bool restarts = !walk.startScreen.empty() && walk.restartEvery > 0;
    if (!walk.startScreen.empty()) program.switchTo(walk.startScreen);
    for (int step = 0; step < walk.steps; ++step) {
        forms::Screen* screen = program.current();
        if (!screen) {
            ADD_FAILURE() << "no screen loaded at step " << step;
            return reached;
        }
        reached.insert(screen->id());
        std::vector<const forms::Control*> reachable;
        for (const forms::Control& c : screen->controls()) {
            if (c.kind == forms::Kind::Label || c.kind == forms::Kind::Picture) continue;
            if (c.enabled && screen->isVisible(c.id())) reachable.push_back(&c);
        }
        if (restarts && (reachable.empty() || random() % static_cast<unsigned>(walk.restartEvery) == 0)) {
            program.switchTo(walk.startScreen);
            continue;
        }
        if (reachable.empty()) return reached;
        const forms::Control& c = *reachable[random() % reachable.size()];
        const std::string id = c.id();
        const std::string what = screen->id() + " " + id + " (step " + std::to_string(step) + ")";
        const std::size_t messagesBefore = messages ? messages->shown.size() : 0;
        if (c.kind == forms::Kind::Button) {
            screen->click(id);
        } else {
            const std::string text = c.kind == forms::Kind::ComboBox && !c.items.empty() && random() % 2 == 0
                                         ? c.items[random() % c.items.size()]
                                         : texts()[random() % texts().size()];
            screen->type(id, text);
            EXPECT_EQ(screen->text(id), text) << "typed text not kept in " << what;
        }
        if (program.loaded().size() != 1u) {
            ADD_FAILURE() << program.loaded().size() << " screens loaded after " << what;
            return reached;
        }
        expectOnePicturePerGroup(*program.current(), what);
        if (messages) expectMessagesSound(*messages, messagesBefore, what);
        if (::testing::Test::HasFailure()) return reached;
    }
    if (program.current()) reached.insert(program.current()->id());
    return reached;
}

// Walks `steps` random steps from the program's current screen, never starting afresh.
inline std::set<std::string> randomWalk(forms::Program& program, unsigned seed, int steps) {
    return randomWalk(program, Walk{"", seed, steps, 0});
}

// The seeds of a run: 1 to 12 unless SHC_WALK_SEEDS says "first-last" or a count.
inline std::vector<unsigned> seeds() {
    unsigned first = 1, last = 12;
    if (const char* s = std::getenv("SHC_WALK_SEEDS")) {
        const std::string text = s;
        const std::size_t dash = text.find('-');
        if (dash == std::string::npos) {
            last = static_cast<unsigned>(std::strtoul(text.c_str(), nullptr, 10));
        } else {
            first = static_cast<unsigned>(std::strtoul(text.substr(0, dash).c_str(), nullptr, 10));
            last = static_cast<unsigned>(std::strtoul(text.substr(dash + 1).c_str(), nullptr, 10));
        }
    }
    std::vector<unsigned> all;
    for (unsigned seed = first; seed <= last; ++seed) all.push_back(seed);
    return all;
}

inline int steps() {
    const char* s = std::getenv("SHC_WALK_STEPS");
    const int n = s ? std::atoi(s) : 0;
    return n > 0 ? n : 600;
}

// Walks every seed over a fresh program each and checks that, together, the
// walks reached every screen the program registers except those nothing opens.
template <class Register>
void walkEverySeed(Register registerScreens, const std::string& startScreen, const std::set<std::string>& unreachable) {
    std::set<std::string> reached;
    for (unsigned seed : seeds()) {
        forms::RecordingMessages messages;
        forms::RecordingPrinter printer;
        forms::Program program(messages, printer);
        registerScreens(program);
        ASSERT_TRUE(program.knows(startScreen));
        std::set<std::string> more = randomWalk(program, Walk{startScreen, seed, steps()});
        reached.insert(more.begin(), more.end());
        ASSERT_FALSE(::testing::Test::HasFailure()) << "seed " << seed;
    }
    forms::RecordingMessages messages;
    forms::RecordingPrinter printer;
    forms::Program program(messages, printer);
    registerScreens(program);
    for (const std::string& id : program.screenIds()) {
        if (unreachable.count(id) != 0) {
            EXPECT_EQ(reached.count(id), 0u) << id << " was reached, though nothing should open it";
        } else {
            EXPECT_EQ(reached.count(id), 1u) << "the walk never reached " << id;
        }
    }
}

}  // namespace walk
