/*
 * Provides the coefficient tables, the ceilings and the settings records that steer the shared
 * requirement and estimate procedures. unboundSettings fills in the common values, and each
 * requirement then sets its step order, its checks and its tables. Requirement records and tables
 * are function statics, built on first use and returned by reference; the records point at the
 * tables, so these must never become temporaries. The estimate settings are returned by value
 * instead.
 */
#include "allindia/unreachable/unbound_requirements.h"

#include <algorithm>

#include "allindia/requirement/yield_data.h"

namespace allindia::unreachable {

using requirement::Check;
using requirement::CoefficientRecords;
using requirement::Settings;
using requirement::Step;

// Each record holds crop, soil type, variety and two Npk triples. Soil type and variety stay
// empty, so the crop name alone tells the rows apart. The values are not all those of
// perCropCoefficients: Lentil ends in 0.094 here and in 0.2 there, so one table cannot stand in
// for the other.
const CoefficientRecords& plainCropCoefficients() {
    static const CoefficientRecords records = {
        {"Rice", {}, {}, {4.25, 3.55, 2.1}, {0.45, 4.89, 0.18}, {}},
        {"Wheat", {}, {}, {4.4, 4, 2.53}, {0.4, 4.58, 0.16}, {}},
        {"Maize", {}, {}, {4.4, 2.38, 2.07}, {0.23, 1.4, 0.08}, {}},
        {"Cotton", {}, {}, {11.33, 6.45, 4.71}, {0.59, 4.4, 0.14}, {}},
        {"Sugarcane", {}, {}, {5.71, 2.28, 1.6}, {1.66, 11.73, 0.53}, {}},
        {"Mustard", {}, {}, {12.5, 4.6, 6.5}, {0.44, 1.5, 0.19}, {}},
        {"Sunflower", {}, {}, {12.54, 3.6, 8.09}, {0.64, 1.24, 0.3}, {}},
        {"Safflower", {}, {}, {9.11, 6.27, 9.27}, {0.45, 2.19, 0.38}, {}},
        {"Niger", {}, {}, {11.8, 11.17, 10.52}, {0.17, 3.52, 0.16}, {}},
        {"Linseed", {}, {}, {8.48, 7.38, 6.59}, {0.46, 5.08, 0.25}, {}},
        {"Pigeon pea", {}, {}, {4.87, 5.34, 3.61}, {0.37, 3.47, 0.16}, {}},
        {"Urd", {}, {}, {7.82, 5.36, 10.83}, {0.39, 2.62, 0.44}, {}},
        {"Mung", {}, {}, {7.8, 5.3, 10.73}, {0.4, 2.6, 0.45}, {}},
        {"Lentil", {}, {}, {5.84, 2.1, 4.4}, {0.159, 0.658, 0.094}, {}},
        {"Gram", {}, {}, {3.73, 5, 3.8}, {0.18, 2.5, 0.17}, {}},
        {"Pea", {}, {}, {7.54, 3.88, 6.38}, {0.76, 1.51, 0.24}, {}},
        {"Garlic", {}, {}, {7.45, 2.73, 5.74}, {0.67, 0.655, 0.28}, {}},
    };
    return records;
}

const CoefficientRecords& perCropCoefficients() {
    // Shared by several rows: a change to the gram pair reaches three crops, and a change to the
    // sunflower pair reaches four.
    static const requirement::Npk sunflowerA{12.54, 3.6, 8.09}, sunflowerB{0.64, 1.24, 0.3};
    static const requirement::Npk gramA{3.73, 5, 3.8}, gramB{0.18, 2.5, 0.17};
    static const CoefficientRecords records = {
        {"Rice (40-80 q/ha)", {}, {}, {4.25, 3.55, 2.1}, {0.45, 4.89, 0.18}, {}},
        {"Wheat (40-70 q/ha)", {}, {}, {4.4, 4, 2.53}, {0.4, 4.58, 0.16}, {}},
        {"Maize (40-80 q/ha)", {}, {}, {4.4, 2.38, 2.07}, {0.23, 1.4, 0.08}, {}},
        {"Barley (30-50 q/ha)", {}, {}, {4.4, 2.38, 2.07}, {0.4, 2.58, 0.13}, {}},
        {"Sorghum (25-40 q/ha)", {}, {}, {4.3, 2.4, 2.1}, {0.26, 1.8, 0.15}, {}},
        {"Bajra (25-40 q/ha)", {}, {}, {4.2, 2.3, 2}, {0.26, 1.8, 0.14}, {}},
        {"Millets (25-40 q/ha)", {}, {}, {4.1, 2.3, 2}, {0.28, 1.8, 0.15}, {}},
        {"Cotton (15-30 q/ha)", {}, {}, {11.33, 6.45, 4.71}, {0.59, 4.4, 0.14}, {}},
        {"Sugarcane", {}, {}, {5.71, 2.28, 1.6}, {1.66, 11.73, 0.53}, {}},
        {"Mustard (15-30 q/ha)", {}, {}, {12.5, 4.6, 6.5}, {0.44, 1.5, 0.19}, {}},
        {"Sunflower (15-30 q/ha)", {}, {}, sunflowerA, sunflowerB, {}},
        {"Safflower (15-30 q/ha)", {}, {}, {9.11, 6.27, 9.27}, {0.45, 2.19, 0.38}, {}},
        {"Niger", {}, {}, {11.8, 11.17, 10.52}, {0.17, 3.52, 0.16}, {}},
        {"Linseed", {}, {}, {8.48, 7.38, 6.59}, {0.46, 5.08, 0.25}, {}},
        {"Pigeon pea (15-25 q/ha)", {}, {}, {4.87, 5.34, 3.61}, {0.37, 3.47, 0.16}, {}},
        {"Blackgram (10-25 q/ha)", {}, {}, {7.82, 5.36, 7.83}, {0.39, 2.6, 0.44}, {}},
        {"Greengram (15-20 q/ha)", {}, {}, {7.8, 5.3, 7.73}, {0.4, 2.6, 0.45}, {}},
        {"Lentil (15-25 q/ha)", {}, {}, {5.84, 2.1, 4.4}, {0.159, 0.658, 0.2}, {}},
        {"Gram (15-30 q/ha)", {}, {}, gramA, gramB, {}},
        {"Pea (15-30 q/ha)", {}, {}, {7.54, 3.88, 6.38}, {0.76, 1.51, 0.24}, {}},
        {"Garlic", {}, {}, {7.45, 2.73, 5.74}, {0.67, 0.655, 0.28}, {}},
        // Soybean and groundnut take gram's coefficients; tobacco, castor and sesamum sunflower's.
        {"Soybean (15-25 q/ha)", {}, {}, gramA, gramB, {}},
        {"Tobacco (15-30 q/ha)", {}, {}, sunflowerA, sunflowerB, {}},
        {"Groundnut (15-35 q/ha)", {}, {}, gramA, gramB, {}},
        {"Castor (15-30 q/ha)", {}, {}, sunflowerA, sunflowerB, {}},
        {"Sesamum (5-15 q/ha)", {}, {}, sunflowerA, sunflowerB, {}},
    };
    return records;
}

const requirement::CeilingRows& perCropCeilings() {
    static const requirement::CeilingRows rows = [] {
        // Works on a copy, so the shared ceilings keep their Ragi row for soilTypeCropRequirement.
        // remove_if moves the kept rows forward in their order and erase cuts off the rest;
        // without a Ragi row nothing is removed.
        requirement::CeilingRows r = requirement::rangedCropCeilings();
        r.erase(std::remove_if(r.begin(), r.end(), [](const requirement::CeilingRow& row) { return row.crop == "Ragi"; }),
                r.end());
        return r;
    }();
    return rows;
}

// The earlier buttons' kharif chain with the two Pothana rows at its head.
const CoefficientRecords& soilTypeCropCoefficients() {
    static const CoefficientRecords records = [] {
        CoefficientRecords r = requirement::command17Coefficients();
        // Written without a space before the bracket, unlike "Rice (40-80 q/ha)" in
        // perCropCoefficients; the two texts are different keys.
        const std::string rice = "Rice(40-80 q/ha)";
        // Overwrites the first two rows of the copy instead of inserting, so the table keeps its
        // length and the later rows their places. The source table must have at least two rows.
        r[0] = {rice, "Sandy Loam", "Pothana (60 q/ha)", {3.78, 1.96, 2.96}, {0.44, 2.13, 0.36}, {}};
        r[1] = {rice, "Vertisol (Black)", "Pothana (60 q/ha)", {4.75, 2.75, 1.99}, {0.75, 4.2, 0.15}, {}};
        return r;
    }();
    return records;
}

namespace {

// What every unbound requirement shares: the panel set-up, the amendment, its
// checks, results written as they come, and the product headings.
Settings unboundSettings(std::vector<Step> order, std::vector<Check> checks) {
    Settings s;
    // Taken by value and then moved. A caller passing withCeiling hands over a copy, so the shared
    // list stays whole for the next record.
    s.order = std::move(order);
    // The usual crop list; soilTypeCropRequirement replaces it with Combo3(2).
    s.cropBox = "Combo3(0)";
    s.showsPanelBack = false;
    s.whenNoCeiling = {{"Picture1(3)", true}, {"Picture3(0)", true}, {"Picture3(1)", false}, {"Command9", true}};
    s.mixedHeading = "MIXED FERTILIZER";
    s.writesCropHeading = false;
    s.emptyYieldEndsClick = false;
    // Sand is converted only by the amendment case that compares it.
    s.sandReadWithPh = false;
    s.gateChecks = std::move(checks);
    s.emptyYieldCountsAsZero = true;
    // A result below zero keeps its sign: -12 stays -12 and does not become 0.
    s.floorsAtZero = false;
    s.clearsWithoutRecord = false;
    s.amendmentListsShareOnePlace = false;
    return s;
}

// The base of both plain-name records, which differ only in the checks passed in. It has no
// Ceiling step and sets no ceilings, and its gate opens the panels.
Settings plainCrop(std::vector<Check> checks) {
    Settings s = unboundSettings({Step::PanelSetUp, Step::Amendment, Step::Gate, Step::Coefficients, Step::EndCaptions},
                                 std::move(checks));
    s.gateOpensPanels = true;
    s.targetFromPass = true;
    s.coefficients = &plainCropCoefficients();
    return s;
}

// Puts the ceiling between the gate and the coefficients. This is a namespace-level vector filled
// at program start, so a static initializer in another file that asks for one of these records
// could copy it while it is still empty.
const std::vector<Step> withCeiling = {Step::PanelSetUp, Step::Amendment,    Step::Gate,
                                       Step::Ceiling,    Step::Coefficients, Step::EndCaptions};

}  // namespace

// The crop check is listed ahead of the yield check; plainCropRequirement has the yield check
// alone.
const Settings& apSubmit() {
    static const Settings s = plainCrop({Check::CropChosen, Check::TargetYield});
    return s;
}

const Settings& plainCropRequirement() {
    static const Settings s = plainCrop({Check::TargetYield});
    return s;
}

// Both variants are built on the first call, whichever is asked for, and base must come first
// because withBack copies it. Keeping two records, not one with a switched flag, means a reference
// already handed out never changes.
const Settings& perCropRequirement(bool showsPanelBack) {
    static const Settings base = [] {
        Settings s = unboundSettings(withCeiling, {Check::CropChosen, Check::TargetYield});
        s.targetFromPass = true;
        s.ceilings = &perCropCeilings();
        s.coefficients = &perCropCoefficients();
        return s;
    }();
    static const Settings withBack = [] {
        Settings s = base;
        s.showsPanelBack = true;
        return s;
    }();
    return showsPanelBack ? withBack : base;
}

const Settings& soilTypeCropRequirement() {
    static const Settings s = [] {
        // Checks the soil type where the per-crop record checks the crop, and leaves
        // targetFromPass at its default, which the other requirement records set to true.
        Settings r = unboundSettings(withCeiling, {Check::SoilType, Check::TargetYield});
        r.cropBox = "Combo3(2)";
        r.ceilings = &requirement::rangedCropCeilings();
        r.coefficients = &soilTypeCropCoefficients();
        return r;
    }();
    return s;
}

estimate::EstimateSettings apEstimate() {
    // Starts from the default settings, so the cells to read must be named here: the three that
    // stand under N, P and K on the requirement panel.
    estimate::EstimateSettings s;
    s.requirementCells = {"Label3(4)", "Label3(5)", "Label3(6)"};
    s.showsPanelBack = true;
    s.floorsAtZero = false;
    s.clearsRowsWithoutResult = false;
    s.textureBeforeChoice = false;
    return s;
}

estimate::EstimateSettings stateMapEstimate() {
    // Starts from the Maharashtra settings and changes three flags. Everything else,
    // textureBeforeChoice included, follows maharashtraEstimate, so a change there reaches this
    // screen too.
    estimate::EstimateSettings s = estimate::maharashtraEstimate();
    s.showsPanelBack = true;
    s.floorsAtZero = false;
    s.clearsRowsWithoutResult = false;
    return s;
}

}  // namespace allindia::unreachable
