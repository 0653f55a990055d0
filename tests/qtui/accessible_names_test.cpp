// What a screen reader says on every screen of both programs: no control is
// named by its id or its design caption, and every box and list is named for
// what it holds, a name that stays when its text changes. Each screen's
// accessibility tree is written under the build folder
// (accessibility/<program>-<screen>.txt) for a person to read.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <fstream>
#include <set>

#include "allindia/tendrik.h"
#include "district/palvera.h"
#include "qt_harness.h"
#include "qtui/names.h"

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

}  // namespace
