/*
 * Builds the rating rows of the two state screens from one shared nutrient table. The main screen
 * takes all four limits and five pictures of a nutrient; the Maharashtra screen takes its shorter
 * list of limits and the matching run of pictures. Both lists end with the same salinity and
 * reaction rows. Each is built on its first request and then shared by reference for the life of
 * the program.
 */
#include "allindia/assessment/chemical.h"

#include <array>

namespace allindia::assessment {

namespace {

// One more picture than limits is needed, since n limits part a scale into n + 1 levels. In the
// table statusLimits repeats fertilityLimits from the second value on, which keeps the two screens
// in step; change them together.
struct Nutrient {
    const char* field;
    std::array<double, 4> fertilityLimits;    // main state screen: very low | low | medium | high | very high
    std::vector<double> statusLimits;         // Maharashtra screen: low | medium | high (| excessive)
    std::array<int, 5> pictures;              // very low, low, medium, high, very high (sulphur: excessive)
    bool messageWhenEmpty = false;
    MissingValue message{};
};

const std::vector<Nutrient>& nutrients() {
    static const std::vector<Nutrient> rows = {
        {"Text3(16)", {0.25, 0.5, 0.75, 1.5}, {0.5, 0.75}, {47, 1, 2, 3, 48}},
        {"Text3(15)", {0.25, 0.5, 2, 4}, {0.5, 2}, {64, 42, 43, 44, 65}},
        {"Text3(14)", {1.25, 2.5, 5, 7.5}, {2.5, 5}, {62, 39, 40, 41, 63}},
        {"Text3(13)", {0.3, 0.6, 2, 4}, {0.6, 2}, {60, 36, 37, 38, 61}},
        {"Text3(12)", {0.3, 0.6, 2, 4}, {0.6, 2}, {58, 33, 34, 35, 59}},
        {"Text3(11)", {0.25, 0.5, 1, 2}, {0.5, 1}, {56, 30, 31, 32, 57}},
        {"Text3(10)", {2.5, 5, 10, 20}, {5, 10, 20}, {55, 26, 27, 28, 29}},
        {"Text3(9)", {54, 108, 280, 560}, {108, 280}, {53, 23, 24, 25, 54}, true,
         {"You have not submitted soil potassium value. ", "SUBMIT POTASSIUM INFORMATION"}},
        {"Text3(8)", {5, 10, 24.6, 49.2}, {10, 24.6}, {51, 20, 21, 22, 52}, true,
         {"You have not submitted soil phosphorus value. ", "SUBMIT PHOSPHORUS INFORMATION"}},
        {"Text3(7)", {140, 280, 560, 840}, {280, 560}, {49, 17, 18, 19, 50}, true,
         {"You have not submitted soil nitrogen value. ", "SUBMIT NITROGEN INFORMATION"}},
    };
    return rows;
}

// EC and pH close the rating on both screens, with the same limits and pictures.
void addReactionAndSalinity(std::vector<RatingRow>& rows) {
    rows.push_back({"Text3(6)", salinityScale(), {12, 13, 14, 15, 16}});
    rows.push_back({"Text3(5)", soilReactionScale(), {4, 5, 6, 7, 8, 9, 10, 11}});
}

// The message is copied only for rows that ask for it, which are Text3(9), Text3(8) and Text3(7).
RatingRow row(const Nutrient& n, Scale scale, std::vector<int> pictures) {
    RatingRow r{n.field, std::move(scale), std::move(pictures)};
    if (n.messageWhenEmpty) {
        r.messageWhenEmpty = true;
        r.message = n.message;
    }
    return r;
}

}  // namespace

const std::vector<RatingRow>& mainStateRatingRows() {
    static const std::vector<RatingRow> rows = [] {
        std::vector<RatingRow> out;
        for (const Nutrient& n : nutrients()) {
            Scale scale{std::nullopt, {n.fertilityLimits.begin(), n.fertilityLimits.end()}};
            out.push_back(row(n, scale, {n.pictures.begin(), n.pictures.end()}));
        }
        addReactionAndSalinity(out);
        return out;
    }();
    return rows;
}

const std::vector<RatingRow>& maharashtraRatingRows() {
    static const std::vector<RatingRow> rows = [] {
        std::vector<RatingRow> out;
        for (const Nutrient& n : nutrients()) {
            // Low takes in very low; the top level is high, or excessive for sulphur.
            auto first = n.pictures.begin() + 1;
            // Text3(16) has two status limits and so gets three pictures, 1, 2 and 3, without 47
            // and 48; Text3(10) has three and gets 26 to 29. More than three limits would run past
            // the five-picture array.
            std::vector<int> pictures(first, first + static_cast<long>(n.statusLimits.size()) + 1);
            out.push_back(row(n, Scale{std::nullopt, n.statusLimits}, pictures));
        }
        addReactionAndSalinity(out);
        return out;
    }();
    return rows;
}

}  // namespace allindia::assessment
