// The rating container lies over the card template: where no rating picture
// is shown, the template's cells and row lines show through.
#include <gtest/gtest.h>

#include <QImage>

#include "district/palvera.h"
#include "qt_harness.h"

namespace {

using qtharness::QtHarness;

QImage grabOf(QtHarness& app, const std::string& id) {
    QWidget* w = app.widget(id);
    const QRect place(w->mapTo(app.window(), QPoint(0, 0)), w->size());
    return app.window()->grab(place).toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(CardContainers, AnEmptyCardShowsTheTemplateUnderTheRatingContainer) {
    QtHarness app(district::registerPalvera);
    app.start(district::palveraStartScreen);
    ASSERT_TRUE(app.click("Command1"));  // CONTINUE
    ASSERT_TRUE(app.click("Command5"));  // JAJPUR
    ASSERT_EQ(app.screen()->id(), "Form7");
    for (int i = 18; i <= 29; ++i) ASSERT_TRUE(app.type(forms::controlId("Text5", i), ""));
    const QImage ratingsBefore = grabOf(app, "Picture10(0)");
    ASSERT_FALSE(app.screen()->isVisible("Picture10(0)"));

    ASSERT_TRUE(app.click("Command19"));  // GENERATE SOIL HEALTH CARD, nothing to rate
    ASSERT_TRUE(app.screen()->isVisible("Picture10(0)"));
    for (int i = 1; i <= 50; ++i) ASSERT_FALSE(app.screen()->isVisible(forms::controlId("Picture10", i))) << i;
    app.screenshot("palvera-card-empty-ratings");
    EXPECT_EQ(grabOf(app, "Picture10(0)"), ratingsBefore);
}

}  // namespace
