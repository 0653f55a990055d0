// The overall health status and the rating grid of the physical and the
// biological field tests.
#include <optional>

#include "allindia/assessment/scales.h"
#include "allindia/assessment/steps.h"
#include "forms/control.h"

namespace allindia::assessment {

namespace {

std::string picture(const char* array, int index) { return forms::controlId(array, index); }

// Every score is read first, so an unreadable one undoes the click before any
// result is shown. An empty score leaves the overall status open: nothing is shown.
std::optional<double> sumOfScores(forms::Screen& s, const FieldTestGrid& g) {
    bool missing = false;
    for (const char* score : g.readOrder) {
        if (s.isEmpty(score))
            missing = true;
        else
            s.number(score);
    }
    if (missing) return std::nullopt;
    double sum = 0;
    for (const char* score : g.sumOrder) sum += s.number(score);
    return sum;
}

void showOverallStatus(forms::Screen& s, const Edition& e, const FieldTestGrid& g, std::optional<double> sum) {
    constexpr int levels = 4;
    std::optional<Health> health;
    if (sum) health = overallHealth(*sum);
    if (!e.resultPictures || g.statusWordUnderPictures || !health) s.setText(g.statusWord, health ? healthWord(*health) : "");
    if (!e.resultPictures) return;
    for (int level = 0; level < levels; ++level) {
        bool shown = health && static_cast<int>(*health) == level;
        s.setShown(picture(g.statusPictureArray, g.firstStatusPicture + level), shown);
    }
}

void setCells(forms::Screen& s, const FieldTestRow& row, const Cells& texts) {
    for (int c = 0; c < cellCount; ++c) s.setText(row.cells[static_cast<std::size_t>(c)], texts[static_cast<std::size_t>(c)]);
}

// Shows the group of one class (or none) of a row; the other groups stay hidden.
void showGroup(forms::Screen& s, const FieldTestGrid& g, const FieldTestRow& row, std::optional<FieldClass> cls) {
    for (int k = 0; k < classCount; ++k)
        for (int index : row.pictures[static_cast<std::size_t>(k)])
            s.setShown(picture(g.pictureArray, index), cls && static_cast<int>(*cls) == k);
}

void rateRow(forms::Screen& s, const Edition& e, const FieldTestGrid& g, const FieldTestRow& row) {
    static const Cells notGiven = {"N.A.", "N.A.", "N.A.", "N.A."};
    static const Cells cleared = {"", "", "", ""};
    if (s.isEmpty(row.score)) {
        if (e.resultPictures) showGroup(s, g, row, std::nullopt);
        setCells(s, row, notGiven);
        return;
    }
    std::optional<FieldClass> cls = fieldTestClass(s.number(row.score));
    if (e.resultPictures) showGroup(s, g, row, cls);
    if (!cls) {
        setCells(s, row, cleared);
        return;
    }
    if (!e.resultPictures || row.wordsUnderPictures) setCells(s, row, row.words[static_cast<std::size_t>(*cls)]);
}

}  // namespace

std::vector<std::string> gridPictures(const FieldTestGrid& g) {
    std::vector<std::string> out;
    for (const FieldTestRow& row : g.rows)
        for (const auto& group : row.pictures)
            for (int index : group) out.push_back(picture(g.pictureArray, index));
    return out;
}

void rateOverallStatus(forms::Screen& s, const Edition& e, const FieldTestGrid& g) {
    showOverallStatus(s, e, g, sumOfScores(s, g));
}

void rateTestRows(forms::Screen& s, const Edition& e, const FieldTestGrid& g) {
    for (const FieldTestRow& row : g.rows) rateRow(s, e, g, row);
}

}  // namespace allindia::assessment
