/*
 * Tests the two steps between a submitted text and a filled card. findSample picks a row of the
 * set by list and text and reports the outcome; writeSample then puts that row into the Text5
 * boxes of a screen. The first tests need only a parsed set and look at which row wins. The later
 * ones use a bare screen of 32 boxes and an observer that logs each change, so that the order of
 * writing is checked along with the values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "district/sample_lookup.h"
#include "forms/program.h"
#include "forms/recording_ports.h"

using district::findSample;
using district::LookupOutcome;
using district::SampleSet;

namespace {

// Keys as the lookup meets them: a blank at the end, a duplicate, a blank sample,
// a row that writes nothing, and a second list with its own keys.
const SampleSet& fixture() {
    // The order of the rows matters: the "nothing" row for Hari Sethi stands before his ordinary
    // one and must hide it, and the first Sita Nayak must hide the second.
    static const SampleSet set = district::parseSampleSet("fixture",
        "\"list\",\"text\"\n",
        "\"list\",\"kind\",\"key\",\"block\",\"district\",\"ph\"\n"
        "\"Combo1(1)\",\"name\",\"Rama Das \",\"Nimapara\",\" Puri\",\"5.1\"\n"
        "\"Combo1(1)\",\"name\",\"Sita Nayak\",\"Gop\",\"Puri\",\"5.2\"\n"
        "\"Combo1(1)\",\"name\",\"Sita Nayak\",\"Pipili\",\"Puri\",\"9.9\"\n"
        "\"Combo1(1)\",\"name\",\"\",\"\",\"Puri\",\"\"\n"
        "\"Combo1(1)\",\"nothing\",\"Hari Sethi\",\"Delang\",\"Puri\",\"7.7\"\n"
        "\"Combo1(1)\",\"name\",\"Hari Sethi\",\"Kakatpur\",\"Puri\",\"6.0\"\n"
        "\"Combo1(2)\",\"name\",\"Gopal Jena\",\"Astarang\",\"Puri\",\"6.1\"\n"
        "\"Combo1(2)\",\"nameless\",\"\",\"Satyabadi\",\"Puri\",\"6.2\"\n");
    return set;
}

// One lookup and what it must give. The block serves to tell the rows apart, since some of them
// share a key.
struct Case {
    const char* list;
    std::string text;
    LookupOutcome outcome;
    std::string block;  // block of the sample found, "" when none
};

}  // namespace

TEST(SampleLookup, ComparesExactlyInStoredOrder) {
    const Case cases[] = {
        {"Combo1(1)", "Rama Das ", LookupOutcome::Written, "Nimapara"},
        {"Combo1(1)", "Rama Das", LookupOutcome::NoSample, ""},       // blanks count
        {"Combo1(1)", "rama das ", LookupOutcome::NoSample, ""},      // case counts
        {"Combo1(1)", " Rama Das ", LookupOutcome::NoSample, ""},
        {"Combo1(1)", "Sita Nayak", LookupOutcome::Written, "Gop"},   // the second one is never reached
        {"Combo1(1)", "", LookupOutcome::Written, ""},                // the blank sample
        {"Combo1(1)", "SELECT", LookupOutcome::NoSample, ""},
        {"Combo1(1)", "Hari Sethi", LookupOutcome::WroteNothing, "Delang"},  // ends the lookup
        {"Combo1(1)", "Gopal Jena", LookupOutcome::NoSample, ""},     // a key of another list
        {"Combo1(2)", "Gopal Jena", LookupOutcome::Written, "Astarang"},
        {"Combo1(2)", "Sita Nayak", LookupOutcome::Written, "Satyabadi"},  // the nameless sample
        {"Combo1(2)", "", LookupOutcome::Written, "Satyabadi"},
        {"Combo1(3)", "Gopal Jena", LookupOutcome::NoSample, ""},
    };
    for (const Case& c : cases) {
        // Starts as Written, so a case that expects NoSample or WroteNothing passes only if the
        // lookup really sets the outcome.
        LookupOutcome outcome = LookupOutcome::Written;
        const district::SampleRow* found = findSample(fixture(), c.list, c.text, outcome);
        EXPECT_EQ(outcome, c.outcome) << c.list << " '" << c.text << "'";
        if (c.outcome == LookupOutcome::NoSample) {
            EXPECT_EQ(found, nullptr) << c.text;
        } else {
            ASSERT_NE(found, nullptr) << c.text;
            // Block is the first column after the key, hence values[0]. A WroteNothing lookup also
            // returns its row, Delang for Hari Sethi, so a caller has to look at the outcome and
            // not just at the pointer.
            EXPECT_EQ(found->values[0], c.block) << c.list << " '" << c.text << "'";
        }
    }
}

TEST(SampleLookup, TheNamelessSampleIsTestedAfterEveryKey) {
    // Stored first, yet a key further on still wins.
    const SampleSet set = district::parseSampleSet("fixture", "\"list\",\"text\"\n",
        "\"list\",\"kind\",\"key\",\"ph\"\n"
        "\"Combo1(1)\",\"nameless\",\"\",\"4.0\"\n"
        "\"Combo1(1)\",\"name\",\"Lata Rout\",\"5.0\"\n");
    LookupOutcome outcome = LookupOutcome::NoSample;
    EXPECT_EQ(findSample(set, "Combo1(1)", "Lata Rout", outcome)->values[0], "5.0");
    // "Lata" is only the beginning of the stored key. Keys must match in full, so the search falls
    // back to the nameless row with 4.0.
    EXPECT_EQ(findSample(set, "Combo1(1)", "Lata", outcome)->values[0], "4.0");
    EXPECT_EQ(outcome, LookupOutcome::Written);
}

namespace {

// Remembers the card fields in the order they change.
class FieldRecorder : public forms::ProgramObserver {
public:
    void screenShown(forms::Screen&) override {}
    void screenUnloaded(forms::Screen&) override {}
    // Logs the id and the new text, so an emptied box appears as "Text5(6)=" and can be told from
    // one that was never written.
    void controlChanged(forms::Screen&, const forms::Control& c) override { changes.push_back(c.id() + "=" + c.text); }
    void focusMoved(forms::Screen&, const forms::Control&) override {}
    std::vector<std::string> changes;
};

// A program with one screen that has nothing but the card's boxes. The screen is built from the
// program and the program is given the recorder's address, so the order of the members matters.
struct CardFields {
    forms::RecordingMessages messages;
    forms::RecordingPrinter printer;
    forms::Program program{messages, printer};
    FieldRecorder recorder;
    forms::Screen screen{program, "Card", forms::Window{"CARD", 3000, 3000}};
    CardFields() {
        // Every box starts with "old", so that writing an empty text is a real change and an
        // untouched box can be recognised.
        for (int i = 0; i <= 31; ++i)
            screen.add(forms::Design{forms::Kind::TextBox, "Text5", i, "", 0, i * 300, 900, 285, "old"});
        // Set only after the boxes are in place, so the log starts empty and holds nothing but
        // what writeSample does.
        program.setObserver(&recorder);
    }
};

}  // namespace

TEST(SampleLookup, WritesTheListTextThenEveryFieldInTheSetsOrder) {
    const SampleSet set = district::parseSampleSet("fixture", "\"list\",\"text\"\n",
        "\"list\",\"kind\",\"key\",\"block\",\"district\",\"irrigation\",\"village\",\"ph\",\"copper\"\n"
        "\"Combo1(1)\",\"name\",\"Rama Das \",\"Nimapara\",\" Puri\",\"Irrigated\",\"\",\"5.10\",\"0.6\"\n");
    CardFields card;
    LookupOutcome outcome;
    const district::SampleRow* sample = findSample(set, "Combo1(1)", "Rama Das ", outcome);
    ASSERT_NE(sample, nullptr);
    district::writeSample(card.screen, set, *sample, "Rama Das ");
    // The list text goes to boxes 1 and 4 first; after that the columns follow the header and not
    // the box numbers, so 31 comes before 6. Values stay text: "5.10" keeps its last zero.
    EXPECT_EQ(card.recorder.changes,
              (std::vector<std::string>{"Text5(1)=Rama Das ", "Text5(4)=Rama Das ", "Text5(7)=Nimapara",
                                        "Text5(8)= Puri", "Text5(31)=Irrigated", "Text5(6)=", "Text5(18)=5.10",
                                        "Text5(29)=0.6"}));
    // Fields outside the set keep their texts.
    EXPECT_EQ(card.screen.text("Text5(0)"), "old");
    EXPECT_EQ(card.screen.text("Text5(21)"), "old");
}

TEST(SampleLookup, WithoutTheListTextOnlyTheColumnsAreWritten) {
    const SampleSet set = district::parseSampleSet("fixture", "\"list\",\"text\"\n",
        "\"list\",\"kind\",\"key\",\"district\",\"ph\"\n\"Combo1\",\"name\",\"A\",\"Angul\",\"6\"\n");
    CardFields card;
    // The last argument turns off the writing of the list text, so boxes 1 and 4 get nothing even
    // though "A" is passed.
    district::writeSample(card.screen, set, set.samples[0], "A", false);
    EXPECT_EQ(card.recorder.changes, (std::vector<std::string>{"Text5(8)=Angul", "Text5(18)=6"}));
}

TEST(SampleLookup, TheNamelessSampleWritesEmptyNames) {
    const SampleSet set = district::parseSampleSet("fixture", "\"list\",\"text\"\n",
        "\"list\",\"kind\",\"key\",\"district\"\n\"Combo1(1)\",\"nameless\",\"\",\"Almet Gajapati\"\n");
    CardFields card;
    LookupOutcome outcome;
    const district::SampleRow* sample = findSample(set, "Combo1(1)", "Jaga Mali", outcome);
    ASSERT_NE(sample, nullptr);
    // The submitted text is passed as usual, but for a nameless row boxes 1 and 4 are emptied: the
    // card must not carry the name of a farmer whose sample this is not.
    district::writeSample(card.screen, set, *sample, "Jaga Mali");
    EXPECT_EQ(card.recorder.changes,
              (std::vector<std::string>{"Text5(1)=", "Text5(4)=", "Text5(8)=Almet Gajapati"}));
}
