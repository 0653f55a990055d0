#include "district/general_card_screen.h"

#include "card/card_panel.h"
#include "district/district_menu.h"

namespace district {

namespace {

forms::Window generalWindow() {
    forms::Window w;
    w.caption = "GENERAL";
    w.width = 14535;
    w.height = 10935;
    return w;
}

}  // namespace

GeneralCardScreen::GeneralCardScreen(forms::Program& program) : Screen(program, generalCardScreen, generalWindow()) {
    // No selection panel and no farmer list: the card's BACK ends at the menu.
    card::CardReset reset;
    reset.toSelectionPanel = false;
    reset.switchTo = districtMenuScreen;
    card::addCardPanel(*this, card::CardPanelOptions{}, reset);
    onLoad([this] { load(); });
}

void GeneralCardScreen::load() {
    show(cardPanel);
    card::hideCardResults(*this);
}

std::unique_ptr<forms::Screen> makeGeneralCardScreen(forms::Program& program) {
    return std::make_unique<GeneralCardScreen>(program);
}

}  // namespace district
