// Tendrik's estimate and all-India card in real windows: the Maharashtra screen
// turns a requirement into product quantities and an amendment through its
// widgets; the main state screen's card generates, and its hidden print button's
// Click prints it through the Qt printer. Screenshots go to SHC_SCREENSHOT_DIR.
#include <gtest/gtest.h>

#include <QWidget>
#include <filesystem>
#include <fstream>

#include "allindia/tendrik.h"
#include "qt_harness.h"
#include "tendrik_walks.h"

namespace {

using qtharness::QtHarness;

std::string head(const std::filesystem::path& file, std::size_t bytes) {
    std::ifstream in(file, std::ios::binary);
    std::string text(bytes, '\0');
    in.read(text.data(), static_cast<std::streamsize>(bytes));
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

}  // namespace

TEST(TendrikEstimateSmoke, MaharashtraRequirementToProductsAndAmendment) {
    QtHarness app(allindia::registerTendrik);
    app.start("Form4");
    forms::Screen& s = *app.screen();
    // As a requirement step leaves the panel: the requirement, the placeholders, the panel open.
    s.setText("Label3(4)", "120");
    s.setText("Label3(5)", "60");
    s.setText("Label3(6)", "40");
    s.setText("Combo1(7)", "Potassic fertilizer");
    s.setText("Combo1(8)", "Phosphatic fertilizer");
    s.setText("Combo1(9)", "Nitrogen fertilizer");
    s.hide("Picture3(1)");
    s.show("Picture1(3)");
    s.show("Command68");
    // An alkaline soil with no sand value: the alkali amendment box in place of the liming one.
    s.setText("Label3(29)", "55");
    s.hide("Combo1(10)");
    s.setText("Combo1(11)", "Gypsum");
    s.show("Combo1(11)");
    app.settle();

    ASSERT_TRUE(app.click("Command9"));   // ESTIMATE with nothing chosen
    ASSERT_EQ(app.messages().size(), 1u);
    EXPECT_EQ(app.messages()[0].title, "SELECT NITROGEN FERTILIZER");

    ASSERT_TRUE(app.pick("Combo1(9)", 3));   // Urea
    ASSERT_TRUE(app.pick("Combo1(8)", 0));   // Single SP
    ASSERT_TRUE(app.pick("Combo1(7)", 0));   // MOP
    ASSERT_TRUE(app.pick("Combo1(6)", 0));   // DAP
    ASSERT_TRUE(app.type("Text3(5)", "8.5"));
    ASSERT_TRUE(app.click("Command9"));
    const std::pair<const char*, const char*> shown[] = {
        {"Label3(26)", "Fertilizer requirement (kg/ha)"},
        {"Label3(8)", "Urea"}, {"Label3(9)", "209.83"},
        {"Label3(10)", "DAP"}, {"Label3(11)", "130.43"},
        {"Label3(12)", "MOP"}, {"Label3(13)", "68.97"},
        {"Label3(23)", "Gypsum"}, {"Label3(16)", "699.99"}, {"Label3(25)", "(kg/ha)"},
        {"Label3(27)", " FYM (t / ha)"}, {"Label3(28)", "0"},
    };
    for (const auto& [id, text] : shown) {
        EXPECT_EQ(app.widgetText(id), text) << id;
        EXPECT_TRUE(app.widget(id)->isVisible()) << id;
    }
    EXPECT_FALSE(app.widget("Label3(14)")->isVisible());
    app.screenshot("tendrik-estimate-maharashtra");

    // An acid soil: the liming row takes the alkali row's place.
    s.show("Combo1(10)");
    s.hide("Combo1(11)");
    app.settle();
    ASSERT_TRUE(app.pick("Combo1(10)", 0));   // Limestone
    ASSERT_TRUE(app.type("Text3(5)", "5.5"));
    ASSERT_TRUE(app.click("Command9"));
    for (const auto& [id, text] : {std::pair<const char*, const char*>{"Label3(14)", "Limestone"},
                                   {"Label3(15)", "0.84"}, {"Label3(24)", "(t/ha)"}}) {
        EXPECT_EQ(app.widgetText(id), text) << id;
        EXPECT_TRUE(app.widget(id)->isVisible()) << id;
    }
    EXPECT_FALSE(app.widget("Label3(16)")->isVisible());
    app.screenshot("tendrik-estimate-maharashtra-liming");

    ASSERT_TRUE(app.click("Command68"));   // BACK
    EXPECT_FALSE(app.widget("Picture1(3)")->isVisible());
    EXPECT_EQ(app.widgetText("Label3(9)"), "");
    EXPECT_EQ(app.widgetText("Text3(5)"), "5.5");
}

// The whole way on the Maharashtra screen, every step through its widgets: the
// assessment steps, the selection chain, the kharif requirement, then ESTIMATE.
TEST(TendrikEstimateSmoke, MaharashtraFromTheChainToTheEstimate) {
    QtHarness app(allindia::registerTendrik);
    ASSERT_NO_FATAL_FAILURE(tendrikwalks::maharashtraKharifRequirement(app, {"Pune", "Maize", "Alluvial", "40"}));
    ASSERT_TRUE(app.widget("Command9")->isVisible());
    EXPECT_EQ(app.widgetText("Label3(4)"), "57.6");
    ASSERT_TRUE(app.pick("Combo1(9)", 3));   // Urea
    ASSERT_TRUE(app.pick("Combo1(8)", 0));   // Single SP
    ASSERT_TRUE(app.pick("Combo1(7)", 0));   // MOP
    ASSERT_TRUE(app.click("Command9"));
    EXPECT_EQ(app.widgetText("Label3(9)"), "125.22");
    EXPECT_EQ(app.widgetText("Label3(11)"), "181.25");
    EXPECT_EQ(app.widgetText("Label3(13)"), "37.93");
    app.screenshot("tendrik-estimate-maharashtra-after-chain");
}

TEST(TendrikCardSmoke, AllIndiaCardGeneratesAndPrintsThroughItsHiddenButton) {
    QtHarness app(allindia::registerTendrik, qtharness::Printing::ToPdf);
    app.start("Form3");
    ASSERT_TRUE(app.click("Command19"));   // GENERATE SOIL HEALTH CARD
    EXPECT_TRUE(app.messages().empty());
    EXPECT_EQ(app.widgetText("Text5(21)"), "259");
    for (int i = 21; i <= 56; ++i) {
        const std::string id = "Label7(" + std::to_string(i) + ")";
        EXPECT_FALSE(app.widgetText(id).empty()) << id;
        EXPECT_EQ(app.widgetText(id), app.screen()->text(id)) << id;
        EXPECT_TRUE(app.widget(id)->isVisible()) << id;
    }
    EXPECT_TRUE(app.widget("Picture10(3)")->isVisible());
    EXPECT_TRUE(app.widget("Picture10(51)")->isVisible());
    EXPECT_FALSE(app.widget("Command19")->isVisible());
    app.screenshot("tendrik-card-generated");

    // No state of the screen shows the print button; its Click is run all the same.
    EXPECT_FALSE(app.widget("Command20")->isVisible());
    std::filesystem::remove(app.pdfPath());
    app.screen()->show("Command20");
    app.settle();
    ASSERT_TRUE(app.click("Command20"));
    ASSERT_TRUE(app.messages().empty()) << app.messages().front().prompt;
    ASSERT_TRUE(std::filesystem::exists(app.pdfPath()));
    EXPECT_EQ(head(app.pdfPath(), 5), "%PDF-");
    EXPECT_GT(std::filesystem::file_size(app.pdfPath()), 1000u);
    EXPECT_TRUE(app.widget("Command19")->isVisible());
    EXPECT_FALSE(app.widget("Command20")->isVisible());
    EXPECT_FALSE(app.widget("Command18")->isVisible());
    EXPECT_EQ(app.widgetText("Label7(21)"), app.screen()->text("Label7(21)"));
    app.screenshot("tendrik-card-after-print");
}
