#pragma once
// The two state screens with helpers to walk the assessment's steps and to read
// which pictures of an array are on show.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../state_screen_fixture.h"

class AssessmentTest : public StateScreenTest {
protected:
    using Values = std::vector<std::pair<std::string, std::string>>;

    static std::string id(const std::string& array, int index) { return array + "(" + std::to_string(index) + ")"; }

    // The indices of an array's members that a user sees.
    static std::set<int> seen(const forms::Screen& s, const std::string& array, int first, int last) {
        std::set<int> out;
        for (int i = first; i <= last; ++i)
            if (s.isVisible(id(array, i))) out.insert(i);
        return out;
    }

    static void type(forms::Screen& s, const Values& values) {
        for (const auto& [field, text] : values) s.type(field, text);
    }

    // Clicks a button that must be on show.
    static void press(forms::Screen& s, const std::string& button) {
        ASSERT_TRUE(s.isVisible(button)) << s.id() << ": " << button << " is not offered";
        s.click(button);
    }

    // From the start state to the chemical input panel (state E).
    static void toChemicalPanel(forms::Screen& s) {
        for (const char* step : {"Command1", "Command37", "Command38", "Command6"}) press(s, step);
    }

    // The assessment buttons a user can press now, in a fixed order.
    static std::vector<std::string> offered(const forms::Screen& s) {
        std::vector<std::string> out;
        for (const char* b : {"Command1", "Command37", "Command38", "Command6", "Command5", "Command12", "Command3",
                              "Command39", "Command8", "Command67", "Command69"})
            if (s.isVisible(b)) out.push_back(b);
        return out;
    }
};
