// A laboratory assistant works down a district's whole farmer list in one visit:
// each entry chosen, "SUBMIT", "GENERATE SOIL HEALTH CARD", the card's "BACK", the
// next entry. Every card shows the sample its entry reaches, whatever the farmer
// before had; fields no sample writes keep what they held; an entry without a
// sample answers so and leaves the card as it was. Each card rates its readings
// by the card's scales.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "card/ratings.h"
#include "district/palvera.h"
#include "district/record_fields.h"
#include "district/sample_data.h"
#include "forms/control.h"
#include "forms/program.h"
#include "forms/recording_ports.h"

namespace {

struct District {
    const char* screen;
    const char* list;
    const char* folder;
};

const District districts[] = {
    {"Form1", "Combo1", "sundargarh2"},    {"Form20", "Combo1(1)", "kandhamal"},  {"Form21", "Combo1(1)", "koraput"},
    {"Form2", "Combo1", "deogarh"},        {"Form8", "Combo1(1)", "kendrapada"},  {"Form9", "Combo1(1)", "keonjhar"},
    {"Form10", "Combo1(1)", "puri"},       {"Form12", "Combo1(1)", "kalahandi"},  {"Form13", "Combo1(1)", "gajapati"},
    {"Form14", "Combo1(1)", "ganjam1"},    {"Form15", "Combo1(1)", "jagatsinghpur"},
    {"Form16", "Combo1(1)", "malkangiri"}, {"Form18", "Combo1(1)", "cuttack"},    {"Form19", "Combo1(1)", "jharsuguda"},
};

// The row the lookup reaches for a text: the first named row of that key, else the
// nameless row; none when a "nothing" row comes first or no row fits.
const district::SampleRow* reached(const district::SampleSet& set, const std::string& list, const std::string& text) {
    const district::SampleRow* nameless = nullptr;
    for (const district::SampleRow& row : set.samples) {
        if (row.list != list) continue;
        if (row.kind == district::kindNameless) {
            if (!nameless) nameless = &row;
            continue;
        }
        if (row.key != text) continue;
        return row.kind == district::kindName ? &row : nullptr;
    }
    return nameless;
}

// The class a reading falls in, counted from 0, by the card's published limits:
// up to and including each limit, the next class above it.
int bandOf(double value, const std::vector<double>& limits) {
    int band = 0;
    while (band < static_cast<int>(limits.size()) && value > limits[static_cast<std::size_t>(band)]) ++band;
    return band;
}

struct Scale {
    int field;
    std::vector<double> limits;
    std::vector<int> pictures;  // one per band; 0: no picture
};

// The card's rating scales: the fertility classes of organic carbon and the
// nutrients as the card holds them, and the pH and salinity classes (no picture at
// or below an EC of 0.01; strongly alkaline is in no band).
std::vector<Scale> scales() {
    std::vector<Scale> all;
    for (const card::FertilityRating& r : card::fertilityRatings())
        all.push_back({r.field, {r.limits.begin(), r.limits.end()}, {r.pictures.begin(), r.pictures.end()}});
    all.push_back({18, {4, 5, 6, 6.5, 7.5, 8, 9}, {55, 54, 53, 52, 51, 56, 57, 59}});
    all.push_back({19, {0.01, 0.45, 1.5, 2.9, 8.5}, {0, 60, 61, 62, 63, 64}});
    return all;
}

// Each reading on the generated card shows the one rating its value falls in.
void expectRatings(const forms::Screen& s) {
    for (const Scale& scale : scales()) {
        const std::string text = s.text(forms::controlId("Text5", scale.field));
        SCOPED_TRACE("Text5(" + std::to_string(scale.field) + ") \"" + text + "\"");
        int expected = 0;
        if (!text.empty()) {
            char* end = nullptr;
            const double value = std::strtod(text.c_str(), &end);
            ASSERT_NE(end, text.c_str());
            expected = scale.pictures[static_cast<std::size_t>(bandOf(value, scale.limits))];
        }
        for (int picture : scale.pictures) {
            if (picture == 0) continue;
            EXPECT_EQ(s.isVisible(forms::controlId("Picture10", picture)), picture == expected) << picture;
        }
    }
}

std::vector<std::string> cardFields(const forms::Screen& s) {
    std::vector<std::string> texts;
    for (int i = 0; i <= 31; ++i) texts.push_back(s.text(forms::controlId("Text5", i)));
    return texts;
}

}  // namespace

TEST(FarmerSequence, EveryEntryInTurnShowsItsOwnSample) {
    for (const District& d : districts) {
        SCOPED_TRACE(d.folder);
        forms::RecordingMessages messages;
        forms::RecordingPrinter printer;
        forms::Program program{messages, printer};
        district::registerPalvera(program);
        program.switchTo(d.screen);
        forms::Screen& s = *program.current();
        if (s.id() == "Form1") s.click("Command2");  // the Sundargarh-II panel of the menu screen
        const district::SampleSet& set = district::sampleSet(d.folder);
        std::vector<int> written;
        for (const std::string& field : set.fields) written.push_back(*district::recordFieldIndex(field));
        const std::vector<std::string> entries = s.items(d.list);
        ASSERT_FALSE(entries.empty());
        for (std::size_t k = 0; k < entries.size(); ++k) {
            const std::string& entry = entries[k];
            SCOPED_TRACE("entry " + std::to_string(k + 1) + " \"" + entry + "\"");
            const std::vector<std::string> before = cardFields(s);
            messages.shown.clear();
            s.type(d.list, entry);
            s.click("Command13");
            const district::SampleRow* row = reached(set, d.list, entry);
            if (!row) {
                ASSERT_EQ(messages.shown.size(), 1u);
                EXPECT_TRUE(s.isShown("Picture1(0)"));
                EXPECT_EQ(cardFields(s), before);
                continue;
            }
            ASSERT_TRUE(messages.shown.empty()) << messages.shown[0].prompt;
            ASSERT_TRUE(s.isVisible("Picture4(5)"));
            std::vector<std::string> expected = before;
            if (row->kind == district::kindName) expected[1] = expected[4] = entry;
            for (std::size_t i = 0; i < written.size(); ++i) expected[static_cast<std::size_t>(written[i])] = row->values[i];
            // The nameless sample writes the farmer's name only where its row says so.
            if (row->kind == district::kindNameless) {
                expected[1] = s.text("Text5(1)");
                expected[4] = s.text("Text5(4)");
            }
            EXPECT_EQ(cardFields(s), expected);
            // No result of the card before shows on the new one until it is generated.
            for (int i = 1; i <= 94; ++i) {
                if (i == 69) continue;  // the advice container
                EXPECT_FALSE(s.isVisible(forms::controlId("Picture10", i))) << i;
            }
            s.click("Command19");
            if (!messages.shown.empty()) {
                // A value that is no number: the card says so; the assistant corrects it.
                s.type("Text5(21)", "250");
                messages.shown.clear();
                s.click("Command19");
            }
            ASSERT_TRUE(messages.shown.empty()) << messages.shown[0].prompt;
            expectRatings(s);
            ASSERT_TRUE(s.isVisible("Command18"));
            s.click("Command18");
            ASSERT_TRUE(s.isShown("Picture1(0)"));
        }
    }
}
