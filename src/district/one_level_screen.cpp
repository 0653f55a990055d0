#include "district/one_level_screen.h"

#include <string>
#include <string_view>
#include <vector>

#include "card/card_panel.h"
#include "district/one_level_map_viewer.h"
#include "district/sample_lookup.h"

namespace district {

namespace {

using forms::Kind;
using forms::noIndex;

constexpr const char* selectionPanel = "Picture1(0)";
constexpr const char* cardPanel = "Picture4(5)";
constexpr const char* unreadList = "Combo1(0)";
constexpr const char* menuScreen = "Form1";

constexpr int windowWidth = 14535, windowHeight = 10935;

forms::Window windowOf(const OneLevelSettings& s) {
    forms::Window w;
    w.caption = s.caption;
    w.width = windowWidth;
    w.height = windowHeight;
    return w;
}

// The selection panel: the Puri panel stands a little in and reaches past the
// window's right edge, the Cuttack panel is a little wider than the window.
forms::Design panelRow(MapViewer viewer) {
    switch (viewer) {
        case MapViewer::Puri: return {Kind::Picture, "Picture1", 0, "", 120, 0, 16575, windowHeight};
        case MapViewer::Cuttack: return {Kind::Picture, "Picture1", 0, "", 0, 0, 14895, windowHeight};
        case MapViewer::None: break;
    }
    return {Kind::Picture, "Picture1", 0, "", 0, 0, windowWidth, windowHeight};
}

// The sample selection lies right of the map viewer, its prompt above it.
std::vector<forms::Design> selectionRows(const OneLevelSettings& s) {
    std::vector<forms::Design> rows = {
        {Kind::Label, "Label2", noIndex, selectionPanel, 5640, 960, 6495, 495, "SELECT THE VILLAGE / FARMER"},
    };
    const bool twoLists = std::string(s.farmerList) != "Combo1";
    if (twoLists) {
        rows.push_back({Kind::ComboBox, "Combo1", 1, selectionPanel, 5640, 1800, 4095, 315, "SELECT"});
        rows.push_back({Kind::ComboBox, "Combo1", 0, selectionPanel, 5640, 2280, 4095, 315, "SELECT"});
    } else {
        rows.push_back({Kind::ComboBox, "Combo1", noIndex, selectionPanel, 5640, 1800, 4095, 315, "SELECT"});
    }
    rows.push_back({Kind::Button, "Command13", noIndex, selectionPanel, 5640, 2880, 1935, 495, "SUBMIT"});
    rows.push_back({Kind::Button, "Command1", noIndex, selectionPanel, 7800, 2880, 1935, 495, "BACK"});
    return rows;
}

void append(std::vector<forms::Design>& rows, const std::vector<forms::Design>& more) {
    rows.insert(rows.end(), more.begin(), more.end());
}

void styleSelection(forms::Screen& screen, const OneLevelSettings& s) {
    if (forms::Control* panel = screen.control(selectionPanel)) {
        panel->style.back = forms::Rgb{255, 255, 192};
        panel->tabStop = false;
    }
    if (forms::Control* label = screen.control("Label2")) {
        label->style.pointSize = 12;
        label->style.bold = true;
        label->style.fore = forms::Rgb{128, 0, 0};
    }
    // The farmer list takes the focus first, then "SUBMIT" and "BACK".
    int tab = 0;
    for (const char* id : {s.farmerList, "Command13", "Command1"})
        if (forms::Control* c = screen.control(id)) c->tabIndex = tab++;
    if (forms::Control* hidden = screen.control(unreadList)) hidden->tabIndex = tab++;
    if (forms::Control* farmers = screen.control(s.farmerList)) farmers->accessibleName = "Farmer";
    if (forms::Control* hidden = screen.control(unreadList); hidden && hidden->accessibleName.empty())
        hidden->accessibleName = "Second farmer list, not used";
}

}  // namespace

OneLevelScreen::OneLevelScreen(forms::Program& program, const OneLevelSettings& settings, const SampleSet& samples)
    : forms::Screen(program, settings.id, windowOf(settings)), settings_(settings), samples_(samples) {
    std::vector<forms::Design> rows = {panelRow(settings.mapViewer)};
    append(rows, mapViewerMapRows(settings.mapViewer));
    append(rows, mapViewerButtonRows(settings.mapViewer));
    append(rows, selectionRows(settings));
    add(rows);
    styleSelection(*this, settings);
    attachMapViewer(*this, settings.mapViewer);

    card::CardPanelOptions options;
    options.cultivars = settings.cultivars;
    card::CardReset reset;
    reset.toSelectionPanel = true;
    reset.farmerList = settings.farmerList;
    card::addCardPanel(*this, options, reset);

    onLoad([this] { startState(); });
    onClick("Command13", [this] { submit(); });
    onClick("Command1", [this] { back(); });
}

// The start state: the map viewer at rest, the card hidden, the selection panel
// shown with the farmer list filled and reading "SELECT". The farmer list is
// filled before the card's results are hidden, on Jagatsinghpur's screen after.
void OneLevelScreen::startState() {
    hideMapViewer(*this, settings_.mapViewer);
    hide(cardPanel);
    if (has(unreadList)) hide(unreadList);
    const bool fillLast = std::string_view(settings_.id) == "Form15";
    if (!fillLast) fillFarmerList();
    card::hideCardResults(*this);
    if (fillLast) fillFarmerList();
}

void OneLevelScreen::fillFarmerList() {
    for (const std::string& entry : samples_.entriesOf(settings_.farmerList)) addItem(settings_.farmerList, entry);
}

// The sample lookup: the list's text as it stands, against the stored keys.
void OneLevelScreen::submit() { submitFarmer(*this, samples_, settings_.farmerList); }

void OneLevelScreen::back() { program().switchTo(menuScreen); }

std::unique_ptr<forms::Screen> makeOneLevelScreen(forms::Program& program, const OneLevelSettings& settings,
                                                  const SampleSet& samples) {
    return std::make_unique<OneLevelScreen>(program, settings, samples);
}

}  // namespace district
