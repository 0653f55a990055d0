/*
 * Holds the loaded screens and swaps one for another. A screen leaves in two stages: unload moves
 * it from loaded_ to retired_, and leaveHandler destroys it once the outermost handler has ended.
 * A handler can therefore switch screens while its own screen is still running code.
 */
#include "forms/program.h"

namespace forms {

Program::Program(MessageBoxPort& messages, PrinterPort& printer) : messages_(messages), printer_(printer) {}

Program::~Program() = default;

void Program::registerScreen(const std::string& id, Factory factory) { factories_[id] = std::move(factory); }

std::vector<std::string> Program::screenIds() const {
    std::vector<std::string> ids;
    for (const auto& [id, factory] : factories_) ids.push_back(id);
    return ids;
}

std::unique_ptr<Screen> Program::create(const std::string& id) {
    auto found = factories_.find(id);
    if (found == factories_.end()) return nullptr;
    return found->second(*this);
}

void Program::start(const std::string& id) { switchTo(id); }

void Program::unload(std::size_t position) {
    // Removed from the list before the observer hears of it, so loaded() no longer reports the
    // screen although the object still exists.
    std::unique_ptr<Screen> screen = std::move(loaded_[position]);
    loaded_.erase(loaded_.begin() + static_cast<std::ptrdiff_t>(position));
    if (observer_) observer_->screenUnloaded(*screen);
    retired_.push_back(std::move(screen));
}

void Program::switchTo(const std::string& id) {
    auto target = create(id);
    // Tested before anything is unloaded, so an unknown id leaves the open screens as they are.
    if (!target) return;
    while (!loaded_.empty()) unload(loaded_.size() - 1);
    Screen& shown = *target;
    loaded_.push_back(std::move(target));
    // Keeps the new screen alive through the lines below even if its Load switches on to another
    // screen.
    enterHandler();
    shown.load();
    if (observer_) observer_->screenShown(shown);
    shown.focusFirst();
    leaveHandler();
}

void Program::showThenUnload(const std::string& id) {
    auto target = create(id);
    if (!target) return;
    // The older screens hold positions 0 to before - 1, with the target behind them; counting down
    // keeps the remaining positions valid.
    std::size_t before = loaded_.size();
    Screen& shown = *target;
    loaded_.push_back(std::move(target));
    enterHandler();
    shown.load();
    if (observer_) observer_->screenShown(shown);
    shown.focusFirst();
    while (before > 0) unload(--before);
    leaveHandler();
}

void Program::closed(Screen& screen) {
    for (std::size_t i = 0; i < loaded_.size(); ++i) {
        if (loaded_[i].get() == &screen) {
            enterHandler();
            unload(i);
            leaveHandler();
            return;
        }
    }
}

Screen* Program::current() const { return loaded_.empty() ? nullptr : loaded_.back().get(); }

std::vector<Screen*> Program::loaded() const {
    std::vector<Screen*> out;
    for (const auto& s : loaded_) out.push_back(s.get());
    return out;
}

void Program::leaveHandler() {
    if (--depth_ == 0) retired_.clear();
}

}  // namespace forms
