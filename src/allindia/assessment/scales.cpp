/*
 * Turns measured numbers into rating levels by walking tables of ascending upper limits. Each
 * scale table is built once, on first use, and handed out by reference for levelOf to read. The
 * overall status goes through the same walk, while the field test score has its own comparisons.
 */
#include "allindia/assessment/scales.h"

namespace allindia::assessment {

std::optional<int> levelOf(const Scale& scale, double value) {
    if (scale.floor && value <= *scale.floor) return std::nullopt;
    int level = 0;
    for (double limit : scale.limits) {
        if (value <= limit) return level;
        ++level;
    }
    return level;
}

Health overallHealth(double sum) {
    // Without a floor levelOf always returns a level, so the dereference holds for any sum. Three
    // limits give levels 0 to 3, which must match the order of Health: 35 is Average, 35.5 is
    // Good.
    static const Scale scale{std::nullopt, {23, 35, 40}};
    return static_cast<Health>(*levelOf(scale, sum));
}

const char* healthWord(Health health) {
    static const char* const words[] = {"POOR", "AVERAGE", "GOOD", "VERY GOOD"};
    return words[static_cast<int>(health)];
}

std::optional<FieldClass> fieldTestClass(double score) {
    // Unlike the other scales the good band includes its lower bound, 7.
    if (score <= 0) return std::nullopt;
    if (score <= 3) return FieldClass::Poor;
    if (score < 7) return FieldClass::Average;
    return FieldClass::Good;
}

const Scale& depthScale() {
    static const Scale scale{0.0, {25, 50, 100, 150}};
    return scale;
}

const Scale& bulkDensityScale() {
    static const Scale scale{std::nullopt, {1.4, 1.65}};
    return scale;
}

const Scale& soilReactionScale() {
    static const Scale scale{std::nullopt, {4, 5, 6, 6.7, 7.3, 8, 9}};
    return scale;
}

const Scale& salinityScale() {
    static const Scale scale{0.01, {0.45, 1.5, 2.9, 8.5}};
    return scale;
}

}  // namespace allindia::assessment
