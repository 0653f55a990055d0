// The liming and the alkali amendment lists stand at one place of the
// Maharashtra screen's requirement panel: after each amendment case, the list a
// pointer user meets there is the one that fits the soil, or none.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QWidget>

#include "allindia/tendrik.h"
#include "qt_harness.h"
#include "qtui/names.h"
#include "tendrik_walks.h"

namespace {

using qtharness::QtHarness;

// The amendment list lying on top at the lists' shared place, or "" when
// neither list is met there.
std::string listInView(QtHarness& app) {
    QWidget* liming = app.widget("Combo1(10)");
    QWidget* window = app.window();
    if (!liming || !window) return "?";
    const QPoint centre = liming->mapTo(window, liming->rect().center());
    for (QWidget* w = window->childAt(centre); w; w = w->parentWidget()) {
        for (const char* id : {"Combo1(10)", "Combo1(11)"})
            if (w->objectName() == qtui::objectNameFor(id)) return w->isVisible() ? id : "";
    }
    return "";
}

struct Case {
    const char* name;
    const char* pH;
    const char* sand;
    const char* list;  // the list in view after "ALL"
};

}  // namespace

TEST(TendrikAmendmentListsSmoke, TheListInViewFitsTheSoilAfterEveryCase) {
    QtHarness app(allindia::registerTendrik);
    const Case cases[] = {
        {"3a no pH, no sand", "", "", "Combo1(10)"},
        {"3b liming, no sand", "7", "", "Combo1(10)"},
        {"3c alkali, no sand", "8.2", "", "Combo1(11)"},
        {"3d no pH, sand given", "", "34", ""},
        {"3e liming, sand given", "6", "34", "Combo1(10)"},
        {"3f alkali, sand given", "8.2", "34", "Combo1(11)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Kolhapur, Khariff, Cotton on Haplustepts at 22 q/ha.
        ASSERT_NO_FATAL_FAILURE(
            tendrikwalks::maharashtraKharifRequirement(app, {"Kolhapur", "Cotton", "Haplustepts", "22"}, c.pH, c.sand));
        ASSERT_TRUE(app.widget("Picture1(3)")->isVisible()) << "the requirement panel is open";
        EXPECT_EQ(listInView(app), c.list);
        EXPECT_FALSE(app.widget("Combo1(10)")->isVisible() && app.widget("Combo1(11)")->isVisible())
            << "both lists on show at one place";
    }
    // The strongly alkaline soil, as the user sees it: the alkali list to choose from.
    app.screenshot("tendrik-amendment-alkali-list-in-view");
}
