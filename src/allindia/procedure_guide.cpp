/*
 * Builds the procedure guide window and runs its two states: the choice of tests, and one test
 * with its procedure. The fixed controls come from a design table and the test buttons from
 * fieldTests(), so buttons, texts and handlers follow the same list. Choosing a test fills the
 * captions and hides the other buttons; "REFRESH" undoes both. What is on show is held in the
 * controls alone.
 */
#include "allindia/procedure_guide.h"

#include <string>

#include "allindia/procedure_guide_texts.h"
#include "allindia/screen_switches.h"

namespace allindia {

namespace {

using forms::Kind;

constexpr forms::Rgb darkRed{128, 0, 0};
constexpr forms::Rgb green{0, 128, 0};
constexpr forms::Rgb darkBlue{0, 0, 192};
constexpr forms::Rgb white{255, 255, 255};
constexpr forms::Rgb yellow{255, 255, 0};

// Label2(0) is the procedure text, Label2(1) the heading, and 2 to 6 the five steps.
// infiltrometerSteps() must supply at least five texts, as i - firstStep runs from 0 to 4.
constexpr int firstStep = 2;
constexpr int lastStep = 6;

// Gives the id of a Label2 control, not the text it shows.
std::string caption(int index) { return forms::controlId("Label2", index); }

// The step captions come before the procedure text: a shown step lies in front of it.
const std::vector<forms::Design>& design() {
    // The procedure text reaches from 2040 to 2040 + 2055 = 4095, so it overlaps step 2 at 2880
    // and step 3 at 3600. Moving its row ahead of the steps would let it cover them.
    static const std::vector<forms::Design> rows = {
        // kind        name        index           parent left  top   width  height caption
        {Kind::Label,  "Label1",   forms::noIndex, "",    0,    0,    12375, 495,
         "CLICK ON THE TEST TO GET DETAILED INFORMATION ON PROCEDURE TO CONDUCT THE TEST"},
        {Kind::Label,  "Label2",   1,              "",    120,  1560, 4815,  375},
        {Kind::Label,  "Label2",   2,              "",    840,  2880, 10695, 615},
        {Kind::Label,  "Label2",   3,              "",    840,  3600, 10695, 855},
        {Kind::Label,  "Label2",   4,              "",    840,  4560, 10695, 375},
        {Kind::Label,  "Label2",   5,              "",    840,  5040, 10695, 375},
        {Kind::Label,  "Label2",   6,              "",    840,  5520, 10695, 975},
        {Kind::Label,  "Label2",   0,              "",    840,  2040, 10695, 2055},
        {Kind::Button, "Command13", forms::noIndex, "",   2760, 6720, 2175,  495, "BACK TO SOIL HEALTH CARD"},
        {Kind::Button, "Command11", forms::noIndex, "",   4920, 6720, 1695,  495, "REFRESH"},
        {Kind::Button, "Command12", forms::noIndex, "",   6840, 6720, 1335,  495, "PRINT OUTPUT"},
    };
    return rows;
}

void addTestButtons(forms::Screen& screen) {
    for (const FieldTest& test : fieldTests()) {
        screen.add({Kind::Button, test.button, forms::noIndex, "", test.left, test.top, test.width, 495, test.caption});
    }
}

// Needs every control to be on the screen already, since it walks them all. The common size and
// bold come first; the instruction's 12 points would be overwritten if set before that loop.
void setLook(forms::Screen& screen) {
    for (const forms::Control& c : screen.controls()) {
        forms::Style& style = screen.control(c.id())->style;
        style.pointSize = 9.75;
        style.bold = true;
    }
    forms::Style& instruction = screen.control("Label1")->style;
    instruction.pointSize = 12;
    instruction.align = forms::Align::Center;
    instruction.fore = darkRed;
    instruction.back = yellow;
    screen.control(caption(1))->style.fore = darkRed;
    for (int i = 0; i <= lastStep; ++i) screen.control(caption(i))->style.back = white;
    screen.control(caption(0))->style.fore = green;
    for (int i = firstStep; i <= lastStep; ++i) {
        // The steps alternate dark blue and green, the first in blue.
        screen.control(caption(i))->style.fore = (i - firstStep) % 2 == 0 ? darkBlue : green;
    }
}

// Keeps nothing but a reference to the screen, which must outlive it.
class ProcedureGuide {
public:
    explicit ProcedureGuide(forms::Screen& screen) : screen_(screen) {}

    // No test is chosen at the start, so "REFRESH" has nothing to undo and stays hidden with the
    // steps.
    void load() {
        screen_.hide("Command11");
        hideSteps();
    }

    void choose(const FieldTest& test) {
        screen_.setText(caption(1), test.heading);
        screen_.setText(caption(0), test.procedure);
        // Converting to std::string makes this a comparison of characters rather than of pointers.
        bool infiltrometer = std::string(test.button) == infiltrometerButton;
        // For the other tests the steps get empty texts, so nothing of the infiltrometer remains
        // in them.
        for (int i = firstStep; i <= lastStep; ++i) {
            screen_.setText(caption(i), infiltrometer ? infiltrometerSteps()[i - firstStep] : "");
        }
        // Compares addresses, so test must be the element of fieldTests() itself; a copy would
        // match none and every test button would disappear.
        for (const FieldTest& other : fieldTests()) screen_.setShown(other.button, &other == &test);
        screen_.show("Command11");
        if (infiltrometer) {
            for (int i = firstStep; i <= lastStep; ++i) screen_.show(caption(i));
        }
    }

    // Returns to the state after load: captions empty, all test buttons back, and "REFRESH" and
    // the steps hidden.
    void refresh() {
        screen_.setText(caption(1), "");
        screen_.setText(caption(0), "");
        for (int i = firstStep; i <= lastStep; ++i) screen_.setText(caption(i), "");
        for (const FieldTest& test : fieldTests()) screen_.show(test.button);
        screen_.hide("Command11");
        hideSteps();
    }

private:
    void hideSteps() {
        for (int i = firstStep; i <= lastStep; ++i) screen_.hide(caption(i));
    }

    forms::Screen& screen_;
};

}  // namespace

std::unique_ptr<forms::Screen> makeProcedureGuide(forms::Program& program) {
    forms::Window window;
    window.caption = "SOIL TEST PROCEDURE";
    window.width = 12420;
    window.height = 9075;
    window.back = white;
    auto screen = std::make_unique<forms::Screen>(program, "Form2", window);
    // The instruction line is added ahead of the test buttons and the rest after them, which is
    // why the loop below starts at 1.
    screen->add(design()[0]);
    addTestButtons(*screen);
    for (std::size_t i = 1; i < design().size(); ++i) screen->add(design()[i]);
    setLook(*screen);

    // The handlers share one guide, which lives as long as any of them holds it. Its reference to
    // the screen stays valid on return, because returning the unique_ptr does not move the screen
    // object.
    auto guide = std::make_shared<ProcedureGuide>(*screen);
    screen->onLoad([guide] { guide->load(); });
    for (const FieldTest& test : fieldTests()) {
        // Captures the table element by reference, as choose needs its address, so the table must
        // outlast the handler.
        screen->onClick(test.button, [guide, &test] { guide->choose(test); });
    }
    screen->onClick("Command11", [guide] { guide->refresh(); });
    forms::Screen& self = *screen;
    screen->onClick("Command12", [&self] { self.print(); });
    // "BACK TO SOIL HEALTH CARD" brings up the state map before the guide goes.
    // Emptying the guide's captions on the way would leave no trace, since the
    // guide is discarded at once and starts afresh when opened again.
    wireScreenSwitches(*screen);
    return screen;
}

}  // namespace allindia
