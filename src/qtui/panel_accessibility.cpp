/*
 * Presents a ScreenWindow or PictureBox to assistive technology with just the child widgets its
 * window currently offers. panelFactory picks the role by class. Counting, fetching and indexing
 * children all go through offered(), so they agree on one filtered list, which is cached until the
 * window's offering generation or its focus widget changes.
 */
#include "qtui/panel_accessibility.h"

#include <QAccessibleWidget>
#include <QPointer>

#include "qtui/accessibility_factories.h"
#include "qtui/control_widgets.h"
#include "qtui/screen_window.h"

namespace qtui {

namespace {

class PanelAccessibility : public QAccessibleWidget {
public:
    PanelAccessibility(QWidget* panel, QAccessible::Role role) : QAccessibleWidget(panel, role) {}

    int childCount() const override { return static_cast<int>(offered().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*>& children = offered();
        if (index < 0 || index >= children.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child || !child->object() || !child->object()->isWidgetType()) return -1;
        // An index into the filtered list, not into the widget's children: a child that is held
        // back gives -1.
        return static_cast<int>(offered().indexOf(static_cast<QWidget*>(child->object())));
    }

private:
    // The widgets the panel holds, back to front, less those nobody can see or
    // reach; worked out again only when the window has worked out anew what it
    // offers, or the focus has moved.
    const QList<QWidget*>& offered() const {
        auto* window = qobject_cast<ScreenWindow*>(widget()->window());
        // Asking for the generation first makes the window refresh a stale offering, so the
        // comparison below sees the current number.
        const quint64 generation = window ? window->offeringGeneration() : 0;
        const QWidget* focused = window ? window->focusWidget() : nullptr;
        // The focus is compared separately because isOffered() also depends on it, while a focus
        // move leaves the generation alone. Outside a ScreenWindow there is nothing to compare, so
        // the list is rebuilt at each call.
        if (known_ && window && generation == generation_ && focused == focused_) return offered_;
        offered_.clear();
        for (QObject* object : widget()->children()) {
            if (!object->isWidgetType()) continue;
            auto* child = static_cast<QWidget*>(object);
            // A child that is a window of its own is not part of this panel's content.
            if (child->isWindow() || (window && !window->isOffered(child))) continue;
            offered_.push_back(child);
        }
        known_ = true;
        generation_ = generation;
        focused_ = focused;
        return offered_;
    }

    mutable QList<QWidget*> offered_;
    mutable quint64 generation_ = 0;
    // Becomes null when the widget is destroyed, so a later widget at the same address is not
    // mistaken for it.
    mutable QPointer<const QWidget> focused_;
    mutable bool known_ = false;
};

// The roles Qt gives a plain window and a frame.
QAccessibleInterface* panelFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(ScreenWindow::staticMetaObject.className())) {
        if (auto* window = qobject_cast<ScreenWindow*>(object))
            return new PanelAccessibility(window, QAccessible::Client);
    } else if (className == QLatin1String(PictureBox::staticMetaObject.className())) {
        if (auto* picture = qobject_cast<PictureBox*>(object))
            return new PanelAccessibility(picture, QAccessible::Border);
    }
    return nullptr;
}

}  // namespace

void installPanelAccessibility() { installFactoryOnce(panelFactory); }

}  // namespace qtui
