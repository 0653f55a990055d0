#include "card/card_generate.h"

#include <cmath>

#include "card/advice.h"
#include "card/card_ids.h"
#include "card/doses.h"
#include "card/lime_gypsum.h"
#include "card/ratings.h"
#include "card/soil_type.h"
#include "forms/numbers.h"
#include "forms/screen.h"

namespace card {

namespace {

using forms::Screen;

// A field's number, or nothing when the field is empty.
std::optional<double> fieldValue(const Screen& s, int field) {
    const std::string id = text5(field);
    if (s.isEmpty(id)) return std::nullopt;
    return s.number(id);
}

// Shows the chosen picture and hides every other picture of its group.
void apply(Screen& s, PictureRange group, Choice choice) {
    if (choice.action == Choice::Action::Leave) return;
    for (int i = group.first; i <= group.last; ++i)
        s.setShown(picture10(i), choice.action == Choice::Action::Show && i == choice.picture);
}

void showCropCaptions(Screen& s) {
    for (int i = 0; i <= 5; ++i) s.show(label8(i));
    for (int i = 11; i >= 6; --i) s.show(label8(i));
}

// Fills an empty N field from organic carbon. No estimate without a soil type
// factor or without organic carbon: the field stays empty and the doses take the
// default N. Returns the text written.
std::optional<std::string> estimateNitrogen(Screen& s) {
    if (!s.isEmpty(text5(field::nitrogen))) return std::nullopt;
    const std::optional<double> factor = soilTypeFactor(s.text(soilTypeBox));
    if (!factor) return std::nullopt;
    const std::optional<double> oc = fieldValue(s, field::organicCarbon);
    if (!oc) return std::nullopt;
    const double estimate = nitrogenFromOrganicCarbon(*oc, *factor);
    // An organic carbon so large that the estimate has no finite value gives no estimate.
    if (!std::isfinite(estimate)) return std::nullopt;
    const std::string n = forms::numberText(estimate);
    s.setText(text5(field::nitrogen), n);
    return n;
}

void swapButtonsAndOpenResults(Screen& s) {
    s.show(backButton);
    s.hide(generateButton);
    s.show(picture10(picture::bioFertilizer));
    s.show(fertilityContainer);
    s.setText(unitCaption, "kg/ha");
}

void adviseSoilApplication(Screen& s) {
    for (const AdviceRule& rule : adviceRules()) apply(s, rule.group, adviceChoice(rule, fieldValue(s, rule.field)));
}

void rateFertility(Screen& s, int field) {
    const FertilityRating& rating = fertilityRating(field);
    apply(s, rating.group, fertilityChoice(rating, fieldValue(s, field)));
}

// The working box beside the card stands for a value the user has not submitted.
void askIfMissing(Screen& s, int box, const char* prompt, const char* title) {
    const std::string id = text3(box);
    if (!s.has(id) || !s.isEmpty(id)) return;
    s.message(prompt, title);
    s.focus(id);
}

void rateFertilityClasses(Screen& s) {
    rateFertility(s, field::organicCarbon);
    askIfMissing(s, 7, "You have not submitted soil nitrogen value. ", "SUBMIT NITROGEN INFORMATION");
    rateFertility(s, field::nitrogen);
    askIfMissing(s, 8, "You have not submitted soil phosphorus value. ", "SUBMIT PHOSPHORUS INFORMATION");
    rateFertility(s, field::phosphorus);
    askIfMissing(s, 9, "You have not submitted soil potassium value. ", "SUBMIT POTASSIUM INFORMATION");
    rateFertility(s, field::potassium);
    for (int f : {field::sulphur, field::zinc, field::boron, field::iron, field::manganese, field::copper})
        rateFertility(s, f);
}

// Soil N, P and K for the doses; an empty field counts as its default.
SoilNpk readSoil(const Screen& s) {
    const SoilNpk defaults;
    return {fieldValue(s, field::nitrogen).value_or(defaults.n), fieldValue(s, field::phosphorus).value_or(defaults.p),
            fieldValue(s, field::potassium).value_or(defaults.k)};
}

// Writes three captions of a row in the given order of their places.
void writeCaptions(Screen& s, const std::array<std::string, 3>& ids, const std::array<std::string, 3>& texts,
                   const std::array<std::size_t, 3>& order = {0, 1, 2}) {
    for (std::size_t i : order) s.setText(ids[i], texts[i]);
}

void writeCropRow(Screen& s, const CropRow& row, const CropDoses& doses) {
    // The P2O5 and K2O doses go in first, then the N dose that the limits give.
    writeCaptions(s, row.doseSlots, doses.doses, {1, 2, 0});
    if (row.straightProducts && doses.straightProducts)
        writeCaptions(s, row.straightProducts->captions, *doses.straightProducts);
    writeCaptions(s, row.combination1, doses.combination1);
    // DAP first, then MOP; the urea, less the DAP's nitrogen, comes last.
    writeCaptions(s, row.combination2, doses.combination2, {1, 2, 0});
}

void workCropRows(Screen& s, const CropTable& crops) {
    const Npk credits = manureCredits();
    s.show(picture10(picture::farmyardManure));
    const SoilNpk soil = readSoil(s);
    for (std::size_t r = 0; r < crops.rows.size(); ++r) {
        if (crops.interlude && static_cast<int>(r) == crops.interludeBefore) crops.interlude(s, soil);
        writeCropRow(s, crops.rows[r], cropDoses(crops.rows[r], soil, credits));
    }
}

void recommendLimeOrGypsum(Screen& s) {
    const Amendment a = limeOrGypsum(fieldValue(s, field::ph));
    s.setText(amountCaption, a.amount);
    if (a.unit) s.setText(unitCaption, *a.unit);
    switch (a.picture) {
        case Amendment::Picture::Lime: apply(s, {picture::lime, picture::gypsum}, Choice::show(picture::lime)); break;
        case Amendment::Picture::Gypsum: apply(s, {picture::lime, picture::gypsum}, Choice::show(picture::gypsum)); break;
        case Amendment::Picture::None: apply(s, {picture::lime, picture::gypsum}, Choice::hideAll()); break;
        case Amendment::Picture::Untouched: break;
    }
}

}  // namespace

void generateCard(Screen& s, const CropTable& crops, CardState& state) {
    // Ratings and advice.
    showCropCaptions(s);
    s.show(adviceContainer);
    const std::optional<std::string> estimate = estimateNitrogen(s);
    swapButtonsAndOpenResults(s);
    adviseSoilApplication(s);
    apply(s, phGroup, phChoice(fieldValue(s, field::ph)));
    apply(s, salinityGroup, salinityChoice(fieldValue(s, field::ec)));
    rateFertilityClasses(s);
    // Doses, combinations, lime or gypsum.
    workCropRows(s, crops);
    recommendLimeOrGypsum(s);
    // Last, so that a click undone for an unreadable number leaves no trace here.
    state.estimatedN = estimate;
}

}  // namespace card
