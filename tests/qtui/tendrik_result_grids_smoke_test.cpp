// The Maharashtra screen's two field test rating grids in a real window: for
// every class of every test, each cell shows its whole text, wrapped to the
// cell's width, within the cell's height.
#include <gtest/gtest.h>

#include <QLabel>
#include <string>

#include "allindia/assessment/field_tests.h"
#include "allindia/tendrik.h"
#include "qt_harness.h"

namespace {

using allindia::assessment::FieldTestGrid;
using qtharness::QtHarness;

void expectEveryCellWhole(QtHarness& app, const FieldTestGrid& grid, const std::string& score) {
    for (const auto& row : grid.rows) {
        for (const char* id : row.cells) {
            auto* label = app.widgetAs<QLabel>(id);
            ASSERT_NE(label, nullptr) << id;
            EXPECT_TRUE(label->isVisible()) << id;
            EXPECT_LE(label->heightForWidth(label->width()), label->height())
                << "score " << score << ", " << id << " '" << label->text().toStdString() << "'";
        }
    }
}

}  // namespace

TEST(TendrikResultGrids, EveryTextOfEveryClassFitsItsCell) {
    const auto& physical = allindia::assessment::physicalGrid();
    const auto& biological = allindia::assessment::biologicalGrid();
    for (const std::string score : {"2", "5", "8"}) {  // poor, average, good
        QtHarness app(allindia::registerTendrik);
        app.start("Form4");
        for (const auto* grid : {&physical, &biological})
            for (const auto& row : grid->rows) app.screen()->setText(row.score, score);
        app.settle();
        ASSERT_TRUE(app.click("Command1"));  // SOIL PHYSICAL HEALTH
        expectEveryCellWhole(app, physical, score);
        ASSERT_TRUE(app.click("Command37"));  // SOIL BIOLOGICAL PROPERTIES
        ASSERT_TRUE(app.click("Command38"));  // CLICK FOR BIOLOGICAL HEALTH
        expectEveryCellWhole(app, biological, score);
        app.screenshot("tendrik-grids-biological-score-" + score);
    }
}
