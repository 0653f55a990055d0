/*
 * Builds the settings record that runRequirement follows for each requirement button. Each
 * accessor keeps its record in a function-local static, built on the first call and shared by
 * reference from then on. The records hold plain pointers to the ceiling and coefficient tables,
 * so those tables must outlive them. The season records are filled in directly or copied from
 * maharashtraKharif, while the three earlier buttons share one builder.
 */
#include "allindia/requirement/requirement_settings.h"

#include "allindia/requirement/yield_data.h"

namespace allindia::requirement {

namespace {

using enum Step;

const char* const mixed = "MIXED FERTILIZER";

// What opens the requirement panel when no ceiling holds: the panel in place
// of the chemical input panel, with "ESTIMATE".
std::vector<std::pair<std::string, bool>> opensPanel() {
    return {{"Picture1(3)", true}, {"Picture3(0)", true}, {"Picture3(1)", false}, {"Command9", true}};
}

// Both tables are kept by address, so a caller must not pass a temporary. With no manure credits
// set, the final requirement equals the requirement.
Settings earlierButton(const CeilingRows& ceilings, const CoefficientRecords& records, bool appends) {
    Settings s;
    // The insertion below counts positions: index 4 is Coefficients, so AppendVarieties lands
    // between Ceiling and Coefficients. Adding or removing a step ahead of Coefficients means
    // changing that offset too.
    s.order = {PanelSetUp, Amendment, Checks, Ceiling, Coefficients, FinalRequirement, EndCaptions};
    // The varieties go in after the soil values, before the coefficients.
    if (appends) s.order.insert(s.order.begin() + 4, AppendVarieties);
    s.cropBox = "Combo3(2)";
    s.showsPanelBack = false;
    s.whenNoCeiling = opensPanel();
    s.ceilings = &ceilings;
    s.coefficients = &records;
    s.mixedHeading = mixed;
    s.writesCropHeading = false;
    s.emptyYieldEndsClick = false;
    return s;
}

}  // namespace

// Credits are per tonne, so 4 t of FYM counts as 20 kg N, 8 kg P2O5 and 6 kg K2O. The requirement
// table has its own figures in table::manureCredits; a change here does not reach them.
const std::vector<ManureCredit>& seasonManureCredits() {
    static const std::vector<ManureCredit> credits = {
        {"FYM", {5, 2, 1.5}},
        {"Vermicompost", {12, 4, 3}},
        {"Green manure", {8, 3, 2}},
    };
    return credits;
}

const Settings& mainKharif() {
    static const Settings s = [] {
        Settings x;
        x.order = {HideArrow, Checks, PanelSetUp, Amendment, Ceiling, Coefficients, FinalRequirement, EndCaptions};
        x.cropBox = "Combo3(2)";
        x.varietyCheck = true;
        x.checksSwitchPanels = true;
        // Shorter than opensPanel() because the checks of this record already switch the panels.
        x.whenNoCeiling = {{"Picture3(0)", true}, {"Command9", true}};
        x.ceilings = &mainKharifCeilings();
        x.coefficients = &mainKharifCoefficients();
        x.manureCredits = seasonManureCredits();
        return x;
    }();
    return s;
}

const Settings& mainRabi() {
    static const Settings s = [] {
        Settings x;
        // HideArrow runs last here but first in mainKharif, so a click that ends early does not
        // reach it.
        x.order = {PanelSetUp, Amendment, Checks, Ceiling, Coefficients, FinalRequirement, EndCaptions, HideArrow};
        x.cropBox = "Combo3(3)";
        x.whenNoCeiling = opensPanel();
        x.ceilings = &mainRabiCeilings();
        x.coefficients = &mainRabiCoefficients();
        x.manureCredits = seasonManureCredits();
        return x;
    }();
    return s;
}

const Settings& maharashtraKharif() {
    static const Settings s = [] {
        Settings x;
        // Without a FinalRequirement step this record, and the two copied from it, leave Label5
        // alone and need no manure credits.
        x.order = {PanelSetUp, Amendment, Checks, Ceiling, Coefficients, EndCaptions};
        x.cropBox = "Combo3(2)";
        x.whenNoCeiling = opensPanel();
        x.ceilings = &maharashtraKharifCeilings();
        x.coefficients = &maharashtraKharifCoefficients();
        x.mixedHeading = mixed;
        return x;
    }();
    return s;
}

const Settings& maharashtraRabi() {
    static const Settings s = [] {
        // The whole kharif record is copied, so a change there carries over to rabi and summer
        // unless it is overridden here.
        Settings x = maharashtraKharif();
        x.cropBox = "Combo3(3)";
        x.ceilings = &maharashtraRabiCeilings();
        x.coefficients = &maharashtraRabiCoefficients();
        return x;
    }();
    return s;
}

const Settings& maharashtraSummer() {
    static const Settings s = [] {
        Settings x = maharashtraKharif();
        // Combo3(5) is the crop list in summer, not the variety list, so varietyCheck has to stay
        // false.
        x.cropBox = "Combo3(5)";
        x.ceilings = &rangedCropCeilings();
        x.coefficients = &summerCoefficients();
        // Manure counts here by switching to another set of coefficients, not by subtracting a
        // credit.
        x.coefficientsWithManure = &summerCoefficientsWithManure();
        return x;
    }();
    return s;
}

const Settings& command17() {
    static const Settings s = earlierButton(rangedCropCeilings(), command17Coefficients(), true);
    return s;
}

const Settings& command16() {
    static const Settings s = earlierButton(rangedCropCeilings(), command16Coefficients(), true);
    return s;
}

const Settings& command14() {
    // Has ceilings of its own and appends no varieties, unlike the other two earlier buttons.
    static const Settings s = earlierButton(command14Ceilings(), command14Coefficients(), false);
    return s;
}

}  // namespace allindia::requirement
