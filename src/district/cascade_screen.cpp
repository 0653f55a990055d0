/*
 * Runs a level table as a live screen: the Load and the level buttons each replay a list of steps,
 * while a farmer-level "SUBMIT" goes to the sample lookup. No current level is stored; a match
 * reads the texts of the lists again to find where the user stands. makeCascadeScreen adds the
 * controls after construction, so the constructor only registers callbacks.
 */
#include "district/cascade_screen.h"

#include <algorithm>

#include "card/card_panel.h"
#include "district/cascade_layout.h"
#include "district/sample_lookup.h"

namespace district::cascade {

namespace {

constexpr const char* cardPanel = "Picture4(5)";

bool contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

CascadeScreen::CascadeScreen(forms::Program& program, std::string id, forms::Window window, const LevelTable& table,
                             const SampleSet& samples)
    : forms::Screen(program, std::move(id), std::move(window)), table_(table), samples_(samples) {
    onLoad([this] { run(table_.load); });
    // The loop variable refers to the table's own element, so the captured reference stays valid
    // after the loop. The table's vectors must not change while the screen lives.
    for (const Handler& handler : table_.handlers) {
        onClick(handler.button, [this, &handler] { run(handler.steps); });
    }
    for (const FarmerSubmit& submit : table_.farmerSubmits) {
        onClick(submit.button, [this, &submit] { submitFarmer(submit); });
    }
}

// Steps run in order, and a match that finds nothing does not stop the rest: Command3 without a
// known village still shows Command14 and hides the village lists.
void CascadeScreen::run(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        switch (step.kind) {
            case StepKind::Show:
                for (const std::string& id : step.ids) show(id);
                break;
            case StepKind::Hide:
                for (const std::string& id : step.ids) hide(id);
                break;
            case StepKind::SetText:
                for (const std::string& id : step.ids) setText(id, step.text);
                break;
            case StepKind::Prompt:
                setText(promptLabel, step.text);
                break;
            case StepKind::Match:
                match(step.ids, false);
                break;
            case StepKind::Rematch:
                match(step.ids, true);
                break;
            case StepKind::AppendItem:
                for (const std::string& id : step.ids) addItem(id, step.text);
                break;
            case StepKind::Fill:
                fill();
                break;
            case StepKind::HideCard:
                hide(cardPanel);
                card::hideCardResults(*this);
                break;
            case StepKind::SwitchTo:
                // This screen is unloaded here: no step may follow.
                program().switchTo(step.text);
                return;
        }
    }
}

// Each list is compared only with its own fixed texts, exactly, in table order,
// hidden lists included; the first equal text wins and no further text is tried.
// Nothing equal: nothing is shown and nothing is said.
void CascadeScreen::match(const std::vector<std::string>& lists, bool showCompared) {
    // The table's order decides, not the order of the ids passed in: if Combo1(1) reads "Dahipur"
    // and Combo1(3) "Ramnagar,Mauda", the route of "Dahipur" comes first and Combo1(7) is shown.
    for (const Route& route : table_.routes) {
        if (!contains(lists, route.list) || text(route.list) != route.text) continue;
        // For "BACK": the village list still holds the text that led on, and that text tells which
        // list to show again.
        if (showCompared) {
            show(route.list);
            return;
        }
        show(route.next);
        if (!route.submit.empty()) show(route.submit);
        if (!route.prompt.empty()) setText(promptLabel, route.prompt);
        return;
    }
}

void CascadeScreen::fill() {
    // Items are only appended, so a second run would list each text twice. Route order becomes
    // item order.
    for (const Route& route : table_.routes) addItem(route.list, route.text);
    for (const auto& [list, entry] : samples_.entries) addItem(list, entry);
}

// The qualified name is needed because the member of the same name hides the free function.
void CascadeScreen::submitFarmer(const FarmerSubmit& submit) { district::submitFarmer(*this, samples_, submit.list); }

std::unique_ptr<forms::Screen> makeCascadeScreen(forms::Program& program, const char* id, const char* caption,
                                                 const std::vector<forms::Design>& rows, const LevelTable& table,
                                                 const SampleSet& samples, const std::string& resetList) {
    auto screen = std::make_unique<CascadeScreen>(program, id, cascadeWindow(caption), table, samples);
    // The rows go in first: the styling and the accessible name look controls up by id and skip
    // those not found.
    screen->add(rows);
    styleSelectionPanel(*screen);
    if (forms::Control* farmers = screen->control(resetList)) farmers->accessibleName = "Farmer";
    card::CardReset reset;
    reset.toSelectionPanel = true;
    reset.farmerList = resetList;
    card::addCardPanel(*screen, card::CardPanelOptions{}, reset);
    return screen;
}

}  // namespace district::cascade
