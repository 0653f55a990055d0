/*
 * Drives the one-level district screens with recorded messages and printing. Small CSV sets take
 * the place of three districts' data; a helper struct registers a screen over one of them and
 * switches to it, and the tests type a farmer, submit and read the card's boxes back. A full round
 * goes from the selection panel by SUBMIT to the card, through generating it, and by the card's
 * own back button to the panel again. The last tests turn to the compiled-in data and check the
 * settings table itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "district/one_level_screen.h"
#include "district/one_level_screens.h"
#include "district/one_level_table.h"
#include "district/sample_data.h"
#include "forms/program.h"
#include "forms/recording_ports.h"

using district::OneLevelSettings;
using district::SampleSet;

namespace {

// Shared by the Kendrapada and Gajapati sets: list, kind and key, then 20 fields. Each row below
// must have all 23 columns, since the parser refuses a row that is too short or too long. The
// order here is not that of the card: mobileNumber comes before idNumber, yet they go to boxes 11
// and 10.
const char* const commonHeader =
    "\"list\",\"kind\",\"key\",\"block\",\"district\",\"irrigation\",\"village\",\"mobileNumber\",\"idNumber\","
    "\"latitude\",\"longitude\",\"ph\",\"ec\",\"organicCarbon\",\"nitrogen\",\"phosphorus\",\"potassium\","
    "\"sulphur\",\"zinc\",\"boron\",\"iron\",\"manganese\",\"copper\"\n";

// A small Kendrapada: an entry without a sample, a key without an entry, a
// duplicate entry, a name with a trailing blank and a row that writes nothing.
const SampleSet& kendrapada() {
    // Parsed at the first call and kept until the program ends, which the screens rely on, as they
    // are made from a reference to the set.
    static const SampleSet set = district::parseSampleSet("kendrapada",
        "\"list\",\"text\"\n"
        "\"Combo1(1)\",\"Bijay Kumar Swain\"\n"
        "\"Combo1(1)\",\"Sabitri Mallick \"\n"
        "\"Combo1(1)\",\"Nobody Stored\"\n"
        "\"Combo1(1)\",\"Bijay Kumar Swain\"\n"
        "\"Combo1(1)\",\"Hemanta Rout\"\n",
        std::string(commonHeader) +
        "\"Combo1(1)\",\"name\",\"Bijay Kumar Swain\",\"Rajnagar\",\"Kendrapara\",\"Irrigated\",\"Gupti\","
        "\"9437012345\",\"512345678901\",\"20.55 N\",\"86.72 E\",\"5.4\",\"0.21\",\"0.48\",\"\",\"14.2\",\"160\","
        "\"11.5\",\"0.55\",\"0.42\",\"38.6\",\"12.4\",\"1.8\"\n"
        "\"Combo1(1)\",\"name\",\"Sabitri Mallick \",\"Pattamundai\",\"Kendrapara\",\"Rainfed\",\"Balia\","
        "\"\",\"\",\"20.57 N\",\"86.56 E\",\"6.1\",\"0.3\",\"0.71\",\"310\",\"22\",\"250\","
        "\"18\",\"1.1\",\"0.6\",\"40\",\"15\",\"2.2\"\n"
        "\"Combo1(1)\",\"nothing\",\"Hemanta Rout\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\","
        "\"\",\"\",\"\",\"\",\"\",\"\"\n"
        "\"Combo1(1)\",\"name\",\"Typed Only\",\"Aul\",\"Kendrapara\",\"\",\"\",\"\",\"\",\"\",\"\",\"7\",\"1\",\"1\",\"\","
        "\"30\",\"300\",\"20\",\"1\",\"1\",\"10\",\"5\",\"1\"\n");
    return set;
}

// A small Gajapati with its nameless sample.
const SampleSet& gajapati() {
    // "Without Key" is in the list but has no row of its own, so submitting it can only end at the
    // nameless sample.
    static const SampleSet set = district::parseSampleSet("gajapati",
        "\"list\",\"text\"\n\"Combo1(1)\",\"Laxman Sabar\"\n\"Combo1(1)\",\"Without Key\"\n",
        std::string(commonHeader) +
        "\"Combo1(1)\",\"name\",\"Laxman Sabar\",\"Mohana\",\"Almet Gajapati\",\"\",\"\",\"\",\"\",\"\",\"\",\"5\","
        "\"0.1\",\"0.5\",\"\",\"10\",\"100\",\"10\",\"0.5\",\"0.5\",\"10\",\"5\",\"1\"\n"
        "\"Combo1(1)\",\"nameless\",\"\",\"Gumma\",\"Almet Gajapati\",\"\",\"Serango\",\"\",\"\",\"\",\"\",\"4.9\","
        "\"0.2\",\"0.4\",\"\",\"12\",\"120\",\"9\",\"0.4\",\"0.3\",\"20\",\"6\",\"0.9\"\n");
    return set;
}

// A small Deogarh: one list, no block.
const SampleSet& deogarh() {
    // With no block column in the header there is no block value to write, and the list goes by
    // the plain id Combo1, without an index.
    static const SampleSet set = district::parseSampleSet("deogarh",
        "\"list\",\"text\"\n\"Combo1\",\"Ramesh Pradhan\"\n",
        "\"list\",\"kind\",\"key\",\"district\",\"irrigation\",\"village\",\"mobileNumber\",\"idNumber\",\"latitude\","
        "\"longitude\",\"ph\",\"ec\",\"organicCarbon\",\"nitrogen\",\"phosphorus\",\"potassium\",\"sulphur\",\"zinc\","
        "\"boron\",\"iron\",\"manganese\",\"copper\"\n"
        "\"Combo1\",\"name\",\"Ramesh Pradhan\",\"DEOGARH\",\"Irrigated\",\"Kansar, Barkote\",\"\",\"\",\"21.5\","
        "\"84.7\",\"5.6\",\"0.1\",\"0.6\",\"\",\"18\",\"190\",\"12\",\"0.7\",\"0.5\",\"30\",\"10\",\"1.2\"\n");
    return set;
}

// An unknown id throws with the id in its text, so the test fails with a readable reason and
// callers can use the reference without checking for null.
const OneLevelSettings& settingsOf(const char* id) {
    const OneLevelSettings* s = district::oneLevelSettings(id);
    if (!s) throw std::runtime_error(std::string("no one-level screen ") + id);
    return *s;
}

// The program is constructed from the two recorders, so they must stay declared above it: members
// are built in order of declaration and destroyed in reverse.
struct Palvera {
    forms::RecordingMessages messages;
    forms::RecordingPrinter printer;
    forms::Program program{messages, printer};

    // BACK on a selection panel switches to Form1, so that id has to be registered before any test
    // clicks it.
    Palvera() {
        // The district menu stands in as an empty screen.
        program.registerScreen("Form1", [](forms::Program& p) {
            return std::make_unique<forms::Screen>(p, "Form1", forms::Window{"SUNDERGARH - II", 14550, 10785});
        });
    }
    // The factory keeps references to the settings and the set and runs again whenever the screen
    // is reopened, so both must outlive the program; the sets above are statics for that reason.
    // The returned screen belongs to the program and may be used only until the program switches
    // away from it.
    forms::Screen& open(const char* id, const SampleSet& set) {
        const OneLevelSettings& settings = settingsOf(id);
        program.registerScreen(id, [&settings, &set](forms::Program& p) {
            return district::makeOneLevelScreen(p, settings, set);
        });
        program.switchTo(id);
        return *program.current();
    }
};

// Position i of the result is box Text5(i), for all 32 boxes, so a mismatch in a comparison points
// straight at the box concerned.
std::vector<std::string> cardTexts(const forms::Screen& s) {
    std::vector<std::string> texts;
    for (int i = 0; i <= 31; ++i) texts.push_back(s.text(forms::controlId("Text5", i)));
    return texts;
}

// The one description of the selection state, used after loading, after a failed submit and after
// the card's back, so that all three must end alike: panel, list, SUBMIT and BACK visible, card
// put away.
void expectSelecting(const forms::Screen& s, const std::string& list) {
    EXPECT_TRUE(s.isVisible("Picture1(0)"));
    EXPECT_TRUE(s.isVisible(list));
    EXPECT_TRUE(s.isVisible("Command13"));
    EXPECT_TRUE(s.isVisible("Command1"));
    EXPECT_FALSE(s.isShown("Picture4(5)"));
}

}  // namespace

TEST(OneLevelScreen, LoadsIntoTheStartState) {
    Palvera palvera;
    forms::Screen& s = palvera.open("Form8", kendrapada());
    EXPECT_EQ(s.id(), "Form8");
    EXPECT_EQ(s.window().caption, "KENDRAPADA");
    expectSelecting(s, "Combo1(1)");
    EXPECT_EQ(s.text("Label2"), "SELECT THE VILLAGE / FARMER");
    EXPECT_EQ(s.text("Command13"), "SUBMIT");
    EXPECT_EQ(s.text("Command1"), "BACK");
    EXPECT_FALSE(s.isShown("Combo1(0)"));
    EXPECT_EQ(s.text("Combo1(0)"), "SELECT");
    EXPECT_EQ(s.text("Combo1(1)"), "SELECT");
    // The list shows the entries as stored: the repeated name appears twice and the trailing blank
    // is kept, because the lookup compares the whole text.
    EXPECT_EQ(s.items("Combo1(1)"), (std::vector<std::string>{"Bijay Kumar Swain", "Sabitri Mallick ", "Nobody Stored",
                                                             "Bijay Kumar Swain", "Hemanta Rout"}));
    EXPECT_TRUE(s.items("Combo1(0)").empty());
    // The card waits hidden, ready to be generated.
    EXPECT_TRUE(s.isShown("Command19"));
    for (const char* hidden : {"Command18", "Command20", "Picture10(0)", "Picture10(51)", "Picture10(69)", "Label8(0)",
                               "Label8(11)"})
        EXPECT_FALSE(s.isShown(hidden)) << hidden;
    // Box 18 is the ph and box 16 the latitude. Both still hold their design texts here, which
    // stay until a sample overwrites them.
    EXPECT_EQ(s.text("Text5(18)"), "6.6");
    EXPECT_EQ(s.text("Text5(16)"), "Latitude");
    EXPECT_EQ(s.focused(), "Combo1(1)");
}

TEST(OneLevelScreen, SubmitWritesTheSampleAndShowsTheCard) {
    Palvera palvera;
    forms::Screen& s = palvera.open("Form8", kendrapada());
    s.type("Combo1(1)", "Bijay Kumar Swain");
    s.click("Command13");
    EXPECT_TRUE(palvera.messages.shown.empty());
    EXPECT_TRUE(s.isVisible("Picture4(5)"));
    EXPECT_FALSE(s.isShown("Picture1(0)"));
    // Read by position: 1 and 4 take the name from the list, 6 to 8 village, block and district,
    // 10 and 11 the two numbers, 16 to 29 the position and the measured values, 31 the irrigation.
    // Box 21 is empty because this row holds no nitrogen, and the remaining ones have no column in
    // the set.
    const std::vector<std::string> expected = {
        "", "Bijay Kumar Swain", "", "", "Bijay Kumar Swain", "", "Gupti", "Rajnagar", "Kendrapara", "",
        "512345678901", "9437012345", "", "", "", "", "20.55 N", "86.72 E", "5.4", "0.21", "0.48", "", "14.2", "160",
        "11.5", "0.55", "0.42", "38.6", "12.4", "1.8", "", "Irrigated"};
    EXPECT_EQ(cardTexts(s), expected);
    EXPECT_TRUE(s.isVisible("Command19"));
    EXPECT_FALSE(s.isShown("Command18"));
}

TEST(OneLevelScreen, AKeyWithATrailingBlankIsFoundOnlyWithIt) {
    Palvera palvera;
    forms::Screen& s = palvera.open("Form8", kendrapada());
    s.type("Combo1(1)", "Sabitri Mallick");
    s.click("Command13");
    ASSERT_EQ(palvera.messages.shown.size(), 1u);
    s.type("Combo1(1)", "Sabitri Mallick ");
    s.click("Command13");
    // The recorder still holds the message of the first attempt, so a count that stays at 1 means
    // that the exact key raised none.
    EXPECT_EQ(palvera.messages.shown.size(), 1u);
    EXPECT_EQ(s.text("Text5(7)"), "Pattamundai");
    EXPECT_EQ(s.text("Text5(4)"), "Sabitri Mallick ");
}

TEST(OneLevelScreen, AKeyWithoutEntryIsReachedByTyping) {
    Palvera palvera;
    forms::Screen& s = palvera.open("Form8", kendrapada());
    // The list box takes free text as well as its items, so a stored key that is missing from the
    // entries can still be looked up.
    s.type("Combo1(1)", "Typed Only");
    s.click("Command13");
    EXPECT_TRUE(s.isVisible("Picture4(5)"));
    EXPECT_EQ(s.text("Text5(7)"), "Aul");
    EXPECT_EQ(s.text("Text5(16)"), "");  // an empty text replaces the design text
}

// Nothing stored for the text, or a row that writes nothing: the user is told and stays.
TEST(OneLevelScreen, SubmitWithoutASampleSaysSoAndChangesNothing) {
    // Five ways to miss: the resting text, an entry without a row, an empty text, a key in the
    // wrong case and a row of kind "nothing". Each gets its own program, so the message count
    // starts from zero every time.
    for (const char* text : {"SELECT", "Nobody Stored", "", "bijay kumar swain", "Hemanta Rout"}) {
        Palvera palvera;
        forms::Screen& s = palvera.open("Form8", kendrapada());
        s.type("Combo1(1)", text);
        // The focus is moved off the list beforehand; otherwise finding it there after the click
        // would prove nothing.
        s.focus("Command13");
        const std::vector<std::string> before = cardTexts(s);
        s.click("Command13");
        ASSERT_EQ(palvera.messages.shown.size(), 1u) << text;
        EXPECT_EQ(palvera.messages.shown[0].prompt, "No soil sample is stored for this farmer. ");
        EXPECT_EQ(palvera.messages.shown[0].title, "SELECT FARMER");
        EXPECT_EQ(s.focused(), "Combo1(1)") << text;
        expectSelecting(s, "Combo1(1)");
        // The text is not reset to SELECT after a failure, so the user can correct what was typed.
        EXPECT_EQ(s.text("Combo1(1)"), text);
        EXPECT_EQ(cardTexts(s), before) << text;
    }
}

TEST(OneLevelScreen, GenerateThenTheCardsBackReturnsToTheSelectionPanel) {
    Palvera palvera;
    forms::Screen& s = palvera.open("Form8", kendrapada());
    s.type("Combo1(1)", "Sabitri Mallick ");
    s.click("Command13");
    s.click("Command19");
    // Command18 was still hidden after SUBMIT; it is generating the card with Command19 that
    // brings it up. The click below depends on it, hence the ASSERT.
    ASSERT_TRUE(s.isVisible("Command18"));
    s.click("Command18");
    expectSelecting(s, "Combo1(1)");
    EXPECT_EQ(s.text("Combo1(1)"), "SELECT");
    EXPECT_FALSE(s.isShown("Combo1(0)"));
    // The sample's fields stay for the next lookup to overwrite; its own N stays too.
    EXPECT_EQ(s.text("Text5(7)"), "Pattamundai");
    EXPECT_EQ(s.text("Text5(21)"), "310");
    EXPECT_TRUE(s.isShown("Command19"));
    // The next sample replaces the fields its columns hold.
    s.type("Combo1(1)", "Bijay Kumar Swain");
    s.click("Command13");
    EXPECT_EQ(s.text("Text5(7)"), "Rajnagar");
    EXPECT_EQ(s.text("Text5(11)"), "9437012345");
    EXPECT_EQ(s.text("Text5(21)"), "");  // an empty N of the sample replaces the last one
}

TEST(OneLevelScreen, BackOfTheSelectionPanelOpensTheMenuAndTheScreenStartsAfreshAfter) {
    Palvera palvera;
    forms::Screen& first = palvera.open("Form8", kendrapada());
    first.type("Combo1(1)", "Bijay Kumar Swain");
    // No sample column writes box 0, so this text could only disappear because the screen is built
    // anew.
    first.type("Text5(0)", "typed");
    first.click("Command1");
    ASSERT_NE(palvera.program.current(), nullptr);
    EXPECT_EQ(palvera.program.current()->id(), "Form1");
    // Only the menu is loaded now, so the district screen is gone and the reference "first" must
    // not be used from here on.
    EXPECT_EQ(palvera.program.loaded().size(), 1u);

    palvera.program.switchTo("Form8");
    forms::Screen& again = *palvera.program.current();
    EXPECT_EQ(again.text("Combo1(1)"), "SELECT");
    // Five items again, not ten: the list is filled for the new screen and does not add to what
    // the former one held.
    EXPECT_EQ(again.items("Combo1(1)").size(), 5u);
    EXPECT_EQ(again.text("Text5(0)"), "");
    expectSelecting(again, "Combo1(1)");
}

TEST(OneLevelScreen, TheNamelessSampleAnswersEveryOtherText) {
    // The same kind of text that raises a message on Form8 finds a sample here, because a set with
    // a nameless row has an answer when no key matches.
    for (const char* text : {"SELECT", "Without Key", ""}) {
        Palvera palvera;
        forms::Screen& s = palvera.open("Form13", gajapati());
        // With a text typed in beforehand, an empty box 1 shows that the nameless sample writes an
        // empty name and does not merely leave the box as it was.
        s.type("Text5(1)", "typed before");
        s.type("Combo1(1)", text);
        s.click("Command13");
        EXPECT_TRUE(palvera.messages.shown.empty()) << text;
        EXPECT_TRUE(s.isVisible("Picture4(5)")) << text;
        EXPECT_EQ(s.text("Text5(1)"), "") << text;
        EXPECT_EQ(s.text("Text5(4)"), "") << text;
        EXPECT_EQ(s.text("Text5(7)"), "Gumma") << text;
        EXPECT_EQ(s.text("Text5(6)"), "Serango") << text;
        EXPECT_EQ(s.text("Text5(18)"), "4.9") << text;
    }
    Palvera palvera;
    forms::Screen& s = palvera.open("Form13", gajapati());
    // A text that is a key still gets its own row, Mohana and not Gumma: the nameless sample is
    // the last resort.
    s.type("Combo1(1)", "Laxman Sabar");
    s.click("Command13");
    EXPECT_EQ(s.text("Text5(4)"), "Laxman Sabar");
    EXPECT_EQ(s.text("Text5(7)"), "Mohana");
}

TEST(OneLevelScreen, DeogarhHasOneListAndWritesNoBlock) {
    Palvera palvera;
    forms::Screen& s = palvera.open("Form2", deogarh());
    EXPECT_EQ(s.window().caption, "DEOGARH");
    EXPECT_FALSE(s.has("Combo1(0)"));
    EXPECT_FALSE(s.has("Combo1(1)"));
    EXPECT_EQ(s.items("Combo1"), (std::vector<std::string>{"Ramesh Pradhan"}));
    // Box 7 is the block. It is filled by hand so that the check after SUBMIT can tell "not
    // written" from "written empty".
    s.type("Text5(7)", "typed block");
    s.type("Combo1", "Ramesh Pradhan");
    s.click("Command13");
    EXPECT_EQ(s.text("Text5(6)"), "Kansar, Barkote");
    EXPECT_EQ(s.text("Text5(8)"), "DEOGARH");
    EXPECT_EQ(s.text("Text5(7)"), "typed block");
    s.click("Command19");
    s.click("Command18");
    EXPECT_EQ(s.text("Combo1"), "SELECT");
    expectSelecting(s, "Combo1");
}

TEST(OneLevelScreen, TheMapViewerRestsWithOnlyItsListButtonShown) {
    for (const char* id : {"Form10", "Form18"}) {
        Palvera palvera;
        // The Kendrapada set serves for both ids, since the map viewer comes from the settings and
        // not from the samples.
        forms::Screen& s = palvera.open(id, kendrapada());
        EXPECT_TRUE(s.isVisible("Command2")) << id;
        EXPECT_EQ(s.text("Command2"), "CLICK HERE FOR FERTILITY STATUS MAPS");
        for (const char* button : {"Command3", "Command4", "Command5", "Command6", "Command7", "Command8", "Command9",
                                   "Command10", "Command11", "Command12", "Command14", "Command15", "Command16",
                                   "Command17"}) {
            // Existence is asserted first, so that the next check can only mean a hidden button
            // and not a missing one.
            ASSERT_TRUE(s.has(button)) << id << " " << button;
            EXPECT_FALSE(s.isShown(button)) << id << " " << button;
        }
        for (int i = 0; i <= 11; ++i) {
            const std::string map = forms::controlId("Picture6", i);
            ASSERT_TRUE(s.has(map)) << id << " " << map;
            EXPECT_FALSE(s.isShown(map)) << id << " " << map;
            // The maps are children of the selection panel, so they leave the screen together with
            // it when the card comes up.
            EXPECT_EQ(s.control(map)->parent, "Picture1(0)");
        }
        // Captions are compared letter for letter, so this spelling is what the button must show.
        EXPECT_EQ(s.text("Command14"), "MANGNESE");
        // The viewer leaves the sample selection alone.
        expectSelecting(s, "Combo1(1)");
        EXPECT_FALSE(s.isShown("Combo1(0)"));
    }
    Palvera palvera;
    forms::Screen& plain = palvera.open("Form8", kendrapada());
    // A screen without a viewer must not have these controls at all; hidden ones would fail here.
    EXPECT_FALSE(plain.has("Command2"));
    EXPECT_FALSE(plain.has("Picture6(0)"));
}

TEST(OneLevelScreen, PuriNamesTheCropsWithoutCultivar) {
    Palvera palvera;
    forms::Screen& puri = palvera.open("Form10", kendrapada());
    forms::Screen& puriScreen = puri;
    // A cultivar stands in brackets after the crop, so a label without "(" names the crop alone.
    // The Kendrapada label below must have one, which keeps the test from passing when no screen
    // shows cultivars.
    EXPECT_EQ(puriScreen.text("Label8(0)").find('('), std::string::npos) << puriScreen.text("Label8(0)");
    // The Puri label has been read by now; after this switch its reference is no longer used.
    palvera.program.switchTo("Form1");
    forms::Screen& kendrapadaScreen = palvera.open("Form8", kendrapada());
    EXPECT_NE(kendrapadaScreen.text("Label8(0)").find('('), std::string::npos) << kendrapadaScreen.text("Label8(0)");
}

// Every registered screen, with its own compiled-in data, opens as its table says.
TEST(OneLevelScreen, EveryScreenOpensFromItsRegistration) {
    for (const OneLevelSettings& settings : district::oneLevelScreens()) {
        Palvera palvera;
        district::registerOneLevelScreens(palvera.program);
        palvera.program.switchTo(settings.id);
        forms::Screen* s = palvera.program.current();
        ASSERT_NE(s, nullptr) << settings.id;
        EXPECT_EQ(s->id(), settings.id);
        EXPECT_EQ(s->window().caption, settings.caption);
        expectSelecting(*s, settings.farmerList);
        EXPECT_EQ(s->text(settings.farmerList), "SELECT");
        // The folder picks the compiled-in set and farmerList the list within it, so a wrong value
        // in either shows up as different items.
        EXPECT_EQ(s->items(settings.farmerList), district::sampleSet(settings.folder).entriesOf(settings.farmerList));
        // Compares two truth values: the maps button must exist where a viewer is set and be
        // absent everywhere else.
        EXPECT_EQ(s->has("Command2"), settings.mapViewer != district::MapViewer::None) << settings.id;
        s->click("Command1");
        EXPECT_EQ(palvera.program.current()->id(), "Form1") << settings.id;
    }
}

// The table of the one-level district screens, as the screens must read: window
// caption, the district text their samples hold, the farmer list, the fields,
// the nameless sample and the map viewer.
TEST(OneLevelScreen, EachScreenIsSetUpAsItsDistrictReads) {
    // One expected row of the settings table. writesBlock is not a setting itself; it chooses
    // which of the two field lists below the screen must have.
    struct Case {
        const char* id;
        const char* caption;
        std::vector<std::string> districtTexts;
        const char* farmerList;
        bool writesBlock;
        bool nameless;
        district::MapViewer viewer;
    };
    using district::MapViewer;
    // District texts are given exactly as the samples store them, blanks and case included, so
    // Puri needs two: " Puri" and "Puri".
    const std::vector<Case> cases = {
        {"Form2", "DEOGARH", {"DEOGARH"}, "Combo1", false, false, MapViewer::None},
        {"Form8", "KENDRAPADA", {"Kendrapara"}, "Combo1(1)", true, false, MapViewer::None},
        {"Form9", "KEONJHAR", {"Keonjhar"}, "Combo1(1)", true, false, MapViewer::None},
        {"Form10", "PURI", {" Puri", "Puri"}, "Combo1(1)", true, false, MapViewer::Puri},
        {"Form12", "KALAHANDI", {"kalahandi"}, "Combo1(1)", true, false, MapViewer::None},
        {"Form13", "GAJAPATI", {"Almet Gajapati"}, "Combo1(1)", true, true, MapViewer::None},
        {"Form14", "GANJAM-I", {"Ganjam-1"}, "Combo1(1)", true, false, MapViewer::None},
        {"Form15", "JAGATSINGHPUR", {"Jagatsinghpur"}, "Combo1(1)", true, true, MapViewer::None},
        {"Form16", "MALKANGIRI", {"Malkangiri"}, "Combo1(1)", true, false, MapViewer::None},
        {"Form18", "CUTTACK", {"Cuttak"}, "Combo1(1)", true, false, MapViewer::Cuttack},
        {"Form19", "Form19", {"Jharsuguda"}, "Combo1(1)", true, false, MapViewer::None},
        {"Form20", "KANDHMAL", {"Kandhamal"}, "Combo1(1)", true, false, MapViewer::None},
        {"Form21", "Form21", {"koraput"}, "Combo1(1)", true, false, MapViewer::None},
    };
    const std::vector<std::string> common = {"block", "district", "irrigation", "village", "mobileNumber",
                                             "idNumber", "latitude", "longitude", "ph", "ec", "organicCarbon",
                                             "nitrogen", "phosphorus", "potassium", "sulphur", "zinc", "boron",
                                             "iron", "manganese", "copper"};
    // Skips only the first name, block, and keeps the other 19 in the same order. The comparison
    // below covers order too, since a sample is written column by column.
    const std::vector<std::string> withoutBlock(common.begin() + 1, common.end());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const OneLevelSettings& s = settingsOf(c.id);
        // Captions are C strings, so the texts are compared and not the pointers.
        EXPECT_STREQ(s.caption, c.caption);
        EXPECT_EQ(s.districtTexts, c.districtTexts);
        EXPECT_STREQ(s.farmerList, c.farmerList);
        EXPECT_EQ(s.fields, c.writesBlock ? common : withoutBlock);
        EXPECT_EQ(s.nameless, c.nameless);
        EXPECT_EQ(s.mapViewer, c.viewer);
    }
    // The loop only looks up the ids listed above; the equal count makes a screen that was added
    // to the table without a case here fail as well.
    EXPECT_EQ(district::oneLevelScreens().size(), cases.size());
    // The Sundargarh-II panel of the menu screen writes only the district, the GPS boxes and the parameters.
    EXPECT_EQ(district::sundargarhPanelFields(),
              (std::vector<std::string>{"district", "latitude", "longitude", "ph", "ec", "organicCarbon", "nitrogen",
                                        "phosphorus", "potassium", "sulphur", "zinc", "boron", "iron", "manganese",
                                        "copper"}));
    EXPECT_STREQ(district::sundargarhPanelDistrict, "SUNDERGARH-II");
}
