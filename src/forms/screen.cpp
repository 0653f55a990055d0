/*
 * Keeps a screen's controls and runs the handlers attached to them. Controls sit in one vector in
 * design order, and byId_ maps each id to its position there. Setters look a control up, change it
 * and tell the program's observer only when something really changed. Load, click and call all
 * pass through runGuarded, which restores the controls when a field does not read as a number.
 */
#include "forms/screen.h"

#include <algorithm>

#include "forms/numbers.h"
#include "forms/program.h"

namespace forms {

Screen::Screen(Program& program, std::string id, Window window)
    : program_(program), id_(std::move(id)), window_(std::move(window)) {}

Control& Screen::add(const Design& row) {
    Control c;
    c.kind = row.kind;
    c.name = row.name;
    c.index = row.index;
    c.parent = row.parent ? row.parent : "";
    c.left = row.left;
    c.top = row.top;
    c.width = row.width;
    c.height = row.height;
    c.text = row.caption ? row.caption : "";
    c.shown = row.shown;
    // Tab order follows the order of adding, starting at 0.
    c.tabIndex = static_cast<int>(controls_.size());
    std::string key = c.id();
    auto found = byId_.find(key);
    if (found != byId_.end()) {
        // A second row for one id replaces the first: one control per id.
        controls_[found->second] = std::move(c);
        return controls_[found->second];
    }
    // A position is stored rather than a pointer, since a growing vector moves its controls.
    // References returned by add go stale for the same reason.
    byId_[key] = controls_.size();
    controls_.push_back(std::move(c));
    return controls_.back();
}

void Screen::add(const std::vector<Design>& rows) {
    controls_.reserve(controls_.size() + rows.size());
    for (const Design& row : rows) add(row);
}

// A second handler for the same id replaces the first; the id need not belong to a control yet.
void Screen::onClick(const std::string& controlId, std::function<void()> handler) {
    clicks_[controlId] = std::move(handler);
}

void Screen::onLoad(std::function<void()> handler) { load_ = std::move(handler); }

void Screen::procedure(const std::string& name, std::function<void()> body) { procedures_[name] = std::move(body); }

std::vector<std::string> Screen::procedureNames() const {
    std::vector<std::string> names;
    for (const auto& entry : procedures_) names.push_back(entry.first);
    return names;
}

void Screen::call(const std::string& name) {
    auto found = procedures_.find(name);
    if (found == procedures_.end()) return;
    // Runs a copy, so the body stays whole even if it registers a new procedure under its own
    // name.
    auto body = found->second;
    runGuarded(body);
}

bool Screen::has(const std::string& id) const { return byId_.count(id) != 0; }

Control* Screen::control(const std::string& id) {
    auto found = byId_.find(id);
    return found == byId_.end() ? nullptr : &controls_[found->second];
}

const Control* Screen::control(const std::string& id) const {
    auto found = byId_.find(id);
    return found == byId_.end() ? nullptr : &controls_[found->second];
}

std::string Screen::text(const std::string& id) const {
    const Control* c = control(id);
    return c ? c->text : std::string();
}

void Screen::changed(const Control& c) {
    if (ProgramObserver* o = program_.observer()) o->controlChanged(*this, c);
}

void Screen::setText(const std::string& id, const std::string& text) {
    Control* c = control(id);
    if (!c || c->text == text) return;
    c->text = text;
    changed(*c);
}

void Screen::show(const std::string& id) { setShown(id, true); }
void Screen::hide(const std::string& id) { setShown(id, false); }

// Showing what is already shown does nothing, so handlers may repeat show and hide without sending
// extra notices.
void Screen::setShown(const std::string& id, bool shown) {
    Control* c = control(id);
    if (!c || c->shown == shown) return;
    c->shown = shown;
    changed(*c);
}

bool Screen::isShown(const std::string& id) const {
    const Control* c = control(id);
    return c && c->shown;
}

const Control* Screen::parentOf(const Control& c) const {
    return c.parent.empty() ? nullptr : control(c.parent);
}

bool Screen::isVisible(const std::string& id) const {
    const Control* c = control(id);
    int depth = 0;
    // Climbs from the control through its containers; one hidden container is enough to make it
    // unseen. A parent id that matches no control ends the climb as the screen itself does.
    while (c) {
        if (!c->shown) return false;
        if (++depth > 64) return false;  // a design that loops is never seen
        c = parentOf(*c);
    }
    // The loop also ends at once for an unknown id, and this keeps such an id from counting as
    // visible.
    return has(id);
}

void Screen::addItem(const std::string& id, const std::string& item) {
    Control* c = control(id);
    if (!c) return;
    c->items.push_back(item);
    changed(*c);
}

void Screen::clearItems(const std::string& id) {
    Control* c = control(id);
    if (!c || c->items.empty()) return;
    c->items.clear();
    changed(*c);
}

std::vector<std::string> Screen::items(const std::string& id) const {
    const Control* c = control(id);
    return c ? c->items : std::vector<std::string>{};
}

// An empty text or an unknown id throws as well, because both read as "". runGuarded catches the
// throw; a call made outside a handler has to deal with it itself.
double Screen::number(const std::string& id) const {
    std::string t = text(id);
    auto value = readNumber(t);
    if (!value) throw NotANumber{id, t};
    return *value;
}

void Screen::focus(const std::string& id) {
    const Control* c = control(id);
    if (!c || !isVisible(id) || !c->enabled) return;
    focused_ = id;
    if (ProgramObserver* o = program_.observer()) o->focusMoved(*this, *c);
}

void Screen::focusFirst() {
    const Control* best = nullptr;
    for (const Control& c : controls_) {
        if (!c.takesFocus() || !isVisible(c.id())) continue;
        // The strict comparison lets the earlier control in design order win when two share a tab
        // index.
        if (!best || c.tabIndex < best->tabIndex) best = &c;
    }
    if (best) focus(best->id());
}

void Screen::message(const std::string& prompt, const std::string& title) {
    program_.messages().show(prompt, title);
}

bool Screen::print() {
    // A returned value here is the reason for failure; an empty optional means the page was
    // printed.
    if (auto failure = program_.printer().print(*this)) {
        message("The screen could not be printed: " + *failure + " ", "PRINT OUTPUT");
        return false;
    }
    return true;
}

// Runs a handler as all or nothing with respect to bad numbers: it copies the controls' state,
// runs the handler, and puts the state back if NotANumber arrives.
void Screen::runGuarded(const std::function<void()>& handler) {
    std::vector<ControlState> before;
    before.reserve(controls_.size());
    // Only text, shown flag and items are saved. Anything else a handler changes, such as enabled
    // or art, survives the undo.
    for (const Control& c : controls_) before.push_back({c.text, c.shown, c.items});
    program_.enterHandler();
    try {
        handler();
    } catch (const NotANumber& bad) {
        // Undo the whole click, then say which value is wrong and point at it.
        for (std::size_t i = 0; i < controls_.size() && i < before.size(); ++i) {
            Control& c = controls_[i];
            // Untouched controls are passed over, so the observer hears only of those put back.
            if (c.text == before[i].text && c.shown == before[i].shown && c.items == before[i].items) continue;
            c.text = before[i].text;
            c.shown = before[i].shown;
            c.items = before[i].items;
            changed(c);
        }
        message("The value \"" + bad.text + "\" is not a number. Correct it and try again. ", "INVALID NUMBER");
        // Comes after the undo, because focus refuses a hidden control and the handler may have
        // hidden this one before failing.
        focus(bad.controlId);
    }
    // May destroy this very screen if the handler unloaded it, so no member may be touched after
    // this call.
    program_.leaveHandler();
}

void Screen::load() {
    if (load_) runGuarded(load_);
}

void Screen::click(const std::string& id) {
    auto found = clicks_.find(id);
    if (found == clicks_.end()) return;
    if (!isVisible(id)) return;  // the user can only press what is on show
    const Control* c = control(id);
    if (c && !c->enabled) return;
    auto handler = found->second;  // the handler may unload this screen
    runGuarded(handler);
}

// Unlike click, this checks neither visibility nor the enabled flag, and it runs no handler.
void Screen::type(const std::string& id, const std::string& text) {
    Control* c = control(id);
    if (!c || c->text == text) return;
    c->text = text;
    changed(*c);
}

void Screen::pressEnter() {
    const Control* c = control(focused_);
    // Goes through click, so a button hidden or disabled since it got the focus does not fire.
    if (c && c->kind == Kind::Button) click(focused_);
}

}  // namespace forms
