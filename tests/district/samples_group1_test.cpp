// The stored samples of Sundargarh-II, Kandhamal, Koraput, Deogarh, Kendrapada,
// Keonjhar, Puri, Kalahandi and Gajapati through their screens: which entry
// reaches which sample, what a sample writes and what it leaves, and the card
// that each sample makes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "district/palvera.h"
#include "district/sample_data.h"
#include "forms/control.h"
#include "forms/program.h"
#include "forms/recording_ports.h"

namespace {

struct Palvera {
    forms::RecordingMessages messages;
    forms::RecordingPrinter printer;
    forms::Program program{messages, printer};

    Palvera() { district::registerPalvera(program); }

    forms::Screen& open(const std::string& id) {
        program.switchTo(id);
        return *program.current();
    }
};

std::string text5(int i) { return forms::controlId("Text5", i); }

std::vector<std::string> cardTexts(const forms::Screen& s) {
    std::vector<std::string> texts;
    for (int i = 0; i <= 31; ++i) texts.push_back(s.text(text5(i)));
    return texts;
}

// Picks entry k (from 1) of the list and presses "SUBMIT".
void submitEntry(forms::Screen& s, const std::string& list, std::size_t k) {
    s.type(list, s.items(list).at(k - 1));
    s.click("Command13");
}

void submitText(forms::Screen& s, const std::string& list, const std::string& text) {
    s.type(list, text);
    s.click("Command13");
}

// From the card back to the selection panel: generate, then the card's "BACK".
void backToList(forms::Screen& s) {
    s.click("Command19");
    s.click("Command18");
}

// The card that an entry's sample fills, on a fresh screen.
std::vector<std::string> cardOfEntry(const char* screen, const char* list, std::size_t k) {
    Palvera palvera;
    forms::Screen& s = palvera.open(screen);
    submitEntry(s, list, k);
    EXPECT_TRUE(palvera.messages.shown.empty()) << screen << " entry " << k;
    return cardTexts(s);
}

struct District {
    const char* screen;
    const char* list;
    const char* folder;
};

const District districts[] = {
    {"Form1", "Combo1", "sundargarh2"},
    {"Form20", "Combo1(1)", "kandhamal"}, {"Form21", "Combo1(1)", "koraput"},   {"Form2", "Combo1", "deogarh"},
    {"Form8", "Combo1(1)", "kendrapada"}, {"Form9", "Combo1(1)", "keonjhar"},   {"Form10", "Combo1(1)", "puri"},
    {"Form12", "Combo1(1)", "kalahandi"}, {"Form13", "Combo1(1)", "gajapati"},
};

}  // namespace

// Every stored sample, chosen from the list or typed, fills the card, and the
// card is generated from it in full. Only Kandhamal's sample whose N holds two
// decimal points stops the card, which then says which text is no number.
TEST(DistrictSamples, EverySampleMakesACard) {
    for (const District& d : districts) {
        const district::SampleSet& set = district::sampleSet(d.folder);
        const auto nitrogen = static_cast<std::size_t>(
            std::find(set.fields.begin(), set.fields.end(), "nitrogen") - set.fields.begin());
        for (const district::SampleRow& row : set.samples) {
            if (row.kind != district::kindName) continue;
            SCOPED_TRACE(std::string(d.folder) + " \"" + row.key + "\"");
            Palvera palvera;
            forms::Screen& s = palvera.open(d.screen);
            if (s.id() == "Form1") s.click("Command2");  // the Sundargarh-II panel of the menu screen
            submitText(s, d.list, row.key);
            ASSERT_TRUE(palvera.messages.shown.empty());
            EXPECT_TRUE(s.isVisible("Picture4(5)"));
            EXPECT_EQ(s.text(text5(4)), row.key);
            s.click("Command19");
            const std::string& n = row.values.at(nitrogen);
            const bool twoPoints = n.find('.') != n.rfind('.');
            if (std::string(d.folder) == "kandhamal" && twoPoints) {
                ASSERT_EQ(palvera.messages.shown.size(), 1u);
                EXPECT_EQ(palvera.messages.shown[0].title, "INVALID NUMBER");
                EXPECT_FALSE(s.isShown("Command18"));
                continue;
            }
            EXPECT_TRUE(palvera.messages.shown.empty()) << palvera.messages.shown.at(0).prompt;
            EXPECT_TRUE(s.isVisible("Command18"));
            EXPECT_FALSE(s.text("Label7(21)").empty());  // the first dose of rice
            EXPECT_FALSE(s.text(text5(21)).empty());
        }
    }
}

TEST(DistrictSamples, DeogarhRepeatedEntriesReachTheFirstSampleOfTheirName) {
    EXPECT_EQ(cardOfEntry("Form2", "Combo1", 13), cardOfEntry("Form2", "Combo1", 9));
    EXPECT_EQ(cardOfEntry("Form2", "Combo1", 14), cardOfEntry("Form2", "Combo1", 12));
    EXPECT_EQ(cardOfEntry("Form2", "Combo1", 15), cardOfEntry("Form2", "Combo1", 12));
    EXPECT_NE(cardOfEntry("Form2", "Combo1", 16), cardOfEntry("Form2", "Combo1", 12));
}

TEST(DistrictSamples, DeogarhWritesNoBlockAndEmptiesIronManganeseCopper) {
    Palvera palvera;
    forms::Screen& s = palvera.open("Form2");
    EXPECT_EQ(s.items("Combo1").size(), 17u);
    s.type(text5(7), "Reamal");
    s.type(text5(11), "typed");
    submitEntry(s, "Combo1", 4);  // a sample without mobile number
    EXPECT_EQ(s.text(text5(7)), "Reamal");
    EXPECT_EQ(s.text(text5(8)), "DEOGARH");
    EXPECT_EQ(s.text(text5(6)), "Niktimal, Tileibani");
    EXPECT_EQ(s.text(text5(11)), "");
    for (int i : {27, 28, 29}) EXPECT_EQ(s.text(text5(i)), "") << i;
    // The card treats them as not given: the advice of a value not given, no class.
    s.click("Command19");
    EXPECT_TRUE(palvera.messages.shown.empty());
    for (int i : {83, 87, 91}) EXPECT_TRUE(s.isShown(forms::controlId("Picture10", i))) << i;
    for (int i = 36; i <= 50; ++i) EXPECT_FALSE(s.isShown(forms::controlId("Picture10", i))) << i;
}

TEST(DistrictSamples, PuriEntryTenIsEntrySevenAndTheDistrictKeepsItsBlank) {
    EXPECT_EQ(cardOfEntry("Form10", "Combo1(1)", 10), cardOfEntry("Form10", "Combo1(1)", 7));
    const auto second = cardOfEntry("Form10", "Combo1(1)", 2);
    EXPECT_EQ(second[8], "Puri");
    EXPECT_EQ(second[6], "Gendamali");
    const auto first = cardOfEntry("Form10", "Combo1(1)", 1);
    EXPECT_EQ(first[8], " Puri");
    EXPECT_EQ(first[7], "Gendamali, ");
    EXPECT_EQ(first[6], " satyabadi1");
    EXPECT_FALSE(first[28].empty());
    const auto late = cardOfEntry("Form10", "Combo1(1)", 20);
    EXPECT_EQ(late[7], " Pipili");
    EXPECT_EQ(late[28], "");
    EXPECT_EQ(late[29], "");
}

TEST(DistrictSamples, PuriOpensWithItsMapsFoldedAndNamesItsCropsWithTheirBlanks) {
    Palvera palvera;
    forms::Screen& s = palvera.open("Form10");
    EXPECT_EQ(s.items("Combo1(1)").size(), 25u);
    EXPECT_EQ(s.text("Combo1(1)"), "SELECT");
    EXPECT_TRUE(s.isVisible("Command2"));
    for (const char* hidden : {"Picture6(0)", "Picture6(11)", "Command3", "Command15", "Command16", "Command17",
                               "Picture4(5)", "Combo1(0)"})
        EXPECT_FALSE(s.isShown(hidden)) << hidden;
    submitEntry(s, "Combo1(1)", 1);
    for (int i = 0; i <= 11; ++i) EXPECT_FALSE(s.isShown(forms::controlId("Label8", i))) << i;
    EXPECT_FALSE(s.isShown("Command18"));
    s.click("Command19");
    const char* crops[] = {"     RICE      ", "BLACKGRAM ", "    BRINJAL  ", "GROUNDNUT", " SESAMUM ", "MUSTARD"};
    const char* yields[] = {"40-60", "6-10", "225-250", "20-25", "8-12", "8-12"};
    for (int r = 0; r < 6; ++r) {
        EXPECT_TRUE(s.isVisible(forms::controlId("Label8", r)));
        EXPECT_EQ(s.text(forms::controlId("Label8", r)), crops[r]);
        EXPECT_EQ(s.text(forms::controlId("Label8", 6 + r)), yields[r]);
    }
    // Leaving and coming back fills the list once again, not twice.
    s.click("Command18");
    s.click("Command1");
    EXPECT_EQ(palvera.open("Form10").items("Combo1(1)").size(), 25u);
}

TEST(DistrictSamples, KalahandiReachesTheUnlistedSamplesOnlyByTyping) {
    const district::SampleSet& set = district::sampleSet("kalahandi");
    Palvera palvera;
    forms::Screen& s = palvera.open("Form12");
    const auto items = s.items("Combo1(1)");
    ASSERT_EQ(items.size(), 14u);
    EXPECT_EQ(items.front(), set.samples.at(42).key);
    const std::string first = set.samples.at(0).key;
    for (const std::string& near : {first + " ", " " + first, std::string("x") + first.substr(1)}) {
        submitText(s, "Combo1(1)", near);
        EXPECT_EQ(palvera.messages.shown.size(), 1u) << near;
        EXPECT_EQ(palvera.messages.shown.back().title, "SELECT FARMER");
        palvera.messages.shown.clear();
    }
    submitText(s, "Combo1(1)", first);
    EXPECT_TRUE(palvera.messages.shown.empty());
    EXPECT_EQ(s.text(text5(6)), "Mahichala");
    EXPECT_EQ(s.text(text5(8)), "kalahandi");
    // The east coordinate in the box that reads "Latitude", the north one in "Longitude".
    EXPECT_EQ(s.text(text5(16)).substr(0, 2), "82");
    EXPECT_EQ(s.text(text5(17)).substr(0, 2), "19");
    backToList(s);
    // The 13th entry's sample has no pH: the pH shown before is gone, and the card still comes out.
    submitEntry(s, "Combo1(1)", 13);
    EXPECT_EQ(s.text(text5(6)), "Chakuli");
    EXPECT_EQ(s.text(text5(18)), "");
    s.click("Command19");
    EXPECT_TRUE(palvera.messages.shown.empty());
    for (int i = 51; i <= 59; ++i) EXPECT_FALSE(s.isShown(forms::controlId("Picture10", i))) << i;
}

TEST(DistrictSamples, GajapatiAnswersEveryOtherTextWithTheNamelessSample) {
    const auto nameless = cardOfEntry("Form13", "Combo1(1)", 100);
    EXPECT_EQ(nameless[1], "");
    EXPECT_EQ(nameless[4], "");
    EXPECT_EQ(nameless[6], "Hirapur");
    EXPECT_EQ(nameless[7], "Rayagad");
    EXPECT_EQ(nameless[8], "Almet Gajapati");
    EXPECT_EQ(nameless[21], "376.80000000000001");
    EXPECT_EQ(nameless[25], "0.40000000000000002 ");
    for (const char* text : {"SELECT", ""}) {
        Palvera palvera;
        forms::Screen& s = palvera.open("Form13");
        submitText(s, "Combo1(1)", text);
        EXPECT_TRUE(palvera.messages.shown.empty());
        EXPECT_EQ(cardTexts(s), nameless) << text;
    }
    // Entry 45 is entry 34's name and brings its sample, name and all.
    const auto thirtyFourth = cardOfEntry("Form13", "Combo1(1)", 34);
    EXPECT_EQ(cardOfEntry("Form13", "Combo1(1)", 45), thirtyFourth);
    EXPECT_EQ(thirtyFourth[6], "Bahadapada");
    EXPECT_EQ(cardOfEntry("Form13", "Combo1(1)", 46)[6], "Gobindapur");
    EXPECT_EQ(cardOfEntry("Form13", "Combo1(1)", 61)[6], "PADAMPUR");
}

TEST(DistrictSamples, GajapatiReadsItsExponentsAndTrailingBlanks) {
    Palvera palvera;
    forms::Screen& s = palvera.open("Form13");
    s.type(text5(0), "GJ-0042");
    submitText(s, "Combo1(1)", "SELECT");
    s.click("Command19");
    EXPECT_TRUE(palvera.messages.shown.empty());
    EXPECT_EQ(s.text(text5(0)), "GJ-0042");
    // An EC of 0.0003 lies below every salinity class; zinc 0.4 is read through its blank.
    for (int i = 60; i <= 64; ++i) EXPECT_FALSE(s.isShown(forms::controlId("Picture10", i))) << i;
    bool zincClass = false;
    for (int i = 26; i <= 30; ++i) zincClass = zincClass || s.isShown(forms::controlId("Picture10", i));
    EXPECT_TRUE(zincClass);
}

TEST(DistrictSamples, KandhamalEntryFortySevenIsEntryOneAndTheUnstoredNamesSaySo) {
    EXPECT_EQ(cardOfEntry("Form20", "Combo1(1)", 47), cardOfEntry("Form20", "Combo1(1)", 1));
    Palvera palvera;
    forms::Screen& s = palvera.open("Form20");
    const auto items = s.items("Combo1(1)");
    ASSERT_EQ(items.size(), 62u);
    EXPECT_EQ(items[55], items[56]);
    for (std::size_t k : {44u, 45u, 46u, 48u, 56u, 57u, 62u}) {
        submitEntry(s, "Combo1(1)", k);
        ASSERT_EQ(palvera.messages.shown.size(), 1u) << k;
        EXPECT_EQ(palvera.messages.shown[0].prompt, "No soil sample is stored for this farmer. ");
        EXPECT_EQ(s.focused(), "Combo1(1)");
        EXPECT_TRUE(s.isVisible("Picture1(0)"));
        EXPECT_EQ(s.text(text5(16)), "Latitude");
        palvera.messages.shown.clear();
    }
    // Entry 11 ends in a full stop, which the name needs.
    std::string eleventh = items[10];
    ASSERT_EQ(eleventh.back(), '.');
    submitText(s, "Combo1(1)", eleventh.substr(0, eleventh.size() - 1));
    EXPECT_EQ(palvera.messages.shown.size(), 1u);
    s.type(text5(10), "typed");
    s.type(text5(11), "typed");
    submitText(s, "Combo1(1)", eleventh);
    EXPECT_EQ(palvera.messages.shown.size(), 1u);
    EXPECT_EQ(s.text(text5(8)), "Kandhamal");
    EXPECT_EQ(s.text(text5(10)), "");
    EXPECT_EQ(s.text(text5(11)), "");
    EXPECT_EQ(s.text(text5(6)).front(), ' ');
}

// After a generated card and its "BACK", "SELECT" finds nothing: the user is told and the last
// sample stays on the card, its stored N included, ready for the next choice.
TEST(DistrictSamples, KandhamalAfterTheCardsBackTheLastSampleStays) {
    Palvera palvera;
    forms::Screen& s = palvera.open("Form20");
    submitEntry(s, "Combo1(1)", 2);
    const auto card = cardTexts(s);
    backToList(s);
    EXPECT_EQ(s.text("Combo1(1)"), "SELECT");
    s.click("Command13");
    ASSERT_EQ(palvera.messages.shown.size(), 1u);
    EXPECT_EQ(cardTexts(s), card);
}

TEST(DistrictSamples, KoraputEntryTenIsEntryTwoAndPositionTwelveEmptiesIrrigation) {
    EXPECT_EQ(cardOfEntry("Form21", "Combo1(1)", 10), cardOfEntry("Form21", "Combo1(1)", 2));
    Palvera palvera;
    forms::Screen& s = palvera.open("Form21");
    submitEntry(s, "Combo1(1)", 11);
    EXPECT_EQ(s.text(text5(31)), "Irrigated");
    EXPECT_EQ(s.text(text5(8)), "koraput");
    EXPECT_EQ(s.text(text5(6)), " Durkaguda");
    backToList(s);
    submitEntry(s, "Combo1(1)", 12);
    EXPECT_EQ(s.text(text5(31)), "");
    backToList(s);
    submitEntry(s, "Combo1(1)", 30);
    EXPECT_EQ(s.text(text5(6)), " Muliaput");
    EXPECT_EQ(s.text(text5(7)), "Nandapu");
    EXPECT_EQ(s.text(text5(16)).back(), '"');
}

TEST(DistrictSamples, KendrapadaRecordSevenHasNoPhAndNamesMatchOnlyAsWritten) {
    Palvera palvera;
    forms::Screen& s = palvera.open("Form8");
    const auto items = s.items("Combo1(1)");
    ASSERT_EQ(items.size(), 28u);
    // A doubled blank read as one, or the final full stop left off, finds nothing.
    std::string seventh = items[6];
    ASSERT_NE(seventh.find("  "), std::string::npos);
    std::string single = seventh;
    single.erase(single.find("  "), 1);
    for (const std::string& near : {single, seventh.substr(0, seventh.size() - 1)}) {
        submitText(s, "Combo1(1)", near);
        EXPECT_EQ(palvera.messages.shown.size(), 1u) << near;
        palvera.messages.shown.clear();
    }
    submitEntry(s, "Combo1(1)", 1);
    EXPECT_FALSE(s.text(text5(11)).empty());
    EXPECT_EQ(s.text(text5(16)).substr(0, 2), " 0");  // the east coordinate in the box that reads "Latitude"
    backToList(s);
    submitEntry(s, "Combo1(1)", 7);
    EXPECT_EQ(s.text(text5(18)), "");
    EXPECT_EQ(s.text(text5(11)), "");
    EXPECT_EQ(s.text(text5(8)), "Kendrapara");
    s.click("Command19");
    EXPECT_TRUE(palvera.messages.shown.empty());
    for (int i = 51; i <= 59; ++i) EXPECT_FALSE(s.isShown(forms::controlId("Picture10", i))) << i;
    EXPECT_TRUE(s.isVisible("Command18"));
}

TEST(DistrictSamples, KeonjharNamesKeepTheirTrailingBlankOrComma) {
    Palvera palvera;
    forms::Screen& s = palvera.open("Form9");
    const auto items = s.items("Combo1(1)");
    ASSERT_EQ(items.size(), 40u);
    const std::string second = items[1];
    ASSERT_EQ(second.substr(second.size() - 2), ", ");
    const std::string third = items[2];
    ASSERT_EQ(third.back(), ' ');
    for (const std::string& near : {second.substr(0, second.size() - 2), third.substr(0, third.size() - 1)}) {
        submitText(s, "Combo1(1)", near);
        EXPECT_EQ(palvera.messages.shown.size(), 1u) << near;
        palvera.messages.shown.clear();
    }
    submitEntry(s, "Combo1(1)", 2);
    EXPECT_EQ(s.text(text5(1)), second);
    EXPECT_EQ(s.text(text5(4)), second);
    EXPECT_EQ(s.text(text5(6)), " Basudevpur");
    EXPECT_EQ(s.text(text5(31)), "Non Irrigated");
    backToList(s);
    submitText(s, "Combo1(1)", third);
    EXPECT_TRUE(palvera.messages.shown.empty());
    EXPECT_EQ(s.text(text5(4)), third);
}

// The menu screen fills the Sundargarh-II list afresh on every arrival, with its 190 entries.
TEST(DistrictSamples, SundargarhListIsFilledAfreshOnEveryArrival) {
    Palvera palvera;
    forms::Screen& menu = palvera.open("Form1");
    const auto items = menu.items("Combo1");
    ASSERT_EQ(items.size(), 190u);
    EXPECT_EQ(items[121], items[139]);
    EXPECT_EQ(menu.text("Combo1"), "SELECT");
    EXPECT_TRUE(menu.isVisible("Picture1(2)"));
    for (const char* hidden : {"Picture1(0)", "Picture4(5)", "Command18", "Command20", "Label8(0)", "Picture10(0)"})
        EXPECT_FALSE(menu.isShown(hidden)) << hidden;
    for (int round = 0; round < 2; ++round) {
        palvera.open("Form21").click("Command1");  // Koraput and back
        forms::Screen& again = *palvera.program.current();
        EXPECT_EQ(again.id(), "Form1");
        EXPECT_EQ(again.items("Combo1"), items);
        EXPECT_FALSE(again.isShown("Picture1(0)"));
    }
}

TEST(DistrictSamples, SundargarhWritesItsOwnSetOfFields) {
    const district::SampleSet& set = district::sampleSet("sundargarh2");
    Palvera palvera;
    forms::Screen& s = palvera.open("Form1");
    s.click("Command2");
    for (int i : {6, 7, 10, 11, 31}) s.type(text5(i), "typed");
    submitEntry(s, "Combo1", 1);
    ASSERT_TRUE(palvera.messages.shown.empty());
    const district::SampleRow& first = set.samples.at(0);
    EXPECT_EQ(s.text(text5(1)), first.key);
    EXPECT_EQ(s.text(text5(4)), first.key);
    EXPECT_EQ(s.text(text5(8)), "SUNDERGARH-II");
    EXPECT_EQ(s.text(text5(16)), first.values.at(1));
    EXPECT_EQ(s.text(text5(29)), first.values.at(14));
    for (int i : {6, 7, 10, 11, 31}) EXPECT_EQ(s.text(text5(i)), "typed") << i;
    // A sample without manganese and copper empties what the last one wrote.
    EXPECT_FALSE(s.text(text5(28)).empty());
    backToList(s);
    submitEntry(s, "Combo1", 20);
    EXPECT_EQ(s.text(text5(28)), "");
    EXPECT_EQ(s.text(text5(29)), "");
    backToList(s);
    // Entries after the 52nd, the repeated one among them, have no sample.
    for (std::size_t k : {53u, 122u, 140u, 190u}) {
        submitEntry(s, "Combo1", k);
        EXPECT_EQ(palvera.messages.shown.size(), 1u) << k;
        EXPECT_TRUE(s.isVisible("Picture1(0)"));
        palvera.messages.shown.clear();
    }
    // A key is found only as written.
    submitText(s, "Combo1", first.key + " ");
    EXPECT_EQ(palvera.messages.shown.size(), 1u);
}
