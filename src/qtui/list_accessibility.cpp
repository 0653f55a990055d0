/*
 * Tells assistive technology what a ListBox is called, what it holds and how to open it. Once
 * registered, listFactory makes one ListAccessibility per ListBox it is asked about and leaves
 * other objects alone. That interface stores nothing of its own: children, states and actions are
 * read from the live combo box at each call.
 */
#include "qtui/list_accessibility.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QLineEdit>

#include "qtui/accessibility_factories.h"

namespace qtui {

namespace {

class ListAccessibility : public QAccessibleWidget {
public:
    explicit ListAccessibility(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return list()->currentText();
        // The name is the widget's accessible name, never the text on show.
        return QAccessibleWidget::text(t);
    }

    // The items, then the line the user types in, as Qt's own combo box has them.
    int childCount() const override { return list()->lineEdit() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override {
        if (index == 0) return QAccessible::queryAccessibleInterface(list()->view());
        if (index == 1 && list()->lineEdit()) return QAccessible::queryAccessibleInterface(list()->lineEdit());
        return nullptr;
    }
    // Mirrors child(): the view is 0 and the line edit 1, so both directions must change together.
    // Null or a foreign object gives -1.
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) return -1;
        if (child->object() == list()->view()) return 0;
        if (list()->lineEdit() && child->object() == list()->lineEdit()) return 1;
        return -1;
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = list()->isEditable();
        s.expandable = true;
        s.expanded = list()->view()->isVisible();
        return s;
    }

    QStringList actionNames() const override { return QStringList{showMenuAction()} << QAccessibleWidget::actionNames(); }
    void doAction(const QString& action) override {
        // Show-menu and press share one toggle: an open list closes, a closed one opens. It tests
        // the view's visibility, as state() does for expanded, so the reported state and the
        // action agree.
        if (action != showMenuAction() && action != pressAction()) {
            QAccessibleWidget::doAction(action);
        } else if (list()->view()->isVisible()) {
            list()->hidePopup();
        } else {
            list()->showPopup();
        }
    }

private:
    QComboBox* list() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* listFactory(const QString& className, QObject* object) {
    // Null means "not mine" and lets Qt go on to other factories.
    if (className != QLatin1String(ListBox::staticMetaObject.className())) return nullptr;
    auto* list = qobject_cast<ListBox*>(object);
    return list ? new ListAccessibility(list) : nullptr;
}

}  // namespace

ListBox::ListBox(QWidget* parent) : QComboBox(parent) {}

void installListAccessibility() { installFactoryOnce(listFactory); }

}  // namespace qtui
