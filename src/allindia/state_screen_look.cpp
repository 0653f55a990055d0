/*
 * Restyles the controls of a state screen that has already been laid out, setting faces, grounds,
 * borders and alignment. Each screen has its own pass over the controls, followed by exceptions
 * for particular ids; a later assignment replaces an earlier one, so the order of the steps
 * matters. Controls added after the pass keep their design look. Both passes finish each control
 * with the same field rules.
 */
#include "allindia/state_screen_look.h"

#include <set>
#include <string>

#include "allindia/assessment/field_tests.h"
#include "allindia/assessment/soil_colour.h"
#include "card/card_ids.h"

namespace allindia {

namespace {

using forms::Control;
using forms::Kind;
using forms::Rgb;

constexpr Rgb cream{255, 255, 192};
constexpr Rgb lavender{192, 192, 255};
constexpr Rgb green{128, 255, 128};
constexpr Rgb paleGreen{192, 255, 192};
constexpr Rgb palePink{255, 224, 232};
constexpr Rgb white{255, 255, 255};

constexpr double smallFace = 8.25;
constexpr double windowFace = 9.75;
constexpr double gridTextFace = 7.5;

// Matches the full id with its index, such as "Combo1(6)", whereas c.name is shared by a whole
// control array.
bool among(const Control& c, const std::set<std::string>& ids) { return ids.count(c.id()) != 0; }

const std::set<std::string> sampleHeader = {"Text1(0)",  "Text1(1)",  "Text1(2)",  "Text1(3)",  "Text1(4)",
                                            "Text1(5)",  "Combo1(0)", "Combo1(1)", "Combo1(2)", "Combo1(3)",
                                            "Combo1(4)", "Combo1(5)", "Combo1(12)"};
const std::set<std::string> productLists = {"Combo1(6)", "Combo1(7)", "Combo1(8)",
                                            "Combo1(9)", "Combo1(10)", "Combo1(11)"};
const std::set<std::string> sheetValues = {"Combo2", "Text3(0)", "Text3(1)", "Text3(2)", "Text3(3)", "Text3(4)"};

// Outer spaces are trimmed before the search, so " SOIL TEST PROCEDURE" counts and " BACK" does
// not. A blank or empty caption gives false.
bool moreThanOneWord(const std::string& caption) {
    auto first = caption.find_first_not_of(' ');
    auto last = caption.find_last_not_of(' ');
    return first != std::string::npos && caption.substr(first, last - first + 1).find(' ') != std::string::npos;
}

// Leaves colour, border and alignment alone, so those set by the design survive.
void face(Control& c, double size, bool bold) {
    c.style.font = "MS Sans Serif";
    c.style.pointSize = size;
    c.style.bold = bold;
}

// Fields, scores and the fixed grounds both screens share.
void fieldLook(Control& c) {
    // Must run after the callers choose a ground, or their cream would replace the lavender of the
    // Text2 boxes.
    if (c.kind == Kind::TextBox) c.style.border = true;
    if (c.name == "Text2") {
        c.style.back = lavender;
        c.style.align = forms::Align::Center;
    }
    if (c.id() == "Picture1(4)") c.style.back = white;
}

// The twelve captions of the soil colour table.
std::set<std::string> colourTableCaptions() {
    const assessment::ColourCaptions& captions = assessment::colourCaptions();
    std::set<std::string> out = {captions.corner, captions.rowHeading};
    out.insert(captions.headings.begin(), captions.headings.end());
    out.insert(captions.values.begin(), captions.values.end());
    return out;
}

// Climbs from the control itself through its parents, so the card panel counts as on the card. An
// empty or unknown parent ends the climb with false, and the limit of 64 steps stops a cycle of
// parents from looping forever.
bool onCard(const forms::Screen& screen, const Control& c) {
    const Control* at = &c;
    for (int depth = 0; at && depth < 64; ++depth) {
        if (at->id() == card::cardPanel) return true;
        at = at->parent.empty() ? nullptr : screen.control(at->parent);
    }
    return false;
}

}  // namespace

void applyMainStateLook(forms::Screen& screen) {
    for (const Control& each : screen.controls()) {
        // Label2(14) keeps the 12 point bold face that addRatingCaptions gave it.
        if (onCard(screen, each) || each.id() == "Label2(14)") continue;
        Control& c = *screen.control(each.id());
        bool regular = among(c, sampleHeader);
        bool bold = c.kind == Kind::ComboBox || c.name == "Text3" || (c.kind == Kind::Button && moreThanOneWord(c.text));
        // The sample header is tested first, because its combo boxes would otherwise turn bold. A
        // button reading "ESTIMATE" falls through to 9.75 point, while a caption of two words gets
        // 8.25.
        if (regular)
            face(c, smallFace, false);
        else if (bold)
            face(c, smallFace, true);
        else
            face(c, windowFace, true);
        if (regular || among(c, sheetValues)) c.style.back = cream;
        fieldLook(c);
    }
    // The soil colour table's captions are in the small bold face on this
    // screen too, not in the window's larger one.
    for (const std::string& id : colourTableCaptions())
        if (Control* c = screen.control(id)) face(*c, smallFace, true);
    if (Control* rating = screen.control("Picture2(0)")) rating->style.back = palePink;
    // The loop passes over controls on the card, so this box gets its look separately.
    if (Control* soilType = screen.control(card::soilTypeBox)) {
        face(*soilType, smallFace, true);
        soilType->style.back = paleGreen;
    }
}

void applyMaharashtraLook(forms::Screen& screen) {
    for (const Control& each : screen.controls()) {
        if (each.id() == "Label2(14)") continue;
        Control& c = *screen.control(each.id());
        face(c, smallFace, true);
        // Combo1(9) turns green and Text3(5) cream; a Text2 box is cream only until fieldLook
        // makes it lavender.
        if (c.kind == Kind::TextBox || c.kind == Kind::ComboBox) c.style.back = among(c, productLists) ? green : cream;
        fieldLook(c);
    }
    if (Control* rating = screen.control("Picture2(0)")) rating->style.back = green;
    // The biological grid's rows are 975 high, too low for the longest poor-class
    // texts in the small bold face; its three text columns take a smaller regular
    // face, so every text shows whole and the status words keep the bold one.
    for (const auto& row : assessment::biologicalGrid().rows)
        for (int cell = 1; cell < assessment::cellCount; ++cell)
            if (Control* c = screen.control(row.cells[cell])) face(*c, gridTextFace, false);
}

}  // namespace allindia
