/*
 * Carries out the "ESTIMATE" and "BACK" clicks of the requirement panel. An estimate writes the
 * manure line, then the product rows if the three single-nutrient boxes hold a choice, then the
 * amendment rows. Each step reads texts from the screen, has the engine calculate, and writes the
 * result into caption cells, so the screen itself is the state the steps share. The settings
 * record decides which cells hold the requirement, which tables apply and what happens to a row
 * without a result.
 */
#include "allindia/estimate/estimate_panel.h"

#include <optional>

#include "allindia/estimate/estimate_engine.h"
#include "forms/numbers.h"

namespace allindia::estimate {

namespace {

using forms::Screen;

// The products, materials and amendments are looked up by the exact text of these boxes, so a list
// entry must match its table entry letter for letter.
const std::string nitrogenBox = "Combo1(9)", phosphaticBox = "Combo1(8)", potassicBox = "Combo1(7)",
                  mixedBox = "Combo1(6)", limingBox = "Combo1(10)", alkaliBox = "Combo1(11)";
const std::string manureQuantity = "Text1(4)", ph = "Text3(5)", marker = "Label3(29)";
const std::string chemicalBack = "Command8", estimateBack = "Command68";

// Name and amount cells of a row of the results.
struct RowCells {
    // The product rows leave unit empty, and writeRow never uses it; the amendment rows have a
    // unit cell of their own.
    std::string name, amount, unit;
};
const RowCells nitrogenRow{"Label3(8)", "Label3(9)", ""};
const RowCells phosphaticRow{"Label3(10)", "Label3(11)", ""};
const RowCells potassicRow{"Label3(12)", "Label3(13)", ""};
const RowCells limingRow{"Label3(14)", "Label3(15)", "Label3(24)"};
// The numbering is not in step with the liming row: the name is in cell 23 and the amount in cell
// 16.
const RowCells alkaliRow{"Label3(23)", "Label3(16)", "Label3(25)"};

struct ProductCheck {
    // Refers to one of the box ids defined above, which last as long as the program, so the table
    // holds no copies.
    const std::string& box;
    const char* placeholder;
    const char* prompt;
    const char* title;
};

// Only the exact placeholder means no choice; the first one found is reported.
const ProductCheck productChecks[] = {
    {nitrogenBox, "Nitrogen fertilizer", "You have not selected any nitrogen fertilizer. ",
     "SELECT NITROGEN FERTILIZER"},
    {phosphaticBox, "Phosphatic fertilizer", "You have not selected any Phosphatic fertilizer. ",
     "SELECT PHOSPHATIC FERTILIZER"},
    {potassicBox, "Potassic fertilizer", "You have not selected any potassic fertilizer. ",
     "SELECT POTASSIC FERTILIZER"},
};

// The captions "BACK" empties, in its order.
const char* const estimateResults[] = {"Label3(8)",  "Label3(9)",  "Label3(10)", "Label3(11)", "Label3(12)",
                                       "Label3(13)", "Label3(14)", "Label3(15)", "Label3(16)", "Label3(23)",
                                       "Label3(26)", "Label3(27)", "Label3(28)", "Label3(24)", "Label3(25)"};

// The quantity is copied as typed, with no test that it is a number. An empty field leaves a
// single space in the heading cell and nothing in the amount cell.
void writeManureLine(Screen& s) {
    if (s.isEmpty(manureQuantity)) {
        s.setText("Label3(27)", " ");
        s.setText("Label3(28)", "");
        return;
    }
    s.setText("Label3(27)", " FYM (t / ha)");
    s.setText("Label3(28)", s.text(manureQuantity));
}

// Stops at the first box still showing its placeholder, so the user gets one message per click and
// the focus lands on that box. The mixed box is not tested, because a mixed product is optional.
// An emptied box is not a placeholder and passes.
bool productsChosen(Screen& s) {
    for (const ProductCheck& check : productChecks) {
        if (s.text(check.box) != check.placeholder) continue;
        s.message(check.prompt, check.title);
        s.focus(check.box);
        return false;
    }
    return true;
}

// The requirement as the cells hold it; an empty cell or one that is no number gives nothing.
std::optional<double> requirementValue(const Screen& s, const std::string& cell) {
    return forms::readNumber(s.text(cell));
}

// A row without a result has both texts empty, so testing the name is enough. Without clears such
// a row returns early and the result of an earlier click stays; with clears the empty texts
// overwrite it.
void writeRow(Screen& s, const RowCells& cells, const ProductRow& row, bool clears) {
    if (row.name.empty() && !clears) return;
    s.setText(cells.amount, row.quantity);
    s.setText(cells.name, row.name);
}

void writeProductRows(Screen& s, const EstimateSettings& settings) {
    // The heading is written before anything is calculated, so it appears even if no row finds a
    // result.
    s.setText("Label3(26)", "Fertilizer requirement (kg/ha)");
    const Requirement requirement{requirementValue(s, settings.requirementCells[0]),
                                  requirementValue(s, settings.requirementCells[1]),
                                  requirementValue(s, settings.requirementCells[2])};
    // Choices holds only views of these strings, so they must stay alive until productRows
    // returns. The rows it gives back own their texts.
    const std::string n = s.text(nitrogenBox), p = s.text(phosphaticBox), k = s.text(potassicBox),
                      mixed = s.text(mixedBox);
    const ProductRows rows = productRows(settings.products, {n, p, k, mixed}, requirement, settings.floorsAtZero);
    writeRow(s, phosphaticRow, rows.phosphatic, settings.clearsRowsWithoutResult);
    writeRow(s, nitrogenRow, rows.nitrogen, settings.clearsRowsWithoutResult);
    writeRow(s, potassicRow, rows.potassic, settings.clearsRowsWithoutResult);
}

void writeAmendmentRow(Screen& s, const RowCells& cells, const std::string& name, const std::string& amount,
                       const char* unit) {
    s.setText(cells.amount, amount);
    s.setText(cells.name, name);
    s.setText(cells.unit, unit);
}

// A row without a result is emptied, or keeps its texts and only gets its unit.
void noAmendment(Screen& s, const RowCells& cells, const EstimateSettings& settings, const char* unit) {
    // Clearing takes the unit away too; otherwise "(t/ha)" or "(kg/ha)" would stand beside an
    // empty amount.
    if (settings.clearsRowsWithoutResult)
        writeAmendmentRow(s, cells, "", "", "");
    else
        s.setText(cells.unit, unit);
}

// Changes visibility only; the texts of both rows are written separately by workAmendments. Each
// case hides the three cells of one row and shows the three of the other, while Unchanged keeps
// whatever the previous click left on show.
void showRows(Screen& s, RowOnShow which) {
    switch (which) {
        case RowOnShow::Liming:
            for (const char* id : {"Label3(16)", "Label3(23)"}) s.hide(id);
            for (const char* id : {"Label3(14)", "Label3(15)", "Label3(24)"}) s.show(id);
            s.hide("Label3(25)");
            break;
        case RowOnShow::Alkali:
            for (const char* id : {"Label3(14)", "Label3(15)"}) s.hide(id);
            for (const char* id : {"Label3(16)", "Label3(23)", "Label3(25)"}) s.show(id);
            s.hide("Label3(24)");
            break;
        case RowOnShow::Unchanged: break;
    }
}

// A soil test value for a texture test: nothing when empty; a text that is no
// number stops the click.
std::optional<double> textureValue(const Screen& s, TextureValue v) {
    // Whatever is neither sand nor silt reads the clay field. The marker does not come this way:
    // workAmendments passes its text to textureCase directly.
    const char* id = v == TextureValue::Sand ? "Text3(1)" : v == TextureValue::Silt ? "Text3(2)" : "Text3(3)";
    if (s.isEmpty(id)) return std::nullopt;
    return s.number(id);
}

// The liming row, then the alkali row, both from the pH and the texture case.
void workAmendments(Screen& s, const EstimateSettings& settings) {
    // Without a pH there is no amendment to work out.
    if (s.isEmpty(ph)) {
        // This path returns before showRows, so the row that was visible stays visible, now
        // emptied or with just its unit renewed.
        noAmendment(s, limingRow, settings, "(t/ha)");
        noAmendment(s, alkaliRow, settings, "(kg/ha)");
        return;
    }
    const double p = s.number(ph);
    showRows(s, rowOnShow(p));
    // The texture case is found once, when first needed.
    std::optional<const TextureCase*> found;
    // The optional tells "not looked up yet" from "looked up, but no case holds", which is a null
    // pointer. Either answer is kept, so the fields are read for one search at most. The lambda
    // refers to locals and must not outlive this call.
    auto texture = [&]() {
        if (!found)
            found = textureCase(settings.textures, s.text(marker), [&s](TextureValue v) { return textureValue(s, v); });
        return *found;
    };
    // The result is dropped on purpose: the call makes the search happen now. The soil fields are
    // then read even when no material is listed, so a sand text that is no number can stop the
    // click before either row is written.
    if (settings.textureBeforeChoice) texture();

    const LimingMaterial* material = findMaterial(settings.materials, s.text(limingBox));
    // The order of the two tests matters: texture() runs only for a listed material, and it must
    // be non-null before *texture() is used below. The later call returns the kept pointer without
    // a second search.
    if (material && texture())
        writeAmendmentRow(s, limingRow, std::string(material->text),
                          limingAmount(p, *texture(), *material, settings.floorsAtZero), "(t/ha)");
    else
        noAmendment(s, limingRow, settings, "(t/ha)");

    const AlkaliAmendment* amendment = findAmendment(settings.amendments, s.text(alkaliBox));
    // Worked out whichever row the pH put on show, so a hidden alkali row receives its texts as
    // well.
    if (amendment && texture())
        writeAmendmentRow(s, alkaliRow, std::string(amendment->text),
                          alkaliAmount(p, *texture(), *amendment, settings.floorsAtZero), "(kg/ha)");
    else
        noAmendment(s, alkaliRow, settings, "(kg/ha)");
}

// The amendments come last, after the manure line and products are already on the screen. A pH
// that is no number therefore stops the click with those results in place.
void estimate(Screen& s, const EstimateSettings& settings) {
    s.hide(chemicalBack);
    if (settings.showsPanelBack) s.show(estimateBack);
    writeManureLine(s);
    // A product left unchosen skips the products, not the amendments.
    if (productsChosen(s)) writeProductRows(s, settings);
    workAmendments(s, settings);
}

// Back to the chemical input panel. The soil test values stay as the user left them.
void back(Screen& s, const EstimateSettings& settings) {
    s.show(chemicalBack);
    // Both branches end with both pictures hidden; the setting changes nothing but the order.
    if (settings.backHidesPanelFirst) {
        s.hide("Picture1(3)");
        s.hide("Picture3(0)");
    } else {
        s.hide("Picture3(0)");
        s.hide("Picture1(3)");
    }
    s.show("Picture3(1)");
    s.hide(estimateBack);
    // Empties the texts but leaves visibility alone, so the amendment cells stay shown or hidden
    // as showRows last set them.
    for (const char* id : estimateResults) s.setText(id, "");
    s.hide(limingBox);
    s.hide(alkaliBox);
    if (settings.backResetsStepPictures) {
        for (const char* id : {"Picture4(2)", "Picture4(3)", "Picture4(4)"}) s.hide(id);
        s.show("Picture4(1)");
    }
}

}  // namespace

// The settings not named here keep the defaults of EstimateSettings, including the shared tables
// and zero as the lowest amount.
EstimateSettings mainStateEstimate() {
    EstimateSettings settings;
    settings.requirementCells = {"Label5(0)", "Label5(1)", "Label5(2)"};
    return settings;
}

// Apart from its own cells, this screen hides Picture3(0) before Picture1(3) on "BACK" and leaves
// the Picture4 step pictures alone.
EstimateSettings maharashtraEstimate() {
    EstimateSettings settings;
    settings.requirementCells = {"Label3(4)", "Label3(5)", "Label3(6)"};
    settings.backHidesPanelFirst = false;
    settings.backResetsStepPictures = false;
    return settings;
}

// The handler keeps its own copy of the settings, so a caller may pass a temporary. It holds the
// screen by plain pointer, so the screen must still exist when the click runs.
void wireEstimate(Screen& screen, const EstimateSettings& settings) {
    Screen* self = &screen;
    screen.onClick("Command9", [self, settings] { estimate(*self, settings); });
}

// Both handlers get equal copies of the settings; changing the caller's record afterwards affects
// neither.
void wireEstimatePanel(Screen& screen, const EstimateSettings& settings) {
    wireEstimate(screen, settings);
    Screen* self = &screen;
    screen.onClick(estimateBack, [self, settings] { back(*self, settings); });
}

}  // namespace allindia::estimate
