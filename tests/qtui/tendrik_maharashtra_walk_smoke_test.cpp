// The Maharashtra screen as a new laboratory user meets it: opened from the
// state map, the assessment's steps, then each season's chain through its
// lists to the requirement and ESTIMATE, and BACK between seasons, all through
// the widgets. Every step leaves a screenshot in SHC_SCREENSHOT_DIR.
#include <gtest/gtest.h>

#include <QWidget>
#include <QLabel>
#include <filesystem>
#include <string>

#include "allindia/tendrik.h"
#include "qt_harness.h"

namespace {

using qtharness::QtHarness;

struct Shown {
    const char* id;
    const char* text;
};

// Each caption shows its words whole: wrapped to its width, its lines fit its height.
void expectWhole(QtHarness& app, std::initializer_list<const char*> ids) {
    for (const char* id : ids) {
        auto* label = app.widgetAs<QLabel>(id);
        ASSERT_NE(label, nullptr) << id;
        EXPECT_TRUE(label->isVisible()) << id;
        EXPECT_LE(label->heightForWidth(label->width()), label->height()) << id << " '" << label->text().toStdString() << "'";
    }
}

void expectShown(QtHarness& app, std::initializer_list<Shown> cells) {
    for (const Shown& c : cells) {
        EXPECT_EQ(app.widgetText(c.id), c.text) << c.id;
        ASSERT_NE(app.widget(c.id), nullptr) << c.id;
        EXPECT_TRUE(app.widget(c.id)->isVisible()) << c.id;
    }
}

// From the state map to the chemical input panel's DETERMINE SOIL HEALTH.
void assessToTheChain(QtHarness& app) {
    app.start("Form1");
    ASSERT_TRUE(app.click("Command33"));  // Maharashtra
    ASSERT_EQ(app.screen()->id(), "Form4");
    app.screenshot("tendrik-walk-1-opened");
    ASSERT_TRUE(app.click("Command1"));  // SOIL PHYSICAL HEALTH
    app.screenshot("tendrik-walk-2-physical");
    expectWhole(app, {"Label1(1)", "Label1(17)", "Label1(28)", "Label1(39)"});
    ASSERT_TRUE(app.click("Command37"));  // SOIL BIOLOGICAL PROPERTIES
    app.screenshot("tendrik-walk-3-biological-scores");
    ASSERT_TRUE(app.click("Command38"));  // CLICK FOR BIOLOGICAL HEALTH
    app.screenshot("tendrik-walk-4-biological");
    expectWhole(app, {"Label1(89)", "Label1(60)", "Label1(71)", "Label1(82)"});
    ASSERT_TRUE(app.click("Command6"));  // SOIL CHEMICAL HEALTH
    app.screenshot("tendrik-walk-5-chemical-inputs");
    ASSERT_TRUE(app.click("Command5"));  // DETERMINE SOIL HEALTH
    ASSERT_TRUE(app.widget("Combo3(0)")->isVisible());
    app.screenshot("tendrik-walk-6-chain");
}

}  // namespace

TEST(TendrikMaharashtraWalk, EachSeasonFromTheListsToTheEstimate) {
    QtHarness app(allindia::registerTendrik, qtharness::Printing::ToPdf);
    assessToTheChain(app);
    if (HasFatalFailure()) return;

    // Kharif: maize at the screen's own start values.
    ASSERT_TRUE(app.pick("Combo3(0)", 20));  // Pune
    ASSERT_TRUE(app.pick("Combo3(1)", 1));   // Khariff
    ASSERT_TRUE(app.click("Command69"));     // MAHA
    app.screenshot("tendrik-walk-7-kharif-crop");
    ASSERT_TRUE(app.pick("Combo3(2)", 1));  // Maize
    ASSERT_TRUE(app.click("Command7"));
    app.screenshot("tendrik-walk-8-kharif-soil-and-yield");
    ASSERT_TRUE(app.pick("Combo3(4)", 0));  // Haplusterts
    ASSERT_TRUE(app.click("COMMAND15"));    // ALL
    EXPECT_TRUE(app.messages().empty());
    expectShown(app, {{"Label3(4)", "57.6"}, {"Label3(5)", "29"}, {"Label3(6)", "22"}, {"Label3(17)", "Pune"},
                      {"Label3(19)", "40"}, {"Label3(39)", "Maize"}, {"Command9", "ESTIMATE"}});
    app.screenshot("tendrik-walk-9-kharif-requirement");
    ASSERT_TRUE(app.pick("Combo1(9)", 3));  // Urea
    ASSERT_TRUE(app.pick("Combo1(8)", 0));  // Single SP
    ASSERT_TRUE(app.pick("Combo1(7)", 0));  // MOP
    ASSERT_TRUE(app.click("Command9"));
    expectShown(app, {{"Label3(8)", "Urea"},
                      {"Label3(9)", "125.22"},
                      {"Label3(10)", "Single Super Phosphate"},
                      {"Label3(11)", "181.25"},
                      {"Label3(12)", "MOP"},
                      {"Label3(13)", "37.93"}});
    app.screenshot("tendrik-walk-10-kharif-estimate");

    // BACK leads to the chemical input panel; DETERMINE SOIL HEALTH opens the chain again.
    ASSERT_TRUE(app.click("Command68"));
    app.screenshot("tendrik-walk-11-after-back");
    ASSERT_TRUE(app.click("Command5"));
    app.screenshot("tendrik-walk-12-chain-again");
    ASSERT_TRUE(app.widget("Combo3(0)")->isVisible());

    // Rabi: wheat with N, P and K empty.
    for (const char* id : {"Text3(7)", "Text3(8)", "Text3(9)"}) ASSERT_TRUE(app.type(id, ""));
    ASSERT_TRUE(app.pick("Combo3(0)", 0));  // Ahmednagar
    ASSERT_TRUE(app.pick("Combo3(1)", 0));  // Rabi
    ASSERT_TRUE(app.click("Command69"));
    ASSERT_TRUE(app.pick("Combo3(3)", 1));  // Wheat
    ASSERT_TRUE(app.click("Command10"));
    app.screenshot("tendrik-walk-13-rabi-soil-and-yield");
    ASSERT_TRUE(app.pick("Combo3(4)", 1));  // Haplustepts
    ASSERT_TRUE(app.type("Text4", "40"));
    ASSERT_TRUE(app.click("Command11"));
    EXPECT_TRUE(app.messages().empty());
    expectShown(app, {{"Label3(4)", "101.8"}, {"Label3(5)", "18.4"}, {"Label3(6)", "47.9"},
                      {"Label3(17)", "Ahmednagar"}, {"Label3(39)", "Wheat"}});
    app.screenshot("tendrik-walk-14-rabi-requirement");
    ASSERT_TRUE(app.click("Command68"));
    // The soil health step asks for N, P and K again.
    for (const auto& [id, text] : {std::pair{"Text3(7)", "275"}, {"Text3(8)", "20"}, {"Text3(9)", "235"}})
        ASSERT_TRUE(app.type(id, text));
    ASSERT_TRUE(app.click("Command5"));

    // Summer: groundnut at the start values, with a mixed product.
    ASSERT_TRUE(app.pick("Combo3(0)", 15));  // Nasik
    ASSERT_TRUE(app.pick("Combo3(1)", 2));   // Summer
    ASSERT_TRUE(app.click("Command69"));
    ASSERT_TRUE(app.pick("Combo3(5)", 4));  // Groundnut
    ASSERT_TRUE(app.click("Command12"));
    ASSERT_TRUE(app.pick("Combo3(4)", 2));  // Ustorthents
    ASSERT_TRUE(app.type("Text4", "40"));
    ASSERT_TRUE(app.click("Command13"));
    EXPECT_TRUE(app.messages().empty());
    expectShown(app, {{"Label3(4)", "57.2"}, {"Label3(5)", "206.2"}, {"Label3(6)", "105.3"}});
    ASSERT_TRUE(app.pick("Combo1(9)", 3));  // Urea
    ASSERT_TRUE(app.pick("Combo1(8)", 0));  // Single SP
    ASSERT_TRUE(app.pick("Combo1(7)", 0));  // MOP
    ASSERT_TRUE(app.pick("Combo1(6)", 0));  // DAP
    ASSERT_TRUE(app.click("Command9"));
    EXPECT_TRUE(app.messages().empty());
    // DAP 206.2 / 46 % P2O5 = 448.26 kg, which brings 80.69 kg N at 18 %: no urea is left to give.
    expectShown(app, {{"Label3(10)", "DAP"}, {"Label3(11)", "448.26"}, {"Label3(8)", "Urea"}, {"Label3(9)", "0"},
                      {"Label3(12)", "MOP"}, {"Label3(13)", "181.55"}});
    app.screenshot("tendrik-walk-15-summer-estimate");

    // PRINT OUTPUT puts the estimate on paper as the screen shows it.
    std::filesystem::remove(app.pdfPath());
    ASSERT_TRUE(app.click("Command4"));
    EXPECT_TRUE(app.messages().empty());
    ASSERT_TRUE(std::filesystem::exists(app.pdfPath()));
    EXPECT_GT(std::filesystem::file_size(app.pdfPath()), 1000u);
    std::filesystem::copy_file(app.pdfPath(), qtharness::screenshotDir() / "tendrik-walk-16-printed.pdf",
                               std::filesystem::copy_options::overwrite_existing);
}
