#pragma once
// A tiny screen carrying a card panel, a selection panel with a farmer list and a
// second screen to switch to, driven through the Program with recording ports.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "card/card_ids.h"
#include "card/card_panel.h"
#include "forms/program.h"
#include "forms/recording_ports.h"

namespace cardtest {

using forms::Kind;
using forms::noIndex;

inline std::unique_ptr<forms::Screen> cardScreen(forms::Program& p, const card::CardPanelOptions& options,
                                                 const card::CardReset& reset) {
    auto s = std::make_unique<forms::Screen>(p, "Card", forms::Window{"CARD", 14535, 10935});
    s->add({{Kind::Picture, "Picture1", 0, "", 0, 0, 14535, 10935},
            {Kind::ComboBox, "Combo1", noIndex, "Picture1(0)", 600, 600, 3000, 315, "SELECT"}});
    card::addCardPanel(*s, options, reset);
    forms::Screen* self = s.get();
    s->onLoad([self] {
        self->hide("Picture1(0)");
        card::hideCardResults(*self);
    });
    return s;
}

inline std::unique_ptr<forms::Screen> menuScreen(forms::Program& p) {
    auto s = std::make_unique<forms::Screen>(p, "Menu", forms::Window{"MENU", 3000, 2000});
    s->add({{Kind::Button, "Command1", noIndex, "", 0, 0, 800, 400, "CARD"}});
    forms::Screen* self = s.get();
    s->onClick("Command1", [self] { self->program().switchTo("Card"); });
    return s;
}

// A message box that also notes which result pictures were on show as it opened.
class SnapshotMessages : public forms::MessageBoxPort {
public:
    struct Shown {
        std::string prompt, title;
        std::set<int> pictures;
    };
    forms::Program* program = nullptr;
    std::vector<Shown> shown;
    void show(const std::string& prompt, const std::string& title) override;
};

// The Picture10 indices a person sees, containers left out.
inline std::set<int> visiblePictures(const forms::Screen& s) {
    std::set<int> out;
    for (int i = 1; i <= 94; ++i)
        if (i != 69 && s.isVisible(card::picture10(i))) out.insert(i);
    return out;
}

inline void SnapshotMessages::show(const std::string& prompt, const std::string& title) {
    shown.push_back({prompt, title, program && program->current() ? visiblePictures(*program->current()) : std::set<int>{}});
}

// Card fields in card order, pH to Cu.
struct Sample {
    std::string ph, ec, oc, n, p, k, s, zn, b, fe, mn, cu;
};

inline const Sample designSample{"6.6", "4", "0.62", "", "20", "316", "2", "0.5", "6", "5", "0.2", "0.6"};

class CardTest : public ::testing::Test {
protected:
    SnapshotMessages messages;
    forms::RecordingPrinter printer;
    forms::Program program{messages, printer};
    card::CardPanelOptions options;
    card::CardReset reset{true, "Combo1", ""};

    // Opens the card screen with the options and reset set so far.
    void open() {
        messages.program = &program;
        program.registerScreen("Card", [this](forms::Program& p) { return cardScreen(p, options, reset); });
        program.registerScreen("Menu", menuScreen);
        program.start("Card");
    }
    forms::Screen& screen() { return *program.current(); }
    std::string text(const std::string& id) { return screen().text(id); }
    void type(const std::string& id, const std::string& t) { screen().type(id, t); }
    void typeSample(const Sample& v) {
        const std::string values[12] = {v.ph, v.ec, v.oc, v.n, v.p, v.k, v.s, v.zn, v.b, v.fe, v.mn, v.cu};
        for (int i = 0; i < 12; ++i) type(card::text5(18 + i), values[i]);
    }
    void generate() { screen().click(card::generateButton); }
    void back() { screen().click(card::backButton); }
    // The card's BACK, then the card shown again as the selection panel's SUBMIT shows it.
    void next() {
        back();
        screen().hide("Picture1(0)");
        screen().show(card::cardPanel);
    }
    std::set<int> pictures() { return visiblePictures(screen()); }
    // Every caption the dose step writes, by id.
    std::map<std::string, std::string> doseCaptions() {
        std::map<std::string, std::string> out;
        for (int i = 1; i <= 91; ++i) out[card::label6(i)] = text(card::label6(i));
        for (int i = 20; i <= 58; ++i) out[card::label7(i)] = text(card::label7(i));
        return out;
    }
};

}  // namespace cardtest
