#include "allindia/requirement/requirement_procedure.h"

#include <algorithm>
#include <array>
#include <optional>

#include "allindia/requirement/soil_amendment.h"
#include "allindia/requirement/yield_data.h"
#include "forms/numbers.h"

namespace allindia::requirement {

namespace {

const std::string yieldBox = "Text4";
const std::string pHBox = "Text3(5)";
const std::string sandBox = "Text3(1)";
const std::string manureBox = "Text1(4)";
const std::string manureKindBox = "Combo1(12)";
constexpr std::array<const char*, 3> aTCells{"Label3(20)", "Label3(21)", "Label3(22)"};
constexpr std::array<const char*, 3> requirementCells{"Label3(4)", "Label3(5)", "Label3(6)"};
constexpr std::array<const char*, 3> finalCells{"Label5(0)", "Label5(1)", "Label5(2)"};
constexpr std::array<const char*, 3> soilBoxes{"Text3(7)", "Text3(8)", "Text3(9)"};
constexpr std::array<double, 3> defaultSoil{270, 20, 235};

class Click {
public:
    Click(forms::Screen& screen, const Settings& settings)
        : s_(screen), st_(settings), yieldEmpty_(screen.isEmpty(yieldBox)) {}

    void run() {
        checkNumbers();
        for (Step step : st_.order) {
            if (!runStep(step)) return;
        }
    }

private:
    // A text that would not read as a number stops the click before it changes
    // anything or shows a box; the screen then says which value is wrong. Each
    // step converts here what it will read in this click: the texts it reads
    // stand as they are now, since no step writes a text that a later one reads.
    void checkNumbers() const {
        for (Step step : st_.order) {
            if (step == Step::Checks && yieldEmpty_ && st_.emptyYieldEndsClick) return;
            switch (step) {
                case Step::Amendment:
                    if (st_.sandReadWithPh) {
                        convertGiven(pHBox);
                        convertGiven(sandBox);
                    } else {
                        amendmentCaseOf(s_);
                    }
                    break;
                case Step::Gate:
                    if (st_.gateOpensPanels && !firstFailing()) passTarget();
                    break;
                case Step::Ceiling:
                    if (!yieldEmpty_ && st_.ceilings && !holdingRow()) passTarget();
                    break;
                case Step::Coefficients:
                    if ((yieldEmpty_ && !st_.emptyYieldCountsAsZero) || !st_.coefficients) break;
                    if (!st_.targetFromPass) convertGiven(yieldBox);
                    for (const char* id : soilBoxes) convertGiven(id);
                    if (st_.coefficientsWithManure) convertGiven(manureBox);
                    break;
                case Step::FinalRequirement:
                    if (credit()) convertGiven(manureBox);
                    break;
                default: break;
            }
        }
    }

    void convertGiven(const std::string& id) const {
        if (!s_.isEmpty(id)) s_.number(id);
    }

    // The target yield that the passing branch takes, where it counts from there.
    double passTarget() const { return st_.targetFromPass && !yieldEmpty_ ? s_.number(yieldBox) : 0; }

    bool runStep(Step step) {
        switch (step) {
            case Step::HideArrow: s_.hide("Picture4(1)"); break;
            case Step::Checks: return checks();
            case Step::PanelSetUp: panelSetUp(); break;
            case Step::Amendment: applyAmendment(s_, st_.amendmentListsShareOnePlace); break;
            case Step::Ceiling: ceiling(); break;
            case Step::Coefficients: coefficients(); break;
            case Step::FinalRequirement: finalRequirement(); break;
            case Step::EndCaptions: endCaptions(); break;
            case Step::AppendVarieties: appendVarieties(); break;
            case Step::Gate: gate(); break;
        }
        return true;
    }

    void report(const std::string& prompt, const std::string& title, const std::string& box) {
        s_.message(prompt, title);
        s_.focus(box);
    }

    // Reports the first missing choice; the click goes on unless the target yield is empty.
    bool checks() {
        bool failed = true;
        if (s_.text("Combo3(4)") == "SELECT")
            report("You have not selected any SOIL TYPE. ", "SELECT SOIL TYPE", "Combo3(4)");
        else if (yieldEmpty_)
            report("You have not submitted the desired target yield. Furnish value and proceed.",
                   "SUBMIT DESIRED CROP YIELD", yieldBox);
        else if (st_.varietyCheck && s_.text("Combo3(5)") == "SELECT")
            report("You have not selected any VARIETY. ", "SELECT VARIETY", "Combo3(5)");
        else
            failed = false;
        if (st_.checksSwitchPanels) {
            if (failed) {
                s_.show("Picture3(1)");
            } else {
                s_.show("Picture1(3)");
                s_.hide("Picture3(1)");
            }
        }
        return !(yieldEmpty_ && st_.emptyYieldEndsClick);
    }

    std::optional<Check> firstFailing() const {
        for (Check check : st_.gateChecks)
            if (fails(check)) return check;
        return std::nullopt;
    }

    bool fails(Check check) const {
        switch (check) {
            case Check::CropChosen: return s_.text(st_.cropBox) == "SELECT CROP";
            case Check::SoilType: return s_.text("Combo3(4)") == "SELECT";
            case Check::TargetYield: return yieldEmpty_;
        }
        return false;
    }

    // Reports the first missing choice and goes on; with every check passed it
    // may open the requirement panel, and the target yield counts from then on.
    void gate() {
        const std::optional<Check> failed = firstFailing();
        if (!failed) {
            if (st_.gateOpensPanels) passed();
            return;
        }
        switch (*failed) {
            case Check::CropChosen: report("You have not selected any crop. ", "SELECT CROP", st_.cropBox); break;
            case Check::SoilType:
                report("You have not selected any SOIL TYPE. ", "SELECT SOIL TYPE", "Combo3(4)");
                break;
            case Check::TargetYield:
                report("You have not submitted the desired target yield. Furnish value and proceed.",
                       "SUBMIT DESIRED CROP YIELD", yieldBox);
                break;
        }
    }

    void passed() {
        for (const auto& [id, shown] : st_.whenNoCeiling) s_.setShown(id, shown);
        workingYield_ = passTarget();
    }

    double targetYield() const {
        if (st_.targetFromPass) return workingYield_;
        return yieldEmpty_ ? 0 : s_.number(yieldBox);
    }

    void panelSetUp() {
        s_.hide("Command8");
        if (st_.showsPanelBack) s_.show("Command68");
        s_.setText("Combo1(7)", "Potassic fertilizer");
        s_.setText("Combo1(8)", "Phosphatic fertilizer");
        s_.setText("Combo1(9)", "Nitrogen fertilizer");
        s_.setText("Label3(17)", s_.text("Combo3(0)"));
        s_.setText("Label3(19)", s_.text(yieldBox));
    }

    // The ceiling row that holds; T is read only where a row with a ceiling names the crop.
    const CeilingRow* holdingRow() const {
        return firstHolding(*st_.ceilings, s_.text(st_.cropBox), [this] { return s_.number(yieldBox); });
    }

    // Without a target yield there is nothing to hold against a ceiling.
    void ceiling() {
        if (yieldEmpty_ || !st_.ceilings) return;
        const CeilingRow* row = holdingRow();
        if (row) {
            if (row->ceiling) report(ceilingPrompt(*row), ceilingTitle, yieldBox);
            return;
        }
        passed();
    }

    double manureQuantity() const { return s_.isEmpty(manureBox) ? 0 : s_.number(manureBox); }

    void clearCells() {
        for (const char* id : aTCells) s_.setText(id, "");
        for (const char* id : requirementCells) s_.setText(id, "");
    }

    // A crop without a record, or no target yield, leaves no earlier crop's numbers on show.
    void coefficients() {
        if ((yieldEmpty_ && !st_.emptyYieldCountsAsZero) || !st_.coefficients) return clearCells();
        Npk soil;
        std::array<double*, 3> values{&soil.n, &soil.p, &soil.k};
        for (std::size_t i = 0; i < 3; ++i)
            *values[i] = s_.isEmpty(soilBoxes[i]) ? defaultSoil[i] : s_.number(soilBoxes[i]);
        const double target = targetYield();
        double manure = st_.coefficientsWithManure ? manureQuantity() : 0;
        const CoefficientRecords& set =
            st_.coefficientsWithManure && manure > 0 ? *st_.coefficientsWithManure : *st_.coefficients;
        const CoefficientRecord* record =
            firstMatching(set, s_.text(st_.cropBox), s_.text("Combo3(4)"), s_.text("Combo3(5)"));
        if (!record) {
            if (st_.clearsWithoutRecord) clearCells();
            return;
        }
        Requirement r = targetedYield(*record, target, soil, manure > 0 ? manure : 0, st_.floorsAtZero);
        const std::array<const NutrientCells*, 3> cells{&r.n, &r.p, &r.k};
        for (std::size_t i = 0; i < 3; ++i) s_.setText(aTCells[i], forms::numberText(cells[i]->aT));
        for (std::size_t i = 0; i < 3; ++i) s_.setText(requirementCells[i], forms::numberText(cells[i]->requirement));
    }

    // The credit of the chosen manure kind, when the button credits manure and the kind is one of its own.
    const ManureCredit* credit() const {
        if (s_.isEmpty(manureBox)) return nullptr;
        const std::string kind = s_.text(manureKindBox);
        auto found = std::find_if(st_.manureCredits.begin(), st_.manureCredits.end(),
                                  [&](const ManureCredit& c) { return c.kind == kind; });
        return found == st_.manureCredits.end() ? nullptr : &*found;
    }

    // No manure, an empty quantity, one at or below zero or a kind without a
    // credit: the final requirement is the nutrient requirement itself.
    void finalRequirement() {
        Npk off;
        if (const ManureCredit* c = credit()) {
            double q = s_.number(manureBox);
            if (q > 0) off = {q * c->perTonne.n, q * c->perTonne.p, q * c->perTonne.k};
        }
        const std::array<double, 3> offs{off.n, off.p, off.k};
        for (std::size_t i = 0; i < 3; ++i) {
            auto requirement = forms::readNumber(s_.text(requirementCells[i]));
            if (!requirement) {
                s_.setText(finalCells[i], "");
                continue;
            }
            s_.setText(finalCells[i], forms::numberText(forms::floorAtZero(forms::round2(*requirement - offs[i]))));
        }
    }

    void endCaptions() {
        s_.setText("Label3(30)", "NITROGENOUS FERTILIZER");
        s_.setText("Label3(31)", "PHOSPHATIC FERTILIZER");
        s_.setText("Label3(32)", "POTASSIC FERTILIZER");
        s_.setText("Label3(33)", st_.mixedHeading);
        if (!st_.writesCropHeading) return;
        s_.setText("Label3(38)", "FOR");
        s_.setText("Label3(39)", s_.text(st_.cropBox));
        s_.setText("Label3(40)", "District");
    }

    // The list is neither cleared nor sorted: it grows by eight items on every click.
    void appendVarieties() {
        for (const std::string& item : appendedRiceVarieties()) s_.addItem("Combo3(5)", item);
    }

    forms::Screen& s_;
    const Settings& st_;
    const bool yieldEmpty_;
    double workingYield_ = 0;
};

}  // namespace

void runRequirement(forms::Screen& screen, const Settings& settings) { Click(screen, settings).run(); }

}  // namespace allindia::requirement
