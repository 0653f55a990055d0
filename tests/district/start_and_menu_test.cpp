// The start screen, the district menu's start state and where each menu button leads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "district/district_menu.h"
#include "district/general_card_screen.h"
#include "district/palvera.h"
#include "district/start_screen.h"
#include "forms/program.h"
#include "forms/recording_ports.h"

namespace {

using district::SampleSet;

// Every screen the menu can lead to, as a bare screen that only says who it is.
const std::vector<std::string> otherScreens = {"Form2",  "Form3",  "Form4",  "Form6",  "Form8",  "Form9",
                                               "Form10", "Form11", "Form12", "Form13", "Form14", "Form15",
                                               "Form16", "Form17", "Form18", "Form19", "Form20", "Form21"};

// The second and the fourth place matter less than the first and the third: "Sukru Munda" stands
// twice, so a menu that dropped or merged repeated names would fail the comparison of the list's
// items. Each entry pairs the id of a list with one text for it; no sample rows are set.
SampleSet menuSamples() {
    SampleSet set;
    set.entries = {{"Combo1", "Sukru Munda"}, {"Combo1", "Basanti Oram"}, {"Combo1", "Sukru Munda"},
                   {"Combo1", "Jema Kisan"}};
    return set;
}

// Members are built in the order written, so the two recorders exist before the program is given
// them. Each test gets a fresh fixture and registers its own screens before it starts the program.
struct Palvera : ::testing::Test {
    forms::RecordingMessages messages;
    forms::RecordingPrinter printer;
    forms::Program program{messages, printer};
    SampleSet samples = menuSamples();

    // The start, menu and general card screens; with `others` also a stand-in for every other target.
    void registerScreens(bool others) {
        program.registerScreen(district::palveraStartScreen, district::makeStartScreen);
        // The factory captures the fixture and not a copy of the samples, so it reads them when
        // the menu is made, not when it is registered.
        program.registerScreen("Form1", [this](forms::Program& p) { return district::makeDistrictMenu(p, samples); });
        program.registerScreen("Form7", district::makeGeneralCardScreen);
        // Leaving here gives a program that does not know the other targets, which the test of a
        // button without a screen depends on.
        if (!others) return;
        // The id is captured by value, because the factory runs later, when the loop variable is
        // gone.
        for (const std::string& id : otherScreens)
            program.registerScreen(id, [id](forms::Program& p) {
                return std::make_unique<forms::Screen>(p, id, forms::Window{id, 3000, 2000});
            });
    }
    // There must be a current screen, so call this only after a start. Fetch the screen again
    // after a click that changes it: a reference taken before would point to a screen that has
    // been unloaded.
    forms::Screen& screen() { return *program.current(); }
    // The button test calls this once for each row, so starting must also work while another
    // screen is open.
    void toMenu() {
        program.start(district::palveraStartScreen);
        screen().click("Command1");
    }
};

}  // namespace

TEST_F(Palvera, StartScreenIsAFixedFramelessPictureWithContinue) {
    registerScreens(false);
    program.start(district::palveraStartScreen);
    const forms::Screen& s = screen();
    EXPECT_EQ(s.id(), "frmSplash");
    EXPECT_TRUE(s.window().frameless);
    EXPECT_TRUE(s.window().fixedSize);
    EXPECT_TRUE(s.window().centred);
    // Sizes are given in pixels times 15, the unit of the windows and controls: 940 * 15 is 14100
    // and 679 * 15 is 10185.
    EXPECT_EQ(s.window().width, 940 * 15);
    EXPECT_EQ(s.window().height, 679 * 15);
    EXPECT_EQ(s.text("Command1"), "CONTINUE");
    EXPECT_EQ(s.control("Command1")->style.pointSize, 12);
    EXPECT_TRUE(s.control("Command1")->style.bold);

    struct Picture {
        std::string art;
        int left, top, width, height;  // pixels
    };
    // The banner spans the full 940 pixels. The panel runs from 30 to 910, and the two lower
    // pictures keep the same outer edges, as 580 + 330 is 910.
    const std::vector<Picture> pictures = {{"district/splash-banner", 0, 0, 940, 110},
                                           {"district/splash-panel", 30, 120, 880, 300},
                                           {"district/splash-soil-doctor", 30, 430, 330, 230},
                                           {"district/splash-ploughing", 580, 430, 330, 230}};
    for (const Picture& want : pictures) {
        // Pictures are found by their art, so their control ids stay free to change. If two
        // controls carried the same art, the later one would be measured.
        const forms::Control* found = nullptr;
        for (const forms::Control& c : s.controls())
            if (c.art == want.art) found = &c;
        // This has to stop the test, since the lines below read through the pointer.
        ASSERT_NE(found, nullptr) << want.art;
        EXPECT_EQ(found->left, want.left * 15) << want.art;
        EXPECT_EQ(found->top, want.top * 15) << want.art;
        EXPECT_EQ(found->width, want.width * 15) << want.art;
        EXPECT_EQ(found->height, want.height * 15) << want.art;
    }
    // The only way on: every control but CONTINUE is a picture.
    for (const forms::Control& c : s.controls()) {
        if (c.id() != "Command1") {
            EXPECT_EQ(c.kind, forms::Kind::Picture) << c.id();
        }
    }
}

TEST_F(Palvera, ContinueUnloadsTheStartScreenAndOpensTheMenuInItsStartState) {
    registerScreens(false);
    toMenu();
    // A count of one proves that the start screen was unloaded and not merely covered by the menu.
    ASSERT_EQ(program.loaded().size(), 1u);
    const forms::Screen& s = screen();
    EXPECT_EQ(s.id(), "Form1");
    EXPECT_EQ(s.window().caption, "SUNDERGARH - II");
    EXPECT_EQ(s.window().width, 970 * 15);
    EXPECT_EQ(s.window().height, 719 * 15);
    EXPECT_FALSE(s.window().fixedSize);

    EXPECT_TRUE(s.isVisible("Picture1(2)"));
    EXPECT_EQ(s.control("Picture1(2)")->art, "district/odisha-map");
    // isShown asks about the control's own state, while isVisible also needs its containers to be
    // shown. That is why Command19 below can be shown although its card, Picture4(5), is hidden.
    for (const char* hidden : {"Picture1(0)", "Picture4(5)", "Picture6", "Picture7", "Picture8", "Picture9", "Command40",
                               "Command41", "Command42", "Command43", "Command44", "Command18", "Command20",
                               "Picture10(0)"})
        EXPECT_FALSE(s.isShown(hidden)) << hidden;
    for (int i = 0; i <= 11; ++i) EXPECT_FALSE(s.isShown("Label8(" + std::to_string(i) + ")")) << i;
    for (int i = 51; i <= 69; ++i) EXPECT_FALSE(s.isShown("Picture10(" + std::to_string(i) + ")")) << i;
    // GENERATE stands ready on the hidden card.
    EXPECT_TRUE(s.isShown("Command19"));

    // The 51 leading blanks and the double blank after "Almet" belong to the caption, which is
    // compared exactly.
    EXPECT_EQ(s.text("Label1"), std::string(51, ' ') + "CLICK ON THE DISTRICT / Almet  NAME");
    EXPECT_EQ(s.control("Label1")->style.font, "Palatino Linotype");
    EXPECT_EQ(s.control("Label1")->style.pointSize, 18);
    EXPECT_EQ(s.text("Command39"), "CLICK HERE FOR ROLE OF NUTRIENTS AND THEIR ROLE IN PLANTS");
    EXPECT_TRUE(s.isVisible("Command39"));

    EXPECT_EQ(s.text("Combo1"), "SELECT");
    // "SELECT" is only the text of the list, not one of its items, and the repeated name keeps
    // both its places.
    EXPECT_EQ(s.items("Combo1"), (std::vector<std::string>{"Sukru Munda", "Basanti Oram", "Sukru Munda", "Jema Kisan"}));
    EXPECT_EQ(s.text("Label2"), "SELECT THE VILLAGE / FARMER");
    EXPECT_EQ(s.text("Command13"), "SUBMIT");
    EXPECT_EQ(s.text("Command8"), "BACK");
}

// The thirty-three district buttons: caption exactly as it reads, and the screen it opens.
struct ButtonCase {
    const char* id;
    const char* caption;
    const char* target;  // "" for the Sundargarh-II panel
};

// The last row, Command39, is no district but the button for the nutrients page. Fifteen districts
// share Form7. A new target here also needs its id in otherScreens, or the button would stay on
// the menu.
const ButtonCase buttonCases[] = {
    {"Command1", "DEOGARH", "Form2"},           {"Command2", "SUNDARGARH -II", ""},
    {"Command3", "ANGUL", "Form3"},             {"Command4", "KANDHAMAL", "Form20"},
    {"Command5", "JAJPUR", "Form7"},            {"Command6", "PURI", "Form10"},
    {"Command7", "BALANGIR", "Form4"},          {"Command9", "MAYURBHANJ - I", "Form7"},
    {"Command10", "JHARSHUGDA", "Form19"},      {"Command11", "SAMBALPUR", "Form7"},
    {"Command12", "BARGARH", "Form7"},          {"Command14", "KEONJHAR", "Form9"},
    {"Command15", "BALASORE", "Form7"},         {"Command16", "BHADRAK", "Form6"},
    {"Command17", "DHENKANAL", "Form11"},       {"Command21", "SONEPUR", "Form7"},
    {"Command22", "BOUDH", "Form7"},            {"Command23", "NAYAGARH", "Form7"},
    {"Command24", "CUTTACK", "Form18"},         {"Command25", "KENDRAPARA", "Form8"},
    {"Command26", "JAGATSINGHPUR", "Form15"},   {"Command27", "KHORDHA", "Form7"},
    {"Command28", "GANJAM - I", "Form14"},      {"Command29", "GANJAM - II", "Form7"},
    {"Command30", "SUNDARGARH - I", "Form7"},   {"Command31", "MAYURBHANJ - II", "Form7"},
    {"Command32", "NUAPADA", "Form7"},          {"Command33", "KALAHANDI", "Form12"},
    {"Command34", "RAYAGADA", "Form7"},         {"Command35", "NABRANGPUR", "Form7"},
    {"Command36", "KORAPUT", "Form21"},         {"Command37", "MALKANGIRI", "Form16"},
    {"Command38", "GAJAPATI", "Form13"},        {"Command39", "CLICK HERE FOR ROLE OF NUTRIENTS AND THEIR ROLE IN PLANTS", "Form17"},
};

TEST_F(Palvera, EveryMenuButtonReadsAsDesignedAndOpensItsScreen) {
    registerScreens(true);
    for (const ButtonCase& b : buttonCases) {
        SCOPED_TRACE(b.id);
        // The click of the round before may have left the menu, so each round begins again from
        // the start screen.
        toMenu();
        // The button is read before the click, because a change of screen unloads the menu that
        // owns it.
        const forms::Control* button = screen().control(b.id);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text, b.caption);
        EXPECT_EQ(button->parent, "Picture1(2)");
        EXPECT_TRUE(button->style.bold);
        screen().click(b.id);
        ASSERT_EQ(program.loaded().size(), 1u);
        // An empty target means that the button swaps panels within Form1, so the screen stays and
        // Picture1(0) becomes visible.
        if (*b.target == '\0') {
            EXPECT_EQ(screen().id(), "Form1");
            EXPECT_TRUE(screen().isVisible("Picture1(0)"));
        } else {
            EXPECT_EQ(screen().id(), b.target);
        }
    }
}

TEST_F(Palvera, DistrictButtonsStandWithinTheMenu) {
    registerScreens(false);
    toMenu();
    for (const ButtonCase& b : buttonCases) {
        const forms::Control& c = *screen().control(b.id);
        // 600 is 40 pixels at 15 units each. The right and lower limits below are the window's own
        // size, 14550 by 10785.
        EXPECT_GE(c.top, 600) << b.id << " lies under the heading";
        EXPECT_LE(c.left + c.width, 970 * 15) << b.id;
        EXPECT_LE(c.top + c.height, 719 * 15) << b.id;
    }
}

TEST_F(Palvera, AButtonWhoseScreenIsNotThereYetDoesNothing) {
    registerScreens(false);
    toMenu();
    // The address is kept, not the id, so a menu that was closed and made anew would also fail.
    forms::Screen* menu = &screen();
    for (const char* id : {"Command1", "Command24", "Command39"}) {
        screen().click(id);
        EXPECT_EQ(program.current(), menu) << id;
        EXPECT_TRUE(screen().isVisible("Picture1(2)")) << id;
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(Palvera, RegistrationKnowsTheStartMenuAndGeneralScreens) {
    // This uses the program's real registration in place of the fixture's, so it must not rely on
    // the four made-up entries. Command5 is one of the buttons that lead to Form7.
    district::registerPalvera(program);
    for (const char* id : {"frmSplash", "Form1", "Form7"}) EXPECT_TRUE(program.knows(id)) << id;
    program.start(district::palveraStartScreen);
    screen().click("Command1");
    EXPECT_EQ(screen().id(), "Form1");
    screen().click("Command5");
    EXPECT_EQ(screen().id(), "Form7");
}
