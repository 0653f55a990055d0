// "SOIL PHYSICAL HEALTH" of the Andhra Pradesh screen: all ten field tests in
// one grid, each score in five classes with the limits 2, 4, 6 and 8.
#include "allindia/assessment/scales.h"
#include "allindia/assessment/steps.h"
#include "allindia/unreachable/ap_field_texts.h"
#include "allindia/unreachable/ap_handlers.h"
#include "forms/control.h"

namespace allindia::unreachable {

namespace {

// A score of 0 or below has no class and leaves its row as it was.
const assessment::Scale& fiveClasses() {
    static const assessment::Scale scale{0.0, {2, 4, 6, 8}};
    return scale;
}

std::string score(int t) { return forms::controlId("Text2", t); }

// Status, apparent situation, possible causes, recommendation of test t.
std::array<std::string, 4> rowCells(int t) {
    auto label = [](int i) { return forms::controlId("Label1", i); };
    if (t < 5) return {label(2 + t), label(18 + t), label(29 + t), label(40 + t)};
    return {label(2 + t), label(7 + t), label(18 + t), label(29 + t)};
}

void writeRow(forms::Screen& s, int t, const std::array<const char*, 4>& texts) {
    const auto cells = rowCells(t);
    for (std::size_t c = 0; c < cells.size(); ++c) s.setText(cells[c], texts[c]);
}

}  // namespace

void apRateFieldTests(forms::Screen& s) {
    // Every given score is read first: one that is no number undoes the click.
    for (int t = 0; t < fieldTestCount; ++t)
        if (!s.isEmpty(score(t))) s.number(score(t));
    assessment::run(s, {{assessment::Action::Hide, "Picture1(0)"},
                        {assessment::Action::Show, "Picture1(1)"},
                        {assessment::Action::Hide, "Command1"},
                        {assessment::Action::Hide, "Command67"},
                        {assessment::Action::Show, "Command3"},
                        {assessment::Action::Show, "Command6"}});
    for (int t = 0; t < fieldTestCount; ++t) {
        if (s.isEmpty(score(t))) {
            writeRow(s, t, {"N.A.", "N.A.", "N.A.", "N.A."});
            continue;
        }
        const std::optional<int> level = assessment::levelOf(fiveClasses(), s.number(score(t)));
        if (!level) continue;
        const FieldRatingCells& cells =
            apFieldRatingTexts()[static_cast<std::size_t>(t)][static_cast<std::size_t>(*level)];
        writeRow(s, t, {cells.status, cells.situation, cells.causes, cells.recommendation});
    }
}

}  // namespace allindia::unreachable
