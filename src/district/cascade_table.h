#pragma once
// The level table of a sample-selection cascade: which fixed text of which list
// leads to which next list, and what the Load and each "SUBMIT" and "BACK" of the
// selection panel show, hide and set, step by step. One engine (CascadeScreen)
// runs the table of every cascade screen; the screens differ only in their tables.
#include <string>
#include <utility>
#include <vector>

namespace district::cascade {

// One fixed text of a list that leads further: a block of the block list, a
// village of a village list. A match shows the next list and then, where the
// route names one, that list's own "SUBMIT"; where the route names a prompt,
// the prompt changes to it.
struct Route {
    std::string list;
    std::string text;
    std::string next;
    std::string submit = {};  // "" where the level's "SUBMIT" is shown by the step itself
    std::string prompt = {};  // "" leaves the prompt as it is
};

enum class StepKind {
    Show,        // show each control of ids
    Hide,        // hide each control of ids
    SetText,     // set the text of each control of ids to text
    Prompt,      // set the prompt label to text
    Match,       // compare the lists of ids with their routes; the first equal text shows what its route shows
    Rematch,     // the same compares; the first equal text shows the list that was compared
    AppendItem,  // append text as an item to each list of ids
    Fill,        // append the routes' texts to their lists, then the farmer list entries of the sample set
    HideCard,    // hide the card panel and the card's results, as every district screen's Load does
    SwitchTo,    // the screen switch to the screen named by text
};

struct Step {
    StepKind kind;
    std::vector<std::string> ids;
    std::string text;
};

// A farmer-level "SUBMIT" and the farmer list whose samples it looks up.
struct FarmerSubmit {
    std::string button;
    std::string list;
};

// The steps of one button's Click.
struct Handler {
    std::string button;
    std::vector<Step> steps;
};

struct LevelTable {
    std::vector<Route> routes;                // list by list, each list's fixed texts in item order
    std::vector<Step> load;                   // the screen's Load
    std::vector<Handler> handlers;            // the level "SUBMIT" and "BACK" buttons
    std::vector<FarmerSubmit> farmerSubmits;  // every farmer-level "SUBMIT"
};

// The ids of a run of one control array: ids("Combo1", 1, 5) is Combo1(1) to Combo1(5).
std::vector<std::string> ids(const std::string& name, int first, int last);

// The names of a run of numbered controls outside any array: numbered("Command", 3, 5)
// is Command3, Command4, Command5.
std::vector<std::string> numbered(const std::string& name, int first, int last);

namespace detail {
inline void append(std::vector<std::string>& out, const std::vector<std::string>& group) {
    out.insert(out.end(), group.begin(), group.end());
}
inline void append(std::vector<std::string>& out, const std::string& id) { out.push_back(id); }
inline void append(std::vector<std::string>& out, const char* id) { out.emplace_back(id); }
}  // namespace detail

// Ids and groups of ids, one after the other: cat(villageLists, "Command3", "Command8").
template <typename... Ids>
std::vector<std::string> cat(const Ids&... groups) {
    std::vector<std::string> out;
    (detail::append(out, groups), ...);
    return out;
}

// Steps, so that a table reads like the screen's own steps.
template <typename... Ids>
Step show(const Ids&... ids) { return {StepKind::Show, cat(ids...), {}}; }
template <typename... Ids>
Step hide(const Ids&... ids) { return {StepKind::Hide, cat(ids...), {}}; }
inline Step setText(std::vector<std::string> ids, std::string text) {
    return {StepKind::SetText, std::move(ids), std::move(text)};
}
inline Step prompt(std::string text) { return {StepKind::Prompt, {}, std::move(text)}; }
template <typename... Lists>
Step match(const Lists&... lists) { return {StepKind::Match, cat(lists...), {}}; }
template <typename... Lists>
Step rematch(const Lists&... lists) { return {StepKind::Rematch, cat(lists...), {}}; }
inline Step appendItem(std::vector<std::string> lists, std::string item) {
    return {StepKind::AppendItem, std::move(lists), std::move(item)};
}
inline Step fill() { return {StepKind::Fill, {}, {}}; }
inline Step hideCard() { return {StepKind::HideCard, {}, {}}; }
inline Step switchTo(std::string screen) { return {StepKind::SwitchTo, {}, std::move(screen)}; }

// The buttons of a list of farmer-level "SUBMIT"s, in table order.
std::vector<std::string> buttonsOf(const std::vector<FarmerSubmit>& submits);
std::vector<std::string> listsOf(const std::vector<FarmerSubmit>& submits);

// The village level of a screen whose blocks lead to villages and the villages to
// farmers: the village "SUBMIT" (Command3), its "BACK" (Command8) and the farmer
// level's "BACK" (Command14), alike on every such screen.
std::vector<Handler> villageLevelHandlers(const std::vector<std::string>& villageLists,
                                          const std::vector<std::string>& farmerLists,
                                          const std::vector<FarmerSubmit>& farmerSubmits);

}  // namespace district::cascade
