// The laboratory values in words, as the unreachable screens write them.
#include "allindia/unreachable/rating_words.h"

#include <map>

#include "allindia/assessment/chemical.h"

namespace allindia::unreachable {

namespace {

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

}  // namespace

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
void rateLaboratoryValuesInWords(forms::Screen& s) {
    for (const assessment::RatingRow& row : assessment::maharashtraRatingRows()) {
        if (row.messageWhenEmpty && s.isEmpty(row.field)) {
            s.message(row.message.prompt, row.message.title);
            s.focus(row.field);
        }
        rateInto(s, row.field, captionOf().at(row.field), row.scale, wordsFor(row.field));
    }
}

}  // namespace allindia::unreachable
