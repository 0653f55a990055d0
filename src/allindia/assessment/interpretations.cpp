// Depth, bulk density, texture and soil colour, as words in the interpretation
// captions or, in the main state screen's physical step, as prepared pictures.
// A value with no class clears its result, so no earlier result stays on show.
#include <array>
#include <optional>

#include "allindia/assessment/scales.h"
#include "allindia/assessment/soil_colour.h"
#include "allindia/assessment/steps.h"
#include "allindia/assessment/texture.h"
#include "forms/control.h"

namespace allindia::assessment {

namespace {

std::string picture5(int index) { return forms::controlId("Picture5", index); }

// "NA" for a value not given: the caption shows it (made visible first where the
// class would otherwise be a picture).
void notGiven(forms::Screen& s, const std::string& caption, bool asPictures) {
    if (asPictures) s.show(caption);
    s.setText(caption, "NA");
}

// One interpretation row: a class shown as its word or its picture, or nothing.
void showClass(forms::Screen& s, const std::string& caption, bool asPictures, std::optional<int> level,
               const char* const* words, const int* pictures) {
    if (!level) {
        s.setText(caption, "");
        return;
    }
    if (asPictures)
        s.show(picture5(pictures[*level]));
    else
        s.setText(caption, words[*level]);
}

}  // namespace

void showDepth(forms::Screen& s, bool asPictures) {
    static const char* const words[] = {"Very shallow", "Shallow", "Medium", "Deep", "Very Deep"};
    static const int pictures[] = {23, 24, 25, 26, 27};
    const std::string caption = "Label2(1)";
    if (s.isEmpty("Text3(0)")) return notGiven(s, caption, asPictures);
    showClass(s, caption, asPictures, levelOf(depthScale(), s.number("Text3(0)")), words, pictures);
}

void showBulkDensity(forms::Screen& s, bool asPictures) {
    static const char* const words[] = {"Suitable", "Moderately Suitable", "Not suitable"};
    static const int pictures[] = {40, 41, 43};  // 42, poorly suitable, is no class of this rule
    const std::string caption = "Label2(26)";
    if (s.isEmpty("Text3(4)")) return notGiven(s, caption, asPictures);
    showClass(s, caption, asPictures, levelOf(bulkDensityScale(), s.number("Text3(4)")), words, pictures);
}

void showTexture(forms::Screen& s, bool asPictures) {
    s.setText("Label3(29)", textureMarker(s.text("Text3(1)")));
    static const char* const fields[] = {"Text3(1)", "Text3(2)", "Text3(3)"};
    TextureOutcome outcome = textureOf(s.text(fields[0]), s.text(fields[1]), s.text(fields[2]),
                                       [&](int i) { return s.number(fields[i]); });
    const std::string caption = "Label2(2)";
    if (outcome.notGiven) return notGiven(s, caption, asPictures);
    std::array<const char*, 12> words{};
    std::array<int, 12> pictures{};
    for (int i = 0; i < 12; ++i) {
        words[static_cast<std::size_t>(i)] = textureWord(i);
        pictures[static_cast<std::size_t>(i)] = 28 + i;
    }
    showClass(s, caption, asPictures, outcome.textureClass, words.data(), pictures.data());
}

void showSoilColour(forms::Screen& s, bool asPictures) {
    const ColourCaptions& captions = colourCaptions();
    const ColourRow* row = colourRow(s.text("Combo2"));
    if (!row) {
        for (const char* value : captions.values) s.setText(value, "");
        return;
    }
    if (asPictures) {
        if (isPlaceholder(*row)) {
            for (const char* value : captions.values) notGiven(s, value, true);
        } else {
            for (int picture : row->pictures) s.show(picture5(picture));
        }
        return;
    }
    s.setText(captions.corner, "Property ");
    s.setText(captions.rowHeading, "Behaviour");
    for (int b = 0; b < behaviourCount; ++b) {
        auto i = static_cast<std::size_t>(b);
        s.setText(captions.headings[i], captions.headingTexts[i]);
        s.setText(captions.values[i], row->words[i]);
    }
}

}  // namespace allindia::assessment
