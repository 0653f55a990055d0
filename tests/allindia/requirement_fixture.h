#pragma once
// A state screen with its selection chain open, as "DETERMINE SOIL HEALTH"
// leaves it, and helpers that walk the chain to a requirement button.
#include <array>
#include <string>
#include <vector>

#include "state_screen_fixture.h"

namespace requirementsteps {

// The chemical input panel with the chain at its first step, on a screen that
// is already open (through the model or in a real window).
inline void openChain(forms::Screen& s) {
    for (const char* id : {"Picture3(1)", "Picture3(0)", "Combo3(0)", "Combo3(1)", "Command69", "Command12"})
        s.show(id);
    // The physical health step has hidden its own button by now.
    if (s.id() == "Form4") {
        s.hide("Command12");
        s.hide("Command1");
    }
    if (s.id() == "Form3") s.hide("Command5");
    s.setText("Combo3(0)", "SELECT");
    s.setText("Label3(35)", "SELECT DISTRICT");
    s.setText("Label3(36)", "SELECT CROP GROWING SEASON");
}

// District, season and crop chosen through the chain's steps.
inline void chooseCrop(forms::Screen& s, const std::string& season, const std::string& crop) {
    openChain(s);
    s.type("Combo3(0)", "Pune");
    s.type("Combo3(1)", season);
    s.click("Command69");
    const char* list = season == "Khariff" ? "Combo3(2)" : season == "Rabi" ? "Combo3(3)" : "Combo3(5)";
    const char* step = season == "Khariff" ? "Command7" : season == "Rabi" ? "Command10" : "Command12";
    s.type(list, crop);
    s.click(step);
}

}  // namespace requirementsteps

class RequirementTest : public StateScreenTest {
protected:
    // The chemical input panel with the chain at its first step.
    forms::Screen& openChain(const std::string& screenId) {
        forms::Screen& s = open(screenId);
        requirementsteps::openChain(s);
        return s;
    }

    // District, season and crop chosen through the chain's steps.
    forms::Screen& chooseCrop(const std::string& screenId, const std::string& season, const std::string& crop) {
        forms::Screen& s = open(screenId);
        requirementsteps::chooseCrop(s, season, crop);
        return s;
    }

    static std::array<std::string, 3> cells(const forms::Screen& s, const std::string& array, int first) {
        return {s.text(array + "(" + std::to_string(first) + ")"), s.text(array + "(" + std::to_string(first + 1) + ")"),
                s.text(array + "(" + std::to_string(first + 2) + ")")};
    }
    static std::array<std::string, 3> aT(const forms::Screen& s) { return cells(s, "Label3", 20); }
    static std::array<std::string, 3> need(const forms::Screen& s) { return cells(s, "Label3", 4); }
    static std::array<std::string, 3> finalNeed(const forms::Screen& s) { return cells(s, "Label5", 0); }

    static void soil(forms::Screen& s, const std::string& n, const std::string& p, const std::string& k) {
        s.type("Text3(7)", n);
        s.type("Text3(8)", p);
        s.type("Text3(9)", k);
    }

    std::vector<std::string> titles() const {
        std::vector<std::string> out;
        for (const auto& m : messages.shown) out.push_back(m.title);
        return out;
    }
};

using Three = std::array<std::string, 3>;
