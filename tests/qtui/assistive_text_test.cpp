// Texts set without a key pressed (voice input, screen readers, a program's own
// setText) reach the model exactly as typing does.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "district/palvera.h"
#include "forms/recording_ports.h"
#include "qt_harness.h"

namespace {

using qtharness::QtHarness;

// Each pair is an index in the Text5 control array and the text for that box; controlId joins the
// two, so 18 gives "Text5(18)". Index 21 is left out. The values are strings because the tests
// compare texts, not numbers.
const std::pair<int, const char*> kCardValues[] = {{18, "8.9"}, {19, "2.1"}, {20, "1.45"}, {22, "20"},
                                                   {23, "250"}, {24, "12"},  {25, "0.5"},  {26, "0.4"},
                                                   {27, "5"},   {28, "3"},   {29, "0.3"}};

// The ASSERT macros need a function that returns void, and a failed one leaves only this helper;
// the calling test still runs on.
void openCard(QtHarness& app) {
    app.start(district::palveraStartScreen);
    ASSERT_TRUE(app.click("Command1"));  // CONTINUE
    ASSERT_TRUE(app.click("Command5"));  // JAJPUR
    ASSERT_EQ(app.screen()->id(), "Form7");
}

TEST(AssistiveText, CardGeneratedFromAccessiblySetValuesEqualsTheModelsOwn) {
    QtHarness app(district::registerPalvera);
    openCard(app);
    // The boxes first show other values, as a user who corrects them by voice finds them.
    for (auto [index, text] : kCardValues) ASSERT_TRUE(app.type(forms::controlId("Text5", index), "6"));
    for (auto [index, text] : kCardValues) {
        std::string id = forms::controlId("Text5", index);
        ASSERT_TRUE(app.setTextAccessibly(id, text)) << id;
        EXPECT_EQ(app.screen()->text(id), text) << id;
    }
    ASSERT_TRUE(app.setTextAccessibly("Combo4", "RED SOIL"));
    EXPECT_EQ(app.screen()->text("Combo4"), "RED SOIL");
    ASSERT_TRUE(app.click("Command19"));  // GENERATE SOIL HEALTH CARD

    // The same values typed into the model alone.
    forms::RecordingMessages messages;
    forms::RecordingPrinter printer;
    // Declared after the two ports it is given, so it is destroyed before them.
    forms::Program model(messages, printer);
    district::registerPalvera(model);
    model.start("Form7");
    forms::Screen& card = *model.current();
    // No "6" goes in first here, so equal cards also show that the corrected values left no trace
    // in the window's run.
    for (auto [index, text] : kCardValues) card.type(forms::controlId("Text5", index), text);
    card.type("Combo4", "RED SOIL");
    card.click("Command19");

    EXPECT_TRUE(app.messages().empty());
    for (const forms::Control& c : card.controls()) {
        EXPECT_EQ(app.screen()->text(c.id()), c.text) << c.id();
        EXPECT_EQ(app.screen()->isVisible(c.id()), card.isVisible(c.id())) << c.id();
        // A picture's widget text is not compared; its model text and visibility were checked just
        // above.
        if (c.kind != forms::Kind::Picture) {
            EXPECT_EQ(app.widgetText(c.id()), c.text) << c.id();
        }
    }
}

TEST(AssistiveText, AnAccessiblySetTextThatIsNoNumberIsRefusedAsTypingIs) {
    QtHarness app(district::registerPalvera);
    openCard(app);
    ASSERT_TRUE(app.setTextAccessibly("Text5(18)", "six"));
    ASSERT_TRUE(app.click("Command19"));
    ASSERT_EQ(app.messages().size(), 1u);
    EXPECT_EQ(app.messages()[0].title, "INVALID NUMBER");
    EXPECT_EQ(app.messages()[0].prompt, "The value \"six\" is not a number. Correct it and try again. ");
    // The refusal also puts the focus on the box that holds the bad text.
    EXPECT_EQ(app.window()->focusWidget(), app.widget("Text5(18)"));
    EXPECT_TRUE(app.widget("Command19")->isVisibleTo(app.window())) << "the card is not generated";
}

TEST(AssistiveText, AProgramsOwnSetTextReachesTheModel) {
    QtHarness app(district::registerPalvera);
    openCard(app);
    // QLineEdit::setText emits textChanged but not textEdited, so a front end that listened only
    // for textEdited would miss this change.
    app.widgetAs<QLineEdit>("Text5(1)")->setText("Sabitri Nayak");
    app.settle();
    EXPECT_EQ(app.screen()->text("Text5(1)"), "Sabitri Nayak");
    // setEditText changes the edit line without picking an item of the list.
    app.widgetAs<QComboBox>("Combo4")->setEditText("BLACK SOIL");
    app.settle();
    EXPECT_EQ(app.screen()->text("Combo4"), "BLACK SOIL");
}

}  // namespace
