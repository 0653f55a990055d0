#include "offered_on_screen.h"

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
    }

    // Whether a person sees some of the control: it is on show and its panels
    // let some of it show.
    bool onShow(const forms::Control& control) const {
        const Placed& p = places_[static_cast<std::size_t>(&control - screen_.controls().data())];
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
        const forms::Control* parent = c.parent.empty() ? nullptr : screen_.control(c.parent);
        if (parent && parent != &c && depth < 64) {
            const Placed& held = place(static_cast<std::size_t>(parent - screen_.controls().data()), depth + 1);
            path = held.path;
            origin = held.origin;
            room = held.seen;
        }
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
        if (const forms::Control* front = judge.coveredBy(*c))
            faults.push_back(id + " is offered, yet lies wholly behind " + front->id());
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
    for (const forms::Control& c : screen->controls()) {
        if (judge.onShow(c) && !judge.coveredBy(c) && !offered.count(c.id()))
            faults.push_back(c.id() + " is seen, yet not offered");
    }
    return faults;
}

}  // namespace qtharness
