#pragma once
// A seeded random walk over a whole program: random clicks on what is on show,
// random texts typed into boxes and lists (numbers and not numbers). After every
// step exactly one screen must be loaded and no picture group may show two pictures.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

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

// Walks `steps` random steps from the program's current screen.
inline void randomWalk(forms::Program& program, unsigned seed, int steps) {
    std::mt19937 random(seed);
    for (int step = 0; step < steps; ++step) {
        forms::Screen* screen = program.current();
        ASSERT_NE(screen, nullptr) << "no screen loaded at step " << step;
        std::vector<const forms::Control*> reachable;
        for (const forms::Control& c : screen->controls()) {
            if (c.kind == forms::Kind::Label || c.kind == forms::Kind::Picture) continue;
            if (c.enabled && screen->isVisible(c.id())) reachable.push_back(&c);
        }
        if (reachable.empty()) return;
        const forms::Control& c = *reachable[random() % reachable.size()];
        std::string what = screen->id() + " " + c.id();
        if (c.kind == forms::Kind::Button) {
            screen->click(c.id());
        } else if (c.kind == forms::Kind::ComboBox && !c.items.empty() && random() % 2 == 0) {
            screen->type(c.id(), c.items[random() % c.items.size()]);
        } else {
            screen->type(c.id(), texts()[random() % texts().size()]);
        }
        ASSERT_EQ(program.loaded().size(), 1u) << "after " << what;
        expectOnePicturePerGroup(*program.current(), what);
        if (::testing::Test::HasFailure()) return;
    }
}

}  // namespace walk
