#include "allindia/card_print_button.h"

#include "card/card_ids.h"

namespace allindia {

void wireCardPrintButton(forms::Screen& screen) {
    forms::Screen* self = &screen;
    screen.onClick(card::printButton, [self] {
        // A print that failed has said so and changes nothing on the screen.
        if (!self->print()) return;
        self->show(card::generateButton);
        self->hide(card::backButton);
        self->hide(card::printButton);
    });
}

}  // namespace allindia
