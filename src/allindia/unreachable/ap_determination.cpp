// "DETERMINE SOIL HEALTH" of the Andhra Pradesh screen: the laboratory values in
// words beside their boxes, the soil colour behaviour, the texture marker, and
// the opening of the district and season step. A value that falls in no class
// leaves its caption as it was.
#include "allindia/assessment/soil_colour.h"
#include "allindia/assessment/steps.h"
#include "allindia/assessment/texture.h"
#include "allindia/unreachable/ap_handlers.h"
#include "allindia/unreachable/rating_words.h"
#include "forms/control.h"

namespace allindia::unreachable {

namespace {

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
    rateLaboratoryValuesInWords(s);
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
