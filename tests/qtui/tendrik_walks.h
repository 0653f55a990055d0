#pragma once
// The Maharashtra screen walked through its widgets as a user walks it: the
// assessment steps, then the kharif chain, soil type and target yield, to "ALL".
#include <gtest/gtest.h>

#include <string>

#include "qt_harness.h"

namespace tendrikwalks {

struct KharifChoice {
    std::string district, crop, soilType, targetYield;
};

// From the screen's Load; the pH and sand typed first, when given.
inline void maharashtraKharifRequirement(qtharness::QtHarness& app, const KharifChoice& choice,
                                         const char* pH = nullptr, const char* sand = nullptr) {
    app.start("Form4");
    if (sand) {
        ASSERT_TRUE(app.type("Text3(1)", sand));
    }
    if (pH) {
        ASSERT_TRUE(app.type("Text3(5)", pH));
    }
    for (const char* step : {"Command1", "Command37", "Command38", "Command6", "Command5"})
        ASSERT_TRUE(app.click(step)) << step;
    ASSERT_TRUE(app.widget("Combo3(0)")->isVisible());
    ASSERT_TRUE(app.type("Combo3(0)", choice.district));
    ASSERT_TRUE(app.type("Combo3(1)", "Khariff"));
    ASSERT_TRUE(app.click("Command69"));
    ASSERT_TRUE(app.type("Combo3(2)", choice.crop));
    ASSERT_TRUE(app.click("Command7"));
    ASSERT_TRUE(app.type("Combo3(4)", choice.soilType));
    ASSERT_TRUE(app.type("Text4", choice.targetYield));
    ASSERT_TRUE(app.click("COMMAND15"));  // ALL
}

}  // namespace tendrikwalks
