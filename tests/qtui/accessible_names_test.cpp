// What a screen reader says on every screen of both programs: no control is
// named by its id or its design caption, every box and list is named for what it
// holds, a name that stays when its text changes, and nothing that lies wholly
// behind another control is offered as on screen, neither as a screen opens nor
// anywhere along the walks a user takes through both programs. Each screen's
// accessibility tree is written under the build folder
// (accessibility/<program>-<screen>.txt) for a person to read.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <algorithm>
#include <fstream>
#include <set>

#include "allindia/tendrik.h"
#include "district/palvera.h"
#include "offered_on_screen.h"
#include "qt_harness.h"
#include "qtui/control_widgets.h"
#include "qtui/names.h"
#include "user_walks.h"

namespace {

using qtharness::QtHarness;

std::filesystem::path dumpDir() {
    std::filesystem::path dir = qtharness::screenshotDir().parent_path() / "accessibility";
    std::filesystem::create_directories(dir);
    return dir;
}

void dumpTree(QAccessibleInterface* node, int depth, std::ostream& out, std::vector<QString>& names) {
    if (!node || depth > 12) return;
    const QString name = node->text(QAccessible::Name);
    names.push_back(name);
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << "role " << node->role() << " \""
        << name.toStdString() << "\" value \"" << node->text(QAccessible::Value).toStdString() << "\"\n";
    // The items of a list are its data, not controls: the list itself is enough.
    if (node->role() == QAccessible::List) return;
    for (int i = 0; i < node->childCount(); ++i) dumpTree(node->child(i), depth + 1, out, names);
}

void checkProgram(const qtui::RegisterScreens& registerScreens, const std::string& program) {
    QtHarness app(registerScreens);
    const std::vector<std::string> screens = app.program().screenIds();
    ASSERT_FALSE(screens.empty());
    for (const std::string& screenId : screens) {
        app.program().switchTo(screenId);
        app.settle();
        ASSERT_NE(app.window(), nullptr) << screenId;
        std::set<QString> ids;
        for (const forms::Control& c : app.screen()->controls()) {
            ids.insert(QString::fromStdString(c.name));
            ids.insert(QString::fromStdString(c.id()));
            ids.insert(qtui::objectNameFor(c.id()));
        }
        for (const std::string& fault : qtharness::offeredUnlikeSeen(app)) ADD_FAILURE() << screenId << ": " << fault;
        std::ofstream out(dumpDir() / (program + "-" + screenId + ".txt"));
        std::vector<QString> names;
        dumpTree(QAccessible::queryAccessibleInterface(app.window()), 0, out, names);
        for (const QString& name : names) EXPECT_EQ(ids.count(name), 0u) << screenId << " names a control " << name.toStdString();

        for (const forms::Control& c : app.screen()->controls()) {
            if (c.kind != forms::Kind::TextBox && c.kind != forms::Kind::ComboBox) continue;
            QAccessibleInterface* access = QAccessible::queryAccessibleInterface(app.widget(c.id()));
            ASSERT_NE(access, nullptr) << screenId << " " << c.id();
            const QString name = access->text(QAccessible::Name);
            EXPECT_FALSE(name.isEmpty()) << screenId << " " << c.id();
            EXPECT_NE(name, "List") << screenId << " " << c.id() << " is named for its kind only";
            EXPECT_NE(name, "Text box") << screenId << " " << c.id() << " is named for its kind only";
            ASSERT_TRUE(app.type(c.id(), "Sabitri"));
            EXPECT_EQ(access->text(QAccessible::Name), name) << screenId << " " << c.id() << " renamed by its text";
            EXPECT_EQ(access->text(QAccessible::Value), "Sabitri") << screenId << " " << c.id();
        }
    }
}

TEST(AccessibleNames, EveryPalveraScreen) { checkProgram(district::registerPalvera, "palvera"); }

TEST(AccessibleNames, EveryTendrikScreen) { checkProgram(allindia::registerTendrik, "tendrik"); }

TEST(AccessibleNames, ListsAreNamedByTheirPromptNotTheirText) {
    EXPECT_EQ(qtui::promptedName("SELECT BLOCK"), "Block");
    EXPECT_EQ(qtui::promptedName("SELECT THE FARMER "), "Farmer");
    EXPECT_EQ(qtui::promptedName("SELECT"), "");
    EXPECT_EQ(qtui::promptedName("Dhamnagar"), "");

    QtHarness app(district::registerPalvera);
    app.program().switchTo("Form6");  // Bhadrak: block, village and farmer lists
    app.settle();
    QAccessibleInterface* block = QAccessible::queryAccessibleInterface(app.widget("Combo1(0)"));
    EXPECT_EQ(block->text(QAccessible::Name), "Block");
    EXPECT_EQ(block->text(QAccessible::Value), "SELECT BLOCK");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(app.widget("Combo1(1)"))->text(QAccessible::Name), "Village");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(app.widget("Combo1(7)"))->text(QAccessible::Name), "Farmer");
    EXPECT_EQ(block->role(), QAccessible::ComboBox);
    ASSERT_EQ(block->childCount(), 2);
    EXPECT_EQ(block->child(1)->object(), static_cast<QObject*>(app.widgetAs<QComboBox>("Combo1(0)")->lineEdit()));
    EXPECT_EQ(block->indexOfChild(block->child(1)), 1);
}

// The Maharashtra screen's rating captions lie behind the rating column once
// DETERMINE SOIL HEALTH has shown both: the panel offers them exactly while
// they can be seen, as the column goes and comes back, and one that still
// shows its design caption says nothing even then.
TEST(AccessibleNames, CaptionsBehindAControlAreOfferedOnlyWhileSeen) {
    QtHarness app(allindia::registerTendrik);
    app.start("Form4");
    for (const char* step : {"Command1", "Command37", "Command38", "Command6", "Command5"})
        ASSERT_TRUE(app.click(step)) << step;  // up to DETERMINE SOIL HEALTH
    QWidget* panel = app.widget("Picture3(1)");
    QWidget* caption = app.widget("Label2(3)");
    ASSERT_TRUE(caption->isVisible());
    EXPECT_FALSE(qtharness::listedBy(panel, caption));

    app.screen()->hide("Picture2(0)");  // the rating column
    app.settle();
    EXPECT_TRUE(qtharness::listedBy(panel, caption));
    EXPECT_EQ(app.widgetText("Label2(3)"), "Label2");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(caption)->text(QAccessible::Name), "");

    app.screen()->show("Picture2(0)");
    app.settle();
    EXPECT_FALSE(qtharness::listedBy(panel, caption));
}

// Whether a screen reader that walks down from the window finds the widget:
// it and every panel that holds it are among their holders' children.
bool foundFromTheWindow(QWidget* widget, QWidget* window) {
    for (QWidget* w = widget; w && w != window; w = w->parentWidget())
        if (!w->parentWidget() || !qtharness::listedBy(w->parentWidget(), w)) return false;
    return true;
}

std::string spoken(QWidget* widget) {
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(widget);
    return access ? access->text(QAccessible::Name).toStdString() : std::string();
}

// Tendrik's main state screen keeps its card in front of the state screen, so
// the keyboard is the way in. From where the focus starts, Tab goes round every
// control in the tab order, covered or not, and each one that takes the focus is
// found in the tree from the window down. What a screen reader meets as the
// screen opens and on each Tab is written to accessibility/tendrik-Form3-tab.txt.
TEST(AccessibleNames, EveryControlTabReachesOnTheMainStateScreenIsInTheTree) {
    QtHarness app(allindia::registerTendrik);
    app.start("Form1");
    ASSERT_TRUE(app.click("Command28"));  // the state map's Andhra Pradesh opens the main state screen
    ASSERT_EQ(app.screen()->id(), "Form3");
    QWidget* window = app.window();
    std::ofstream out(dumpDir() / "tendrik-Form3-tab.txt");
    out << "The window offers, back to front:\n";
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        if (child->state().invisible) continue;
        const std::string id = child->object()->property(qtui::kControlIdProperty).toString().toStdString();
        out << "  " << id << " \"" << child->text(QAccessible::Name).toStdString() << "\"\n";
    }

    QWidget* first = qtharness::controlWidgetOf(window->focusWidget());
    ASSERT_NE(first, nullptr);
    std::vector<std::string> met;
    out << "The focus, as the screen opens and on each Tab:\n";
    bool roundAgain = false;
    for (int press = 0; press < 400 && !roundAgain; ++press) {
        QWidget* focused = qtharness::controlWidgetOf(window->focusWidget());
        ASSERT_NE(focused, nullptr) << "after " << press << " Tabs";
        const std::string id = focused->property(qtui::kControlIdProperty).toString().toStdString();
        EXPECT_TRUE(foundFromTheWindow(focused, window)) << id << " holds the focus after " << press << " Tabs";
        met.push_back(spoken(focused));
        out << "  " << id << " \"" << met.back() << "\"\n";
        app.pressTab();
        roundAgain = qtharness::controlWidgetOf(window->focusWidget()) == first;
    }
    EXPECT_TRUE(roundAgain) << "Tab never came back to where the focus started";
    // The state screen's buttons first, then the card's boxes and lists.
    const std::vector<std::string> opening = {"SOIL TEST PROCEDURE", "PRINT OUTPUT", "BACK", "SOIL PHYSICAL HEALTH"};
    ASSERT_GE(met.size(), opening.size());
    EXPECT_EQ(std::vector<std::string>(met.begin(), met.begin() + static_cast<std::ptrdiff_t>(opening.size())), opening);
    auto next = met.begin();
    for (const char* card : {"Farmer's name", "Village", "Khasra number", "Soil type of the sample"}) {
        next = std::find(next, met.end(), card);
        EXPECT_NE(next, met.end()) << card << " is not met in its turn";
    }
    EXPECT_TRUE(qtharness::offeredUnlikeSeen(app).empty());
}

// Along each walk, after every step, the tree offers nothing that the screen
// hides behind another control and no caption that says its design default,
// and it offers everything else the screen shows.
class OfferedOnScreen : public ::testing::TestWithParam<qtharness::Walk> {};

TEST_P(OfferedOnScreen, WhatIsSeenAlongTheWalk) {
    const qtharness::Walk& walk = GetParam();
    QtHarness app(walk.program);
    std::set<std::string> told;  // each fault once, at the first step that shows it
    for (const qtharness::Step& step : walk.steps) {
        ASSERT_TRUE(qtharness::take(app, step)) << qtharness::describe(step);
        ASSERT_NE(app.screen(), nullptr) << qtharness::describe(step);
        for (const std::string& fault : qtharness::offeredUnlikeSeen(app)) {
            const std::string where = app.screen()->id() + ": " + fault;
            if (told.insert(where).second) ADD_FAILURE() << "after " << qtharness::describe(step) << ", " << where;
        }
    }
}

std::vector<qtharness::Walk> everyWalk() {
    std::vector<qtharness::Walk> walks = qtharness::palveraWalks();
    for (qtharness::Walk& walk : qtharness::tendrikWalks()) walks.push_back(std::move(walk));
    return walks;
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, OfferedOnScreen, ::testing::ValuesIn(everyWalk()),
                         [](const ::testing::TestParamInfo<qtharness::Walk>& info) { return info.param.key; });

}  // namespace
