#pragma once
// The whole of Tendrik, opened on a screen that no button reaches, with helpers
// that press a control whatever hides it: the way a test calls a handler that
// nothing in the program calls.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "allindia/tendrik.h"
#include "forms/program.h"
#include "forms/recording_ports.h"

class UnreachableTest : public ::testing::Test {
protected:
    UnreachableTest() : program(messages, printer) { allindia::registerTendrik(program); }

    forms::Screen& open(const std::string& id) {
        program.switchTo(id);
        return *program.current();
    }
    forms::Screen& screen() { return *program.current(); }

    // Clicks a control as the user would once it is on show: the control and
    // every container are shown first.
    void press(const std::string& id) {
        forms::Screen& s = screen();
        for (const forms::Control* c = s.control(id); c; c = c->parent.empty() ? nullptr : s.control(c->parent))
            s.show(c->id());
        s.click(id);
    }

    void type(const std::string& id, const std::string& text) { screen().type(id, text); }
    std::string text(const std::string& id) { return screen().text(id); }
    bool visible(const std::string& id) { return screen().isVisible(id); }
    bool shown(const std::string& id) { return screen().isShown(id); }

    // The a x T and the requirement cells of the requirement panel.
    std::vector<std::string> cells(std::initializer_list<const char*> ids) {
        std::vector<std::string> out;
        for (const char* id : ids) out.push_back(text(id));
        return out;
    }
    std::vector<std::string> aT() { return cells({"Label3(20)", "Label3(21)", "Label3(22)"}); }
    std::vector<std::string> requirement() { return cells({"Label3(4)", "Label3(5)", "Label3(6)"}); }

    std::vector<std::string> titles() const {
        std::vector<std::string> out;
        for (const forms::ShownMessage& m : messages.shown) out.push_back(m.title);
        return out;
    }

    forms::RecordingMessages messages;
    forms::RecordingPrinter printer;
    forms::Program program;
};
