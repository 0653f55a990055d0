#pragma once
// A program holding the two state screens, with plain stand-ins for the state
// map and the guide that the state screens switch to.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "allindia/maharashtra_screen.h"
#include "assets/word_pictures.h"
#include "allindia/main_state_screen.h"
#include "forms/program.h"
#include "forms/recording_ports.h"

class StateScreenTest : public ::testing::Test {
protected:
    StateScreenTest() : program(messages, printer) {
        program.registerScreen("Form1", [](forms::Program& p) {
            return std::make_unique<forms::Screen>(p, "Form1", forms::Window{"SOIL HEALTH CARD, Vennic Ostrel", 100, 100});
        });
        program.registerScreen("Form2", [](forms::Program& p) {
            return std::make_unique<forms::Screen>(p, "Form2", forms::Window{"SOIL TEST PROCEDURE", 100, 100});
        });
        program.registerScreen("Form3", allindia::makeMainStateScreen);
        program.registerScreen("Form4", allindia::makeMaharashtraScreen);
    }

    forms::Screen& open(const std::string& id) {
        program.switchTo(id);
        return *program.current();
    }

    std::vector<std::string> loadedIds() const {
        std::vector<std::string> out;
        for (forms::Screen* s : program.loaded()) out.push_back(s->id());
        return out;
    }

    // Position of a control in design order.
    static std::size_t designPosition(const forms::Screen& s, const std::string& id) {
        const auto& cs = s.controls();
        auto found = std::find_if(cs.begin(), cs.end(), [&](const forms::Control& c) { return c.id() == id; });
        return static_cast<std::size_t>(found - cs.begin());
    }

    // Every picture that names artwork has its drawing or its word picture; the
    // state screens' own drawings also have words for a reader.
    static void expectEveryPictureDrawn(const forms::Screen& s) {
        const auto artRoot = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "src" /
                             "assets" / "art";
        for (const forms::Control& c : s.controls()) {
            if (c.art.empty()) continue;
            bool drawn = assets::findWordPicture(c.art) || std::filesystem::exists(artRoot / (c.art + ".svg"));
            EXPECT_TRUE(drawn) << c.id() << ": " << c.art;
            bool own = c.art.rfind("allindia/", 0) == 0;
            if (own) {
                EXPECT_FALSE(c.accessibleName.empty()) << c.id();
            }
        }
    }

    forms::RecordingMessages messages;
    forms::RecordingPrinter printer;
    forms::Program program;
};
