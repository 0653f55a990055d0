#include "offered_on_screen.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QRect>
#include <cstddef>
#include <set>

#include "qtui/control_widgets.h"
#include "qtui/names.h"

namespace qtharness {

namespace {

constexpr int kTwipsPerPixel = 15;

// A control where the window puts it: the design places of its panels from the
// outermost in, and the part of it that those panels let show, in window pixels.
struct Placed {
    std::vector<std::size_t> path;
    QPoint origin;
    QRect seen;
    bool placed = false;
    bool visible = false;  // its own flag and every panel's
    bool enabled = false;  // its own flag and every panel's
    bool opaque = false;
};

// What hides whatever lies behind it: a picture box with a ground, a caption
// with a back colour, and every button, box and list.
bool opaque(const forms::Control& c) {
    switch (c.kind) {
    case forms::Kind::Picture: return !c.style.seeThrough;
    case forms::Kind::Label: return c.style.back.has_value();
    case forms::Kind::Button:
    case forms::Kind::TextBox:
    case forms::Kind::ComboBox: break;
    }
    return true;
}

class Judge {
public:
    explicit Judge(const forms::Screen& screen) : screen_(screen), places_(screen.controls().size()) {
        const forms::Window& w = screen.window();
        window_ = QRect(0, 0, w.width / kTwipsPerPixel, w.height / kTwipsPerPixel);
        for (std::size_t i = 0; i < places_.size(); ++i) {
            place(i, 0);
            places_[i].visible = screen.isVisible(screen.controls()[i].id());
            places_[i].opaque = opaque(screen.controls()[i]);
        }
        const std::vector<forms::Control>& controls = screen.controls();
        offerable_.assign(controls.size(), false);
        for (std::size_t i = 0; i < controls.size(); ++i) {
            if (!seen(controls[i]) && !reached(controls[i])) continue;
            // A panel is offered when anything in it is.
            for (std::size_t k : places_[i].path) offerable_[k] = true;
        }
    }

    // Whether a person sees some of the control: it is on show, its panels let
    // some of it show, and no control in front of it covers all of that.
    bool seen(const forms::Control& control) const {
        return onShow(control) && !coveredBy(control);
    }

    // Whether the keyboard reaches the control: it is on show, enabled and in
    // the tab order, or it holds the focus.
    bool reached(const forms::Control& control) const {
        const Placed& p = places_[indexOf(control)];
        if (!p.visible) return false;
        return (p.enabled && control.takesFocus()) || screen_.focused() == control.id();
    }

    // Whether assistive technology must be offered the control: it is seen or
    // reached, or it holds a control that is.
    bool offerable(const forms::Control& control) const { return offerable_[indexOf(control)]; }

    // Why a control is not offerable: what covers it, or where it lies.
    std::string whyUnseen(const forms::Control& control) const {
        if (const forms::Control* front = coveredBy(control)) return "lies wholly behind " + front->id();
        if (places_[indexOf(control)].seen.isEmpty()) return "lies wholly outside the window";
        return "is not on show";
    }

    // Whether a person sees some of the control: it is on show and its panels
    // let some of it show.
    bool onShow(const forms::Control& control) const {
        const Placed& p = places_[indexOf(control)];
        return p.visible && !p.seen.isEmpty();
    }

    // The shown opaque control in front of the control that covers all of it
    // that shows; nullptr when there is none.
    const forms::Control* coveredBy(const forms::Control& control) const {
        const std::vector<forms::Control>& controls = screen_.controls();
        const std::size_t w = static_cast<std::size_t>(&control - controls.data());
        const Placed& back = places_[w];
        if (back.seen.isEmpty() || !back.visible) return nullptr;
        for (std::size_t f = 0; f < controls.size(); ++f) {
            const Placed& front = places_[f];
            if (f == w || !front.visible || !front.opaque) continue;
            if (front.seen.contains(back.seen) && inFront(front.path, back.path)) return &controls[f];
        }
        return nullptr;
    }

private:
    std::size_t indexOf(const forms::Control& control) const {
        return static_cast<std::size_t>(&control - screen_.controls().data());
    }

    // Earlier in design order lies in front; a panel never covers what it holds,
    // nor a control the panel that holds it.
    static bool inFront(const std::vector<std::size_t>& front, const std::vector<std::size_t>& back) {
        for (std::size_t k = 0; k < front.size() && k < back.size(); ++k)
            if (front[k] != back[k]) return front[k] < back[k];
        return false;
    }

    const Placed& place(std::size_t i, int depth) {
        Placed& p = places_[i];
        if (p.placed) return p;
        const forms::Control& c = screen_.controls()[i];
        std::vector<std::size_t> path;
        QPoint origin;
        QRect room = window_;
        bool enabled = true;
        const forms::Control* parent = c.parent.empty() ? nullptr : screen_.control(c.parent);
        if (parent && parent != &c && depth < 64) {
            const Placed& held = place(indexOf(*parent), depth + 1);
            path = held.path;
            origin = held.origin;
            room = held.seen;
            enabled = held.enabled;
        }
        p.enabled = enabled && c.enabled;
        path.push_back(i);
        p.path = std::move(path);
        p.origin = origin + QPoint(c.left / kTwipsPerPixel, c.top / kTwipsPerPixel);
        p.seen = QRect(p.origin, QSize(c.width / kTwipsPerPixel, c.height / kTwipsPerPixel)).intersected(room);
        p.placed = true;
        return p;
    }

    const forms::Screen& screen_;
    QRect window_;
    std::vector<Placed> places_;
    std::vector<bool> offerable_;
};

void judgeTree(QAccessibleInterface* node, int depth, const forms::Screen& screen, const Judge& judge,
               std::set<std::string>& offered, std::vector<std::string>& faults) {
    if (!node || depth > 16) return;
    const QAccessible::State state = node->state();
    if (state.invisible || state.offscreen) return;
    const QObject* object = node->object();
    const std::string id = object ? object->property(qtui::kControlIdProperty).toString().toStdString() : std::string();
    if (const forms::Control* c = id.empty() ? nullptr : screen.control(id)) {
        offered.insert(id);
        if (!judge.offerable(*c))
            faults.push_back(id + " is offered, yet " + judge.whyUnseen(*c) + " and the keyboard reaches nothing in it");
        const QString name = node->text(QAccessible::Name).simplified();
        const QString own[] = {QString::fromStdString(c->name), QString::fromStdString(id), qtui::objectNameFor(id)};
        for (const QString& design : own)
            if (name == design) faults.push_back(id + " says its design default \"" + name.toStdString() + "\"");
    }
    // The items of a list are its data, not controls.
    if (node->role() == QAccessible::List) return;
    for (int i = 0; i < node->childCount(); ++i) judgeTree(node->child(i), depth + 1, screen, judge, offered, faults);
}

}  // namespace

std::vector<std::string> offeredUnlikeSeen(QtHarness& app) {
    std::vector<std::string> faults;
    forms::Screen* screen = app.screen();
    QWidget* window = app.window();
    if (!screen || !window) return {"no window is on show"};
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
    if (!root || root->state().invisible) return {screen->id() + " is not offered on screen"};
    const Judge judge(*screen);
    std::set<std::string> offered;
    judgeTree(root, 0, *screen, judge, offered, faults);
    // The widget with the keyboard focus, wherever a handler or the keyboard put it.
    if (QWidget* focused = controlWidgetOf(window->focusWidget()); focused && focused != window) {
        const std::string id = focused->property(qtui::kControlIdProperty).toString().toStdString();
        if (focused->isVisible() && !offered.count(id)) faults.push_back(id + " holds the keyboard focus, yet is not offered");
    }
    for (const forms::Control& c : screen->controls()) {
        if (!judge.offerable(c) || offered.count(c.id())) continue;
        if (judge.seen(c)) {
            faults.push_back(c.id() + " is seen, yet not offered");
        } else if (judge.reached(c)) {
            faults.push_back(c.id() + " takes the keyboard focus, yet is not offered");
        } else {
            faults.push_back(c.id() + " holds a control that is seen or takes the focus, yet is not offered");
        }
    }
    return faults;
}

QWidget* controlWidgetOf(QWidget* widget) {
    while (widget && widget->property(qtui::kControlIdProperty).toString().isEmpty()) widget = widget->parentWidget();
    return widget;
}

bool listedBy(QWidget* panel, QWidget* widget) {
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(panel);
    bool listed = false;
    for (int i = 0; i < access->childCount(); ++i) listed = listed || access->child(i)->object() == widget;
    EXPECT_EQ(access->indexOfChild(QAccessible::queryAccessibleInterface(widget)) >= 0, listed);
    return listed;
}

}  // namespace qtharness
