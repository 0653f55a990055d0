// The reference viewers under the Qt front end: a fertility status map of each of
// the four districts, the diagnostic tool on two elements, and the drawings behind
// them at the sizes of their pictures. Screenshots go to the screenshot folder.
#include <gtest/gtest.h>

#include <QSvgRenderer>
#include <QWidget>
#include <cstdlib>
#include <string>

#include "district/palvera.h"
#include "qt_harness.h"
#include "qtui/art.h"

namespace {

using qtharness::QtHarness;

// A failed ASSERT leaves only this helper, so the calling test carries on from whatever screen is
// up. Since start comes first, it can be called again from any screen of a running harness.
void toMenu(QtHarness& app) {
    app.start(district::palveraStartScreen);
    ASSERT_TRUE(app.click("Command1"));  // CONTINUE
}

// isVisibleTo asks whether the widget would show if the window did, so the answer does not depend
// on the window being on the desktop. The id must name a control that has a widget, as the pointer
// is used unchecked.
bool shown(QtHarness& app, const std::string& id) { return app.widget(id)->isVisibleTo(app.window()); }

QSize drawingSize(const std::string& key) {
    QSvgRenderer drawing(QStringLiteral(":/art/") + QString::fromStdString(key) + QStringLiteral(".svg"));
    // An invalid QSize is -1 by -1, so a missing or unreadable drawing equals none of the expected
    // sizes and fails the comparison.
    return drawing.isValid() ? drawing.defaultSize() : QSize();
}

}  // namespace

TEST(ViewerScreensSmoke, OneMapOfEachDistrictShowsAndItsBackClosesIt) {
    struct Case {
        const char* menuButton;
        const char* screen;
        const char* listButton;
        const char* mapButton;
        const char* map;
        const char* mapBack;
        const char* shot;
    };
    const Case cases[] = {
        {"Command6", "Form10", "Command2", "Command6", "Picture6(3)", "Command17", "palvera-map-puri-nitrogen"},
        {"Command24", "Form18", "Command2", "Command3", "Picture6(0)", "Command17", "palvera-map-cuttack-ph"},
        {"Command3", "Form3", "Command23", "Command32", "Picture6(8)", "Command22", "palvera-map-angul-iron"},
        {"Command17", "Form11", "Command2", "Command8", "Picture6(5)", "Command17", "palvera-map-dhenkanal-potassium"},
    };
    // One harness serves all four districts, so each pass must end back on the menu, and toMenu
    // starts the program's first screen again before the next.
    QtHarness app(district::registerPalvera);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        toMenu(app);
        ASSERT_TRUE(app.click(c.menuButton));
        ASSERT_EQ(app.screen()->id(), c.screen);
        // The map's own button is looked for only after this click, which opens the list it
        // belongs to.
        ASSERT_TRUE(app.click(c.listButton));
        EXPECT_TRUE(shown(app, c.mapButton));
        ASSERT_TRUE(app.click(c.mapButton));
        EXPECT_TRUE(shown(app, c.map));
        EXPECT_TRUE(shown(app, c.mapBack));
        // A picture box can be visible without a drawing in it, so the kind of its art is checked
        // as well.
        EXPECT_EQ(qtui::artKind(app.screen()->control(c.map)->art), qtui::ArtKind::Drawing);
        app.screenshot(c.shot);
        // This closes the map but stays on the district's screen, which is why a second button is
        // needed to reach the menu.
        ASSERT_TRUE(app.click(c.mapBack));
        EXPECT_FALSE(shown(app, c.map));
        EXPECT_TRUE(shown(app, c.listButton));
        ASSERT_TRUE(app.click("Command1"));  // the screen's BACK to the menu
        ASSERT_EQ(app.screen()->id(), "Form1");
    }
}

TEST(ViewerScreensSmoke, TheDiagnosticToolShowsTwoSheetsAndGoesBack) {
    QtHarness app(district::registerPalvera);
    toMenu(app);
    ASSERT_TRUE(app.click("Command39"));
    ASSERT_EQ(app.screen()->id(), "Form17");
    EXPECT_EQ(app.window()->windowTitle().toStdString(), "VISUAL DIAGNOSTIC TOOL");
    app.screenshot("palvera-diagnostic-1-choice");
    ASSERT_TRUE(app.click("Command4"));  // Nitrogen
    for (const char* id : {"Picture1", "Picture2", "Picture3", "Picture4", "Command17"}) EXPECT_TRUE(shown(app, id)) << id;
    // The element buttons give way to the sheet, so Refresh has to bring them back before a second
    // element can be chosen.
    EXPECT_FALSE(shown(app, "Command4"));
    EXPECT_EQ(app.widgetText("Label8"), "Toxicity synptoms");
    app.screenshot("palvera-diagnostic-2-nitrogen");
    ASSERT_TRUE(app.click("Command17"));  // Refresh
    EXPECT_FALSE(shown(app, "Picture1"));
    ASSERT_TRUE(app.click("Command8"));  // Magnesium, with its marked picture
    for (const char* id : {"Picture9", "Picture10", "Picture11"}) EXPECT_TRUE(shown(app, id)) << id;
    app.screenshot("palvera-diagnostic-3-magnesium");
    // With the second sheet still up, each control that is not a picture, hidden or not, must show
    // the text its model holds.
    for (const forms::Control& c : app.screen()->controls()) {
        if (c.kind == forms::Kind::Picture) continue;
        EXPECT_EQ(app.widgetText(c.id()), c.text) << c.id();
    }
    ASSERT_TRUE(app.click("Command18"));  // Back to Main Page
    EXPECT_EQ(app.screen()->id(), "Form1");
    // Leaving by the button only changes screens, whereas closing the window, tested below, ends
    // the program.
    EXPECT_FALSE(app.quitRequested());
}

TEST(ViewerScreensSmoke, ClosingTheDiagnosticToolEndsTheProgram) {
    QtHarness app(district::registerPalvera);
    toMenu(app);
    ASSERT_TRUE(app.click("Command39"));
    app.closeWindow();
    EXPECT_TRUE(app.quitRequested());
}

// Every picture of the viewers names a drawing of the size of its bitmap: the
// maps exactly, the symptom pictures about the size of their boxes.
TEST(ViewerScreensSmoke, EveryViewerPictureHasADrawingOfItsSize) {
    QtHarness app(district::registerPalvera);
    struct Screen {
        const char* id;
        int width, height;  // of the maps that are the district's own
    };
    for (const Screen& s : {Screen{"Form3", 798, 616}, Screen{"Form10", 798, 616}, Screen{"Form18", 798, 616},
                            Screen{"Form11", 848, 599}}) {
        app.start(s.id);
        for (int i = 0; i < 12; ++i) {
            const forms::Control& map = *app.screen()->control("Picture6(" + std::to_string(i) + ")");
            // On Form11 the maps from index 6 on come at the other districts' size: Picture6(5)
            // must be 848 by 599, but Picture6(6) 798 by 616.
            const bool borrowed = std::string(s.id) == "Form11" && i >= 6;
            EXPECT_EQ(drawingSize(map.art), borrowed ? QSize(798, 616) : QSize(s.width, s.height)) << s.id << " " << map.art;
            EXPECT_TRUE(map.artAtOwnSize);
        }
    }
    app.start("Form1");
    const std::pair<const char*, QSize> micronutrients[] = {
        {"Picture6", {510, 537}}, {"Picture7", {467, 493}}, {"Picture8", {544, 555}}, {"Picture9", {534, 535}}};
    for (const auto& [id, size] : micronutrients) EXPECT_EQ(drawingSize(app.screen()->control(id)->art), size) << id;
    app.start("Form17");
    for (int n = 1; n <= 39; ++n) {
        const forms::Control& c = *app.screen()->control("Picture" + std::to_string(n));
        const QSize size = drawingSize(c.art);
        // Stops here for a missing drawing, whose -1 sizes would make the differences below
        // meaningless.
        ASSERT_TRUE(size.isValid()) << c.id();
        // Control sizes are in twips, 15 to a pixel at 96 dpi. A box 3000 twips wide is 200
        // pixels, so a drawing from 160 to 240 wide passes; for the height the margin is 30.
        EXPECT_LE(std::abs(size.width() - c.width / 15), 40) << c.id();
        EXPECT_LE(std::abs(size.height() - c.height / 15), 30) << c.id();
    }
}
