/*
 * Lays out and runs a screen with two states: the choice of elements, with the element buttons
 * shown, and one open sheet, with those buttons hidden and Refresh shown. The constructor builds
 * the controls from tables and hooks up the clicks; load hides Refresh and the pictures. A click
 * on an element goes to showSheet, which fills the labels and shows that element's pictures, and
 * refresh undoes it. No field records which sheet is open: the state lives in the controls alone.
 */
#include "district/viewers/diagnostic_tool.h"

#include <array>
#include <optional>
#include <string>

namespace district::viewers {

namespace {

using forms::Kind;
using forms::noIndex;
using forms::Rgb;

constexpr Rgb darkBlue{0, 0, 64}, green{0, 255, 0}, magenta{255, 0, 255}, cyan{0, 255, 255}, yellow{255, 255, 0};

constexpr const char* refreshButton = "Command17";
constexpr const char* backButton = "Command18";
constexpr const char* menuScreen = "Form1";

constexpr const char* roleHeading = "Role in plant nutrition";
constexpr const char* deficiencyHeading = "Deficiency symptoms";
constexpr const char* toxicityHeading = "Toxicity synptoms";

forms::Window toolWindow() {
    forms::Window w;
    w.caption = "VISUAL DIAGNOSTIC TOOL";
    w.width = 11865;
    w.height = 8355;
    w.back = darkBlue;
    return w;
}

struct LabelDesign {
    const char* name;
    const char* caption;
    int left, top, width, height;
    std::optional<Rgb> fore;
    Rgb back;
    double pointSize;
    forms::Align align;
};

// The banner, the name, the three headings and the three texts.
const std::array<LabelDesign, 8> labels{{
    {"Label1", instructionText, 0, 0, 11895, 975, std::nullopt, green, 18, forms::Align::Center},
    {"Label2", "", 3480, 960, 4455, 615, magenta, darkBlue, 24, forms::Align::Center},
    {"Label6", "", 120, 1800, 3975, 375, magenta, darkBlue, 13.5, forms::Align::Left},
    {"Label7", "", 4920, 1800, 3255, 375, green, darkBlue, 13.5, forms::Align::Left},
    {"Label8", "", 8280, 1800, 3375, 375, cyan, darkBlue, 13.5, forms::Align::Left},
    {"Label3", "", 120, 2280, 4455, 2535, yellow, darkBlue, 12, forms::Align::Left},
    {"Label4", "", 4800, 2280, 3375, 2535, cyan, darkBlue, 12, forms::Align::Left},
    {"Label5", "", 8280, 2280, 3495, 2535, green, darkBlue, 12, forms::Align::Left},
}};

// The element buttons lie in two rows of eight; the first and sixth columns are wider.
constexpr std::array<int, 8> columnLefts{0, 1560, 3000, 4440, 5880, 7320, 8880, 10320};
constexpr int firstRowTop = 1200, secondRowTop = 1800, elementButtonHeight = 375;

// Works out the place of element button n, counting from 0. For n = 13 the column is 13 % 8 = 5,
// so left is 7320 and the width 1335, and as 13 is not below 8 it goes in the second row. From n =
// 16 on, buttons would land on top of that row. The name is left empty for the caller to fill in.
forms::Design elementButtonRow(int n, const char* caption) {
    const int column = n % 8;
    const int width = (column == 0 || column == 5) ? 1335 : 1215;
    return {Kind::Button, "", noIndex, "", columnLefts[static_cast<std::size_t>(column)],
            n < 8 ? firstRowTop : secondRowTop, width, elementButtonHeight, caption};
}

const std::array<forms::Design, 2> lowerButtons{{
    {Kind::Button, refreshButton, noIndex, "", 3960, 7680, 1335, 375, "Refresh"},
    {Kind::Button, backButton, noIndex, "", 5400, 7680, 1455, 615, "Back to Main Page"},
}};

std::string pictureId(int number) { return "Picture" + std::to_string(number); }

}  // namespace

DiagnosticTool::DiagnosticTool(forms::Program& program) : Screen(program, diagnosticToolScreen, toolWindow()) {
    // The element buttons come first, so they lie in front of the name and headings
    // that share their band.
    int n = 0;
    for (const ElementSheet& sheet : elementSheets()) {
        forms::Design row = elementButtonRow(n++, sheet.name);
        row.name = sheet.button;
        add(row).style.bold = true;
    }
    for (const forms::Design& row : lowerButtons) {
        forms::Control& b = add(row);
        b.style.pointSize = 9.75;  // the screen's own font
        b.style.bold = true;
    }
    for (const LabelDesign& l : labels) {
        forms::Control& label = add({Kind::Label, l.name, noIndex, "", l.left, l.top, l.width, l.height, l.caption});
        label.style.fore = l.fore;
        label.style.back = l.back;
        label.style.pointSize = l.pointSize;
        label.style.bold = true;
        label.style.align = l.align;
    }
    for (const SymptomPicture& p : symptomPictures()) {
        // A named local, because the design row is given a bare pointer into it, which must stay
        // valid until add returns.
        const std::string name = pictureId(p.number);
        forms::Control& picture =
            add({Kind::Picture, name.c_str(), noIndex, "", p.left, symptomPictureTop, p.width, p.height});
        picture.art = "district/symptoms/picture" + std::to_string(p.number);
        picture.artAtOwnSize = true;
        picture.accessibleName = p.shows;
        picture.tabStop = false;
    }

    onLoad([this] { load(); });
    // The handler keeps a reference to its sheet, not a copy, so the storage behind
    // elementSheets() must outlive the screen.
    for (const ElementSheet& sheet : elementSheets()) onClick(sheet.button, [this, &sheet] { showSheet(sheet); });
    onClick(refreshButton, [this] { refresh(); });
    onClick(backButton, [this] { this->program().switchTo(menuScreen); });
}

void DiagnosticTool::hidePictures() {
    // Goes by number and not by the sheet on show, so picture numbers must stay within 1 to 39 to
    // be hidden here.
    for (int n = 1; n <= symptomPictureCount; ++n) hide(pictureId(n));
}

void DiagnosticTool::load() {
    hide(refreshButton);
    hidePictures();
}

// Clears nothing first. It relies on the sheet's labels being empty, which holds because the
// element buttons are hidden while a sheet is open and refresh blanks the labels before a new
// choice. Without that, a role-only sheet would keep headings and texts of the one before.
void DiagnosticTool::showSheet(const ElementSheet& sheet) {
    setText("Label2", sheet.name);
    if (sheet.full) {
        setText("Label3", sheet.role);
        setText("Label4", sheet.deficiency);
        setText("Label5", sheet.toxicity);
        setText("Label6", roleHeading);
        setText("Label7", deficiencyHeading);
        setText("Label8", toxicityHeading);
    } else {
        // The role alone, in the middle column under its heading.
        setText("Label4", sheet.role);
        setText("Label7", roleHeading);
    }
    show(refreshButton);
    for (const ElementSheet& s : elementSheets()) hide(s.button);
    for (int n : sheet.pictures) show(pictureId(n));
    setText("Label1", sheetHeading);
}

void DiagnosticTool::refresh() {
    // Blanks the name, headings and texts whichever kind of sheet was open; Label1 is the banner
    // and gets its instruction back below.
    for (int n = 2; n <= 8; ++n) setText("Label" + std::to_string(n), "");
    hide(refreshButton);
    for (const ElementSheet& s : elementSheets()) show(s.button);
    hidePictures();
    setText("Label1", instructionText);
}

std::unique_ptr<forms::Screen> makeDiagnosticTool(forms::Program& program) {
    return std::make_unique<DiagnosticTool>(program);
}

}  // namespace district::viewers
