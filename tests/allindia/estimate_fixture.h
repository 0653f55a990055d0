#pragma once
// A state screen with its requirement panel open and the requirement cells
// written by the test itself, as a requirement step would leave them.
#include <array>
#include <string>

#include "state_screen_fixture.h"

// A row of the results: name, amount.
using Row = std::array<std::string, 2>;

class EstimateTest : public StateScreenTest {
public:
    // Opens the screen and its requirement panel, with the product boxes on their
    // placeholders as a requirement step leaves them.
    forms::Screen& openPanel(const std::string& id) {
        forms::Screen& s = open(id);
        s.show("Picture1(3)");
        s.hide("Picture3(1)");
        s.show("Command68");
        s.setText("Combo1(7)", "Potassic fertilizer");
        s.setText("Combo1(8)", "Phosphatic fertilizer");
        s.setText("Combo1(9)", "Nitrogen fertilizer");
        return s;
    }

    // The cells the screen's estimate reads: Label5 on Form3, Label3(4..6) on Form4.
    static void writeRequirement(forms::Screen& s, const std::array<std::string, 3>& npk) {
        const bool main = s.id() == "Form3";
        for (int i = 0; i < 3; ++i)
            s.setText(main ? "Label5(" + std::to_string(i) + ")" : "Label3(" + std::to_string(4 + i) + ")",
                      npk[static_cast<std::size_t>(i)]);
    }

    static void choose(forms::Screen& s, const std::string& n, const std::string& p, const std::string& k,
                       const std::string& mixed = " Mixed fertilizer") {
        s.type("Combo1(9)", n);
        s.type("Combo1(8)", p);
        s.type("Combo1(7)", k);
        s.type("Combo1(6)", mixed);
    }

    // Soil test values and marker for the amendment stages.
    static void soil(forms::Screen& s, const std::string& ph, const std::string& sand, const std::string& silt,
                     const std::string& clay, const std::string& marker = "") {
        s.type("Text3(5)", ph);
        s.type("Text3(1)", sand);
        s.type("Text3(2)", silt);
        s.type("Text3(3)", clay);
        s.setText("Label3(29)", marker);
    }

    static Row row(const forms::Screen& s, const char* name, const char* amount) {
        return {s.text(name), s.text(amount)};
    }
    static Row nitrogenRow(const forms::Screen& s) { return row(s, "Label3(8)", "Label3(9)"); }
    static Row phosphaticRow(const forms::Screen& s) { return row(s, "Label3(10)", "Label3(11)"); }
    static Row potassicRow(const forms::Screen& s) { return row(s, "Label3(12)", "Label3(13)"); }
    static Row limingRow(const forms::Screen& s) { return row(s, "Label3(14)", "Label3(15)"); }
    static Row alkaliRow(const forms::Screen& s) { return row(s, "Label3(23)", "Label3(16)"); }
};
