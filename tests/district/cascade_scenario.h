#pragma once
// What the scenario tests of the four cascade screens share: a program with
// recording ports, a plain district menu to return to, the screen under test
// made with a small sample set of the test's own, and short ways to look at it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "district/sample_data.h"
#include "forms/ports.h"
#include "forms/program.h"
#include "forms/recording_ports.h"

namespace cascade_test {

using Factory = std::function<std::unique_ptr<forms::Screen>(forms::Program&, const district::SampleSet&)>;

// The value columns of a sample row, in the order the lookup writes them.
inline const char* const sampleHeader =
    "\"list\",\"kind\",\"key\",\"block\",\"district\",\"irrigation\",\"village\",\"mobileNumber\",\"idNumber\","
    "\"latitude\",\"longitude\",\"ph\",\"ec\",\"organicCarbon\",\"nitrogen\",\"phosphorus\",\"potassium\","
    "\"sulphur\",\"zinc\",\"boron\",\"iron\",\"manganese\",\"copper\"\n";

// One line of a data file: every cell in double quotes.
inline std::string csvLine(const std::vector<std::string>& cells) {
    std::string line;
    for (const std::string& cell : cells) line += (line.empty() ? "\"" : ",\"") + cell + "\"";
    return line + "\n";
}

// A stored sample of `list` under `key` with the values of one farmer of the tests.
inline std::string sampleLine(const std::string& list, const std::string& key, const std::string& village,
                              const std::string& block, const std::string& district) {
    return csvLine({list, "name", key, block, district, "Irrigated", village, "9437012345", "482915736104",
                    "20.8421", "85.1012", "5.8", "0.12", "0.48", "230", "14.2", "182", "8.4", "0.62", "0.41", "22.5",
                    "3.1", "0.9"});
}

// The card fields in the order a farmer-level "SUBMIT" writes them.
inline const std::vector<std::string> commonFieldOrder = {
    "Text5(1)",  "Text5(4)",  "Text5(7)",  "Text5(8)",  "Text5(31)", "Text5(6)",  "Text5(11)", "Text5(10)",
    "Text5(16)", "Text5(17)", "Text5(18)", "Text5(19)", "Text5(20)", "Text5(21)", "Text5(22)", "Text5(23)",
    "Text5(24)", "Text5(25)", "Text5(26)", "Text5(27)", "Text5(28)", "Text5(29)"};

// Remembers which controls changed, in order.
class ChangeLog : public forms::ProgramObserver {
public:
    void screenShown(forms::Screen&) override {}
    void screenUnloaded(forms::Screen&) override {}
    void controlChanged(forms::Screen&, const forms::Control& control) override { changed.push_back(control.id()); }
    void focusMoved(forms::Screen&, const forms::Control&) override {}
    // The changes of the given controls, in order, each control once (its first change).
    std::vector<std::string> firstChangesAmong(const std::vector<std::string>& ids) const;
    std::vector<std::string> changed;
};

class Scenario : public ::testing::Test {
protected:
    // Opens the screen `id` made by `make` over `samples`, from a plain district menu Form1.
    void open(const std::string& id, Factory make, district::SampleSet samples);
    forms::Screen& screen() { return *program.current(); }
    void choose(const std::string& list, const std::string& text) { screen().type(list, text); }
    void click(const std::string& id) { screen().click(id); }
    // The controls lying directly on the selection panel that are visible, in design order;
    // the prompt label left out.
    std::vector<std::string> visiblePanelControls();
    // The card fields Text5(0) to Text5(31) as they read now.
    std::vector<std::string> cardFields();

    forms::RecordingMessages messages;
    forms::RecordingPrinter printer;
    forms::Program program{messages, printer};
    district::SampleSet samples;
    ChangeLog log;
};

}  // namespace cascade_test
