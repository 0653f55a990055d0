// "DETERMINE SOIL HEALTH" of the Andhra Pradesh screen: the laboratory values in
// words beside their boxes, the soil colour behaviour, the texture marker, and
// the opening of the district and season step. A value that falls in no class
// leaves its caption as it was.
#include <map>

#include "allindia/assessment/chemical.h"
#include "allindia/assessment/soil_colour.h"
#include "allindia/assessment/steps.h"
#include "allindia/assessment/texture.h"
#include "allindia/unreachable/ap_handlers.h"
#include "forms/control.h"

namespace allindia::unreachable {

namespace {

using Words = std::vector<const char*>;

// The interpretation caption beside each rated box.
const std::map<std::string, std::string>& captionOf() {
    static const std::map<std::string, std::string> captions = {
        {"Text3(16)", "Label2(27)"}, {"Text3(15)", "Label2(13)"}, {"Text3(14)", "Label2(12)"},
        {"Text3(13)", "Label2(11)"}, {"Text3(12)", "Label2(10)"}, {"Text3(11)", "Label2(9)"},
        {"Text3(10)", "Label2(8)"},  {"Text3(9)", "Label2(7)"},   {"Text3(8)", "Label2(6)"},
        {"Text3(7)", "Label2(5)"},   {"Text3(6)", "Label2(4)"},   {"Text3(5)", "Label2(3)"},
    };
    return captions;
}

const Words& wordsFor(const std::string& box) {
    static const Words nutrient = {"Low", "Medium", "High", "Excessive"};
    static const Words salinity = {"Non saline", "Slightly saline", "Moderately saline", "Strongly saline",
                                   "Very strongly saline"};
    static const Words reaction = {"Very strongly acidic", "Strongly acidic", "Acidic", "Mildly acidic",
                                   "Neutral", "Mildly alkaline", "Strongly alkaline", "Very strongly alkaline"};
    if (box == "Text3(6)") return salinity;
    if (box == "Text3(5)") return reaction;
    return nutrient;
}

// Empty: "NA"; a class: its word; no class: nothing written.
void rateInto(forms::Screen& s, const std::string& box, const std::string& caption, const assessment::Scale& scale,
              const Words& words) {
    if (s.isEmpty(box)) {
        s.setText(caption, "NA");
        return;
    }
    if (const std::optional<int> level = assessment::levelOf(scale, s.number(box)))
        s.setText(caption, words[static_cast<std::size_t>(*level)]);
}

// Organic carbon to N by the three-level status class (four for sulphur), the
// messages for an empty K, P or N, then EC and pH: the status class rows of the
// state screens' chemical rating, words in place of pictures.
void rateLaboratoryValues(forms::Screen& s) {
    for (const assessment::RatingRow& row : assessment::maharashtraRatingRows()) {
        if (row.messageWhenEmpty && s.isEmpty(row.field)) {
            s.message(row.message.prompt, row.message.title);
            s.focus(row.field);
        }
        rateInto(s, row.field, captionOf().at(row.field), row.scale, wordsFor(row.field));
    }
}

void rateTexture(forms::Screen& s) {
    static const char* const boxes[] = {"Text3(1)", "Text3(2)", "Text3(3)"};
    const assessment::TextureOutcome outcome = assessment::textureOf(
        s.text(boxes[0]), s.text(boxes[1]), s.text(boxes[2]), [&s](int i) { return s.number(boxes[i]); });
    if (outcome.notGiven)
        s.setText("Label2(2)", "NA");
    else if (outcome.textureClass)
        s.setText("Label2(2)", assessment::textureWord(*outcome.textureClass));
}

// A colour that is none of the list's writes nothing, headings included.
void describeColour(forms::Screen& s) {
    const assessment::ColourRow* row = assessment::colourRow(s.text("Combo2"));
    if (!row) return;
    const assessment::ColourCaptions& captions = assessment::colourCaptions();
    s.setText(captions.corner, "Property ");
    s.setText(captions.rowHeading, "Behaviour");
    for (std::size_t b = 0; b < assessment::behaviourCount; ++b) {
        s.setText(captions.headings[b], captions.headingTexts[b]);
        s.setText(captions.values[b], row->words[b]);
    }
}

}  // namespace

void apDetermineSoilHealth(forms::Screen& s) {
    // Every given box is read first: one that is no number undoes the click
    // before any message is shown.
    for (int i = 0; i <= 16; ++i) {
        const std::string box = forms::controlId("Text3", i);
        if (!s.isEmpty(box)) s.number(box);
    }
    s.setText("Combo3(0)", "SELECT");
    s.setText("Label3(29)", assessment::textureMarker(s.text("Text3(1)")));
    rateTexture(s);
    rateLaboratoryValues(s);
    static const Words suitability = {"Suitable", "Moderately Suitable", "Not suitable"};
    rateInto(s, "Text3(4)", "Label2(26)", assessment::bulkDensityScale(), suitability);
    s.show("Picture3(0)");
    for (int i = 0; i <= 27; ++i) s.show(forms::controlId("Label2", i));
    describeColour(s);
    static const Words depth = {"Very shallow", "Shallow", "Medium", "Deep", "Very Deep"};
    rateInto(s, "Text3(0)", "Label2(1)", assessment::depthScale(), depth);
    for (const char* id : {"Combo3(0)", "Combo3(1)", "Command69"}) s.show(id);
    s.setText("Label3(35)", "SELECT DISTRICT");
    s.setText("Label3(36)", "SELECT CROP YOU WANT TO GROW");
}

}  // namespace allindia::unreachable
