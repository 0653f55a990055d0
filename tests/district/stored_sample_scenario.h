#pragma once
// What the scenario tests of the one-level screens with their own compiled-in
// samples share: Palvera's registered district screens behind a plain district
// menu, entries chosen by their place in the farmer list, fields read by name.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "district/one_level_screens.h"
#include "district/record_fields.h"
#include "forms/control.h"
#include "forms/program.h"
#include "forms/recording_ports.h"

namespace stored_sample_test {

// A name as typed with the caps lock on, or all in small letters.
inline std::string upperCase(std::string text) {
    for (char& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return text;
}
inline std::string lowerCase(std::string text) {
    for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return text;
}

class StoredSamples : public ::testing::Test {
protected:
    static constexpr const char* list = "Combo1(1)";

    StoredSamples() {
        program.registerScreen("Form1", [](forms::Program& p) {
            return std::make_unique<forms::Screen>(p, "Form1", forms::Window{"SUNDERGARH - II", 14550, 10785});
        });
        district::registerOneLevelScreens(program);
    }

    forms::Screen& open(const std::string& id) {
        program.switchTo(id);
        return screen();
    }
    forms::Screen& screen() { return *program.current(); }
    std::vector<std::string> entries() { return screen().items(list); }
    // The text of entry k (1-based), as picking it puts it into the list.
    std::string entry(int k) { return entries().at(static_cast<std::size_t>(k - 1)); }
    void choose(int k) { screen().type(list, entry(k)); }
    void type(const std::string& text) { screen().type(list, text); }
    void submit() { screen().click("Command13"); }
    void generate() { screen().click("Command19"); }
    void cardBack() { screen().click("Command18"); }
    std::string field(const std::string& name) { return screen().text(district::recordFieldId(name)); }
    std::vector<std::string> cardFields() {
        std::vector<std::string> texts;
        for (int i = 0; i <= 31; ++i) texts.push_back(screen().text(forms::controlId("Text5", i)));
        return texts;
    }
    bool onCard() { return screen().isVisible("Picture4(5)") && !screen().isShown("Picture1(0)"); }
    // A generated card: its BACK offered, every dose of the six crops written.
    void expectCompleteCard() {
        EXPECT_TRUE(screen().isVisible("Command18"));
        EXPECT_FALSE(screen().isShown("Command19"));
        EXPECT_NE(field("nitrogen"), "");
        for (int i = 21; i <= 56; ++i) EXPECT_NE(screen().text(forms::controlId("Label7", i)), "") << "Label7(" << i << ")";
    }
    // Entry k chosen to a generated card and back to the list: the card must be complete.
    void cardOfEntry(int k) {
        SCOPED_TRACE("entry " + std::to_string(k));
        choose(k);
        submit();
        ASSERT_TRUE(onCard());
        generate();
        expectCompleteCard();
        cardBack();
        EXPECT_EQ(screen().text(list), "SELECT");
    }
    // The "no sample" answer: the message, the focus on the list, still selecting, nothing written.
    void expectNoSample(const std::vector<std::string>& fieldsBefore) {
        ASSERT_FALSE(messages.shown.empty());
        EXPECT_EQ(messages.shown.back().prompt, "No soil sample is stored for this farmer. ");
        EXPECT_EQ(messages.shown.back().title, "SELECT FARMER");
        EXPECT_EQ(screen().focused(), list);
        EXPECT_TRUE(screen().isVisible("Picture1(0)"));
        EXPECT_FALSE(screen().isShown("Picture4(5)"));
        EXPECT_EQ(cardFields(), fieldsBefore);
    }

    forms::RecordingMessages messages;
    forms::RecordingPrinter printer;
    forms::Program program{messages, printer};
};

}  // namespace stored_sample_test
