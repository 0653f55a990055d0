#include "qtui/covering.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <algorithm>
#include <vector>

#include "qtui/control_widgets.h"

namespace qtui {

namespace {

// A widget in paint order: the part of it its containers let show, in window
// coordinates, and where the widgets it holds end in that order.
struct Painted {
    QWidget* widget;
    QRect seen;
    std::size_t end;
};

// Only picture boxes hold controls; a list's or box's own parts are not controls.
// The room is taken by value: it is often a picture box's own entry in the
// order, which moves as the order grows.
void collect(const QWidget* holder, QPoint origin, QRect room, std::vector<Painted>& order) {
    for (QObject* object : holder->children()) {
        if (!object->isWidgetType()) continue;
        auto* widget = static_cast<QWidget*>(object);
        if (widget->isWindow() || widget->isHidden()) continue;
        const QRect place = widget->geometry().translated(origin);
        const std::size_t at = order.size();
        order.push_back({widget, place.intersected(room), 0});
        if (qobject_cast<const PictureBox*>(widget)) collect(widget, place.topLeft(), order[at].seen, order);
        order[at].end = order.size();
    }
}

// Those that lie wholly behind an opaque widget in front of them, or wholly
// outside their window or picture box.
QSet<QWidget*> unseenWidgets(const QWidget* window) {
    std::vector<Painted> order;
    collect(window, QPoint(0, 0), window->rect(), order);
    std::vector<std::size_t> opaque;  // places in paint order of the widgets that hide what lies behind them
    for (std::size_t i = 0; i < order.size(); ++i)
        if (!order[i].seen.isEmpty() && hidesWhatLiesBehind(order[i].widget)) opaque.push_back(i);
    QSet<QWidget*> unseen;
    for (const Painted& back : order) {
        // Outside the window, or outside the picture box that holds it.
        if (back.seen.isEmpty()) {
            unseen.insert(back.widget);
            continue;
        }
        // In front: painted after the widget and everything it holds.
        for (auto f = std::lower_bound(opaque.begin(), opaque.end(), back.end); f != opaque.end(); ++f) {
            if (order[*f].seen.contains(back.seen)) {
                unseen.insert(back.widget);
                break;
            }
        }
    }
    return unseen;
}

// On show as far as its window goes (whether or not the window is yet), enabled
// and in the tab order.
bool takesTabFocus(const QWidget* widget) {
    return widget->isVisibleTo(widget->window()) && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus);
}

}  // namespace

bool hidesWhatLiesBehind(const QWidget* widget) {
    if (qobject_cast<const PictureBox*>(widget)) return widget->testAttribute(Qt::WA_OpaquePaintEvent);
    if (qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
        qobject_cast<const QComboBox*>(widget))
        return true;
    return widget->autoFillBackground();
}

QSet<QWidget*> unreachedWidgets(const QWidget* window) {
    QSet<QWidget*> unreached = unseenWidgets(window);
    if (unreached.isEmpty()) return unreached;
    // What the keyboard reaches stays, and so do the picture boxes that hold it.
    const QList<QWidget*> all = window->findChildren<QWidget*>();
    for (QWidget* widget : all) {
        if (!takesTabFocus(widget)) continue;
        for (QWidget* w = widget; w && w != window; w = w->parentWidget()) unreached.remove(w);
    }
    return unreached;
}

}  // namespace qtui
