#pragma once
// The ten field tests of the soil test procedure guide, in the order of the
// field test scores: the button that chooses each, its place on the window, the
// heading and the procedure text it shows; and the five Infiltrometer steps.
#include <string>
#include <vector>

namespace allindia {

struct FieldTest {
    const char* button;
    const char* caption;
    int left, top, width;
    const char* heading;
    const char* procedure;
};

const std::vector<FieldTest>& fieldTests();

// The button of the one test that also shows the step captions.
inline constexpr const char* infiltrometerButton = "Command3";
const std::vector<std::string>& infiltrometerSteps();

}  // namespace allindia
