#include "district/district_menu.h"

#include "card/card_panel.h"
#include "district/district_buttons.h"
#include "district/district_menu_design.h"
#include "district/sample_lookup.h"
#include "district/viewers/micronutrient_maps.h"

namespace district {

namespace {

forms::Window menuWindow() {
    forms::Window w;
    w.caption = "SUNDERGARH - II";
    w.width = 970 * 15;
    w.height = 719 * 15;
    return w;
}

}  // namespace

DistrictMenu::DistrictMenu(forms::Program& program, const SampleSet& samples)
    : Screen(program, districtMenuScreen, menuWindow()), samples_(samples) {
    addDistrictMenuPanel(*this);
    addSundargarhPanel(*this);

    onLoad([this] { load(); });
    for (const DistrictButton& b : districtButtons()) {
        if (*b.target == '\0') continue;  // the Sundargarh-II button stays on this screen
        const std::string target = b.target;
        onClick(b.name, [this, target] { openScreen(target); });
    }
    const std::string roles = nutrientRolesButton().target;
    onClick(nutrientRolesButton().name, [this, roles] { openScreen(roles); });
    onClick("Command2", [this] { openSundargarhPanel(); });
    onClick("Command8", [this] { backToMenu(); });
    onClick("Command13", [this] { submit(); });
}

void DistrictMenu::load() {
    viewers::hideMicronutrientMaps(*this);
    hide(selectionPanel);
    hide(cardPanel);
    show(menuPanel);
    for (const std::string& entry : samples_.entriesOf(sundargarhFarmerList)) addItem(sundargarhFarmerList, entry);
    card::hideCardResults(*this);
}

// A screen that this program does not have yet leaves the menu as it is.
void DistrictMenu::openScreen(const std::string& target) {
    if (program().knows(target)) program().switchTo(target);
}

void DistrictMenu::openSundargarhPanel() {
    hide(menuPanel);
    show(selectionPanel);
}

void DistrictMenu::backToMenu() {
    show(menuPanel);
    hide(selectionPanel);
    hide(cardPanel);
}

// A farmer without a stored sample keeps the user on the list rather than
// showing a card that belongs to nobody.
void DistrictMenu::submit() { submitFarmer(*this, samples_, sundargarhFarmerList); }

std::unique_ptr<forms::Screen> makeDistrictMenu(forms::Program& program, const SampleSet& samples) {
    return std::make_unique<DistrictMenu>(program, samples);
}

}  // namespace district
