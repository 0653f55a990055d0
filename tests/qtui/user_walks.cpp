/*
 * Scripts user sessions for two programs, Palvera and Tendrik, as plain lists of steps, and
 * carries out a single step on a running harness. Small builders make the steps, tables supply the
 * parts that differ from screen to screen, and the two walk functions join them into keyed walks,
 * each with the function that registers its program's screens. Nothing runs while a walk is built:
 * control ids and list texts are looked up only when take performs the step, on the screen current
 * at that moment. The order of steps within a walk therefore matters, and the same id may name
 * different controls before and after a screen change.
 */
#include "user_walks.h"

#include <utility>

#include "allindia/tendrik.h"
#include "district/palvera.h"

namespace qtharness {

namespace {

using Act = Step::Act;

Step start(std::string screen) { return {Act::Start, std::move(screen)}; }
Step click(std::string id) { return {Act::Click, std::move(id)}; }
// Picks by position, counted from 0 as in the screen's item list. The text stays empty, which is
// how describe and take tell this form from the one below.
Step pick(std::string id, int item) { return {Act::Pick, std::move(id), item}; }
// Picks by text: the item is -1, meaning not yet found, until take looks the text up in the list
// as it stands then.
Step pick(std::string id, std::string text) { return {Act::Pick, std::move(id), -1, std::move(text)}; }
Step type(std::string id, std::string text) { return {Act::Type, std::move(id), -1, std::move(text)}; }
Step setAside(std::string id) { return {Act::SetAside, std::move(id)}; }

// Concatenates in the order given. The parts are copied, since the elements of an initializer list
// are const and cannot be moved from.
std::vector<Step> joined(std::initializer_list<std::vector<Step>> parts) {
    std::vector<Step> all;
    for (const std::vector<Step>& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

std::vector<Step> clicks(std::initializer_list<const char*> buttons) {
    std::vector<Step> steps;
    for (const char* button : buttons) steps.push_back(click(button));
    return steps;
}

// Palvera: the district menu after the start screen's CONTINUE.
std::vector<Step> toMenu() { return {start(district::palveraStartScreen), click("Command1")}; }

// A farmer chosen and submitted, the card generated and left by its BACK.
std::vector<Step> card(const std::string& list, int farmer, const std::string& submit) {
    // The two closing clicks leave the card again, so two calls can follow each other without
    // reopening the screen from the menu.
    return {pick(list, farmer), click(submit), click("Command19"), click("Command18")};
}

// What differs between screens where one list leads straight to the farmers. The key ends the
// walk's name, button opens the screen from the menu, and first and second are positions in the
// list: Deogarh picks items 0 and 12 of Combo1.
struct OneLevel {
    const char* key;
    const char* button;
    const char* list;
    int first, second;
};

constexpr OneLevel oneLevelScreens[] = {
    {"Deogarh", "Command1", "Combo1", 0, 12},          {"Kandhamal", "Command4", "Combo1(1)", 3, 20},
    {"Puri", "Command6", "Combo1(1)", 2, 9},           {"Cuttack", "Command24", "Combo1(1)", 1, 30},
    {"Jharsuguda", "Command10", "Combo1(1)", 0, 5},    {"Jagatsinghpur", "Command26", "Combo1(1)", 4, 27},
    {"Gajapati", "Command38", "Combo1(1)", 2, 44},     {"Ganjam", "Command28", "Combo1(1)", 3, 10},
    {"Koraput", "Command36", "Combo1(1)", 1, 9},       {"Kendrapada", "Command25", "Combo1(1)", 0, 6},
    {"Kalahandi", "Command33", "Combo1(1)", 0, 3},     {"Malkangiri", "Command37", "Combo1(1)", 2, 9},
    {"Keonjhar", "Command14", "Combo1(1)", 1, 4},      {"Sundargarh", "Command2", "Combo1", 5, 30},
};

// One map viewer: menuButton opens the district, listButton its list of maps. mapBack returns from
// a map to that list, and listBack leaves the list after the last map.
struct Viewer {
    const char* key;
    const char* menuButton;
    const char* listButton;
    int firstMap, lastMap;  // the map buttons are CommandN for N in firstMap..lastMap
    // Zero works as "none" because firstMap is above 0 in each row, so the loop over the map
    // buttons never meets it.
    int notAMap;            // except this one (0: none)
    const char* mapBack;
    const char* listBack;
};

// Puri runs from 3 to 15 without 13, which makes 12 maps; Dhenkanal runs from 3 to 8, which makes
// 6. In Dhenkanal's row Command17 is both menu button and map BACK, told apart only by the screen
// current at the click.
constexpr Viewer viewers[] = {
    {"Puri", "Command6", "Command2", 3, 15, 13, "Command17", "Command16"},
    {"Cuttack", "Command24", "Command2", 3, 15, 13, "Command17", "Command16"},
    {"Angul", "Command3", "Command23", 24, 35, 0, "Command22", "Command36"},
    {"Dhenkanal", "Command17", "Command2", 3, 8, 0, "Command17", "Command16"},
};

std::string command(int n) { return "Command" + std::to_string(n); }

// Tendrik: the Maharashtra screen's assessment up to DETERMINE SOIL HEALTH.
std::vector<Step> assessed() { return clicks({"Command1", "Command37", "Command38", "Command6", "Command5"}); }

}  // namespace

// Gives one line of text per step. A pick shows its quoted text if it has one, otherwise its item
// number, as in: pick Combo2 4.
std::string describe(const Step& step) {
    switch (step.act) {
    case Act::Start: return "start " + step.control;
    case Act::Click: return "click " + step.control;
    case Act::Pick:
        return "pick " + step.control + " " + (step.text.empty() ? std::to_string(step.item) : "\"" + step.text + "\"");
    case Act::Type: return "type " + step.control + " \"" + step.text + "\"";
    // Leaves the switch for the return below it, so the function still ends in a return for a
    // value outside the cases.
    case Act::SetAside: break;
    }
    return "set aside " + step.control;
}

// Performs one step and returns whether it succeeded; a start counts as successful once the
// harness has a window.
bool take(QtHarness& app, const Step& step) {
    switch (step.act) {
    case Act::Start: app.start(step.control); return app.window() != nullptr;
    case Act::Click: return app.click(step.control);
    case Act::Pick: {
        int item = step.item;
        // Only a pick with a text is looked up, and only when a screen is there to ask.
        if (!step.text.empty() && app.screen()) {
            const std::vector<std::string> items = app.screen()->items(step.control);
            // The loop stops once item is no longer negative, so the first of several equal texts
            // wins. A text that is not in the list leaves -1, which goes to pick unchanged.
            for (std::size_t i = 0; i < items.size() && item < 0; ++i)
                if (items[i] == step.text) item = static_cast<int>(i);
        }
        return app.pick(step.control, item);
    }
    case Act::Type: return app.type(step.control, step.text);
    case Act::SetAside: break;
    }
    // Checked before hiding, so a missing screen or an unknown id gives a failed step instead of a
    // call on a null screen.
    if (!app.screen() || !app.screen()->has(step.control)) return false;
    // Hides the control through the model, not by a user action; settling afterwards comes before
    // the next step.
    app.screen()->hide(step.control);
    app.settle();
    return true;
}

// GoogleTest finds this overload by argument-dependent lookup and prints the key for a Walk
// parameter.
void PrintTo(const Walk& walk, std::ostream* out) { *out << walk.key; }

std::vector<Walk> palveraWalks() {
    const qtui::RegisterScreens palvera = district::registerPalvera;
    std::vector<Walk> walks;
    walks.push_back({"PalveraMenu", palvera, toMenu()});
    // Two farmers one after the other on each one-level screen.
    for (const OneLevel& s : oneLevelScreens) {
        walks.push_back({std::string("Palvera") + s.key, palvera,
                         joined({toMenu(), {click(s.button)}, card(s.list, s.first, "Command13"),
                                 card(s.list, s.second, "Command13")})});
    }
    // The second round goes back by Command14 and Command8 to choose another entry of the first
    // list, and reaches its farmers through a different list and submit button.
    walks.push_back({"PalveraAngulLevels", palvera,
                     joined({toMenu(),
                             {click("Command3"), pick("Combo1(0)", "BANARPAL"), click("Command2"),
                              pick("Combo1(3)", "KUSHASINGHA"), click("Command3")},
                             card("Combo1(12)", 0, "Command11"), card("Combo1(12)", 2, "Command11"),
                             {click("Command14"), click("Command8"), pick("Combo1(0)", "ANGUL"), click("Command2"),
                              pick("Combo1(1)", "HARIBARENI"), click("Command3")},
                             card("Combo1(7)", 1, "Command5")})});
    walks.push_back({"PalveraBhadrakLevels", palvera,
                     joined({toMenu(),
                             {click("Command16"), pick("Combo1(0)", 4), click("Command2"), pick("Combo1(5)", 0),
                              click("Command3")},
                             card("Combo1(18)", 2, "Command17"), card("Combo1(18)", 0, "Command17"),
                             clicks({"Command14", "Command8"})})});
    // The two blocks use different farmer lists and submit buttons: item 2 leads to Combo1(8) with
    // Command6, item 0 to Combo1(6) with Command4.
    walks.push_back({"PalveraBalangirBlocks", palvera,
                     joined({toMenu(), {click("Command7"), pick("Combo1(0)", 2), click("Command2")},
                             card("Combo1(8)", 0, "Command6"), card("Combo1(8)", 3, "Command6"),
                             {click("Command8"), pick("Combo1(0)", 0), click("Command2")},
                             card("Combo1(6)", 1, "Command4")})});
    // The first choice leads directly to a farmer list, while the second needs one more pick and
    // click before its list.
    walks.push_back({"PalveraDhenkanalLevels", palvera,
                     joined({toMenu(), {click("Command17"), pick("Combo1(0)", 3), click("Command13")},
                             card("Combo1(4)", 1, "Command12"),
                             {click("Command22"), pick("Combo1(0)", 6), click("Command13"), pick("Combo1(7)", 7),
                              click("Command21")},
                             card("Combo1(15)", 3, "Command30")})});
    // Every map of the four viewers, each closed by its BACK.
    for (const Viewer& v : viewers) {
        // For Puri this comes to 29 steps: two to the menu, two to the list, a click and a BACK
        // for each of 12 maps, and the final BACK.
        std::vector<Step> steps = joined({toMenu(), clicks({v.menuButton, v.listButton})});
        for (int n = v.firstMap; n <= v.lastMap; ++n) {
            if (n == v.notAMap) continue;
            steps.push_back(click(command(n)));
            steps.push_back(click(v.mapBack));
        }
        steps.push_back(click(v.listBack));
        walks.push_back({std::string("PalveraMaps") + v.key, palvera, steps});
    }
    // The diagnostic tool on every element, refreshed after each.
    std::vector<Step> tool = joined({toMenu(), {click("Command39")}});
    // Stops at 16 because Command17 is the refresh button, clicked after each element.
    for (int e = 1; e <= 16; ++e) {
        tool.push_back(click(command(e)));
        tool.push_back(click("Command17"));
    }
    walks.push_back({"PalveraDiagnosticTool", palvera, tool});
    return walks;
}

std::vector<Walk> tendrikWalks() {
    const qtui::RegisterScreens tendrik = allindia::registerTendrik;
    std::vector<Walk> walks;
    walks.push_back({"TendrikStart", tendrik, {start(allindia::tendrikStartScreen), click("Command1")}});
    // Command2 moves from Form1 to the guide, Command13 returns, and Command33 then opens the
    // Maharashtra screen. Command6 is hidden by the time it is clicked, and that click changes
    // nothing.
    walks.push_back({"TendrikStateMapAndGuide", tendrik,
                     joined({{start("Form1")},
                             clicks({"Command2", "Command3", "Command6", "Command13", "Command33"})})});
    walks.push_back({"TendrikMaharashtraAssessment", tendrik,
                     {start("Form4"), type("Text2(1)", "2"), type("Text2(8)", "9"), pick("Combo2", 4),
                      type("Text3(0)", "45"), click("Command1"), click("Command37"), type("Text2(7)", "8"),
                      click("Command38"), click("Command6"), type("Text3(9)", ""), type("Text3(10)", "25"),
                      click("Command5"), click("Command8"), click("Command39")}});
    // Each season from the lists to the requirement and ESTIMATE, BACK between
    // seasons, and the estimate printed.
    walks.push_back(
        {"TendrikMaharashtraSeasons", tendrik,
         joined({{start("Form1"), click("Command33")},
                 assessed(),
                 {pick("Combo3(0)", 20), pick("Combo3(1)", 1), click("Command69"), pick("Combo3(2)", 1),
                  click("Command7"), pick("Combo3(4)", 0), click("COMMAND15"), pick("Combo1(9)", 3),
                  pick("Combo1(8)", 0), pick("Combo1(7)", 0), click("Command9"), click("Command68"), click("Command5"),
                  type("Text3(7)", ""), type("Text3(8)", ""), type("Text3(9)", ""), pick("Combo3(0)", 0),
                  pick("Combo3(1)", 0), click("Command69"), pick("Combo3(3)", 1), click("Command10"),
                  pick("Combo3(4)", 1), type("Text4", "40"), click("Command11"), click("Command68"),
                  type("Text3(7)", "275"), type("Text3(8)", "20"), type("Text3(9)", "235"), click("Command5"),
                  pick("Combo3(0)", 15), pick("Combo3(1)", 2), click("Command69"), pick("Combo3(5)", 4),
                  click("Command12"), pick("Combo3(4)", 2), type("Text4", "40"), click("Command13"),
                  pick("Combo1(9)", 3), pick("Combo1(8)", 0), pick("Combo1(7)", 0), pick("Combo1(6)", 0),
                  click("Command9"), click("Command4")}})});
    // Uses the choices and inputs of the summer chain in the requirement smoke test, where they
    // give 80.8, 66.75 and 82.3 in Label3(4) to Label3(6). The inputs are typed before Command13,
    // the click that produces the requirement.
    walks.push_back({"TendrikMaharashtraSummerOkra", tendrik,
                     joined({{start("Form4")},
                             assessed(),
                             {pick("Combo3(0)", 20), pick("Combo3(1)", 2), click("Command69"), pick("Combo3(5)", 1),
                              click("Command12"), pick("Combo3(4)", 0), type("Text4", "100"), type("Text3(7)", "150"),
                              type("Text3(8)", "10"), type("Text3(9)", "150"), type("Text1(4)", "5"),
                              click("Command13")}})});
    walks.push_back({"TendrikMainStateScreen", tendrik, {start("Form3"), click("Command19"), click("Command1")}});
    // Picture9 is hidden first, so that the typing and the button clicks after it run with the
    // card out of the way.
    walks.push_back({"TendrikMainStateScreenCardSetAside", tendrik,
                     joined({{start("Form3"), setAside("Picture9"), type("Combo2", "Black"), type("Text2(2)", "2")},
                             clicks({"Command1", "Command37", "Command38", "Command6", "Command5", "Command8",
                                     "Command39"})})});
    return walks;
}

}  // namespace qtharness
