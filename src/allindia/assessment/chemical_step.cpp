// The chemical rating of "DETERMINE SOIL HEALTH" and the opening of the
// selection chain that ends the step.
#include "allindia/assessment/steps.h"
#include "forms/control.h"

namespace allindia::assessment {

namespace {

std::string picture2(int index) { return forms::controlId("Picture2", index); }

// Shows the picture of one level of a row (or none) and hides the rest of the row.
void showRating(forms::Screen& s, const RatingRow& row, std::optional<int> level) {
    for (std::size_t i = 0; i < row.pictures.size(); ++i)
        s.setShown(picture2(row.pictures[i]), level && static_cast<std::size_t>(*level) == i);
}

}  // namespace

void rateLaboratoryValues(forms::Screen& s, const Edition& e) {
    s.show("Picture2(0)");
    s.show("Picture2(45)");
    for (const RatingRow& row : e.ratingRows) {
        if (s.isEmpty(row.field)) {
            if (row.messageWhenEmpty) {
                s.message(row.message.prompt, row.message.title);
                s.focus(row.field);
            }
            // A value taken away leaves no rating of the earlier value on show.
            showRating(s, row, std::nullopt);
            continue;
        }
        showRating(s, row, levelOf(row.scale, s.number(row.field)));
    }
}

void openSelectionChain(forms::Screen& s, const Edition& e) {
    s.show("Combo3(0)");
    s.show("Combo3(1)");
    s.setText("Label3(35)", "SELECT DISTRICT");
    s.setText("Label3(36)", "SELECT CROP GROWING SEASON");
    run(s, hiding({"Combo3(2)", "Combo3(3)", "Combo3(4)", "Combo3(5)", "Text4", "Command10", "Command7", "Command11"}));
    s.show("Command69");
    s.hide("COMMAND15");
    // What an earlier pass through the chain left on show goes too, so the chain
    // starts again from its first two steps.
    run(s, hiding({"Picture4(2)", "Picture4(3)", "Picture4(4)"}));
    s.setText("Label3(37)", "");
    if (e.which == StateScreen::Maharashtra) run(s, hiding({"Command12", "Command13"}));
}

}  // namespace allindia::assessment
