#include "qtui/front_end.h"

#include <QApplication>
#include <QPixmapCache>
#include <algorithm>

#include "qtui/caption_accessibility.h"
#include "qtui/list_accessibility.h"
#include "qtui/panel_accessibility.h"

namespace qtui {

FrontEnd::FrontEnd(QObject* parent) : QObject(parent) {
    // The program ends when the user closes its last window, never because a
    // screen switch hid one window before showing the next.
    QApplication::setQuitOnLastWindowClosed(false);
    installListAccessibility();
    installCaptionAccessibility();
    installPanelAccessibility();
    // The style keeps the pictures of the buttons and lists it paints under
    // keys that name the palette of their window. Every new window has a new
    // palette, and the cache never forgets a key it once held, so a long
    // session grew with every screen switch. The style paints them afresh instead.
    QPixmapCache::setCacheLimit(0);
    quit_ = [] { QCoreApplication::quit(); };
}

FrontEnd::~FrontEnd() { detach(); }

void FrontEnd::attach(forms::Program& program) {
    program_ = &program;
    program.setObserver(this);
}

void FrontEnd::detach() {
    if (program_ && program_->observer() == this) program_->setObserver(nullptr);
    program_ = nullptr;
    for (auto& [screen, window] : windows_) {
        window->retire();
        delete window;
    }
    windows_.clear();
    for (const QPointer<ScreenWindow>& window : retired_) delete window.data();
    retired_.clear();
}

ScreenWindow* FrontEnd::windowOf(const forms::Screen& screen) const {
    auto found = windows_.find(&screen);
    return found == windows_.end() ? nullptr : found->second;
}

ScreenWindow* FrontEnd::currentWindow() const {
    forms::Screen* screen = program_ ? program_->current() : nullptr;
    return screen ? windowOf(*screen) : nullptr;
}

void FrontEnd::screenShown(forms::Screen& screen) {
    if (windowOf(screen)) return;
    auto* window = new ScreenWindow(screen);
    windows_[&screen] = window;
    connect(window, &ScreenWindow::closedByUser, this, &FrontEnd::closedByUser);
    connect(window, &ScreenWindow::firstPainted, this, &FrontEnd::windowPainted);
    window->show();
    window->activateWindow();
    emit windowShown(window);
}

void FrontEnd::screenUnloaded(forms::Screen& screen) {
    auto found = windows_.find(&screen);
    if (found == windows_.end()) return;
    ScreenWindow* window = found->second;
    windows_.erase(found);
    window->retire();
    window->hide();
    // The unload may come from a click on one of the window's own buttons,
    // which is still running: the window goes once the event loop is back.
    window->deleteLater();
    retired_.erase(std::remove_if(retired_.begin(), retired_.end(), [](const auto& w) { return w.isNull(); }),
                   retired_.end());
    retired_.emplace_back(window);
}

void FrontEnd::controlChanged(forms::Screen& screen, const forms::Control& control) {
    if (ScreenWindow* window = windowOf(screen)) window->controlChanged(control);
}

void FrontEnd::focusMoved(forms::Screen& screen, const forms::Control& control) {
    if (ScreenWindow* window = windowOf(screen)) window->focusMoved(control);
}

void FrontEnd::closedByUser(ScreenWindow* window) {
    if (!program_) return;
    forms::Screen* screen = window->screen();
    if (!screen) return;
    program_->closed(*screen);
    if (program_->loaded().empty() && quit_) quit_();
}

}  // namespace qtui
